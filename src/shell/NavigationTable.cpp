/*
 * Decides where a navigation leads without touching screens or services. targetForMenuIndex()
 * turns a menu index into a view id with starting data, routeForView() turns a view id into a
 * screen class, a stack mode and a list of fills, and applyFills() merges those fills into the
 * data. The functions keep no state between calls: what can vary comes in through Inputs. The
 * questions about all screens at the end are answered by running routeForView() over the list of
 * ids, so that list and the routes have to change together.
 */
#include "shell/NavigationTable.h"

#include "shell/ViewsUtils.h"

namespace {

QVariant serviceText(const NavigationTable::Inputs& in, const QString& key) {
  if (!in.serviceInfo) return {};
  const QString text = in.serviceInfo(key);
  // A missing text becomes an invalid QVariant, which later means no value at all; an empty but
  // non-null text stays a valid value.
  return text.isNull() ? QVariant() : QVariant(text);
}

QVariantMap catalogueData(const NavigationTable::Inputs& in, const QString& path,
                          const QString& titleKey, bool pagesThroughSection) {
  QVariantMap data;
  data.insert(QStringLiteral("serviceDataName"), path);
  // The title key is left out when the text is missing, so the screen's data never holds an
  // invalid title from here.
  const QVariant title = serviceText(in, titleKey);
  if (title.isValid()) data.insert(QStringLiteral("viewTitle"), title);
  // This key is written in both cases, but sortByGenreEnabled only when true. The two new-release
  // entries pass false and so carry no genre key.
  data.insert(QStringLiteral("isCallingAjaxHandler"), pagesThroughSection);
  if (pagesThroughSection) data.insert(QStringLiteral("sortByGenreEnabled"), true);
  return data;
}

// The result overwrites the caller's value, since keepIfGiven is false and there is no key to copy
// from. An invalid value makes applyFills() remove the key. A null QString from Inputs still makes
// a valid QVariant, so a link that is not set is written as a null string.
NavigationTable::Fill fill(const QString& key, const QVariant& value) { return {key, value, false, {}}; }

// With no text under textKey the value is invalid, so a viewTitle the caller gave is removed as
// well.
NavigationTable::Fill titleFill(const NavigationTable::Inputs& in, const QString& textKey) {
  return fill(QStringLiteral("viewTitle"), serviceText(in, textKey));
}

}  // namespace

NavigationTable::MenuTarget NavigationTable::targetForMenuIndex(int index, const Inputs& in) {
  using V = ViewsUtils;
  switch (index) {
    case V::INDEX_HOME:
      return {V::VIEW_HOME, {}};
    case V::INDEX_MY_MOVIE:
      return {V::VIEW_ACCESS_MY_MOVIE, {}};
    case V::INDEX_MY_TV_SHOW:
      return {V::VIEW_ACCESS_MY_TV_SHOW, {}};
    case V::INDEX_MY_RENTAL:
      return {V::VIEW_ACCESS_MY_RENTALS, {}};
    case V::INDEX_MOVIES_ALL:
      return {V::VIEW_MOVIES_WEBSITE_LIST, catalogueData(in, in.watchMoviesPath, "movies_all_title", true)};
    case V::INDEX_MOVIES_NEW_RELEASE:
      return {V::VIEW_MOVIES_WEBSITE_LIST,
              catalogueData(in, in.newReleaseMoviePath, "movies_new_release_title", false)};
    case V::INDEX_MOVIES_MOST_POPULAR:
      return {V::VIEW_MOVIES_WEBSITE_LIST,
              catalogueData(in, in.popularMoviesPath, "movies_most_popular_title", true)};
    case V::INDEX_MOVIES_RYV_KIDZ:
      return {V::VIEW_MOVIES_WEBSITE_LIST, catalogueData(in, in.kidzPath, "kid_all_title", true)};
    case V::INDEX_TV_SHOWS_ALL:
      return {V::VIEW_TV_SHOW_WEBSITE_LIST, catalogueData(in, in.watchTvPath, "tv_all_title", true)};
    case V::INDEX_TV_SHOWS_NEW_RELEASE:
      return {V::VIEW_TV_SHOW_WEBSITE_LIST,
              catalogueData(in, in.newReleaseTvPath, "tv_new_release_title", false)};
    case V::INDEX_TV_SHOWS_MOST_POPULAR:
      return {V::VIEW_TV_SHOW_WEBSITE_LIST,
              catalogueData(in, in.popularTvPath, "tv_most_popular_title", true)};
    case V::INDEX_MY_ACCOUNT:
    case V::INDEX_USER_ACCOUNT:
      return {in.signedIn ? V::VIEW_USER : V::VIEW_LOGIN, {}};
    case V::INDEX_HELP:
      return {V::VIEW_HELP, {}};
    case V::INDEX_PAYMENT_POPUP:
      // The cart needs a signed-in user, so others are sent to the login view, without the cart's
      // data.
      if (!in.signedIn) return {V::VIEW_LOGIN, {}};
      // routeForView() keeps webUrl and action if the caller gave them, so opening the cart from
      // the menu keeps "view", while opening the same view without data gets the route's "add".
      return {V::VIEW_PAYMENT_POPUP,
              {{QStringLiteral("webUrl"), in.shoppingCartLink},
               {QStringLiteral("isRequiredLoginUrl"), true},
               {QStringLiteral("action"), QStringLiteral("view")}}};
    default:
      // The empty view id means there is nowhere to go. Passed on to routeForView() it would match
      // no entry and come out as the fallback home.
      return {};
  }
}

