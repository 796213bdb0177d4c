/*
 * Runs the web page screens in the web engine against the local shop, from loading under a cover
 * and the session hand-over to sign-up, payment details, web checkout and sign-out. A typical test
 * starts the application, puts a session in the model, pushes a view and waits for a page's
 * address before it reads or drives the page. Results are checked from both sides: the screen's
 * widgets and alerts, and the shop's request log and stored data. Since start() empties that log,
 * a test can compare the page requests as one exact, ordered list.
 */
#include <QNetworkCookie>
#include <QTest>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

#include "WebPageFixture.h"
#include "framework/ButtonBar.h"
#include "framework/ButtonBarButton.h"
#include "kit/IconLabel.h"
#include "kit/ProcessIndicatorView.h"
#include "kit/WebViewProfile.h"
#include "screens/Core_WebView_CreditCardAndBillingView.h"
#include "screens/Core_WebView_PaymentView.h"
#include "services/AIRMessageUtils.h"
#include "services/NetworkUtils.h"
#include "shell/CustomViewNavigatorApplication.h"
#include "shell/IApplicationMenu.h"
#include "shell/MobileUtils.h"

namespace {

// Everything the process prints while a test runs.
QStringList g_output;
// Qt takes a plain function as its message handler, so the list it fills has to be global. While
// it is installed, messages go into the list and are not printed.
void capture(QtMsgType, const QMessageLogContext&, const QString& message) { g_output << message; }

class WebPages : public WebPageFixture {};

}  // namespace

// ---- Help and the base

TEST_F(WebPages, HelpLoadsAtOnceUnderTheCoverThatGoesWithItsPage) {
  start();
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_HELP);
  settle();
  ASSERT_NE(web(), nullptr);
  EXPECT_EQ(screen()->title(), "Help");
  EXPECT_NE(screen()->backButton(), nullptr);  // tablets keep it
  // Checked before any wait for the page: cover and overlay must already be up while the page is
  // still loading.
  EXPECT_TRUE(web()->coverVisible());
  EXPECT_TRUE(ProcessIndicator::isShowing());
  ASSERT_TRUE(waitForPage(link("/help/")));
  ASSERT_TRUE(waitUntil([&] { return !web()->coverVisible(); }, kPageGuardMs));
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_EQ(pageText("pageTitle"), "Help");
  EXPECT_EQ(pageRequests(), QStringList{"GET /help/"});  // no hand-over, no clearing

  // A menu over the page: a still picture while it is open.
  IApplicationMenu* menu = app->mainApplicationMenu();
  // The observers are told directly, so the page's reaction is tested without opening the menu
  // itself.
  menu->notifyObserver(IMenuObserver::MENU_OPEN);
  EXPECT_TRUE(web()->snapshotMode());
  EXPECT_FALSE(web()->isWebViewOnStage());
  menu->notifyObserver(IMenuObserver::MENU_CLOSE);
  EXPECT_FALSE(web()->snapshotMode());
  EXPECT_TRUE(web()->isWebViewOnStage());

  // Leaving disposes the web view and lets go of the menu.
  QPointer<MobileWebViewComponent> left = web();
  ViewController::popToPreviousView();
  settle();
  // A QPointer turns null when its object is destroyed, so this proves the web view was deleted
  // and not just hidden.
  EXPECT_TRUE(left.isNull());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HOME);
  menu->notifyObserver(IMenuObserver::MENU_OPEN);  // reaches nobody
}

TEST_F(WebPages, PhoneHelpHasTheLogoInsteadOfTheBackButton) {
  start(true);
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_HELP);
  settle();
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->backButton(), nullptr);
  EXPECT_NE(screen()->logoButton(), nullptr);
}

TEST_F(WebPages, LeavingACoveredScreenTakesItsCoverAndOverlayDown) {
  start();
  // The stalled answer keeps the page loading, so the screen is left with its cover and overlay
  // still up.
  shop.script("/help/", ShopReply::stall());
  ViewController::pushViewWithData(ViewsUtils::VIEW_HELP);
  settle();
  // Waiting for the request to reach the shop makes sure that the load is under way before the
  // view is popped.
  ASSERT_TRUE(waitUntil([&] { return requestsTo("/help/") == 1; }, kPageGuardMs));
  ASSERT_TRUE(web()->coverVisible());
  ASSERT_EQ(ProcessIndicator::view()->message(), MobileWebViewComponent::LOADING_MESSAGE);
  ViewController::popToPreviousView();
  settle();
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HOME);
}

