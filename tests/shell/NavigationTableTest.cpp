/*
 * Feeds the navigation table with hand-made inputs and compares what it returns, without starting
 * an application. The lookups form a chain: a menu index gives a view id with its data, a view id
 * gives a route with a screen class, a stack rule and a list of fills, and applyFills then writes
 * those fills into the caller's map. inputs() supplies settings, sign-in state and service texts,
 * so a test changes only the argument it is about. The tablet highlight and the list of screen
 * classes are checked separately, as they take no inputs.
 */
#include <gtest/gtest.h>

#include "shell/NavigationTable.h"
#include "shell/ViewsUtils.h"

namespace {

// Service texts as the shipped service sections document has them: every
// title but "promotion_redemption".
NavigationTable::Inputs inputs(bool phone, bool signedIn = false, bool webCheckout = true) {
  // Each link and path below has a different value, so an expected value in the tables shows which
  // input the code read. A swapped pair, such as the help and register links, would fail a row.
  NavigationTable::Inputs in;
  in.isMobile = phone;
  in.signedIn = signedIn;
  in.checkoutWebviewEnabled = webCheckout;
  // The answer is "T:" followed by the key, so a title in a table proves which key was looked up:
  // "help_title" comes back as "T:help_title". The one exception answers with a null string, which
  // stands for a service text that is missing.
  in.serviceInfo = [](const QString& key) {
    if (key == QLatin1String("promotion_redemption")) return QString();
    return QStringLiteral("T:") + key;
  };
  in.shoppingCartLink = "http://shop/cart";
  in.registerLink = "http://shop/register";
  in.helpLink = "http://shop/help";
  in.updateBillingAddressLink = "http://shop/billing";
  in.watchMoviesPath = "/watch-movies/";
  in.newReleaseMoviePath = "index/getNewReleaseMovie/";
  in.popularMoviesPath = "/watch-movies/most-popular/";
  in.kidzPath = "/ryvkidz/";
  in.watchTvPath = "/watch-tv/";
  in.newReleaseTvPath = "index/getNewReleaseTvSeries/";
  in.popularTvPath = "/watch-tv/most-popular/";
  return in;
}

}  // namespace

// Whole maps are compared, so a key too many fails a row just as a missing or wrong one does.
TEST(NavigationTable, MenuIndexToViewAndData) {
  struct Row {
    int index;
    bool signedIn;
    const char* view;
    QVariantMap data;
  };
  // Builds the data expected for a catalogue list. Index 6 passes ajax as true and expects four
  // keys; index 7 passes false and expects three.
  auto list = [](const char* path, const char* title, bool ajax) {
    QVariantMap m{{"serviceDataName", path}, {"viewTitle", QString("T:") + title},
                  {"isCallingAjaxHandler", ajax}};
    // For the other lists the key must be absent, not false, because map equality tells the two
    // apart.
    if (ajax) m.insert("sortByGenreEnabled", true);
    return m;
  };
  // The menu sends "view" as the action. The route's own fill for the same screen says "add", but
  // applies only when the caller gave no action, so this value survives the second step.
  const QVariantMap cart{{"webUrl", "http://shop/cart"}, {"isRequiredLoginUrl", true}, {"action", "view"}};
  // Indexes 1, 5, 10 and 14 open nothing and give an empty view id, as do 19 and -1, which lie
  // outside the table. Indexes 15, 16 and 18 appear twice because their target depends on the
  // sign-in state.
  const Row rows[] = {
      {0, false, "homeView", {}},
      {1, false, "", {}},
      {2, false, "accessMyMovieView", {}},
      {3, false, "accessMyTVShowView", {}},
      {4, false, "accessMyRentalsView", {}},
      {5, false, "", {}},
      {6, false, "websiteMovieView", list("/watch-movies/", "movies_all_title", true)},
      {7, false, "websiteMovieView", list("index/getNewReleaseMovie/", "movies_new_release_title", false)},
      {8, false, "websiteMovieView", list("/watch-movies/most-popular/", "movies_most_popular_title", true)},
      {9, false, "websiteMovieView", list("/ryvkidz/", "kid_all_title", true)},
      {10, false, "", {}},
      {11, false, "websiteTVShowView", list("/watch-tv/", "tv_all_title", true)},
      {12, false, "websiteTVShowView", list("index/getNewReleaseTvSeries/", "tv_new_release_title", false)},
      {13, false, "websiteTVShowView", list("/watch-tv/most-popular/", "tv_most_popular_title", true)},
      {14, false, "", {}},
      {15, false, "loginView", {}},
      {15, true, "currentUserView", {}},
      {16, false, "loginView", {}},
      {16, true, "currentUserView", {}},
      {17, false, "helpView", {}},
      {18, false, "loginView", {}},
      {18, true, "paymentPopupView", cart},
      {19, true, "", {}},
      {-1, true, "", {}},
  };
  for (const Row& r : rows) {
    // The expected target is the same for both forms. Differences between phone and tablet belong
    // to routeForView.
    for (bool phone : {true, false}) {
      SCOPED_TRACE(testing::Message() << "index " << r.index << " signed in " << r.signedIn);
      const auto t = NavigationTable::targetForMenuIndex(r.index, inputs(phone, r.signedIn));
      // QString treats null and empty as equal, so a target without a view id matches "" whichever
      // of the two it holds.
      EXPECT_EQ(t.viewId, QString(r.view));
      EXPECT_EQ(t.data, r.data);
    }
  }
}

