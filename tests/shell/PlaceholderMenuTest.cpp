/*
 * Exercises the menu and the phone navigator directly, without starting the application. The menu
 * holds one observer at a time, passes messages to it and destroys it on removal; the highlight is
 * found by an entry's index value.
 */
#include <gtest/gtest.h>

#include "shell/IMenuObserver.h"
#include "shell/MobileViewNavigator.h"
#include "shell/PlaceholderMenu.h"
#include "shell/RyvMediaPlayer_Tablet.h"

namespace {
// Counts destroy calls instead of deleting itself, so it can live on the stack and be inspected
// afterwards.
struct RecordingObserver : IMenuObserver {
  QStringList messages;
  int destroyed = 0;
  void updateDisplay(const QString& message) override { messages << message; }
  void destroy() override { ++destroyed; }
};
}  // namespace

TEST(PlaceholderMenu, KeepsTheFirstObserverAndDropsItOnAnyRemoval) {
  PlaceholderMenu menu;
  RecordingObserver a, b;
  menu.notifyObserver(IMenuObserver::MENU_OPEN);  // nobody listens yet
  menu.registerObserver(&a);
  // The slot is already taken, so this registration is ignored.
  menu.registerObserver(&b);
  menu.notifyObserver(IMenuObserver::MENU_OPEN);
  menu.notifyObserver(IMenuObserver::MENU_CLOSE);
  EXPECT_EQ(a.messages, (QStringList{"menuOpen", "menuClose"}));
  EXPECT_TRUE(b.messages.isEmpty());
  // The argument does not decide who goes: b was never accepted, yet a is the one dropped and
  // destroyed.
  menu.removeObserver(&b);
  EXPECT_EQ(a.destroyed, 1);
  EXPECT_EQ(b.destroyed, 0);
  menu.notifyObserver(IMenuObserver::MENU_OPEN);
  EXPECT_EQ(a.messages.size(), 2);
  // The slot is empty by now, so a is not destroyed a second time.
  menu.removeObserver(&a);
  EXPECT_EQ(a.destroyed, 1);
}

TEST(PlaceholderMenu, HighlightsByIndexAcrossSections) {
  PlaceholderMenu menu;
  menu.setDataProvider(RyvMediaPlayer_Tablet::tabletMenuData());
  menu.setSelectedForItemByIndex(7);
  EXPECT_EQ(menu.selectedItem().value("label").toString(), "New Releases");
  EXPECT_EQ(menu.selectedItem().value("index").toInt(), 7);
  // An index no entry carries keeps the selected item.
  menu.setSelectedForItemByIndex(14);
  EXPECT_EQ(menu.selectedItem().value("index").toInt(), 7);
  menu.setSelectedForItemByIndex(0);
  EXPECT_EQ(menu.selectedItem().value("label").toString(), "Home");
  // After a reset the selected item is an empty map.
  menu.reset();
  EXPECT_TRUE(menu.selectedItem().isEmpty());
}

TEST(PlaceholderMenu, PhoneNavigatorOpensItsMenu) {
  PlaceholderMenu menu;
  menu.hideMenu();
  EXPECT_TRUE(menu.isHidden());
  MobileViewNavigator navigator;
  navigator.showMenu();  // no menu yet: nothing
  navigator.setViewMenu(&menu);
  navigator.showMenu();
  EXPECT_FALSE(menu.isHidden());
  EXPECT_EQ(navigator.viewMenu(), &menu);
}