NavigationTable::Route NavigationTable::routeForView(const QString& id, const Inputs& in) {
  using V = ViewsUtils;
  const bool phone = in.isMobile;
  const auto pick = [phone](const char* mobile, const char* tablet) {
    return QString::fromLatin1(phone ? mobile : tablet);
  };
  // Replaced stacks.
  if (id == V::VIEW_HOME) return {"View_HomeView", true, {}};
  // The two website lists have no fills because their path and title already come in the map built
  // by catalogueData().
  if (id == V::VIEW_MOVIES_WEBSITE_LIST) return {"Core_WebsiteItem_Movie", true, {}};
  if (id == V::VIEW_TV_SHOW_WEBSITE_LIST) return {"Core_WebsiteItem_TVShow", true, {}};
  if (id == V::VIEW_ACCESS_MY_MOVIE)
    return {"Core_Access_MyMovieView", true, {titleFill(in, "access_my_movies_title")}};
  if (id == V::VIEW_ACCESS_MY_TV_SHOW)
    return {"Core_Access_MyTVShows", true, {titleFill(in, "access_my_tv_shows_title")}};
  if (id == V::VIEW_ACCESS_MY_RENTALS)
    return {"Core_Access_MyRentalView", true, {titleFill(in, "access_my_rental_title")}};
  if (id == V::VIEW_PAYMENT_SUCCESSFUL) return {"View_SuccessCheckoutView", true, {}};
  if (id == V::VIEW_LOGIN) return {"View_MyAccount_LoginView", true, {}};
  if (id == V::VIEW_USER) return {"View_MyAccount_CurrentUserView", true, {}};
  if (id == V::VIEW_SEARCH_CONTENT) return {"Core_SearchView", true, {}};
  // Pushed screens.
  if (id == V::VIEW_REGISTER_DEVICE) return {"View_MyAccount_RegisterDeviceView", false, {}};
  if (id == V::VIEW_USER_REGISTRATION)
    return {"Core_WebView_RegistrationView",
            false,
            {titleFill(in, "account_registration_title"), fill("webUrl", in.registerLink),
             fill("isRequiredCookieCleared", true)}};
  if (id == V::VIEW_HELP) {
    Route r{"Core_WebView", false, {titleFill(in, "help_title"), fill("webUrl", in.helpLink)}};
    // Added on phones only; on a tablet the key is not touched, so a value from the caller would
    // stay.
    if (phone) r.fills.append(fill("noBackButtonRequired", true));
    return r;
  }
  if (id == V::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS)
    return {"Core_WebView_CreditCardAndBillingView",
            false,
            {titleFill(in, "account_payment_title"), fill("webUrl", in.updateBillingAddressLink),
             fill("isRequiredLoginUrl", true)}};
  if (id == V::VIEW_USER_BILLING_ADDRESS_DETAILS)
    return {"Core_WebView_BillingAddressView",
            false,
            {titleFill(in, "account_billing_details_title"),
             fill("webUrl", in.updateBillingAddressLink), fill("isRequiredLoginUrl", true)}};
  // The page address comes from the caller's startUrl. Without one the copied value is invalid, so
  // webUrl is removed even if the caller had set it.
  if (id == V::VIEW_PROMOTION_WEB_VIEW)
    return {"Core_WebView_PromotionView",
            false,
            {titleFill(in, "promotion_redemption"), Fill{"webUrl", {}, false, "startUrl"},
             fill("isRequiredLoginUrl", true)}};
  if (id == V::VIEW_PLAYER) return {"Core_PlayerView", false, {}};
  if (id == V::VIEW_MOVIE_DETAILS)
    return {pick("View_DetailView_Movie_Mobile", "View_DetailView_Movie_Tablet"),
            false,
            {fill("noItemListCreation", true)}};
  if (id == V::VIEW_TV_SHOW_DETAILS)
    return {pick("View_DetailView_TVShow_Mobile", "View_DetailView_TVShow_Tablet"), false, {}};
  if (id == V::VIEW_ACCESS_EPISODE_VIEW)
    return {pick("View_Access_MyEpisodeView_Mobile", "View_Access_MyEpisodeView_Tablet"), false, {}};
  if (id == V::VIEW_PAYMENT_POPUP) {
    // The form without the web page has no fills, so the caller's data passes through unchanged.
    if (!in.checkoutWebviewEnabled)
      return {pick("View_PaymentView_Mobile", "View_PaymentView_Tablet"), false, {}};
    return {"Core_WebView_PaymentView",
            false,
            {Fill{"webUrl", in.shoppingCartLink, true, {}}, fill("isRequiredLoginUrl", true),
             Fill{"action", QStringLiteral("add"), true, {}}}};
  }
  // Unknown id or none: home on top of the stack.
  Route home{"View_HomeView", false, {}};
  // VIEW_HOME opens the same class but replaces the stack; here home is pushed, and the flag lets
  // the caller tell the two apart.
  home.isFallback = true;
  return home;
}

