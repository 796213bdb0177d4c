/*
 * Drives the tablet menu bar inside a started application and checks its layout, the drop-downs
 * under its sections, the highlight that follows navigation and the single observer slot. Tests on
 * the fixture start the application, tap widgets with click(), which also settles queued work, and
 * read the result back from the bar and from ViewController. Set-up that the start has to find in
 * place goes into beforeStart or beforeFirstAnswer, so these hooks are assigned before
 * startApplication(). The last test builds a bare bar without an application and steps the frames
 * by hand.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "shell/CastDeviceUtils.h"

#include "framework/CallLater.h"
#include "framework/StyleSheet.h"
#include "services/ConfigData.h"
#include "shell/FlexibleMenuEvent.h"
#include "shell/MenuFixture.h"
#include "shell/MobileUtils.h"
#include "shell/ViewsUtils.h"

namespace {

class FlexibleMenuTest : public MenuFixture {};

// The constants are compared with literals, so a changed value fails here even if sender and
// receiver still agree with each other. The clone has to keep both the type and the item map.
TEST(FlexibleMenuEvent, ConstantsAndCopy) {
  EXPECT_STREQ(FlexibleMenuEvent::MENU_ITEM_CLICK, "flexibleMenuItemClickEvent");
  EXPECT_STREQ(FlexibleMenuEvent::SELECTED_ITEM_CHANGE, "flexibleMenuSelectedItemChangeEvent");
  EXPECT_STREQ(FlexibleMenuEvent::SEARCH_EVENT, "searchEvent");
  const FlexibleMenuEvent event(FlexibleMenuEvent::MENU_ITEM_CLICK, {{"index", 6}});
  const FlexibleMenuEvent copy = event.clone();
  EXPECT_EQ(copy.type(), "flexibleMenuItemClickEvent");
  EXPECT_EQ(copy.selectedItem().value("index").toInt(), 6);
  EXPECT_FALSE(copy.bubbles());
}

TEST_F(FlexibleMenuTest, BarHoldsTheEntriesThenSearchAndTheLogoFirstOneFrameLater) {
  recordMenu = false;
  // With the web checkout on, the missing cart button further down can only come from the viewer
  // being signed out.
  beforeFirstAnswer = [] { ConfigData::checkoutWebviewEnabled = true; };
  startApplication(false);  // signed out: no cart
  FlexibleMenu* bar = mainMenu();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->objectName(), "mainApplicationMenu");
  QStringList titles;
  // My Library is listed although nobody is signed in: an entry that needs a sign-in is hidden,
  // not left out, so the count stays at 5.
  for (FlexibleMenuItem* e : bar->entries()) titles << e->record().title();
  EXPECT_EQ(titles, (QStringList{"Home", "My Library", "Movies", "TV Shows", "Account"}));
  EXPECT_EQ(bar->barEntries().size(), 5);
  ASSERT_NE(bar->searchButton(), nullptr);
  EXPECT_EQ(bar->searchButton()->text(), "Search");
  EXPECT_EQ(bar->cartButton(), nullptr);
  EXPECT_EQ(bar->castButton(), nullptr);  // casting is off
  ASSERT_NE(bar->logoButton(), nullptr);  // settle() ran the next frame
  EXPECT_TRUE(bar->logoButton()->text().isEmpty());
  // Left to right: logo, entries, the right-hand holder with its buttons.
  QWidget* group = bar->barEntries().first()->parentWidget();
  auto* layout = qobject_cast<QHBoxLayout*>(group->layout());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->itemAt(0)->widget(), bar->logoButton());
  EXPECT_EQ(layout->itemAt(1)->widget(), bar->barEntries().first());
  EXPECT_EQ(layout->itemAt(layout->count() - 1)->widget(), bar->rightContentHolder());
  EXPECT_EQ(bar->searchButton()->parentWidget(), bar->rightContentHolder());
  // x() counts from the group's left edge and could be negative. A right edge above zero shows
  // only that part of the logo reaches into the group.
  EXPECT_GT(bar->logoButton()->x() + bar->logoButton()->width(), 0);
  EXPECT_LT(bar->logoButton()->x(), bar->barEntries().first()->x());
  // The search button sits in the holder and the entry in the group, so their own x() values have
  // different origins. Both are mapped to the bar before they are compared.
  EXPECT_GT(bar->searchButton()->mapTo(bar, QPoint()).x(), bar->barEntries().last()->mapTo(bar, QPoint()).x());
  EXPECT_EQ(layout->spacing(), StyleSheet::instance().value(bar, "horizontalGap").toInt());

  // The logo leads home, lighting Home; Search opens the one popup.
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_MOVIES_ALL);
  settle();
  // Home is left first, because with homeView already active the checks after the logo's tap would
  // pass even if the tap did nothing.
  ASSERT_EQ(ViewController::viewIdOf(active()), "websiteMovieView");
  click(bar->logoButton());
  EXPECT_EQ(ViewController::viewIdOf(active()), "homeView");
  EXPECT_EQ(selectedTitles(), QStringList{"Home"});
  click(bar->searchButton());
  EXPECT_NE(MobileUtils::searchPopup(), nullptr);
  MobileUtils::hideSearchPopup();
  settle();
}

TEST_F(FlexibleMenuTest, CastButtonComesWithCastingBeforeTheOtherButtons) {
  recordMenu = false;
  startApplication(false, /*withCasting=*/true);
  FlexibleMenu* bar = mainMenu();
  ASSERT_NE(bar->castButton(), nullptr);
  EXPECT_EQ(bar->castButton()->objectName(), "castButton");
  auto* holder = bar->rightContentHolder()->layout();
  // Only the two ends of the holder are checked, so a button between them, such as the cart, would
  // not disturb this test.
  EXPECT_EQ(holder->itemAt(0)->widget(), bar->castButton());
  EXPECT_EQ(holder->itemAt(holder->count() - 1)->widget(), bar->searchButton());
  EXPECT_EQ(CastDeviceUtils::castButton(), bar->castButton());
  // Another button registered meanwhile: enabling the bar registers its own again.
  CastButton other;
  // One button is current at a time, so this displaces the bar's own and makes its return visible.
  // Disabling the bar must leave the newcomer in place; only enabling brings the bar's button
  // back.
  CastDeviceUtils::setCastButton(&other);
  bar->setEnabled(false);
  EXPECT_EQ(bar->getCurrentSkinState(), "disabled");
  EXPECT_EQ(CastDeviceUtils::castButton(), &other);
  bar->setEnabled(true);
  EXPECT_EQ(bar->getCurrentSkinState(), "normal");
  EXPECT_EQ(CastDeviceUtils::castButton(), bar->castButton());
  EXPECT_EQ(bar->castButton()->getButtonState(), "disconnected");
  EXPECT_EQ(bar->castButton()->text(), CastButton::LABEL_DISCONNECTED);
}

