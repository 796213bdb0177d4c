/*
 * Checks the base screen class at work inside the running application: which buttons it puts in
 * the action bar on phone and tablet, how the back key travels, what a warning does to the
 * content, and how the data cache is kept. Small screens derived from the base count its hooks or
 * leave out part of its setup. A test usually pushes a screen through the navigator, settles, and
 * then looks at whichever screen is active. The tests that depend on the form run for phone and
 * tablet, and two of them also save pictures.
 */
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/CastDeviceUtils.h"
#include "framework/ActionBar.h"
#include "framework/VectorIcon.h"
#include "kit/CustomAlert.h"
#include "kit/IconLabel.h"
#include "shell/Core_View.h"
#include "shell/MobileUtils.h"
#include "shell/NavigationFixture.h"
#include "shell/PlaceholderScreen.h"
#include "shell/ViewsUtils.h"
#include "support/TestEnvironment.h"

namespace {

// Keeps the order of the widgets, so comparing with a list of names checks the buttons' order and
// number as well.
QStringList ids(const QList<QWidget*>& widgets) {
  QStringList out;
  for (QWidget* w : widgets) out << w->objectName();
  return out;
}

// A screen with content of its own, to watch the base at work.
class ContentScreen : public Core_View {
 public:
  // The Back button is asked for in the constructor, before the screen is pushed and builds its
  // children.
  explicit ContentScreen(bool withBack = false) { setShowBackButton(withBack); }
  int creationHooks = 0;
  int activations = 0;

 protected:
  // The base builds its part first. The label added here lets the warning test see whether a
  // screen's own content is removed.
  void createChildren() override {
    Core_View::createChildren();
    auto* content = new QLabel(QStringLiteral("content"), this);
    content->setObjectName(QStringLiteral("content"));
  }
  void onViewCreationComplete() override { ++creationHooks; }
  // Counts the call, then hands on to the base; without that the base's own activation work would
  // not run for this screen.
  void onViewActiveHandler() override {
    ++activations;
    Core_View::onViewActiveHandler();
  }
};

// A screen that wants no phone buttons (as the player).
class BareScreen : public Core_View {
 protected:
  // Left empty on purpose: without the base's version a phone screen gets no search or menu
  // button, though it still has its logo.
  void setupViewForMobile() override {}
};

class CoreViewTest : public NavigationFixture {
 protected:
  // The arguments are copied into the factory, because the navigator and not this method makes the
  // screen. The result is null when the active screen is not a T, so callers check it before use.
  template <typename T, typename... Args>
  T* push(Args... args) {
    navigator()->pushView([=] { return static_cast<View*>(new T(args...)); });
    settle();
    return dynamic_cast<T*>(active());
  }
  // Null when the active screen is not built on Core_View.
  Core_View* current() const { return qobject_cast<Core_View*>(active()); }
  // Triggers the button directly, wherever it stands and whether or not it is covered.
  static void click(QPushButton* button) {
    ASSERT_NE(button, nullptr);
    button->click();
  }
  // Sends a real mouse press and release to the middle of the widget, for things such as the
  // warning label that are not used as buttons.
  static void tap(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
};

// Phone (true) and tablet (false).
class CoreViewForms : public CoreViewTest, public ::testing::WithParamInterface<bool> {};

}  // namespace

TEST_F(CoreViewTest, PhoneActionBarWithoutCasting) {
  startApplication(true);
  Core_View* home = current();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(ids(home->navigationContent()), QStringList{"logoButton"});
  EXPECT_EQ(ids(home->actionContent()), (QStringList{"searchButton", "menuButton"}));
  EXPECT_EQ(home->searchButton()->text(), "Search");
  EXPECT_EQ(home->menuButton()->text(), "Menu");
  EXPECT_TRUE(home->logoButton()->text().isEmpty());
  EXPECT_TRUE(home->showMenuButton());

  // A pushed screen with a Back button shows "Back" instead of the logo.
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS);
  settle();
  Core_View* detail = current();
  EXPECT_EQ(ids(detail->navigationContent()), QStringList{"backButton"});
  EXPECT_EQ(detail->backButton()->text(), "Back");
  // The logo button does not exist on such a screen; it is not merely hidden.
  EXPECT_EQ(detail->logoButton(), nullptr);
  EXPECT_EQ(ids(navigator()->actionBar()->actionContent()), (QStringList{"searchButton", "menuButton"}));
}