// Offline nothing loads and the viewer is told; without a signed-in viewer an
// account page loads nothing and says nothing.
TEST_F(WebPages, OfflineOrSignedOutNothingIsLoaded) {
  struct Case {
    const char* name;
    bool online;
    bool signedIn;
    const char* viewId;
    // Expected only for the offline cases; a missing sign-in stays silent.
    bool noInternetShown;
  };
  const Case cases[] = {
      {"offline help", false, true, "helpView", true},
      {"offline billing", false, true, "userBillingAddressDetailsView", true},
      {"signed-out billing", true, false, "userBillingAddressDetailsView", false},
      {"signed-out checkout", true, false, "paymentPopupView", false},
  };
  start();
  // The cases share one running application, so each must end with its alert closed and its view
  // popped, or the next would start on top of it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    indicatorLog.clear();
    shop.clearRequests();
    if (c.signedIn) signInWithSession();
    else signOutModel();
    // Switching costs a full probe, so it is done only on a change: the second and fourth cases
    // keep the state the case before them left.
    if (NetworkUtils::isOnline() != c.online) setOnline(c.online);
    // Going online probes the shop's home page, so the log is emptied once more before the view
    // opens.
    shop.clearRequests();
    ViewController::pushViewWithData(QString::fromLatin1(c.viewId));
    settle();
    ASSERT_NE(screen(), nullptr);
    // The screen itself opens, but without a web view, which is what keeps the page from loading.
    EXPECT_EQ(web(), nullptr);
    EXPECT_EQ(errorShown(AIRMessageUtils::NO_INTERNET), c.noInternetShown);
    EXPECT_FALSE(ProcessIndicator::isShowing());
    // A request that must not happen cannot be waited for, so a fixed time passes before the log
    // is read.
    QTest::qWait(100);
    EXPECT_EQ(pageRequests(), QStringList());
    if (CustomAlert::isShowing()) CustomAlert::cancel();
    ViewController::popToPreviousView();
    settle();
  }
}

// ---- The hand-over

TEST_F(WebPages, HandOverCarriesTheSessionAsOneEncodedSegmentAndNoOutputShowsIt) {
  start();
  signInWithSession();
  const QString id = ModelLocator::getInstance()->sessionID();
  g_output.clear();
  // Installed before the view is pushed, so that messages from the hand-over itself are caught as
  // well.
  qInstallMessageHandler(capture);
  ViewController::pushViewWithData(ViewsUtils::VIEW_USER_BILLING_ADDRESS_DETAILS);
  settle();
  ASSERT_TRUE(waitForPage(link("/customer/address/")));
  // The page writes its own address and cookies to the console, to check that page output does not
  // carry the session into the log either. The closing "true" is the value js() gets back.
  js(QStringLiteral("console.log('seen at ' + location.href + ' ' + document.cookie); true"));
  // Console messages arrive from the page asynchronously; the handler has to stay in place until
  // they have come through.
  QTest::qWait(100);
  // A null handler brings back Qt's default one.
  qInstallMessageHandler(nullptr);
  EXPECT_EQ(pageRequests(), (QStringList{"GET /orvoMageApi/index/sessionService/" + id, "GET /customer/address/"}));
  EXPECT_EQ(pageText("pageTitle"), "Billing address");  // the cookie came with the hand-over
  for (const QString& line : std::as_const(g_output)) {
    EXPECT_FALSE(line.contains(id)) << line.toStdString();
    EXPECT_FALSE(line.contains(shop.baseUrl())) << line.toStdString();
  }

  // Texts that would leave the segment enter encoded, and compare as one form.
  ConfigData::baseApiUrl = "http://127.0.0.1:1";
  // The slash becomes %2F, the question mark %3F, the space %20 and the hash %23, so a session id
  // cannot start a new path segment, a query or a fragment.
  EXPECT_EQ(Core_WebView::sessionHandOverAddress("a/b?c d#e"),
            "http://127.0.0.1:1/orvoMageApi/index/sessionService/a%2Fb%3Fc%20d%23e");
  // An encoded and a plain space count as the same address, but an encoded slash and a real one do
  // not, because the real one splits the path.
  EXPECT_TRUE(Core_WebView::isSameAddress("http://127.0.0.1:1/x/a%2Fb%20c", "http://127.0.0.1:1/x/a%2Fb c"));
  EXPECT_FALSE(Core_WebView::isSameAddress("http://127.0.0.1:1/x/a%2Fb", "http://127.0.0.1:1/x/a/b"));
  EXPECT_FALSE(Core_WebView::isSameAddress("", ""));
}