TEST_F(FlexibleMenuTest, CartButtonIsDecidedOnceWhenTheBarIsBuilt) {
  // Signed in with the web checkout on: the cart button; a later sign-out
  // neither removes it nor stops it from pushing the cart.
  recordMenu = false;
  // Both conditions must hold by the time the bar is built, because the choice is not made again
  // afterwards.
  beforeFirstAnswer = [] {
    ConfigData::checkoutWebviewEnabled = true;
    setSignedIn(true);
  };
  startApplication(false);
  FlexibleMenu* bar = mainMenu();
  ASSERT_NE(bar->cartButton(), nullptr);
  EXPECT_EQ(bar->cartButton()->text(), "Shopping Cart");
  EXPECT_EQ(bar->cartButton()->parentWidget(), bar->rightContentHolder());
  // The pointer is kept so that the check after refresh() proves it is the same button and not a
  // new one built in its place.
  QPushButton* cart = bar->cartButton();
  setSignedIn(false);
  bar->refresh();
  EXPECT_EQ(bar->cartButton(), cart);
  click(cart);  // pushes the cart without a sign-in test
  EXPECT_EQ(ViewController::viewIdOf(active()), "paymentPopupView");
  EXPECT_EQ(active()->data()->value("action").toString(), "view");
}

TEST_F(FlexibleMenuTest, EntryWithoutSubItemsSelectsItselfAndNavigatesAtOnce) {
  start(false);
  click(entry("Movies"));
  // subEntry() finds nothing while the drop-down is closed, so the section is tapped first.
  // Choosing All Movies then leaves Movies selected, which gives the tap on Home a selection to
  // take over.
  FlexibleMenuItem_Mobile* all = subEntry(entry<FlexibleMenuItem_Tablet>("Movies"), "All Movies");
  ASSERT_NE(all, nullptr);
  click(all);
  EXPECT_EQ(ViewController::viewIdOf(active()), "websiteMovieView");
  EXPECT_EQ(selectedTitles(), QStringList{"Movies"});
  // Home has no sub-items: one tap, home at once, the only selection; the
  // click event carries its record on the main menu.
  auto* home = entry<FlexibleMenuItem_Tablet>("Home");
  QList<FlexibleMenuEvent> clicks;
  const auto spy = QObject::connect(mainMenu(), &FlexibleMenu::flexibleMenuEvent,
                                    [&](const FlexibleMenuEvent& e) { clicks << e; });
  click(home);
  // Disconnected at once, so the list holds the events of this one tap and the size check stays
  // exact.
  QObject::disconnect(spy);
  ASSERT_EQ(clicks.size(), 1);
  EXPECT_EQ(clicks[0].type(), "flexibleMenuItemClickEvent");
  EXPECT_EQ(clicks[0].selectedItem(), home->record().map());
  EXPECT_EQ(ViewController::viewIdOf(active()), "homeView");
  EXPECT_TRUE(home->selected());
  EXPECT_EQ(selectedTitles(), QStringList{"Home"});
  EXPECT_EQ(mainMenu()->selectedItem().value("label").toString(), "Home");
  // A second tap while selected does nothing.
  View* before = active();
  // Events of every type are counted here, so a selection change would fail the test just as a
  // click would. The comparison with the earlier view also shows that home was not pushed a second
  // time.
  int events = 0;
  QObject::connect(mainMenu(), &FlexibleMenu::flexibleMenuEvent, [&](const FlexibleMenuEvent&) { ++events; });
  click(home);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(active(), before);
}

