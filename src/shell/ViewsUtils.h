#pragma once

#include <QString>

// The shared vocabulary of navigation: menu indexes (small integers carried by
// the menu entries) and view ids (texts naming a screen). Nothing here holds
// state; the view controller turns an index into a view id and a view id into
// a screen. The texts are compared exactly as written.
class ViewsUtils {
 public:
  ViewsUtils() = delete;

  // Menu indexes. 14 is not assigned to any entry.
  static constexpr int INDEX_HOME = 0;
  static constexpr int INDEX_ACCESS = 1;  // head of the viewer's library
  static constexpr int INDEX_MY_MOVIE = 2;
  static constexpr int INDEX_MY_TV_SHOW = 3;
  static constexpr int INDEX_MY_RENTAL = 4;
  static constexpr int INDEX_WATCH_MOVIES = 5;  // head of the movie catalogue
  static constexpr int INDEX_MOVIES_ALL = 6;
  static constexpr int INDEX_MOVIES_NEW_RELEASE = 7;
  static constexpr int INDEX_MOVIES_MOST_POPULAR = 8;
  static constexpr int INDEX_MOVIES_RYV_KIDZ = 9;
  static constexpr int INDEX_WATCH_TV = 10;  // head of the TV catalogue
  static constexpr int INDEX_TV_SHOWS_ALL = 11;
  static constexpr int INDEX_TV_SHOWS_NEW_RELEASE = 12;
  static constexpr int INDEX_TV_SHOWS_MOST_POPULAR = 13;
  static constexpr int INDEX_MY_ACCOUNT = 15;  // head of the account section, also a target
  static constexpr int INDEX_USER_ACCOUNT = 16;
  static constexpr int INDEX_HELP = 17;
  static constexpr int INDEX_PAYMENT_POPUP = 18;

  // View ids.
  static inline const QString VIEW_HOME = QStringLiteral("homeView");
  static inline const QString VIEW_MOVIES_WEBSITE_LIST = QStringLiteral("websiteMovieView");
  static inline const QString VIEW_MOVIE_DETAILS = QStringLiteral("movieDetailsView");
  static inline const QString VIEW_TV_SHOW_WEBSITE_LIST = QStringLiteral("websiteTVShowView");
  static inline const QString VIEW_TV_SHOW_DETAILS = QStringLiteral("tvShowsDetailsView");
  static inline const QString VIEW_PAYMENT_POPUP = QStringLiteral("paymentPopupView");
  static inline const QString VIEW_PAYMENT_SUCCESSFUL = QStringLiteral("paymentSuccessfulView");
  static inline const QString VIEW_ACCESS_MY_MOVIE = QStringLiteral("accessMyMovieView");
  static inline const QString VIEW_ACCESS_MY_TV_SHOW = QStringLiteral("accessMyTVShowView");
  static inline const QString VIEW_ACCESS_MY_RENTALS = QStringLiteral("accessMyRentalsView");
  static inline const QString VIEW_ACCESS_EPISODE_VIEW = QStringLiteral("accessEpisodeView");
  static inline const QString VIEW_LOGIN = QStringLiteral("loginView");
  static inline const QString VIEW_USER = QStringLiteral("currentUserView");
  static inline const QString VIEW_REGISTER_DEVICE = QStringLiteral("registerDeviceView");
  static inline const QString VIEW_USER_REGISTRATION = QStringLiteral("userRegistrationView");
  static inline const QString VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS =
      QStringLiteral("userCreditCardAndBillingAddressDetailsView");
  static inline const QString VIEW_USER_BILLING_ADDRESS_DETAILS =
      QStringLiteral("userBillingAddressDetailsView");
  static inline const QString VIEW_HELP = QStringLiteral("helpView");
  static inline const QString VIEW_SEARCH_CONTENT = QStringLiteral("searchContentView");
  static inline const QString VIEW_PROMOTION_WEB_VIEW = QStringLiteral("promotionWebView");
  static inline const QString VIEW_PLAYER = QStringLiteral("playerView");
};