// A stale session, or one without its time, signs in again first; the new
// session is the one handed over.
TEST_F(WebPages, AStaleSessionSignsInBeforeTheHandOver) {
  start();
  // The first age is one minute over the limit; with -1, signInWithSession() stores a null date
  // instead of a time.
  for (int age : {static_cast<int>(ConfigData::userSessionIdTimeOut) + 1, -1}) {
    SCOPED_TRACE(age);
    signInWithSession(age);
    // Kept before the view opens, because the new sign-in replaces the session in the model.
    const QString old = ModelLocator::getInstance()->sessionID();
    shop.clearRequests();
    indicatorLog.clear();
    ViewController::pushViewWithData(ViewsUtils::VIEW_USER_BILLING_ADDRESS_DETAILS);
    settle();
    EXPECT_TRUE(progressShown(AIRMessageUtils::LOGIN_USER));
    ASSERT_TRUE(waitForPage(link("/customer/address/")));
    // Read only after the page has loaded, when the sign-in is over and the model holds the
    // session that was handed over.
    const QString fresh = ModelLocator::getInstance()->sessionID();
    EXPECT_NE(fresh, old);
    ASSERT_EQ(shop.requestsTo(LocalShop::apiPath("index/login/")).size(), 1);
    EXPECT_EQ(pageRequests().value(0), "GET /orvoMageApi/index/sessionService/" + fresh);
    EXPECT_EQ(pageText("pageTitle"), "Billing address");
    ViewController::popToPreviousView();
    settle();
  }
}

// A sign-in that fails loads nothing: the backend's message shows, a lost
// answer shows nothing, an answer without data or error ends the overlay.
TEST_F(WebPages, AFailedSignInLoadsNothing) {
  struct Case {
    const char* name;
    ShopReply reply;
    bool messageShown;
  };
  const Case cases[] = {
      {"backend error", ShopReply::error(10010, "The shop is closed"), true},
      {"dropped", ShopReply::drop(), false},
      {"no outcome", ShopReply::json(QJsonObject{}), false},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The session must be too old here, otherwise the screen would hand it over and never make the
    // sign-in call that the case scripts.
    signInWithSession(static_cast<int>(ConfigData::userSessionIdTimeOut) + 1);
    indicatorLog.clear();
    // The replies add up over the cases, so the wait below asks for one more than there were
    // before this view opened.
    const int before = repliesFrom("index/login/");
    shop.script(LocalShop::apiPath("index/login/"), c.reply);  // also a retry of a dropped call
    ViewController::pushViewWithData(ViewsUtils::VIEW_USER_BILLING_ADDRESS_DETAILS);
    settle();
    ASSERT_TRUE(waitForReplies("index/login/", before + 1));
    EXPECT_EQ(web(), nullptr);
    EXPECT_EQ(errorShown("The shop is closed"), c.messageShown);
    EXPECT_EQ(CustomAlert::isShowing(), c.messageShown);
    // The overlay is checked only in the two silent cases, where nothing else would tell the
    // viewer that the wait is over.
    if (!c.messageShown) {
      EXPECT_FALSE(ProcessIndicator::isShowing());
    }
    if (CustomAlert::isShowing()) CustomAlert::cancel();
    // Taken out again so that a scripted failure does not outlive its case.
    shop.clearScript(LocalShop::apiPath("index/login/"));
    ViewController::popToPreviousView();
    settle();
  }
}

