/*
 * Pins the numeric menu indexes and the textual view ids of ViewsUtils, so that a renumbered,
 * reworded or duplicated constant fails here. Both tests walk a table that pairs a constant with a
 * literal, compare the two, and collect the values in a set whose final size shows whether two
 * constants coincide. A new constant needs its own row and a higher count in the matching test.
 */
#include <QSet>

#include <gtest/gtest.h>

#include "shell/ViewsUtils.h"

// The indexes run from 0 to 18 with a hole at 14: INDEX_TV_SHOWS_MOST_POPULAR is 13 and
// INDEX_MY_ACCOUNT is 15. Closing the gap would shift the last four values.
TEST(ViewsUtils, MenuIndexesHaveTheirFixedValuesAndNoneIs14) {
  struct Row {
    int value;
    int expected;
  };
  const Row rows[] = {
      {ViewsUtils::INDEX_HOME, 0},
      {ViewsUtils::INDEX_ACCESS, 1},
      {ViewsUtils::INDEX_MY_MOVIE, 2},
      {ViewsUtils::INDEX_MY_TV_SHOW, 3},
      {ViewsUtils::INDEX_MY_RENTAL, 4},
      {ViewsUtils::INDEX_WATCH_MOVIES, 5},
      {ViewsUtils::INDEX_MOVIES_ALL, 6},
      {ViewsUtils::INDEX_MOVIES_NEW_RELEASE, 7},
      {ViewsUtils::INDEX_MOVIES_MOST_POPULAR, 8},
      {ViewsUtils::INDEX_MOVIES_RYV_KIDZ, 9},
      {ViewsUtils::INDEX_WATCH_TV, 10},
      {ViewsUtils::INDEX_TV_SHOWS_ALL, 11},
      {ViewsUtils::INDEX_TV_SHOWS_NEW_RELEASE, 12},
      {ViewsUtils::INDEX_TV_SHOWS_MOST_POPULAR, 13},
      {ViewsUtils::INDEX_MY_ACCOUNT, 15},
      {ViewsUtils::INDEX_USER_ACCOUNT, 16},
      {ViewsUtils::INDEX_HELP, 17},
      {ViewsUtils::INDEX_PAYMENT_POPUP, 18},
  };
  QSet<int> seen;
  for (const Row& r : rows) {
    EXPECT_EQ(r.value, r.expected);
    EXPECT_NE(r.value, 14);
    seen.insert(r.value);
  }
  // A set drops duplicates, so if two of the 18 constants were equal it would hold only 17
  // entries.
  EXPECT_EQ(seen.size(), 18);
}

TEST(ViewsUtils, ViewIdsAreTheExactTexts) {
  struct Row {
    const QString& id;
    const char* text;
  };
  const Row rows[] = {
      {ViewsUtils::VIEW_HOME, "homeView"},
      {ViewsUtils::VIEW_MOVIES_WEBSITE_LIST, "websiteMovieView"},
      {ViewsUtils::VIEW_MOVIE_DETAILS, "movieDetailsView"},
      {ViewsUtils::VIEW_TV_SHOW_WEBSITE_LIST, "websiteTVShowView"},
      {ViewsUtils::VIEW_TV_SHOW_DETAILS, "tvShowsDetailsView"},
      {ViewsUtils::VIEW_PAYMENT_POPUP, "paymentPopupView"},
      {ViewsUtils::VIEW_PAYMENT_SUCCESSFUL, "paymentSuccessfulView"},
      {ViewsUtils::VIEW_ACCESS_MY_MOVIE, "accessMyMovieView"},
      {ViewsUtils::VIEW_ACCESS_MY_TV_SHOW, "accessMyTVShowView"},
      {ViewsUtils::VIEW_ACCESS_MY_RENTALS, "accessMyRentalsView"},
      {ViewsUtils::VIEW_ACCESS_EPISODE_VIEW, "accessEpisodeView"},
      {ViewsUtils::VIEW_LOGIN, "loginView"},
      {ViewsUtils::VIEW_USER, "currentUserView"},
      {ViewsUtils::VIEW_REGISTER_DEVICE, "registerDeviceView"},
      {ViewsUtils::VIEW_USER_REGISTRATION, "userRegistrationView"},
      {ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS,
       "userCreditCardAndBillingAddressDetailsView"},
      {ViewsUtils::VIEW_USER_BILLING_ADDRESS_DETAILS, "userBillingAddressDetailsView"},
      {ViewsUtils::VIEW_HELP, "helpView"},
      {ViewsUtils::VIEW_SEARCH_CONTENT, "searchContentView"},
      {ViewsUtils::VIEW_PROMOTION_WEB_VIEW, "promotionWebView"},
      {ViewsUtils::VIEW_PLAYER, "playerView"},
  };
  QSet<QString> seen;
  for (const Row& r : rows) {
    // The comparison is case-sensitive: "accessMyTvShowView" would not pass for
    // "accessMyTVShowView".
    EXPECT_EQ(r.id, QString::fromLatin1(r.text));
    EXPECT_FALSE(r.id.isEmpty());
    seen.insert(r.id);
  }
  EXPECT_EQ(seen.size(), 21);
}