TEST_F(FlexibleMenuTest, DropDownOpensUnderItsEntryAndTheOpeningTapDoesNotCloseIt) {
  start(false);
  // The observer lives on the stack and goes before the application does. That is allowed, because
  // the slot does not call an observer that has been destroyed.
  RecordingMenuObserver observer;
  mainMenu()->registerObserver(&observer);
  auto* movies = entry<FlexibleMenuItem_Tablet>("Movies");
  click(movies);
  ASSERT_NE(movies->subMenuItemsPopup(), nullptr);
  FlexibleSubMenuItemPopup* dropDown = movies->subMenuItemsPopup();
  EXPECT_TRUE(dropDown->isVisible());
  // click() has already settled the queue, so at this point the drop-down has outlived the tap
  // that opened it and waits for the next one.
  EXPECT_TRUE(dropDown->isListening());
  EXPECT_EQ(dropDown->popupParent(), movies);
  EXPECT_TRUE(movies->highlighted());
  EXPECT_FALSE(movies->selected());  // never selected by its own tap
  // The skin state "selected" does not imply selected(): an open section borrows that look through
  // its highlight alone.
  EXPECT_EQ(movies->getCurrentSkinState(), "selected");
  EXPECT_EQ(observer.messages, QStringList{"menuOpen"});
  // Placement: the entry's x, its bottom edge less the bottom itemPadding.
  const QPoint entryAt = movies->mapTo(app.get(), QPoint(0, 0));
  const double bottomPadding = movies->styles().padding("itemPadding").bottom;
  EXPECT_GT(bottomPadding, 0);
  // An entry at (200, 0) that is 60 high with a bottom padding of 8 puts the drop-down at (200,
  // 52), so it overlaps the entry by the padding. int() drops a fraction of the padding.
  EXPECT_EQ(dropDown->geometry().topLeft(),
            QPoint(entryAt.x(), entryAt.y() + movies->height() - int(bottomPadding)));
  QStringList titles;
  for (FlexibleMenuItem_Mobile* e : dropDown->entries()) {
    titles << e->record().title();
    EXPECT_EQ(e->width(), e->parentWidget()->width());
  }
  EXPECT_EQ(titles, (QStringList{"All Movies", "New Releases", "Most Popular", "Kids"}));

  // Any other click on the application closes it.
  QWidget* elsewhere = navigator();
  // The mouse click is sent directly and not through click(), which would settle at once and hide
  // that the closing is queued. The drop-down is still there after delivery and goes only with
  // settle().
  QTest::mouseClick(elsewhere, Qt::LeftButton, Qt::NoModifier, QPoint(20, 200));
  EXPECT_NE(movies->subMenuItemsPopup(), nullptr);  // after the click was delivered
  settle();
  EXPECT_EQ(movies->subMenuItemsPopup(), nullptr);
  EXPECT_FALSE(movies->highlighted());
  EXPECT_EQ(movies->getCurrentSkinState(), "up");
  EXPECT_EQ(observer.messages, (QStringList{"menuOpen", "menuClose"}));
}

