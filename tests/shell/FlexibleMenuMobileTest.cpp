/*
 * Tests the phone's side menu, which opens by sliding the navigator to the left together with a
 * mask that lies over it. Time is moved by hand through the scheduler, so a test can stop in the
 * middle of a slide and look at positions, observer messages and the mask. A choice made in the
 * menu is held until the closing slide ends; then observers get "menuClose" and only after that
 * the view changes. Taps on the mask and right swipes close the menu without a view change, and
 * only when it is fully open. Further tests cover destruction during a slide, touch swipes, layout
 * passes and the buttons on a screen.
 */
#include <QGraphicsDropShadowEffect>
#include <QPushButton>

#include <gtest/gtest.h>

#include "shell/Core_Search_Popup.h"
#include "shell/Core_View.h"
#include "shell/FlexibleMenuSwipe.h"
#include "shell/MobileUtils.h"
#include "shell/MenuFixture.h"
#include "shell/ViewsUtils.h"

namespace {

// The phone application with its side menu; the menu data holds a record
// without sub-items and a section that needs a signed-in viewer.
class FlexibleMenuMobileTest : public MenuFixture {
 protected:
  // Hands the menu data over through beforeStart, so it is in the application before
  // startApplication builds on it. The menu pointer and its width are read only afterwards.
  void SetUp() override {
    recordMenu = false;
    beforeStart = [](CustomViewNavigatorApplication& a) {
      QVariantList data;
      // No sub-items, so this record yields no menu entry, though it still takes position 0 in the
      // data.
      data << QVariantMap{{"label", "Home"}, {"index", ViewsUtils::INDEX_HOME}};
      data << QVariantMap{{"label", "Browse"},
                          {"index", ViewsUtils::INDEX_WATCH_MOVIES},
                          {"subMenuItems", QVariantList{QVariantMap{{"label", "All Movies"}, {"index", 6}},
                                                        QVariantMap{{"label", "New Movies"}, {"index", 7}}}}};
      // Only the section carries loginRequired; its sub-item gets the mark from the menu.
      data << QVariantMap{{"label", "Library"},
                          {"index", ViewsUtils::INDEX_ACCESS},
                          {"loginRequired", true},
                          {"subMenuItems", QVariantList{QVariantMap{{"label", "My Movies"}, {"index", 2}}}}};
      a.mainMenuDataProvider_Mobile = data;
    };
    startApplication(true);
    menu_ = sideMenu();
    ASSERT_NE(menu_, nullptr);
    width_ = menu_->width();
  }
  // Opens the menu fully. The extra 20 ms carry the clock past the end of the slide, so the
  // end-of-slide work has run before a test goes on.
  void open() {
    menu_->showMenu();
    scheduler.advance(FlexibleMenu_Mobile::SLIDE_MS + 20);
    settle();
  }
  // Runs a slide that has already been started to its end; it starts none itself.
  void slideToEnd() {
    scheduler.advance(FlexibleMenu_Mobile::SLIDE_MS + 20);
    settle();
  }
  // A drag on the application's window from one point to another.
  void drag(QPoint from, QPoint to) {
    // No move events are sent in between, so a swipe has to be recognised from the press and
    // release points alone.
    QTest::mousePress(app.get(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseRelease(app.get(), Qt::LeftButton, Qt::NoModifier, to);
    settle();
  }
  // False both without an effect and with an effect of another kind.
  bool hasShadow() const { return qobject_cast<QGraphicsDropShadowEffect*>(navigator()->graphicsEffect()) != nullptr; }

  FlexibleMenu_Mobile* menu_ = nullptr;
  // How far the navigator travels: it stands at 0 when closed and at -width_ when open.
  int width_ = 0;
};

TEST_F(FlexibleMenuMobileTest, OnlySectionsAppearAndAHeaderPassesItsSignInMarkOn) {
  QStringList titles;
  // Sub-entries are told from headers by their class and indented by two blanks, so one list
  // checks order and nesting together.
  for (FlexibleMenuItem* e : menu_->entries())
    titles << QStringLiteral("%1%2").arg(qobject_cast<FlexibleMenuItem_Mobile*>(e) ? "  " : "", e->record().title());
  EXPECT_EQ(titles, (QStringList{"Browse", "  All Movies", "  New Movies", "Library", "  My Movies"}));
  EXPECT_EQ(menu_->selectableEntries().size(), 3);
  // The record itself carries the mark now.
  const QVariantMap library = menu_->dataProvider().at(2).toMap();
  // Position 2 is Library and position 1 is Browse, because Home keeps its place in the data.
  EXPECT_TRUE(library.value("subMenuItems").toList().at(0).toMap().value("loginRequired").toBool());
  EXPECT_FALSE(menu_->dataProvider().at(1).toMap().value("subMenuItems").toList().at(0).toMap().contains("loginRequired"));
  // Signed out: header and sub-entry hidden; refresh after sign-in shows both.
  FlexibleMenuItem* header = entry("Library");
  FlexibleMenuItem* myMovies = entry("My Movies");
  // The menu is still closed, so isVisible would be false for every entry. isVisibleTo tells
  // whether the entry would show once the menu does.
  EXPECT_FALSE(header->isVisibleTo(menu_));
  EXPECT_FALSE(myMovies->isVisibleTo(menu_));
  setSignedIn(true);
  menu_->refresh();
  EXPECT_TRUE(header->isVisibleTo(menu_));
  EXPECT_TRUE(myMovies->isVisibleTo(menu_));
  // Entries that were hidden until the refresh must fill their parent's width like the others.
  for (FlexibleMenuItem* e : menu_->entries()) EXPECT_EQ(e->width(), e->parentWidget()->width());
}

TEST_F(FlexibleMenuMobileTest, OpeningAndClosingSlideNavigatorAndMaskIn300Ms) {
  RecordingMenuObserver observer;
  menu_->registerObserver(&observer);
  EXPECT_EQ(navigator()->x(), 0);
  EXPECT_FALSE(menu_->isMoving());
  menu_->showMenu();
  ASSERT_NE(menu_->slide(), nullptr);
  EXPECT_EQ(menu_->slide()->duration(), 300);
  EXPECT_EQ(menu_->slide()->toX(), -width_);
  EXPECT_TRUE(menu_->isMoving());
  EXPECT_EQ(observer.messages, QStringList{"menuOpen"});  // at the start of the slide
  QWidget* mask = menu_->menuOverlayMask();
  ASSERT_NE(mask, nullptr);
  // The mask is a child of the application, not of the navigator, so it has to be moved along with
  // the navigator on its own.
  EXPECT_EQ(mask->parentWidget(), app.get());
  EXPECT_EQ(mask->size(), navigator()->size());
  EXPECT_TRUE(mask->isVisible());
  // Visible but disabled while sliding, so it covers the screen without taking taps yet.
  EXPECT_FALSE(mask->isEnabled());
  EXPECT_FALSE(hasShadow());
  // Half of the 300 ms. The exact position depends on the easing, so only the range is checked,
  // and that the mask keeps level with the navigator.
  scheduler.advance(150);
  EXPECT_LT(navigator()->x(), 0);
  EXPECT_GT(navigator()->x(), -width_);
  EXPECT_EQ(mask->x(), navigator()->x());
  // 150 + 160 = 310 ms, just past the end of the slide.
  scheduler.advance(160);
  EXPECT_EQ(navigator()->x(), -width_);
  EXPECT_EQ(mask->x(), -width_);
  EXPECT_FALSE(menu_->isMoving());
  EXPECT_TRUE(menu_->isOpen());
  EXPECT_TRUE(mask->isEnabled());
  EXPECT_TRUE(menu_->isListeningForSwipes());
  auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(navigator()->graphicsEffect());
  ASSERT_NE(shadow, nullptr);
  // Cutting off the alpha byte leaves the plain colour, which must be black. The alpha itself is
  // compared with a tolerance, since a colour stores it rounded.
  EXPECT_EQ(shadow->color().rgb() & 0xFFFFFF, 0u);
  EXPECT_NEAR(shadow->color().alphaF(), 0.4, 0.01);
  EXPECT_EQ(shadow->offset(), QPointF(5, 0));
  EXPECT_EQ(shadow->blurRadius(), 10);

  menu_->hideMenu();
  EXPECT_TRUE(menu_->isMoving());
  // The shadow belongs to the fully open state and goes as soon as closing begins, not when it
  // ends.
  EXPECT_FALSE(hasShadow());
  EXPECT_FALSE(mask->isEnabled());
  EXPECT_EQ(menu_->slide()->duration(), 300);
  EXPECT_EQ(menu_->slide()->toX(), 0);
  scheduler.advance(150);
  EXPECT_EQ(observer.messages, QStringList{"menuOpen"});  // only at the end
  scheduler.advance(160);
  EXPECT_EQ(navigator()->x(), 0);
  EXPECT_FALSE(mask->isVisible());
  EXPECT_FALSE(menu_->isVisible());
  EXPECT_FALSE(menu_->isMoving());
  EXPECT_EQ(observer.messages, (QStringList{"menuOpen", "menuClose"}));
  // The mask is made once.
  open();
  EXPECT_EQ(menu_->menuOverlayMask(), mask);
}

TEST_F(FlexibleMenuMobileTest, ChosenEntryChangesTheViewOnlyAfterMenuClose) {
  // Notes the active view at each message, which is how the order of "menuClose" and the view
  // change can be checked later.
  RecordingMenuObserver observer([this] { return ViewController::viewIdOf(active()); });
  menu_->registerObserver(&observer);
  open();
  FlexibleMenuItem* all = entry("All Movies");
  click(all);
  // Marks that a view change is due once the menu has closed. It is cleared after the change, so a
  // later close without a choice does not repeat it.
  EXPECT_TRUE(menu_->switchViewAfterHideMenu());
  EXPECT_TRUE(menu_->isMoving());
  EXPECT_EQ(ViewController::viewIdOf(active()), "homeView");
  slideToEnd();
  EXPECT_EQ(observer.messages, (QStringList{"menuOpen", "menuClose"}));
  EXPECT_EQ(observer.screensAtMessage.last(), "homeView");  // "menuClose" came first
  EXPECT_EQ(ViewController::viewIdOf(active()), "websiteMovieView");
  EXPECT_FALSE(menu_->switchViewAfterHideMenu());
  EXPECT_TRUE(qobject_cast<FlexibleMenuItem_Mobile*>(all)->selected());
  // The same entry again: nothing, the menu stays open.
  open();
  click(all);
  EXPECT_FALSE(menu_->isMoving());
  EXPECT_TRUE(menu_->isOpen());
}

TEST_F(FlexibleMenuMobileTest, ChoiceDuringTheOpeningSlideReversesIt) {
  menu_->showMenu();
  scheduler.advance(100);
  // Kept so that the check after the reversal can tell a way back from here from a jump to another
  // position.
  const int reachedX = navigator()->x();
  EXPECT_LT(reachedX, 0);
  entry("New Movies")->tap();
  ASSERT_NE(menu_->slide(), nullptr);
  EXPECT_TRUE(menu_->slide()->isReversed());
  EXPECT_TRUE(menu_->isMoving());
  scheduler.advance(50);
  EXPECT_GT(navigator()->x(), reachedX);  // going back from where it stood
  EXPECT_LE(navigator()->x(), 0);
  // The way back takes as long as the way out did: 100 ms out, then 50 + 60 = 110 ms is enough. A
  // fresh closing slide of 300 ms would still be moving.
  scheduler.advance(60);
  settle();
  EXPECT_EQ(navigator()->x(), 0);
  EXPECT_FALSE(menu_->isMoving());
  EXPECT_FALSE(hasShadow());
  EXPECT_FALSE(menu_->menuOverlayMask()->isEnabled());
  // Swipes are listened for only once the menu has opened fully, which this reversed slide never
  // reached.
  EXPECT_FALSE(menu_->isListeningForSwipes());
  EXPECT_EQ(ViewController::viewIdOf(active()), "websiteMovieView");
}

TEST_F(FlexibleMenuMobileTest, MaskTapClosesWithoutViewChangeOnlyWhenFullyOpen) {
  menu_->showMenu();
  scheduler.advance(100);
  QWidget* mask = menu_->menuOverlayMask();
  // Tapped near its right edge, because the left part of the mask has already moved out of the
  // window.
  QTest::mouseClick(mask, Qt::LeftButton, Qt::NoModifier, QPoint(mask->width() - 10, 200));
  settle();
  EXPECT_FALSE(menu_->slide()->isReversed());  // not taken while sliding
  // 100 + 220 = 320 ms, so the opening slide ran on to its end in spite of the tap.
  scheduler.advance(220);
  ASSERT_TRUE(menu_->isOpen());
  // The mask lies over what shows of the moved navigator.
  EXPECT_EQ(app->childAt(QPoint(20, app->height() / 2)), mask);
  click(mask);
  EXPECT_TRUE(menu_->isMoving());
  // Tapping the mask makes no choice, so home must still be the active view after the slide.
  EXPECT_FALSE(menu_->switchViewAfterHideMenu());
  slideToEnd();
  EXPECT_EQ(navigator()->x(), 0);
  EXPECT_EQ(ViewController::viewIdOf(active()), "homeView");
}

TEST_F(FlexibleMenuMobileTest, HeaderChoosesItsSectionUnlessItIsAlreadySelected) {
  open();
  click(entry("Browse"));
  // A header goes through the same delayed change as a sub-entry.
  EXPECT_TRUE(menu_->switchViewAfterHideMenu());
  EXPECT_EQ(menu_->selectedItem().value("label").toString(), "Browse");
  slideToEnd();
  EXPECT_FALSE(menu_->isVisible());
  // The view controller decides the screen for a section index (here none).
  open();
  click(entry("Browse"));  // the selected index again: nothing, stays open
  EXPECT_FALSE(menu_->isMoving());
  EXPECT_TRUE(menu_->isOpen());
}

TEST_F(FlexibleMenuMobileTest, OnlyARightSwipeWhileFullyOpenClosesIt) {
  // Every drag starts in the middle of the window, so there is room for 120 pixels to either side.
  const QPoint mid(app->width() / 2, app->height() / 2);
  drag(mid, mid + QPoint(120, 0));  // closed: nothing listens
  EXPECT_FALSE(menu_->isMoving());
  menu_->showMenu();
  scheduler.advance(100);
  drag(mid, mid + QPoint(120, 0));  // sliding: ignored
  EXPECT_FALSE(menu_->slide()->isReversed());
  scheduler.advance(220);
  ASSERT_TRUE(menu_->isOpen());
  drag(mid, mid - QPoint(120, 0));  // to the left: ignored
  EXPECT_TRUE(menu_->isOpen());
  EXPECT_FALSE(menu_->isMoving());
  drag(mid, mid + QPoint(10, 0));  // too short to be a swipe
  EXPECT_TRUE(menu_->isOpen());
  // 10 pixels of vertical drift do not spoil a swipe of 120 pixels to the right.
  drag(mid, mid + QPoint(120, 10));
  EXPECT_TRUE(menu_->isMoving());
  EXPECT_FALSE(menu_->switchViewAfterHideMenu());
  slideToEnd();
  EXPECT_EQ(navigator()->x(), 0);
  EXPECT_EQ(ViewController::viewIdOf(active()), "homeView");
}

TEST_F(FlexibleMenuMobileTest, MenuOrObservingScreenDestroyedDuringASlideLeavesNothingBehind) {
  // When the menu goes: 100 ms into the opening slide, fully open, 100 ms
  // into the closing slide.
  const int stages[] = {0, 1, 2};
  for (int stage : stages) {
    // A second menu on the same navigator, so it can be deleted at each stage while the main menu
    // stays alive for the last part.
    auto* own = new FlexibleMenu_Mobile(app.get());
    own->setDataProvider(app->mainMenuDataProvider_Mobile);
    own->resize(width_, app->height());
    own->initialize();
    own->setAppViewNavigator(navigator());
    auto* screen = new RecordingMenuObserver;
    own->registerObserver(screen);
    own->showMenu();
    // Stage 0 stops inside the opening slide; stages 1 and 2 run it to the end, and stage 2 then
    // goes 100 ms into closing.
    scheduler.advance(stage == 0 ? 100 : FlexibleMenu_Mobile::SLIDE_MS + 20);
    if (stage == 2) {
      own->hideMenu();
      scheduler.advance(100);
    }
    // The mask's parent is the application, so it does not go with the menu by parentage; the menu
    // has to delete it. The QPointer turns null when that happens.
    QPointer<QWidget> mask = own->menuOverlayMask();
    ASSERT_FALSE(mask.isNull());
    // The observer goes first and the test makes no call to unregister it, so the menu's own end
    // must cope with an observer that is already gone.
    delete screen;
    delete own;
    EXPECT_TRUE(mask.isNull()) << stage;
    const QPoint mid(app->width() / 2, app->height() / 2);
    // A swipe and a full slide's time after the deletion: a listener or slide step left behind
    // would now run on the dead menu.
    drag(mid, mid + QPoint(120, 0));
    scheduler.advance(FlexibleMenu_Mobile::SLIDE_MS + 20);
    settle();
    // Puts the navigator back by hand, so the next stage starts from the closed position without a
    // shadow.
    navigator()->move(0, 0);
    navigator()->setGraphicsEffect(nullptr);
  }
  // The main menu's observing screen destroyed while the menu slides is
  // never called; the choice made meanwhile still changes the screen.
  auto* screen = new RecordingMenuObserver;
  menu_->registerObserver(screen);
  menu_->showMenu();
  scheduler.advance(100);
  delete screen;
  entry("New Movies")->tap();
  slideToEnd();
  EXPECT_EQ(ViewController::viewIdOf(active()), "websiteMovieView");
}

// Uses the swipe detector alone, without a menu. It reports a direction and not a distance: 200 to
// 100 gives -1, and 100 to 180 gives 1.
TEST(FlexibleMenuSwipe, TouchDragsAreSwipesToo) {
  QWidget stage;
  stage.resize(300, 300);
  stage.show();
  FlexibleMenuSwipe swipe;
  QList<int> offsets;
  QObject::connect(&swipe, &FlexibleMenuSwipe::swipe, [&](int x) { offsets << x; });
  swipe.start(&stage);
  QPointingDevice* device = QTest::createTouchDevice();
  QTest::touchEvent(&stage, device).press(0, QPoint(200, 100));
  QTest::touchEvent(&stage, device).release(0, QPoint(100, 110));
  QTest::touchEvent(&stage, device).press(0, QPoint(100, 100));
  QTest::touchEvent(&stage, device).release(0, QPoint(180, 100));
  EXPECT_EQ(offsets, (QList<int>{-1, 1}));
  // A cancelled touch leaves no press behind: the next drag counts from its
  // own start (a short one is no swipe).
  QTest::touchEvent(&stage, device).press(0, QPoint(20, 100));
  QTouchEvent cancel(QEvent::TouchCancel, device);
  QApplication::sendEvent(&stage, &cancel);
  // Moves only 10 pixels. Counted from the cancelled press at 20, the release at 160 would be 140
  // pixels away and pass for a swipe.
  QTest::touchEvent(&stage, device).press(0, QPoint(150, 100));
  QTest::touchEvent(&stage, device).release(0, QPoint(160, 100));
  EXPECT_EQ(offsets, (QList<int>{-1, 1}));
  // The drag after this is the same 100 to 180 that counted before, so only the stop can explain
  // that no third offset arrives.
  swipe.stop();
  QTest::touchEvent(&stage, device).press(0, QPoint(100, 100));
  QTest::touchEvent(&stage, device).release(0, QPoint(180, 100));
  EXPECT_EQ(offsets.size(), 2);
}

TEST_F(FlexibleMenuMobileTest, NoLayoutPassMovesTheNavigatorWhileTheMenuSlides) {
  menu_->showMenu();
  scheduler.advance(100);
  const int x = navigator()->x();
  const QRect menuGeometry = menu_->geometry();
  // Widens the window in the middle of the slide and forces the layout. A pass that placed the
  // navigator now would pull it back to 0 while the slide goes on.
  app->resize(app->width() + 40, app->height());
  QCoreApplication::processEvents();
  app->validateNow();
  EXPECT_EQ(navigator()->x(), x);
  EXPECT_EQ(menu_->geometry(), menuGeometry);
  // Lets the opening slide finish first, so that hideMenu starts a full closing slide.
  scheduler.advance(220);
  menu_->hideMenu();
  slideToEnd();
  app->resize(app->width() + 20, app->height());
  QCoreApplication::processEvents();
  // With the menu closed, layout works again: the navigator takes the full width, including the 40
  // pixels added during the slide.
  EXPECT_EQ(navigator()->width(), app->width());
  // QRect::right is left + width - 1, so the menu ends exactly at the window's right edge.
  EXPECT_EQ(menu_->geometry().right(), app->width() - 1);
}

}  // namespace

namespace {

TEST_F(FlexibleMenuMobileTest, ScreensSearchAndMenuButtonsReachThePopupAndTheSideMenu) {
  auto* screen = qobject_cast<Core_View*>(active());
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->searchButton(), nullptr);
  screen->searchButton()->click();
  settle();
  // The cast also fails on a null pointer, so this checks both that a popup is open and that it is
  // the search popup.
  EXPECT_NE(qobject_cast<Core_Search_Popup*>(MobileUtils::searchPopup()), nullptr);
  // The popup is closed before the menu button is tried, so the second half starts from the plain
  // screen.
  MobileUtils::hideSearchPopup();
  settle();
  ASSERT_NE(screen->menuButton(), nullptr);
  screen->menuButton()->click();
  // The button only starts the slide; the menu counts as open after it has run to its end.
  EXPECT_TRUE(menu_->isMoving());
  slideToEnd();
  EXPECT_TRUE(menu_->isOpen());
}

}  // namespace