TEST_F(WebPages, AHandOverAnsweredElsewhereStaysThere) {
  start();
  signInWithSession();
  // The path contains the session id, so the redirect can be scripted only after the sign-in.
  const QByteArray handOver = "/orvoMageApi/index/sessionService/" + ModelLocator::getInstance()->sessionID().toUtf8();
  shop.script(handOver, ShopReply::redirect(link("/help/").toUtf8(), 302));
  ViewController::pushViewWithData(ViewsUtils::VIEW_USER_BILLING_ADDRESS_DETAILS);
  settle();
  ASSERT_TRUE(waitForPage(link("/help/")));
  // Leaves time for a wrong follow-up load of the billing page, which the request count below
  // would show.
  QTest::qWait(300);
  settle();
  EXPECT_TRUE(Core_WebView::isSameAddress(web()->location(), link("/help/")));
  EXPECT_EQ(requestsTo("/customer/address/"), 0);
  // The cover has to go even though the page the screen was opened for never came.
  EXPECT_TRUE(waitUntil([&] { return !web()->coverVisible(); }, kPageGuardMs));
}

// ---- Sign-up

TEST_F(WebPages, SignUpClearsTheCookieThenMakesTheAccountAndGoesBack) {
  start();
  ViewController::pushViewWithData(ViewsUtils::VIEW_USER_REGISTRATION);
  settle();
  ASSERT_TRUE(waitForPage(link("/customer/account/create/")));
  EXPECT_EQ(screen()->title(), "User Registration");
  // The order matters: the old session is cleared before the form loads, and no session is handed
  // over because nobody is signed in.
  EXPECT_EQ(pageRequests(),
            (QStringList{"GET /orvoMageApi/index/sessionClearService/", "GET /customer/account/create/"}));
  submitForm("createForm", {{"email", "new.viewer@localshop.test"}, {"password", "secret-9"}});
  ASSERT_TRUE(waitForAlert(AIRMessageUtils::REGISTRATION_COMPLETE));
  EXPECT_EQ(CustomAlert::view()->title(), "Information");
  EXPECT_FALSE(web()->isWebViewOnStage());
  // The account is looked up in the shop's catalogue, so the alert alone does not count as
  // success.
  EXPECT_FALSE(shop.catalogue().user("new.viewer@localshop.test").isEmpty());
  tap("Login Now");
  settle();
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HOME);  // back where the sign-up was opened
}

// ---- Payment details in two tabs