TEST(NavigationTable, MissingServiceTextGivesNoTitle) {
  auto in = inputs(true);
  // Replaces the lookup with one that has no text for any key, as if the service document were
  // empty.
  in.serviceInfo = [](const QString&) { return QString(); };
  const auto t = NavigationTable::targetForMenuIndex(ViewsUtils::INDEX_MOVIES_ALL, in);
  // A missing text must leave the key out instead of storing an empty title. The other data is
  // still filled in, as the next check shows.
  EXPECT_FALSE(t.data.contains("viewTitle"));
  EXPECT_EQ(t.data.value("serviceDataName"), "/watch-movies/");
}

TEST(NavigationTable, ViewIdToClassStackAndFilledData) {
  struct Row {
    const char* view;
    const char* phoneClass;
    const char* tabletClass;
    bool replace;
    QVariantMap phoneFilled;  // what the controller writes into empty data on a phone
  };
  const Row rows[] = {
      {"homeView", "View_HomeView", "View_HomeView", true, {}},
      {"websiteMovieView", "Core_WebsiteItem_Movie", "Core_WebsiteItem_Movie", true, {}},
      {"websiteTVShowView", "Core_WebsiteItem_TVShow", "Core_WebsiteItem_TVShow", true, {}},
      {"accessMyMovieView", "Core_Access_MyMovieView", "Core_Access_MyMovieView", true,
       {{"viewTitle", "T:access_my_movies_title"}}},
      {"accessMyTVShowView", "Core_Access_MyTVShows", "Core_Access_MyTVShows", true,
       {{"viewTitle", "T:access_my_tv_shows_title"}}},
      {"accessMyRentalsView", "Core_Access_MyRentalView", "Core_Access_MyRentalView", true,
       {{"viewTitle", "T:access_my_rental_title"}}},
      {"paymentSuccessfulView", "View_SuccessCheckoutView", "View_SuccessCheckoutView", true, {}},
      {"loginView", "View_MyAccount_LoginView", "View_MyAccount_LoginView", true, {}},
      {"registerDeviceView", "View_MyAccount_RegisterDeviceView", "View_MyAccount_RegisterDeviceView", false, {}},
      {"currentUserView", "View_MyAccount_CurrentUserView", "View_MyAccount_CurrentUserView", true, {}},
      {"userRegistrationView", "Core_WebView_RegistrationView", "Core_WebView_RegistrationView", false,
       {{"viewTitle", "T:account_registration_title"}, {"webUrl", "http://shop/register"},
        {"isRequiredCookieCleared", true}}},
      {"helpView", "Core_WebView", "Core_WebView", false,
       {{"viewTitle", "T:help_title"}, {"webUrl", "http://shop/help"}, {"noBackButtonRequired", true}}},
      {"userCreditCardAndBillingAddressDetailsView", "Core_WebView_CreditCardAndBillingView",
       "Core_WebView_CreditCardAndBillingView", false,
       {{"viewTitle", "T:account_payment_title"}, {"webUrl", "http://shop/billing"}, {"isRequiredLoginUrl", true}}},
      {"userBillingAddressDetailsView", "Core_WebView_BillingAddressView", "Core_WebView_BillingAddressView", false,
       {{"viewTitle", "T:account_billing_details_title"}, {"webUrl", "http://shop/billing"},
        {"isRequiredLoginUrl", true}}},
      {"promotionWebView", "Core_WebView_PromotionView", "Core_WebView_PromotionView", false,
       {{"isRequiredLoginUrl", true}}},
      {"searchContentView", "Core_SearchView", "Core_SearchView", true, {}},
      {"playerView", "Core_PlayerView", "Core_PlayerView", false, {}},
      {"movieDetailsView", "View_DetailView_Movie_Mobile", "View_DetailView_Movie_Tablet", false,
       {{"noItemListCreation", true}}},
      {"tvShowsDetailsView", "View_DetailView_TVShow_Mobile", "View_DetailView_TVShow_Tablet", false, {}},
      {"accessEpisodeView", "View_Access_MyEpisodeView_Mobile", "View_Access_MyEpisodeView_Tablet", false, {}},
      {"paymentPopupView", "Core_WebView_PaymentView", "Core_WebView_PaymentView", false,
       {{"webUrl", "http://shop/cart"}, {"isRequiredLoginUrl", true}, {"action", "add"}}},
      // Unknown ids, the plural and singular spelled wrong, and none: home pushed on top.
      {"tvShowDetailsView", "View_HomeView", "View_HomeView", false, {}},
      {"websiteTVShowsView", "View_HomeView", "View_HomeView", false, {}},
      {"", "View_HomeView", "View_HomeView", false, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.view);
    // The two routes differ only in isMobile, so a different class name can come only from the
    // form. In this table that happens for the movie, show and episode detail screens.
    const auto phone = NavigationTable::routeForView(r.view, inputs(true));
    const auto tablet = NavigationTable::routeForView(r.view, inputs(false));
    EXPECT_EQ(phone.screenClass, QString(r.phoneClass));
    EXPECT_EQ(tablet.screenClass, QString(r.tabletClass));
    EXPECT_EQ(phone.replaceStack, r.replace);
    EXPECT_EQ(tablet.replaceStack, r.replace);
    // The home class serves both "homeView" and every id the table does not know, so the class
    // alone cannot tell them apart. A row counts as unknown when it expects the home class under
    // another id; "homeView" replaces the stack, while the fallback is pushed on top.
    const bool unknown = QString(r.phoneClass) == "View_HomeView" && QString(r.view) != "homeView";
    EXPECT_EQ(phone.isFallback, unknown);
    QVariantMap data;
    // Starting from an empty map shows exactly what the fills write. A fill whose source is
    // missing adds no key: "promotionWebView" has neither a title text nor a startUrl here, so
    // only isRequiredLoginUrl appears.
    NavigationTable::applyFills(phone.fills, data);
    EXPECT_EQ(data, r.phoneFilled);
  }
}