TEST_F(CoreViewTest, PhoneActionBarWithCastingEnabled) {
  // The second argument turns casting on, which puts the cast button between search and menu.
  startApplication(true, true);
  ASSERT_TRUE(CastDeviceUtils::canConnectToCastDevice());
  EXPECT_EQ(ids(current()->actionContent()), (QStringList{"searchButton", "castButton", "menuButton"}));
  EXPECT_EQ(current()->castButton()->text(), "Search For Cast Devices");
}

TEST_F(CoreViewTest, TabletHasOnlyTheBackButtonAScreenAsksFor) {
  startApplication(false, true);
  // Even with casting on, the tablet's first screen has nothing in either part of the bar.
  EXPECT_TRUE(current()->navigationContent().isEmpty());
  EXPECT_TRUE(current()->actionContent().isEmpty());
  ViewController::pushViewWithData(ViewsUtils::VIEW_TV_SHOW_DETAILS);
  settle();
  EXPECT_EQ(ids(current()->navigationContent()), QStringList{"backButton"});
  EXPECT_TRUE(current()->actionContent().isEmpty());
  // The help page keeps its Back button on a tablet.
  ViewController::pushViewWithData(ViewsUtils::VIEW_HELP);
  settle();
  EXPECT_EQ(ids(current()->navigationContent()), QStringList{"backButton"});
}

TEST_F(CoreViewTest, ScreenThatSkipsThePhoneSetupGetsNoButtons) {
  startApplication(true);
  BareScreen* bare = push<BareScreen>();
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->actionContent().isEmpty());
  EXPECT_EQ(ids(bare->navigationContent()), QStringList{"logoButton"});
}

TEST_F(CoreViewTest, ButtonsLeadHomeOpenTheMenuAndTheSearch) {
  startApplication(true);
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_TV_SHOWS_ALL);
  settle();
  ASSERT_EQ(activeClass(), "Core_WebsiteItem_TVShow");
  // Hidden first, so that a visible menu afterwards can only be the work of the click.
  menu->hideMenu();
  click(current()->menuButton());
  EXPECT_TRUE(menu->isVisible());
  int popups = 0;
  MobileUtils::setSearchPopupFactory([&popups] {
    ++popups;
    return new QWidget;
  });
  click(current()->searchButton());
  EXPECT_EQ(popups, 1);
  EXPECT_NE(MobileUtils::searchPopup(), nullptr);
  MobileUtils::hideSearchPopup();
  // Forgets the earlier calls, so the list checked below holds just what the logo click caused.
  menu->calls.clear();
  click(current()->logoButton());
  settle();
  EXPECT_EQ(activeClass(), "View_HomeView");
  EXPECT_EQ(menu->calls, QStringList{"select 0"});
}

TEST_F(CoreViewTest, BackKeyPopsAScreenWithBackAndLeadsHomeFromASection) {
  startApplication(true);
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_MOVIES_ALL);
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS);
  settle();
  // Going to a section replaces the first screen instead of stacking on it, so section and detail
  // make 2.
  ASSERT_EQ(navigator()->length(), 2);
  EXPECT_TRUE(press(Qt::Key_Back));  // the default (leaving the application) is stopped
  settle();
  EXPECT_EQ(activeClass(), "Core_WebsiteItem_Movie");
  EXPECT_EQ(navigator()->length(), 1);
  // Only the section is left, so there is nothing to pop; the back key leads to the home screen
  // instead.
  EXPECT_TRUE(press(Qt::Key_Escape));  // the desktop's back key
  settle();
  EXPECT_EQ(activeClass(), "View_HomeView");
  // Another key is left alone.
  EXPECT_FALSE(press(Qt::Key_A));
}

TEST_F(CoreViewTest, BackKeyCancelsAShowingAlertFirst) {
  startApplication(true);
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS);
  settle();
  // Kept to show that the same screen is still active after the first back key.
  View* detail = active();
  int closes = 0;
  // The listener shows that cancelling by the back key is still reported as a close, and just
  // once.
  CustomAlert::show("Sure?", "Confirmation", {}, [&closes](const CustomAlertEvent&) { ++closes; });
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_TRUE(press(Qt::Key_Back));
  settle();
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(active(), detail);
  // With the alert gone, the second press reaches the screen and pops it.
  press(Qt::Key_Back);
  settle();
  EXPECT_EQ(activeClass(), "View_HomeView");
}