TEST_F(WebPages, SavedBillingAddressLeadsToTheCardTab) {
  start();
  signInWithSession();
  ViewController::pushViewWithData(ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
  settle();
  auto* details = dynamic_cast<Core_WebView_CreditCardAndBillingView*>(screen());
  ASSERT_NE(details, nullptr);
  ButtonBar* bar = details->siteButtonBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isEnabled());  // until the hand-over page completes
  EXPECT_EQ(bar->selectedIndex(), 0);
  // The spinner appears once the hand-over page has completed, and from then on the tabs can be
  // used.
  ASSERT_TRUE(waitUntil([&] { return details->tabSpinner() != nullptr; }, kPageGuardMs));
  EXPECT_TRUE(bar->isEnabled());
  EXPECT_EQ(details->tabSpinner()->size(), QSize(24, 24));
  // The spinner's parent tells which tab is loading: here the first button, the billing address.
  EXPECT_EQ(details->tabSpinner()->parentWidget(), bar->buttons().value(0));
  EXPECT_TRUE(web()->coverVisible());
  ASSERT_TRUE(waitForPage(link("/customer/address/")));
  ASSERT_TRUE(waitUntil([&] { return details->tabSpinner() == nullptr; }, kPageGuardMs));
  EXPECT_FALSE(web()->coverVisible());
  EXPECT_EQ(requestsTo("/customer/address/"), 1);  // webUrl itself is never loaded again

  submitForm("addressForm", {{"street", "1 Quay Street"}, {"city", "Harbour"}, {"postcode", "1010"}, {"country", "NZ"}});
  ASSERT_TRUE(waitForAlert(AIRMessageUtils::UPDATE_BILLING_ADDRESS_COMPLETE));
  // The page is swapped for a still picture while the alert is over it, and comes back once the
  // alert is answered.
  EXPECT_TRUE(web()->snapshotMode());
  EXPECT_EQ(shop.billingAddress(kUser).value("street"), "1 Quay Street");
  tap("Ok");
  settle();
  EXPECT_FALSE(web()->snapshotMode());
  // Answering the alert moves the bar from tab 0 to tab 1, which starts a load and a spinner of
  // its own.
  EXPECT_EQ(bar->selectedIndex(), 1);
  ASSERT_NE(details->tabSpinner(), nullptr);
  EXPECT_EQ(details->tabSpinner()->parentWidget(), bar->buttons().value(1));
  ASSERT_TRUE(waitForPage(link("/customer/card/")));

  submitForm("cardForm", {{"number", "4111 1111 1111 1111"}, {"expiry", "12/30"}, {"cvv", "737"}});
  ASSERT_TRUE(waitForAlert(AIRMessageUtils::UPDATE_CREDIT_CARD_COMPLETE));
  EXPECT_EQ(shop.cardLastFour(kUser), "1111");
  // The cvv is typed into the page but must not appear in the body of any request the shop has
  // logged.
  for (const ShopRequest& r : shop.requests()) EXPECT_FALSE(r.body.contains("737")) << r.target.toStdString();
  // Counted before the alert is answered, so that the wait below sees a new load of the card page
  // and not the earlier one.
  const int cardLoads = requestsTo("/customer/card/");
  tap("Ok");
  settle();
  ASSERT_TRUE(waitUntil([&] { return requestsTo("/customer/card/") > cardLoads; }, kPageGuardMs));
  EXPECT_EQ(bar->selectedIndex(), 1);
}

// The card's completion address is looked for before the billing one.
TEST_F(WebPages, ALocationWithBothCompletionLinksConfirmsTheCard) {
  start();
  signInWithSession();
  // Set after start(), which reads the link list. "/customer/" is the beginning of
  // "/customer/card/saved/", so the address visited below contains this link as well as the
  // card's, and the order of the two checks decides.
  LinkListUtils::updateBillingAddressCompleteLink = link("/customer/");
  ViewController::pushViewWithData(ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
  settle();
  ASSERT_TRUE(waitForPage(link("/customer/address/")));
  js(QStringLiteral("location.href = '/customer/card/saved/'; true"));
  ASSERT_TRUE(waitForAlert(AIRMessageUtils::UPDATE_CREDIT_CARD_COMPLETE));
}

// ---- Web checkout

TEST_F(WebPages, CheckoutAddsTheProductAndLeadsToMyMovies) {
  start();
  signInWithSession();
  ViewController::pushViewWithData(ViewsUtils::VIEW_PAYMENT_POPUP,
                                   ViewData::create({{"orderData", QVariantMap{{"id", 10011}}}}));
  settle();
  ASSERT_TRUE(waitForPage(link("/checkout/cart/?mobileview=true")));
  EXPECT_TRUE(waitUntil([&] { return !web()->coverVisible(); }, kPageGuardMs));
  const QString id = ModelLocator::getInstance()->sessionID();
  // One visit makes four requests: the hand-over, the address that adds product 10011, the cart it
  // leads to, and the cart again in its mobile form.
  EXPECT_EQ(pageRequests(), (QStringList{"GET /orvoMageApi/index/sessionService/" + id,
                                         "GET /checkout/cart/add/product/10011", "GET /checkout/cart/",
                                         "GET /checkout/cart/?mobileview=true"}));
  EXPECT_EQ(pageText("cartForm"), "mobile");
  EXPECT_TRUE(pageText("cartItems").contains("The Silent Harbour"));
  follow("checkoutLink");
  ASSERT_TRUE(waitForPage(link("/checkout/onepage/")));
  submitForm("placeOrderForm", {});
  ASSERT_TRUE(waitForPage(link("/checkout/onepage/success/")));
  EXPECT_TRUE(shop.ordersOf(kUser).contains("The Silent Harbour"));
  follow("libraryLink");
  // The library link is not followed as a web page; it opens the application's own My Movies view.
  ASSERT_TRUE(waitUntil([&] { return activeViewId() == ViewsUtils::VIEW_ACCESS_MY_MOVIE; }, kPageGuardMs));
  EXPECT_EQ(navigator()->length(), 1);  // the stack replaced
  bool listed = false;
  // The ordered product 10011 turns up in the viewer's library as movie 1001; one match in the
  // list is enough.
  for (const QJsonValue& v : shop.catalogue().userMovies(kUser)) listed |= v.toObject().value("id").toInt() == 1001;
  EXPECT_TRUE(listed);
}

// "view" shows the cart as it is; only the exact home address leads home.
TEST_F(WebPages, TheCartEntryShowsTheCartAndTheHomeLinkLeadsHome) {
  start();
  signInWithSession();
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_PAYMENT_POPUP);
  settle();
  ASSERT_TRUE(waitForPage(link("/checkout/cart/?mobileview=true")));
  EXPECT_EQ(requestsTo("/checkout/cart/add/product/"), 0);
  EXPECT_EQ(requestsTo("/checkout/cart/"), 2);  // the cart, then once in its mobile form
  // This address starts with the shop's home address but goes on after it, so the cart's view has
  // to stay.
  js(QStringLiteral("location.href = '/help/?from=cart'; true"));
  ASSERT_TRUE(waitForPage(link("/help/?from=cart")));
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_PAYMENT_POPUP);
  js(QStringLiteral("location.href = '/'; true"));
  ASSERT_TRUE(waitUntil([&] { return activeViewId() == ViewsUtils::VIEW_HOME; }, kPageGuardMs));
}