void NavigationTable::applyFills(const QList<Fill>& fills, QVariantMap& data) {
  // Fills read from this copy, so the result of one fill never feeds another. Given webUrl "a" and
  // startUrl "b", the promotion route sets webUrl to "b" and leaves startUrl as it was.
  const QVariantMap given = data;
  for (const Fill& f : fills) {
    // A key that is present but holds an invalid value does not count as given, so the route's
    // default replaces it.
    if (f.keepIfGiven && given.contains(f.key) && given.value(f.key).isValid()) continue;
    const QVariant value = f.copyFromKey.isEmpty() ? f.value : given.value(f.copyFromKey);
    if (value.isValid())
      data.insert(f.key, value);
    else
      data.remove(f.key);  // a missing text or copied value leaves no value behind
  }
}

// Indexes without a section head, such as home or the payment popup, come back unchanged, and so
// does a head itself.
int NavigationTable::tabletHighlightIndex(int index) {
  using V = ViewsUtils;
  switch (index) {
    case V::INDEX_MOVIES_ALL:
    case V::INDEX_MOVIES_NEW_RELEASE:
    case V::INDEX_MOVIES_MOST_POPULAR:
    case V::INDEX_MOVIES_RYV_KIDZ:
      return V::INDEX_WATCH_MOVIES;
    case V::INDEX_TV_SHOWS_ALL:
    case V::INDEX_TV_SHOWS_NEW_RELEASE:
    case V::INDEX_TV_SHOWS_MOST_POPULAR:
      return V::INDEX_WATCH_TV;
    case V::INDEX_MY_MOVIE:
    case V::INDEX_MY_TV_SHOW:
    case V::INDEX_MY_RENTAL:
      return V::INDEX_ACCESS;
    case V::INDEX_USER_ACCOUNT:
    case V::INDEX_HELP:
      return V::INDEX_MY_ACCOUNT;
    default:
      return index;
  }
}

namespace {
// Has to list each id that routeForView() knows. An id missing here still opens its screen, but
// its class can be absent from allScreenClasses() and go unrecognised by isSectionScreenClass().
const QStringList& allViewIds() {
  using V = ViewsUtils;
  static const QStringList ids = {V::VIEW_HOME,
                           V::VIEW_MOVIES_WEBSITE_LIST,
                           V::VIEW_MOVIE_DETAILS,
                           V::VIEW_TV_SHOW_WEBSITE_LIST,
                           V::VIEW_TV_SHOW_DETAILS,
                           V::VIEW_PAYMENT_POPUP,
                           V::VIEW_PAYMENT_SUCCESSFUL,
                           V::VIEW_ACCESS_MY_MOVIE,
                           V::VIEW_ACCESS_MY_TV_SHOW,
                           V::VIEW_ACCESS_MY_RENTALS,
                           V::VIEW_ACCESS_EPISODE_VIEW,
                           V::VIEW_LOGIN,
                           V::VIEW_USER,
                           V::VIEW_REGISTER_DEVICE,
                           V::VIEW_USER_REGISTRATION,
                           V::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS,
                           V::VIEW_USER_BILLING_ADDRESS_DETAILS,
                           V::VIEW_HELP,
                           V::VIEW_SEARCH_CONTENT,
                           V::VIEW_PROMOTION_WEB_VIEW,
                           V::VIEW_PLAYER};
  return ids;
}
}  // namespace

bool NavigationTable::isSectionScreenClass(const QString& screenClass) {
  // Default inputs are enough because no route that replaces the stack chooses its class by phone,
  // sign-in or checkout form. A replacing route that did would need its variants tried here, as
  // allScreenClasses() does. serviceInfo is empty, which serviceText() allows for.
  Inputs in;
  for (const QString& id : allViewIds()) {
    const Route r = routeForView(id, in);
    if (r.replaceStack && r.screenClass == screenClass) return true;
  }
  return false;
}

QStringList NavigationTable::allScreenClasses() {
  QStringList classes;
  // All four combinations are tried because the details and episode screens differ by form, and
  // the payment screen by form only when web checkout is off. Shared classes turn up repeatedly,
  // hence the check before appending.
  for (bool phone : {true, false}) {
    for (bool webCheckout : {true, false}) {
      Inputs in;
      in.isMobile = phone;
      in.checkoutWebviewEnabled = webCheckout;
      for (const QString& id : allViewIds()) {
        const QString c = routeForView(id, in).screenClass;
        if (!classes.contains(c)) classes.append(c);
      }
    }
  }
  return classes;
}