TEST_F(FlexibleMenuTest, TappingAnotherSectionLeavesOnlyItsDropDownOpen) {
  start(false);
  RecordingMenuObserver observer;
  mainMenu()->registerObserver(&observer);
  auto* movies = entry<FlexibleMenuItem_Tablet>("Movies");
  auto* tv = entry<FlexibleMenuItem_Tablet>("TV Shows");
  click(movies);
  click(tv);
  EXPECT_EQ(movies->subMenuItemsPopup(), nullptr);
  ASSERT_NE(tv->subMenuItemsPopup(), nullptr);
  // The old drop-down reports its closing before the new one reports its opening, so an observer
  // that pairs the messages does not see two openings in a row.
  EXPECT_EQ(observer.messages, (QStringList{"menuOpen", "menuClose", "menuOpen"}));
  // Its own entry again closes it.
  click(tv);
  EXPECT_EQ(tv->subMenuItemsPopup(), nullptr);
  EXPECT_EQ(observer.messages.last(), "menuClose");
  EXPECT_EQ(observer.messages.size(), 4);
}

TEST_F(FlexibleMenuTest, SubItemNavigatesClosesAndLeavesItsSectionSelected) {
  start(false);
  // The callback notes the active view at the moment of each message, which is how the order of
  // navigation and closing is checked at the end.
  RecordingMenuObserver observer([this] { return ViewController::viewIdOf(active()); });
  mainMenu()->registerObserver(&observer);
  auto* tv = entry<FlexibleMenuItem_Tablet>("TV Shows");
  click(tv);
  FlexibleMenuItem_Mobile* popular = subEntry(tv, "Most Popular");
  ASSERT_NE(popular, nullptr);
  // A QPointer turns null when its object is deleted, so it tells a destroyed drop-down from one
  // the entry has merely let go of.
  QPointer<FlexibleSubMenuItemPopup> dropDown = tv->subMenuItemsPopup();
  click(popular);
  EXPECT_EQ(ViewController::viewIdOf(active()), "websiteTVShowView");
  EXPECT_TRUE(dropDown.isNull());
  EXPECT_EQ(tv->subMenuItemsPopup(), nullptr);
  EXPECT_TRUE(tv->selected());
  EXPECT_EQ(tv->getCurrentSkinState(), "selected");
  EXPECT_EQ(selectedTitles(), QStringList{"TV Shows"});
  // The view changed first, then the drop-down closed.
  EXPECT_EQ(observer.messages, (QStringList{"menuOpen", "menuClose"}));
  // The last message is "menuClose". Had the drop-down closed before the navigation, the view
  // noted with it would still be the one from before the tap.
  EXPECT_EQ(observer.screensAtMessage.last(), "websiteTVShowView");
}

