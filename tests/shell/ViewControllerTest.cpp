/*
 * Drives ViewController through the navigation fixture, on phone and tablet, and checks the active
 * screen, the stack length, the menu highlight, the view data and the shared image cache. A case
 * starts the application, requests a navigation and lets it settle before looking at the outcome.
 * The rule behind many expectations is that a section replaces the whole stack and empties the
 * image cache, while other screens are pushed on top and keep it. Screens are destroyed when left,
 * so what must survive a return lives in the view data.
 */
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "kit/ImageCache.h"
#include "services/ConfigData.h"
#include "services/LinkListUtils.h"
#include "shell/ScreenRegistry.h"
#include "shell/NavigationFixture.h"
#include "shell/PlaceholderScreen.h"
#include "kit/ProcessIndicator.h"
#include "shell/ViewsUtils.h"

namespace {

class ViewControllerRoads : public NavigationFixture {
 protected:
  // Puts one image into the shared cache, as a list screen would.
  void cacheOneImage() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath("poster.png");
    ASSERT_TRUE(image.save(path));
    ContentCache* cache = ImageCache::getInstance()->cache;
    // The spy is attached before the load starts, so a load that finishes inside preload() is
    // counted as well.
    QSignalSpy spy(cache, &ContentCache::loadFinished);
    cache->preload(QUrl::fromLocalFile(path).toString());
    // The count is tested first because wait() notices only signals that arrive after it is
    // called.
    ASSERT_TRUE(spy.count() > 0 || spy.wait(5000));
    // Expects exactly one image, so the cache must be empty when this helper is called. A failing
    // ASSERT leaves only the helper, not the test that called it.
    ASSERT_EQ(cache->size(), 1);
  }
  static int cachedImages() { return ImageCache::getInstance()->cache->size(); }
  QTemporaryDir dir;
};

// The same roads on a phone (true) and a tablet (false).
class ViewControllerForms : public ViewControllerRoads, public ::testing::WithParamInterface<bool> {};

// One menu choice and the outcome expected on each form. The rows run one after another in a
// single application, so each has to begin from the same rebuilt stack.
struct MenuRoad {
  int index;
  bool signedIn;
  const char* phoneClass;
  const char* tabletClass;
  int stackLength;      // after the choice, made from a pushed detail page
  int tabletHighlight;  // the phone highlights the index itself
};

}  // namespace

TEST_F(ViewControllerRoads, FirstScreenIsTheNavigatorsFirstScreen) {
  startApplication(true);
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(activeClass(), "View_HomeView");
  // The home screen is the root of the stack and not a page pushed onto it, yet the menu is still
  // told to light entry 0.
  EXPECT_EQ(navigator()->length(), 1);
  EXPECT_EQ(ViewController::viewIdOf(active()), "homeView");
  EXPECT_EQ(menu->calls, QStringList{"select 0"});
  // The static accessor must name the same instance that the navigator shows.
  EXPECT_EQ(ViewController::getCurrentView(), active());
}

