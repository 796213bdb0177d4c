#pragma once

#include <QObject>
#include <QTest>

#include "shell/FlexibleMenu.h"
#include "shell/FlexibleMenuItem_Tablet.h"
#include "shell/FlexibleMenu_Mobile.h"
#include "shell/FlexibleSubMenuItemPopup.h"
#include "shell/IMenuObserver.h"
#include "shell/NavigationFixture.h"

// An observer as a screen is one: a QObject that records what it hears and,
// at each message, which screen was active.
class RecordingMenuObserver : public QObject, public IMenuObserver {
 public:
  explicit RecordingMenuObserver(std::function<QString()> activeScreen = {}) : m_activeScreen(std::move(activeScreen)) {}
  void updateDisplay(const QString& message) override {
    messages << message;
    if (m_activeScreen) screensAtMessage << m_activeScreen();
  }
  void destroy() override { ++destroyed; }
  QStringList messages;
  QStringList screensAtMessage;
  int destroyed = 0;

 private:
  std::function<QString()> m_activeScreen;
};

// The application started with its own main menu (bar or side menu).
class MenuFixture : public NavigationFixture {
 protected:
  void start(bool phone) {
    recordMenu = false;
    startApplication(phone);
  }
  FlexibleMenu* mainMenu() const { return dynamic_cast<FlexibleMenu*>(app->mainApplicationMenu()); }
  FlexibleMenu_Mobile* sideMenu() const { return dynamic_cast<FlexibleMenu_Mobile*>(app->mainApplicationMenu()); }
  template <typename T = FlexibleMenuItem>
  T* entry(const QString& title) const {
    for (FlexibleMenuItem* e : mainMenu()->entries())
      if (e->record().title() == title) return qobject_cast<T*>(e);
    return nullptr;
  }
  static FlexibleMenuItem_Mobile* subEntry(FlexibleMenuItem_Tablet* of, const QString& title) {
    if (!of->subMenuItemsPopup()) return nullptr;
    for (FlexibleMenuItem_Mobile* e : of->subMenuItemsPopup()->entries())
      if (e->record().title() == title) return e;
    return nullptr;
  }
  // A viewer's tap (press and release in the middle), then what it queued.
  void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
  }
  QStringList selectedTitles() const {
    QStringList out;
    for (FlexibleMenuItem_Mobile* e : mainMenu()->selectableEntries())
      if (e->selected()) out << e->record().title();
    return out;
  }
};