TEST_F(FlexibleMenuTest, SubEntriesAreBuiltAnewAtEachOpeningAndFollowTheSignIn) {
  start(false);
  auto* library = entry<FlexibleMenuItem_Tablet>("My Library");
  // isVisibleTo() asks whether the entry would show if the bar did, so the answer does not depend
  // on the widgets above the bar.
  EXPECT_FALSE(library->isVisibleTo(mainMenu()));  // the section needs a signed-in viewer
  setSignedIn(true);
  mainMenu()->refresh();
  ASSERT_TRUE(library->isVisibleTo(mainMenu()));
  click(library);
  FlexibleMenuItem_Mobile* movies = subEntry(library, "My Movies");
  ASSERT_NE(movies, nullptr);
  EXPECT_TRUE(movies->isVisible());
  EXPECT_TRUE(movies->includeInLayout());
  QPointer<FlexibleMenuItem_Mobile> first = movies;
  click(library);
  settle();
  EXPECT_TRUE(first.isNull());
  // Signed out without a refresh: the entry stays, the next opening's
  // sub-entries follow the sign-in state of that moment.
  setSignedIn(false);
  click(library);
  // subEntry() searches by title and ignores visibility. The sub-entry is therefore found although
  // the viewer is signed out: it is built all the same, then hidden and taken out of the layout.
  FlexibleMenuItem_Mobile* again = subEntry(library, "My Movies");
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->isVisible());
  EXPECT_FALSE(again->includeInLayout());
}

TEST_F(FlexibleMenuTest, HighlightFollowsNavigationAndResetClearsIt) {
  start(false);
  EXPECT_EQ(selectedTitles(), QStringList{"Home"});  // the first screen's highlight
  struct Case {
    int index;
    QString section;
  };
  // The section is the top-level entry expected to light up. My Library lights up even though it
  // is hidden while signed out, so selection does not depend on visibility. Home has to stay last,
  // because the check after the loop expects it to be the selected item.
  const Case cases[] = {{ViewsUtils::INDEX_MY_RENTAL, "My Library"}, {ViewsUtils::INDEX_MOVIES_RYV_KIDZ, "Movies"},
                        {ViewsUtils::INDEX_TV_SHOWS_ALL, "TV Shows"}, {ViewsUtils::INDEX_HELP, "Account"},
                        {ViewsUtils::INDEX_HOME, "Home"}};
  for (const Case& c : cases) {
    ViewController::goToViewBasedOnSelectedItem(c.index);
    settle();
    EXPECT_EQ(selectedTitles(), QStringList{c.section}) << c.index;
    EXPECT_EQ(mainMenu()->selectedItem().value("label").toString(), c.section);
  }
  // An index no entry carries deselects all and keeps the selected item.
  mainMenu()->setSelectedForItemByIndex(14);
  EXPECT_TRUE(selectedTitles().isEmpty());
  EXPECT_EQ(mainMenu()->selectedItem().value("label").toString(), "Home");
  // The search screen resets the highlight.
  ViewController::pushViewWithData(ViewsUtils::VIEW_SEARCH_CONTENT, ViewData::create({{"searchInput", "ab"}}));
  settle();
  EXPECT_TRUE(selectedTitles().isEmpty());
  // Here the selected item is emptied as well, whereas the unknown index above cleared only the
  // highlight.
  EXPECT_TRUE(mainMenu()->selectedItem().isEmpty());
}