// Needs neither shop nor page load, since the address is worked out from the view's data alone.
TEST(WebPageProduct, TheAddAddressCarriesTheProductAsOneSegment) {
  Core_WebView_PaymentView view;
  view.setData(ViewData::create({{"webUrl", "http://127.0.0.1:1/checkout/cart/"},
                                 {"action", "add"},
                                 {"orderData", QVariantMap{{"id", "12/3?x"}}}}));
  // In the id "12/3?x" the slash becomes %2F and the question mark %3F, so "12%2F3%3Fx" stays a
  // single segment after "add/product/".
  EXPECT_EQ(view.pageAfterHandOver(), "http://127.0.0.1:1/checkout/cart/add/product/12%2F3%3Fx");
  // With "view" the product in the data is ignored and the plain cart address comes back.
  view.data()->setValue("action", "view");
  EXPECT_EQ(view.pageAfterHandOver(), "http://127.0.0.1:1/checkout/cart/");
}

// ---- Sign-out

TEST_F(WebPages, SignOutDeletesTheShopsCookie) {
  start();
  signInWithSession();
  int cookies = 0;
  // Connected before the view opens, so the cookie's arrival is not missed. The comparison gives 1
  // or 0, so cookies with other names leave the count alone.
  QObject::connect(WebViewProfile::shared()->cookieStore(), &QWebEngineCookieStore::cookieAdded, &watcher,
                   [&](const QNetworkCookie& c) { cookies += c.name() == LocalShop::kCookieName; });
  QObject::connect(WebViewProfile::shared()->cookieStore(), &QWebEngineCookieStore::cookieRemoved, &watcher,
                   [&](const QNetworkCookie& c) { cookies -= c.name() == LocalShop::kCookieName; });
  ViewController::pushViewWithData(ViewsUtils::VIEW_USER_BILLING_ADDRESS_DETAILS);
  settle();
  ASSERT_TRUE(waitForPage(link("/customer/address/")));
  // Without this wait the final check for 0 could pass on the starting value, before the cookie
  // had ever been set.
  ASSERT_TRUE(waitUntil([&] { return cookies == 1; }, kPageGuardMs));
  MobileUtils::signOutCurrentUser();
  settle();
  EXPECT_TRUE(waitUntil([&] { return cookies == 0; }, kPageGuardMs));
}
