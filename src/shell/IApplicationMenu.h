#pragma once

#include <QVariantList>
#include <QVariantMap>

#include "shell/IMenuSubject.h"

class QWidget;

// What the application object, the view controller and MobileUtils use of the
// main menu (the tablet menu bar or the phone side menu): the subject
// contract, its entries, the highlight and the sign-in refresh.
class IApplicationMenu : public IMenuSubject {
 public:
  static constexpr const char* MENU_ID = "mainApplicationMenu";

  // The menu as a widget of the application.
  virtual QWidget* menuWidget() = 0;

  // The menu item records the entries are built from.
  virtual void setDataProvider(const QVariantList& records) = 0;
  virtual QVariantList dataProvider() const = 0;
  // The record of the highlighted entry; empty when none.
  virtual QVariantMap selectedItem() const = 0;
  // Highlights the selectable entry whose record carries this index.
  virtual void setSelectedForItemByIndex(int index) = 0;
  // Nothing highlighted, no selected item.
  virtual void reset() = 0;
  // Every entry re-applies its sign-in visibility.
  virtual void refresh() = 0;

  // Phone side menu: true while it slides (the application then skips its
  // layout pass); the navigator that its slide moves.
  virtual bool isMoving() const { return false; }
  virtual void setAppViewNavigator(QWidget* navigator) { (void)navigator; }
};