TEST_F(FlexibleMenuTest, ObserverSlotKeepsTheFirstAndNeverCallsADestroyedOne) {
  start(false);
  // This observer is on the heap because the test deletes it halfway through, while it still holds
  // the slot.
  auto* a = new RecordingMenuObserver;
  RecordingMenuObserver b;
  mainMenu()->notifyObserver(IMenuObserver::MENU_OPEN);  // dropped: nobody listens
  mainMenu()->registerObserver(a);
  mainMenu()->registerObserver(&b);
  mainMenu()->notifyObserver(IMenuObserver::MENU_OPEN);
  // A single message shows two things: the one sent to the empty slot was not kept for later, and
  // registering b did not push a out.
  EXPECT_EQ(a->messages, QStringList{"menuOpen"});
  EXPECT_TRUE(b.messages.isEmpty());
  mainMenu()->removeObserver(&b);  // destroys the one in the slot
  // destroy() only counts in this class, so the object is still alive and can be registered again
  // below.
  EXPECT_EQ(a->destroyed, 1);
  EXPECT_EQ(b.destroyed, 0);
  mainMenu()->notifyObserver(IMenuObserver::MENU_CLOSE);
  EXPECT_EQ(a->messages.size(), 1);

  // A screen destroyed while it holds the slot is never called again, and
  // the slot takes the next observer.
  mainMenu()->registerObserver(a);
  delete a;
  // Two taps open and close the drop-down, so both kinds of message are sent while the observer in
  // the slot is dead.
  click(entry("Movies"));  // "menuOpen" with a dead observer
  click(entry("Movies"));
  // The argument does not choose who is removed, as the earlier call with b showed, so null does
  // as well.
  mainMenu()->removeObserver(nullptr);
  mainMenu()->registerObserver(&b);
  mainMenu()->notifyObserver(IMenuObserver::MENU_OPEN);
  EXPECT_EQ(b.messages, QStringList{"menuOpen"});
}

TEST_F(FlexibleMenuTest, BarDestroyedWithADropDownOpenTakesTheDropDownAlong) {
  start(false);
  // A second bar next to the application's own, so it can be deleted without taking away the main
  // menu. entry() searches only the main menu, hence the loop below.
  auto* bar = new FlexibleMenu(app.get());
  bar->setDataProvider(app->mainMenuDataProvider_Tablet);
  bar->resize(800, 60);
  bar->initialize();
  FlexibleMenuItem_Tablet* movies = nullptr;
  for (FlexibleMenuItem_Tablet* e : bar->barEntries())
    if (e->record().title() == "Movies") movies = e;
  ASSERT_NE(movies, nullptr);
  movies->tap();
  QPointer<FlexibleSubMenuItemPopup> dropDown = movies->subMenuItemsPopup();
  ASSERT_FALSE(dropDown.isNull());
  // The drop-down is a child of the application, not of the bar. Qt's deletion of children would
  // therefore not reach it when the bar goes, and the bar has to see to it.
  EXPECT_EQ(dropDown->parentWidget(), app.get());
  ASSERT_TRUE(dropDown->isListening());
  delete bar;
  EXPECT_TRUE(dropDown.isNull());
  // The next click anywhere finds nothing of it.
  QTest::mouseClick(navigator(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 200));
  settle();
  EXPECT_EQ(ViewController::viewIdOf(active()), "homeView");
}

TEST_F(FlexibleMenuTest, ShowAndHideTakeTheBarInAndOutOfLayout) {
  start(false);
  FlexibleMenu* bar = mainMenu();
  bar->hideMenu();
  // Visibility and layout are separate flags and have to change together: a hidden bar still
  // included in the layout would keep its space.
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(bar->includeInLayout());
  bar->showMenu();
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(bar->includeInLayout());
}