TEST_F(CoreViewTest, HigherPriorityPopupTakesTheBackKey) {
  startApplication(true);
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS);
  settle();
  View* detail = active();
  int popupActed = 0;
  // Declared before it is assigned, because its handler captures it by reference to ask whether
  // this very listener should act.
  MobileUtils::BackKeyListener popup;
  popup = MobileUtils::makeBackKeyListener([&](StageKeyEvent& e) {
    if (MobileUtils::shouldActOnBackKey(popup, e)) ++popupActed;
  });
  // Priority 10 outranks the screen's own listener, which sees the key but leaves the screen in
  // place.
  MobileUtils::addBackKeyListenerToStage(popup, 10);
  press(Qt::Key_Back);
  settle();
  EXPECT_EQ(popupActed, 1);
  EXPECT_EQ(active(), detail);
  // The handler refers to local variables, so it must be off the stage before the test ends. The
  // next back key then belongs to the screen again.
  MobileUtils::removeBackKeyListenerFromStage(popup);
  press(Qt::Key_Back);
  settle();
  EXPECT_EQ(activeClass(), "View_HomeView");
}

TEST_F(CoreViewTest, FrameworkBackAndBackButtonGoBackAtOnce) {
  startApplication(true);
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS);
  ViewController::pushViewWithData(ViewsUtils::VIEW_PLAYER);
  settle();
  // The home screen, the detail and the player make 3. The framework's back event and the Back
  // button then take away one each.
  ASSERT_EQ(navigator()->length(), 3);
  // Neither an alert nor a popup stops the framework's back event.
  CustomAlert::show("Sure?");
  StageKeyEvent frameworkBack;
  frameworkBack.kind = StageKeyEvent::Kind::FrameworkBack;
  MobileUtils::dispatchStageKeyEvent(frameworkBack);
  settle();
  // Marks the event as handled, so the framework's default action does not follow the screen's
  // own.
  EXPECT_TRUE(frameworkBack.defaultPrevented);
  EXPECT_EQ(navigator()->length(), 2);
  click(current()->backButton());
  settle();
  EXPECT_EQ(navigator()->length(), 1);
  // The alert stayed open through both steps back, so it is closed here.
  CustomAlert::cancel();
}

TEST_F(CoreViewTest, BackHandlerRegisteredOnActivationOnceAndRemovedOnDeactivation) {
  startApplication(true);
  ContentScreen* screen = push<ContentScreen>(true);
  ASSERT_NE(screen, nullptr);
  // Copied while the screen is active, to ask about this listener by itself once another one is
  // registered.
  const auto listener = screen->backKeyListener();
  EXPECT_EQ(screen->activations, 1);
  EXPECT_EQ(screen->creationHooks, 1);
  EXPECT_EQ(MobileUtils::backKeyListenerCount(), 1);  // only the active screen's handler
  MobileUtils::BackKeyListener probe = MobileUtils::makeBackKeyListener([](StageKeyEvent&) {});
  // A second listener at priority 1 does not push the screen's own aside, whereas priority 10 does
  // in the popup test.
  MobileUtils::addBackKeyListenerToStage(probe, 1);
  EXPECT_TRUE(MobileUtils::shouldBackKeyListenerBeDispatched(listener));
  MobileUtils::removeBackKeyListenerFromStage(probe);

  navigator()->setActive(false);
  EXPECT_EQ(MobileUtils::backKeyListenerCount(), 0);
  // Its buttons lost their tap handlers: a Back tap goes nowhere.
  const int length = navigator()->length();
  click(screen->backButton());
  settle();
  // The button is still there, but clicking it pops nothing once the screen is deactivated.
  EXPECT_EQ(navigator()->length(), length);
  // Activation is handled once per instance.
  navigator()->setActive(true);
  EXPECT_EQ(screen->activations, 1);
  // Making the same instance active again does not run its activation again, so its back handler
  // stays unregistered.
  EXPECT_EQ(MobileUtils::backKeyListenerCount(), 0);
}