TEST_P(ViewControllerForms, EveryMenuIndexReachesItsScreen) {
  // Chosen from a detail page: a section replaces the stack, anything else is pushed on top.
  const MenuRoad roads[] = {
      {0, false, "View_HomeView", "View_HomeView", 1, 0},
      {1, false, "View_HomeView", "View_HomeView", 3, 1},
      {2, false, "Core_Access_MyMovieView", "Core_Access_MyMovieView", 1, 1},
      {3, false, "Core_Access_MyTVShows", "Core_Access_MyTVShows", 1, 1},
      {4, false, "Core_Access_MyRentalView", "Core_Access_MyRentalView", 1, 1},
      {5, false, "View_HomeView", "View_HomeView", 3, 5},
      {6, false, "Core_WebsiteItem_Movie", "Core_WebsiteItem_Movie", 1, 5},
      {7, false, "Core_WebsiteItem_Movie", "Core_WebsiteItem_Movie", 1, 5},
      {8, false, "Core_WebsiteItem_Movie", "Core_WebsiteItem_Movie", 1, 5},
      {9, false, "Core_WebsiteItem_Movie", "Core_WebsiteItem_Movie", 1, 5},
      {10, false, "View_HomeView", "View_HomeView", 3, 10},
      {11, false, "Core_WebsiteItem_TVShow", "Core_WebsiteItem_TVShow", 1, 10},
      {12, false, "Core_WebsiteItem_TVShow", "Core_WebsiteItem_TVShow", 1, 10},
      {13, false, "Core_WebsiteItem_TVShow", "Core_WebsiteItem_TVShow", 1, 10},
      {14, false, "View_HomeView", "View_HomeView", 3, 14},
      {15, false, "View_MyAccount_LoginView", "View_MyAccount_LoginView", 1, 15},
      {15, true, "View_MyAccount_CurrentUserView", "View_MyAccount_CurrentUserView", 1, 15},
      {16, false, "View_MyAccount_LoginView", "View_MyAccount_LoginView", 1, 15},
      {16, true, "View_MyAccount_CurrentUserView", "View_MyAccount_CurrentUserView", 1, 15},
      {17, false, "Core_WebView", "Core_WebView", 3, 15},
      {18, false, "View_MyAccount_LoginView", "View_MyAccount_LoginView", 1, 18},
      {18, true, "Core_WebView_PaymentView", "Core_WebView_PaymentView", 3, 18},
  };
  const bool phone = GetParam();
  startApplication(phone);
  {
    for (const MenuRoad& r : roads) {
      SCOPED_TRACE(testing::Message() << (phone ? "phone" : "tablet") << " index " << r.index << " signed in "
                                      << r.signedIn);
      // A section screen, then a detail page on top of it.
      setSignedIn(false);
      // The login page is a section and replaces whatever the previous row left, which is why the
      // length is 2 after the detail page every time.
      ViewController::pushViewWithData(ViewsUtils::VIEW_LOGIN);
      ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS, ViewData::create({{"info", "t1"}}));
      settle();
      ASSERT_EQ(navigator()->length(), 2);
      setSignedIn(r.signedIn);
      // Cleared here so that the final comparison sees only the highlight caused by the choice
      // itself.
      menu->calls.clear();
      ViewController::goToViewBasedOnSelectedItem(QVariantMap{{"index", r.index}, {"label", "entry"}});
      settle();
      EXPECT_EQ(activeClass(), QString(phone ? r.phoneClass : r.tabletClass));
      // From the two-page stack, index 6 replaces everything and leaves 1, while the section head
      // 5 pushes home on top and gives 3.
      EXPECT_EQ(navigator()->length(), r.stackLength);
      // A tablet lights the head of the group, so 7 lights 5 and 12 lights 10, where a phone
      // lights 7 and 12 themselves. Comparing the whole list also rules out a second highlight
      // call.
      EXPECT_EQ(menu->calls, QStringList{QString("select %1").arg(phone ? r.index : r.tabletHighlight)});
    }
  }
}

TEST_F(ViewControllerRoads, AbsentItemOrOneWithoutIndexDoesNothing) {
  startApplication(true);
  // Kept to compare instances: the same pointer afterwards means that no transition took place.
  View* home = active();
  menu->calls.clear();
  ViewController::goToViewBasedOnSelectedItem(QVariantMap());
  ViewController::goToViewBasedOnSelectedItem(QVariantMap{{"label", "text only"}});
  settle();
  EXPECT_EQ(active(), home);
  EXPECT_TRUE(menu->calls.isEmpty());
}

TEST_F(ViewControllerRoads, HomeOnHomeChangesNothingButClosesTheOverlay) {
  startApplication(false);
  View* home = active();
  menu->calls.clear();
  // The overlay must go even though this navigation turns out to change nothing.
  ProcessIndicator::showProgress("Loading...");
  ASSERT_TRUE(ProcessIndicator::isShowing());
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_HOME);
  settle();
  EXPECT_EQ(active(), home);  // no new instance, no transition
  EXPECT_EQ(navigator()->length(), 1);
  EXPECT_TRUE(menu->calls.isEmpty());
  EXPECT_FALSE(ProcessIndicator::isShowing());
  // An unknown id while home shows is home too: nothing.
  ViewController::pushViewWithData("nowhereView", nullptr, 5);
  settle();
  EXPECT_EQ(active(), home);
  // The index 5 passed along with the unknown id lights nothing either, because the request is
  // dropped as a whole.
  EXPECT_TRUE(menu->calls.isEmpty());
}

TEST_F(ViewControllerRoads, OverlayClosedOnEveryNavigation) {
  startApplication(true);
  for (const QString& id : {ViewsUtils::VIEW_MOVIE_DETAILS, ViewsUtils::VIEW_ACCESS_MY_MOVIE, ViewsUtils::VIEW_HELP}) {
    // Shown afresh for each id, since the navigation before it has already closed the overlay.
    ProcessIndicator::showProgress("Loading...");
    ViewController::pushViewWithData(id);
    settle();
    EXPECT_FALSE(ProcessIndicator::isShowing()) << id.toStdString();
  }
}

