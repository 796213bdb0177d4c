#pragma once

#include "framework/ViewNavigator.h"

class IMenuSubject;

// The phone's view navigator: it knows the side menu, so that the screens'
// menu button can open it through the screen's owner.
class MobileViewNavigator : public ViewNavigator {
  Q_OBJECT

 public:
  explicit MobileViewNavigator(QWidget* parent = nullptr);

  IMenuSubject* viewMenu() const { return m_viewMenu; }
  void setViewMenu(IMenuSubject* menu) { m_viewMenu = menu; }
  // Opens the side menu.
  void showMenu();

 private:
  IMenuSubject* m_viewMenu = nullptr;
};