TEST_P(CoreViewForms, WarningScreenReplacesTheContentAndTheFirstMessageWins) {
  const bool phone = GetParam();
  {
    startApplication(phone);
    ContentScreen* screen = push<ContentScreen>(false);
    ASSERT_NE(screen->findChild<QLabel*>("content"), nullptr);
    screen->showWarningScreen("There is no Internet connection available!");
    // The second call neither changes the text nor adds another label.
    screen->showWarningScreen("second");
    settle();
    IconLabel* label = screen->warningLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), "warningLabel");
    EXPECT_EQ(label->text(), "There is no Internet connection available!");
    // The screen's own content is deleted, not just covered by the warning.
    EXPECT_EQ(screen->findChild<QLabel*>("content"), nullptr);
    EXPECT_EQ(screen->findChildren<IconLabel*>().size(), 1);
    // The action bar keeps its buttons.
    EXPECT_EQ(ids(screen->navigationContent()), phone ? QStringList{"logoButton"} : QStringList{});
    const int appWidth = DeviceProfile::instance().applicationWidth();
    // On a phone the label is 40 narrower than the application, so a width of 400 gives 360. On a
    // tablet the width is a fixed limit.
    EXPECT_EQ(label->maximumWidth(), phone ? appWidth - 40 : Core_View::MAX_WARNING_LABEL_WIDTH_FOR_TABLET);
    const QRect r = label->geometry();
    EXPECT_EQ(r.width(), label->maximumWidth());
    // One pixel of tolerance covers the rounding of odd and even sizes.
    EXPECT_NEAR(r.center().x(), screen->width() / 2, 1);
    EXPECT_NEAR(r.center().y(), screen->height() / 2, 1);
  }
}

TEST_F(CoreViewTest, WarningTapRunsTheFunctionSetBeforeTheWarning) {
  startApplication(true);
  int taps = 0;
  // Handed over in the data, as the library screens lead to the catalogue.
  auto data = ViewData::create();
  // Stored in the data before the push, so the screen already has the function when the warning is
  // shown.
  data->setFunction("warningMessageClickFunction", [&taps] { ++taps; });
  navigator()->pushView([] { return static_cast<View*>(new ContentScreen); }, data);
  settle();
  current()->showWarningScreen("Your library is empty");
  settle();
  tap(current()->warningLabel());
  EXPECT_EQ(taps, 1);

  // Set only after the warning shows: a tap does nothing.
  ContentScreen* late = push<ContentScreen>(false);
  late->showWarningScreen("empty");
  settle();
  int lateTaps = 0;
  // The order is what counts: the function has to be known when showWarningScreen() runs, and
  // setting it later does not reach the label already on screen.
  late->setWarningMessageClickFunction([&lateTaps] { ++lateTaps; });
  tap(late->warningLabel());
  EXPECT_EQ(lateTaps, 0);
}

TEST_F(CoreViewTest, DataCacheIsMadeOnceAndKept) {
  startApplication(true);
  ContentScreen* screen = push<ContentScreen>(false);
  // No cache exists until a screen asks for one, so code that reads it earlier must expect null.
  EXPECT_EQ(screen->data()->dataCache(), nullptr);
  screen->initDataCache();
  auto cache = screen->data()->dataCache();
  ASSERT_NE(cache, nullptr);
  cache->setValue("page", 3);
  // The second call has to leave the same object in place, or the page number 3 stored above would
  // be lost.
  screen->initDataCache();
  EXPECT_EQ(screen->data()->dataCache(), cache);
  EXPECT_EQ(cache->value("page"), 3);
}