TEST_F(FlexibleMenuTest, SmallTabletApplicationGivesTheBarTheSmallScreenStyleName) {
  recordMenu = false;
  // The width is set before the start because the small-screen answer is kept once it has been
  // given. 870 is the last width that counts as small, and the next test takes 871.
  beforeStart = [](CustomViewNavigatorApplication& a) { a.resize(870, 600); };  // at most 870
  startApplication(false);
  EXPECT_TRUE(mainMenu()->hasStyleName("smallScreen"));
}

TEST_F(FlexibleMenuTest, WideTabletApplicationHasNoSmallScreenStyleName) {
  recordMenu = false;
  beforeStart = [](CustomViewNavigatorApplication& a) { a.resize(871, 600); };
  startApplication(false);
  EXPECT_FALSE(mainMenu()->hasStyleName("smallScreen"));
}

TEST_F(FlexibleMenuTest, LoginRequiredTopLevelEntriesFollowRefresh) {
  recordMenu = false;
  beforeStart = [](CustomViewNavigatorApplication& a) {
    // The entry is added before the start so that the bar is built with it. The list is changed as
    // a copy and assigned back whole.
    QVariantList data = a.mainMenuDataProvider_Tablet;
    data << QVariantMap{{"label", "Cart"}, {"index", ViewsUtils::INDEX_PAYMENT_POPUP}, {"loginRequired", true}};
    a.mainMenuDataProvider_Tablet = data;
  };
  startApplication(false);
  FlexibleMenuItem* cart = entry("Cart");
  ASSERT_NE(cart, nullptr);
  EXPECT_FALSE(cart->isVisibleTo(mainMenu()));
  setSignedIn(true);
  EXPECT_FALSE(cart->isVisibleTo(mainMenu()));  // only refresh() re-applies the rule
  mainMenu()->refresh();
  EXPECT_TRUE(cart->isVisibleTo(mainMenu()));
  EXPECT_TRUE(cart->includeInLayout());
  EXPECT_TRUE(entry("Home")->isVisibleTo(mainMenu()));
  setSignedIn(false);
  mainMenu()->refresh();
  EXPECT_FALSE(cart->isVisibleTo(mainMenu()));
  EXPECT_FALSE(cart->includeInLayout());
  EXPECT_TRUE(entry("Home")->isVisibleTo(mainMenu()));  // never hidden by the menu
}

}  // namespace

namespace {

TEST(FlexibleMenuBuild, LogoComesOneFrameAfterTheEntriesAndAnEmptyMenuBuildsNothing) {
  FlexibleMenu bar;
  // The provider mixes a map with a bare string. The string still becomes an entry, with itself as
  // the title.
  bar.setDataProvider({QVariantMap{{"label", "Home"}, {"index", 0}}, QStringLiteral("Plain")});
  bar.resize(800, 60);
  bar.initialize();
  ASSERT_EQ(bar.entries().size(), 2);
  EXPECT_EQ(bar.entries().at(1)->record().title(), "Plain");
  EXPECT_NE(bar.searchButton(), nullptr);
  EXPECT_EQ(bar.logoButton(), nullptr);
  // Runs the queued calls by hand in place of the next frame. The logo goes in at position 0 and
  // moves the existing entries to the right.
  CallLater::flushAll();
  ASSERT_NE(bar.logoButton(), nullptr);
  auto* layout = bar.entries().first()->parentWidget()->layout();
  EXPECT_EQ(layout->itemAt(0)->widget(), bar.logoButton());

  // No data provider is set here. The flush below matters too: without it, a logo still waiting
  // for its frame would go unnoticed.
  FlexibleMenu empty;
  empty.resize(800, 60);
  empty.initialize();
  CallLater::flushAll();
  EXPECT_TRUE(empty.entries().isEmpty());
  EXPECT_EQ(empty.logoButton(), nullptr);
  EXPECT_EQ(empty.searchButton(), nullptr);
  EXPECT_EQ(empty.rightContentHolder(), nullptr);
}

}  // namespace