TEST_F(ViewControllerRoads, ReplacingTheStackEmptiesTheImageCacheAndBackThenGoesHome) {
  startApplication(true);
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS, ViewData::create({{"info", "t1"}}));
  settle();
  // Filled only after the detail page is open, as the steps before it could otherwise affect the
  // count.
  cacheOneImage();
  // Pushing keeps the images.
  ViewController::pushViewWithData(ViewsUtils::VIEW_PLAYER);
  settle();
  // The player was pushed on top, so the pages beneath may still need their images.
  EXPECT_EQ(cachedImages(), 1);
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_MY_MOVIE);
  settle();
  // Choosing a section drops the old stack and, with it, the cached images.
  EXPECT_EQ(cachedImages(), 0);
  EXPECT_EQ(navigator()->length(), 1);
  EXPECT_EQ(activeClass(), "Core_Access_MyMovieView");
  // My movies has no Back button: the back key leads home, lighting Home.
  menu->calls.clear();
  // The stack holds a single page, so there is nothing to pop. The key must still count as
  // handled, and home then replaces the page instead of being pushed over it.
  EXPECT_TRUE(press(Qt::Key_Back));
  settle();
  EXPECT_EQ(activeClass(), "View_HomeView");
  EXPECT_EQ(navigator()->length(), 1);
  EXPECT_EQ(menu->calls, QStringList{"select 0"});
}

TEST_F(ViewControllerRoads, SectionHeadOrUnknownIdPushesHomeOnTopKeepingTheCache) {
  startApplication(true);
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_MOVIES_ALL);
  settle();
  cacheOneImage();
  menu->calls.clear();
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_WATCH_MOVIES);
  settle();
  EXPECT_EQ(activeClass(), "View_HomeView");
  // The movie list stays beneath home, which is why its image is still in the cache.
  EXPECT_EQ(navigator()->length(), 2);
  EXPECT_EQ(cachedImages(), 1);
  EXPECT_EQ(menu->calls, QStringList{"select 5"});
  // Returns to the movie list, so the next push starts again from a stack of one.
  ViewController::popToPreviousView();
  settle();
  ViewController::pushViewWithData("tvShowDetailsView", ViewData::create({{"keep", 1}}));
  settle();
  EXPECT_EQ(activeClass(), "View_HomeView");
  // Home stands in for the unknown screen but still receives the data the caller passed.
  EXPECT_EQ(active()->data()->value("keep"), 1);
  EXPECT_EQ(navigator()->length(), 2);
}

TEST_F(ViewControllerRoads, SearchReplacesTheStackAndClearsTheHighlight) {
  startApplication(false);
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS);
  settle();
  menu->calls.clear();
  ViewController::pushViewWithData(ViewsUtils::VIEW_SEARCH_CONTENT, ViewData::create({{"searchInput", "ab cd"}}), 6);
  settle();
  EXPECT_EQ(activeClass(), "Core_SearchView");
  EXPECT_EQ(navigator()->length(), 1);
  EXPECT_EQ(active()->data()->value("searchInput"), "ab cd");
  // Index 6 first lights its tablet group, 5, and the search then clears it, so both calls are
  // expected in this order.
  EXPECT_EQ(menu->calls, (QStringList{"select 5", "reset"}));
  EXPECT_TRUE(menu->selectedItem().isEmpty());
}