// The counterpart of the "helpView" row above, where the phone route does set
// noBackButtonRequired. On a tablet the key must be absent, not false.
TEST(NavigationTable, HelpPageHasItsBackButtonOnTabletsOnly) {
  QVariantMap data;
  NavigationTable::applyFills(NavigationTable::routeForView("helpView", inputs(false)).fills, data);
  EXPECT_FALSE(data.contains("noBackButtonRequired"));
  EXPECT_EQ(data.value("webUrl"), "http://shop/help");
}

TEST(NavigationTable, CheckoutScreenFollowsTheWebCheckoutSetting) {
  // The last argument switches the web checkout off. With it on, both forms share
  // Core_WebView_PaymentView; with it off, each form has its own screen class.
  const auto phone = NavigationTable::routeForView("paymentPopupView", inputs(true, true, false));
  const auto tablet = NavigationTable::routeForView("paymentPopupView", inputs(false, true, false));
  EXPECT_EQ(phone.screenClass, "View_PaymentView_Mobile");
  EXPECT_EQ(tablet.screenClass, "View_PaymentView_Tablet");
  EXPECT_FALSE(phone.replaceStack);
  // The application's own checkout gets the caller's data untouched.
  QVariantMap data{{"orderData", "o1"}, {"orderPreviewText", "p"}, {"imageUrl", "i"}, {"videoType", 0}};
  // The copy must be taken before applyFills, which edits the map in place.
  const QVariantMap given = data;
  NavigationTable::applyFills(phone.fills, data);
  EXPECT_EQ(data, given);
}