TEST_P(CoreViewForms, ScreenshotsOfThePhoneActionBarAndAPushedScreen) {
  const QString dir = TestEnvironment::screenshotDir();
  QDir().mkpath(dir);
  const bool phone = GetParam();
  {
    startApplication(phone);
    ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS,
                                     ViewData::create({{"viewTitle", "A Movie"}, {"info", "t1"}}));
    settle();
    app->repaint();
    const QString form = phone ? "phone" : "tablet";
    const QImage shot = app->grab().toImage();
    ASSERT_TRUE(shot.save(dir + "/navigation-pushed-screen-" + form + ".png"));
    ActionBar* bar = navigator()->actionBar();
    ASSERT_NE(bar, nullptr);
    // The bar, the screen and the buttons have different parents, so their rectangles are turned
    // into application coordinates before they are compared.
    const QRect barRect(bar->mapTo(app.get(), QPoint()), bar->size());
    EXPECT_EQ(barRect.width(), navigator()->width());
    // Widgets have whole pixel heights, so the application's value is rounded before comparing.
    EXPECT_EQ(barRect.height(), qRound(app->actionBarHeight()));
    // The screen fills the navigator under its bar.
    const QRect screenRect(active()->mapTo(app.get(), QPoint()), active()->size());
    // QRect's bottom() is top + height - 1: a bar of height 50 at 0 ends at 49, and a screen right
    // below it starts at 50.
    EXPECT_GE(screenRect.top(), barRect.bottom());
    // The movie detail screen (its data is no title: "N/A").
    EXPECT_EQ(ViewController::screenClassOf(active()),
              phone ? "View_DetailView_Movie_Mobile" : "View_DetailView_Movie_Tablet");
    auto* label = active()->findChild<QLabel*>("titleLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "N/A");
    EXPECT_TRUE(screenRect.contains(QRect(label->mapTo(app.get(), QPoint()), label->size())));
    // Back at the left end of the bar.
    QPushButton* back = current()->backButton();
    const QRect backRect(back->mapTo(app.get(), QPoint()), back->size());
    EXPECT_TRUE(back->isVisible());
    EXPECT_LT(backRect.left(), barRect.left() + 20);
    // Popping the detail shows the home screen, whose bar has the logo, search and menu. The bar
    // itself stays the same, so barRect still holds.
    if (phone) {
      // Phone: Search then Menu at the right end.
      ViewController::popToPreviousView();
      settle();
      app->repaint();
      ASSERT_TRUE(bar->grab().save(dir + "/navigation-phone-action-bar.png"));
      QPushButton* menuButton = current()->menuButton();
      QPushButton* search = current()->searchButton();
      const QRect m(menuButton->mapTo(app.get(), QPoint()), menuButton->size());
      const QRect s(search->mapTo(app.get(), QPoint()), search->size());
      EXPECT_TRUE(menuButton->isVisible());
      EXPECT_GT(m.right(), barRect.right() - 20);
      // The same as s.right() <= m.left(), so the two buttons may touch but search must not run
      // into the menu button.
      EXPECT_LT(s.right(), m.left() + 1);
      EXPECT_TRUE(barRect.contains(m) && barRect.contains(s));
      QPushButton* logo = current()->logoButton();
      EXPECT_LT(logo->mapTo(app.get(), QPoint()).x(), barRect.left() + 20);
    }
  }
}

// The whole-screen warning wears the product look: the warning icon above
// light text, readable on the dark screen.
TEST_P(CoreViewForms, TheWarningScreenShowsItsIconAndLightText) {
  const bool phone = GetParam();
  {
    startApplication(phone);
    ContentScreen* screen = push<ContentScreen>(false);
    screen->showWarningScreen("There is no Internet connection available!");
    settle();
    IconLabel* label = screen->warningLabel();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->skin(), nullptr);
    // Tells by class name that the warning got its own skin rather than the plain one of an icon
    // label.
    EXPECT_STREQ(label->skin()->metaObject()->className(), "Skin_WarningIconLabel");
    app->repaint();
    const QImage shot = app->grab().toImage();
    QDir().mkpath(TestEnvironment::screenshotDir());
    shot.save(TestEnvironment::screenshotDir() + "/warning-screen-" + (phone ? "phone" : "tablet") + ".png");
    // In application coordinates, so that the loops below can read the label's pixels from the
    // picture of the whole window. This takes one image pixel for each widget pixel.
    const QRect r(label->mapTo(app.get(), QPoint()), label->size());
    // Counts pixels in the label whose grey value is above 0xB0, which is 176 of 255: pure white
    // gives 255 and counts, a mid grey of 128 does not.
    int light = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) light += qGray(shot.pixel(x, y)) > 0xB0;
    EXPECT_GT(light, 60) << "the text and icon are drawn light";
    // The icon stands above the text, both centred on the label.
    auto* icon = label->findChild<VectorIcon*>();
    auto* text = label->findChild<QLabel*>(QStringLiteral("labelDisplay"));
    ASSERT_TRUE(icon && text);
    // Both tops are measured inside the label, so the smaller y is the higher one.
    EXPECT_LT(icon->mapTo(label, QPoint()).y(), text->mapTo(label, QPoint()).y());
  }
}

// Names the two runs by form, so a failure shows at once which layout broke.
INSTANTIATE_TEST_SUITE_P(Forms, CoreViewForms, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Phone" : "Tablet"; });