TEST_P(ViewControllerForms, CheckoutFromADetailPageFollowsTheWebCheckoutSetting) {
  const bool phone = GetParam();
  startApplication(phone);
  for (bool web : {true, false}) {
    SCOPED_TRACE(web ? "web checkout" : "own checkout");
    // The setting is changed while the application runs, so it has to be read at the time of the
    // push and not at start-up.
    ConfigData::checkoutWebviewEnabled = web;
    ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_MOVIES_ALL);
    // Requested without settling after the section choice. The length of 3 below shows that both
    // navigations took effect: list, detail page, checkout.
    ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS);
    settle();
    auto data = ViewData::create({{"orderData", "o1"}, {"videoType", 0}});
    ViewController::pushViewWithData(ViewsUtils::VIEW_PAYMENT_POPUP, data);
    settle();
    EXPECT_EQ(navigator()->length(), 3);
    // Compares the shared object itself and not its contents, so a copy would fail here.
    EXPECT_EQ(active()->data(), data);  // the caller's object, filled in
    if (web) {
      EXPECT_EQ(activeClass(), "Core_WebView_PaymentView");
      EXPECT_EQ(data->value("action"), "add");
      EXPECT_EQ(data->value("isRequiredLoginUrl"), true);
      // Web checkout adds its own entries beside the caller's. The check below that the link is
      // not empty keeps this comparison from passing on two empty texts.
      EXPECT_EQ(data->value("webUrl"), LinkListUtils::shoppingCartLink);
      EXPECT_FALSE(LinkListUtils::shoppingCartLink.isEmpty());
    } else {
      EXPECT_EQ(activeClass(), phone ? "View_PaymentView_Mobile" : "View_PaymentView_Tablet");
      // The application's own checkout adds no "action", and the order data survives on both
      // roads.
      EXPECT_FALSE(data->contains("action"));
    }
    EXPECT_EQ(data->value("orderData"), "o1");
  }
}

TEST_F(ViewControllerRoads, CartWhileSignedInOpensTheCartToView) {
  ConfigData::checkoutWebviewEnabled = true;
  startApplication(true);
  setSignedIn(true);
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_PAYMENT_POPUP);
  settle();
  EXPECT_EQ(activeClass(), "Core_WebView_PaymentView");
  // Opened from the menu, the cart is only viewed; coming from a detail page with an order, the
  // same screen gets "add".
  EXPECT_EQ(active()->data()->value("action"), "view");
  setSignedIn(false);
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_PAYMENT_POPUP);
  settle();
  EXPECT_EQ(activeClass(), "View_MyAccount_LoginView");
  // Signed out, the same index leads to the login page, and none of the cart's entries may travel
  // there.
  EXPECT_TRUE(active()->data()->isEmpty());
}

TEST_F(ViewControllerRoads, PopRebuildsTheListFromTheSameDataAndItsCache) {
  startApplication(true);
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_MOVIES_ALL);
  settle();
  // The pointer clears itself when the screen is destroyed, which is checked after the next push.
  QPointer<View> list = active();
  // Held apart from the screen, because the data has to outlive it and be handed to the screen
  // built on return.
  const ViewDataPtr listData = list->data();
  EXPECT_EQ(listData->value("serviceDataName"), "/watch-movies/");
  EXPECT_FALSE(ScreenRegistry::isPlaceholder("Core_WebsiteItem_Movie"));
  EXPECT_EQ(qobject_cast<PlaceholderScreen*>(list.data()), nullptr);  // the list screen itself
  // The cache has to exist before the marker is put into it. Finding 420 again later proves that
  // the same cache came back and not a fresh one.
  static_cast<Core_View*>(list.data())->initDataCache();
  listData->dataCache()->setValue("scrollPosition", 420);
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS, ViewData::create({{"info", "t1"}}));
  settle();
  EXPECT_TRUE(list.isNull());  // destroyed when left
  // Added to the detail page's data by the push; the caller passed only "info".
  EXPECT_EQ(active()->data()->value("noItemListCreation"), true);
  ViewController::popToPreviousView();
  settle();
  ASSERT_NE(active(), nullptr);
  // The first list screen is gone by now, so this is a new instance of the same class, filled from
  // the old data.
  EXPECT_EQ(activeClass(), "Core_WebsiteItem_Movie");
  EXPECT_EQ(active()->data(), listData);
  EXPECT_EQ(active()->data()->dataCache()->value("scrollPosition"), 420);
  // The list kept its own state beside it.
  EXPECT_TRUE(active()->data()->dataCache()->contains("verticalScrollPosition"));
  EXPECT_TRUE(active()->data()->dataCache()->contains("currentLoadedPage"));
}

TEST_F(ViewControllerRoads, PlaceholderShowsClassViewIdAndTitle) {
  startApplication(true);
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_HELP);
  settle();
  auto* screen = qobject_cast<PlaceholderScreen*>(active());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->screenClass(), "Core_WebView");
  const QString text = screen->shownText();
  EXPECT_TRUE(text.contains("Core_WebView"));
  EXPECT_TRUE(text.contains("helpView"));
  // The placeholder also lists the names of the data it was given, so a test can see what would
  // have reached a real screen.
  EXPECT_TRUE(text.contains("webUrl"));
  // On phones the help page asks for no Back button: the logo instead.
  EXPECT_EQ(screen->backButton(), nullptr);
  EXPECT_NE(screen->logoButton(), nullptr);
  // A warning screen takes the place of the labels.
  screen->showWarningScreen("There is no Internet connection available!");
  settle();
  EXPECT_TRUE(screen->shownText().isEmpty());
  ASSERT_NE(screen->warningLabel(), nullptr);
  EXPECT_EQ(screen->warningLabel()->text(), "There is no Internet connection available!");
}