// Shows the three things a fill can do to a key the caller already set: keep it, overwrite it, or
// remove it when the fill has no value. The rows use the phone route only.
TEST(NavigationTable, FilledDataOverwritesTheCallersKeysExceptThoseKept) {
  struct Row {
    const char* view;
    QVariantMap given;
    QVariantMap expected;
  };
  // In the first row webUrl and action are kept but isRequiredLoginUrl turns from false to true,
  // so keeping is decided for each key and not for the whole screen.
  const Row rows[] = {
      // The web checkout keeps a given address and action; the cart buttons pass "view".
      {"paymentPopupView",
       {{"webUrl", "http://other"}, {"action", "view"}, {"isRequiredLoginUrl", false}},
       {{"webUrl", "http://other"}, {"action", "view"}, {"isRequiredLoginUrl", true}}},
      {"paymentPopupView",
       {{"orderData", "o1"}, {"videoType", 1}},
       {{"orderData", "o1"}, {"videoType", 1}, {"webUrl", "http://shop/cart"}, {"isRequiredLoginUrl", true},
        {"action", "add"}}},
      // Other fills overwrite, other keys stay.
      {"userRegistrationView",
       {{"webUrl", "http://caller"}, {"viewTitle", "mine"}, {"extra", 3}},
       {{"webUrl", "http://shop/register"}, {"viewTitle", "T:account_registration_title"},
        {"isRequiredCookieCleared", true}, {"extra", 3}}},
      {"movieDetailsView",
       {{"info", "title"}, {"noItemListCreation", false}},
       {{"info", "title"}, {"noItemListCreation", true}}},
      // The promotion page opens the caller's start address; its missing title removes the caller's.
      {"promotionWebView",
       {{"startUrl", "http://promo/start"}, {"endUrl", "http://promo/end"}, {"viewTitle", "mine"}},
       {{"startUrl", "http://promo/start"}, {"endUrl", "http://promo/end"}, {"webUrl", "http://promo/start"},
        {"isRequiredLoginUrl", true}}},
      // Unknown ids keep whatever was given.
      {"nowhereView", {{"a", 1}}, {{"a", 1}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.view);
    // Works on a copy because the row is const and applyFills changes the map it gets.
    QVariantMap data = r.given;
    NavigationTable::applyFills(NavigationTable::routeForView(r.view, inputs(true)).fills, data);
    EXPECT_EQ(data, r.expected);
  }
}

TEST(NavigationTable, TabletHighlightLightsTheSectionHead) {
  // Pairs of the index asked for and the index that lights up. Entries inside a section light its
  // head: 7 gives 5 and 12 gives 10. Indexes 14 and 18 light themselves, and numbers outside the
  // menu, such as -1 and 40, come back unchanged.
  const std::pair<int, int> rows[] = {{0, 0},  {1, 1},   {2, 1},   {3, 1},   {4, 1},   {5, 5},  {6, 5},
                                      {7, 5},  {8, 5},   {9, 5},   {10, 10}, {11, 10}, {12, 10}, {13, 10},
                                      {14, 14}, {15, 15}, {16, 15}, {17, 15}, {18, 18}, {-1, -1}, {40, 40}};
  for (const auto& [asked, lit] : rows) EXPECT_EQ(NavigationTable::tabletHighlightIndex(asked), lit) << asked;
}

TEST(NavigationTable, EveryScreenClassOfBothFormsAndBothCheckouts) {
  const QStringList classes = NavigationTable::allScreenClasses();
  // The count follows from the route table above: 17 classes shared by both forms, three detail
  // screens with two classes each, and three checkout classes, so 17 + 6 + 3 = 26. Adding or
  // dropping a screen class means changing this number too.
  EXPECT_EQ(classes.size(), 26);
  for (const char* c : {"View_PaymentView_Mobile", "View_PaymentView_Tablet", "Core_WebView_PaymentView",
                        "View_DetailView_Movie_Tablet", "View_Access_MyEpisodeView_Mobile", "Core_PlayerView"})
    EXPECT_TRUE(classes.contains(c)) << c;
}