TEST_F(ViewControllerRoads, NavigatorBackgroundFollowsThePlayer) {
  startApplication(true);
  ViewController::enableViewNavigatorBackground(false);
  // The background turns fully transparent when disabled and fully opaque when enabled again.
  EXPECT_EQ(navigator()->getStyle("contentBackgroundAlpha").toDouble(), 0.0);
  ViewController::enableViewNavigatorBackground(true);
  EXPECT_EQ(navigator()->getStyle("contentBackgroundAlpha").toDouble(), 1.0);
}

// Runs each parameterised case twice, with true as the phone, and puts the form into the test
// name.
INSTANTIATE_TEST_SUITE_P(Forms, ViewControllerForms, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Phone" : "Tablet"; });

namespace {
// A screen of its own, as a later issue registers one.
class OwnHelpScreen : public Core_View {};
}  // namespace

TEST_F(ViewControllerRoads, RegisteredScreenReplacesThePlaceholder) {
  EXPECT_TRUE(ScreenRegistry::isPlaceholder("Core_WebView"));
  // The count covers every registered class, placeholders included, so adding or removing one
  // means changing this number.
  EXPECT_EQ(ScreenRegistry::registeredClasses().size(), 26);
  // Registering under an existing name replaces its factory. It is done before the application
  // starts, so no screen has yet been made with the old one.
  ScreenRegistry::registerScreen("Core_WebView", [] { return static_cast<View*>(new OwnHelpScreen); });
  EXPECT_FALSE(ScreenRegistry::isPlaceholder("Core_WebView"));
  startApplication(true);
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_HELP);
  settle();
  EXPECT_NE(dynamic_cast<OwnHelpScreen*>(active()), nullptr);
  // The class reported is the registered name and not the C++ type, so callers that compare names
  // keep working when a screen is replaced.
  EXPECT_EQ(activeClass(), "Core_WebView");
  EXPECT_EQ(ViewController::viewIdOf(active()), "helpView");
  EXPECT_EQ(active()->data()->value("viewTitle").toString(), "Help");  // the service sections text
  EXPECT_EQ(active()->data()->value("webUrl").toString(), LinkListUtils::helpLink);
}

TEST_F(ViewControllerRoads, ListDataComesFromTheServiceSectionsDocument) {
  startApplication(false);
  // The shipped document renames the children's section and gives the titles.
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_MOVIES_RYV_KIDZ);
  settle();
  EXPECT_EQ(active()->data()->value("serviceDataName").toString(), "/kids/");
  EXPECT_EQ(active()->data()->value("viewTitle").toString(), "Kids");
  // The title from the data must also reach the screen itself.
  EXPECT_EQ(active()->title(), "Kids");
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_MY_RENTAL);
  settle();
  EXPECT_EQ(active()->data()->value("viewTitle").toString(), "My Rentals");
  // No "promotion_redemption" text: the promotion page has no title.
  ViewController::pushViewWithData(ViewsUtils::VIEW_PROMOTION_WEB_VIEW,
                                   ViewData::create({{"startUrl", "http://127.0.0.1:8088/promo/"}}));
  settle();
  EXPECT_FALSE(active()->data()->contains("viewTitle"));
  // The caller's "startUrl" arrives under "webUrl", the name the other web pages use as well.
  EXPECT_EQ(active()->data()->value("webUrl").toString(), "http://127.0.0.1:8088/promo/");
  EXPECT_TRUE(active()->title().isEmpty());
}

TEST_F(ViewControllerRoads, FocusGoesBackToTheCurrentScreen) {
  startApplication(true);
  app->activateWindow();
  // A child of the application and not of the screen, so the focus really lies outside the current
  // view before the call.
  auto* field = new QLineEdit(app.get());
  field->show();
  field->setFocus();
  settle();
  ASSERT_TRUE(field->hasFocus());
  ViewController::setFocusBackToCurrentView();
  // The focus goes to the screen itself and not to one of its children.
  EXPECT_TRUE(active()->hasFocus());
  EXPECT_FALSE(field->hasFocus());
}
