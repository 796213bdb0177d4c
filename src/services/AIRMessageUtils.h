#pragma once

#include <QString>

// The fixed texts the application shows for progress, confirmation, empty
// lists, success and cast search; callers name a text, never spell it out.
// "\n" is a line break; every text is shown exactly as written.
class AIRMessageUtils {
 public:
  inline static const QString ASK_TO_LOGIN =
      QStringLiteral("Would you like to login first before start using the app?");
  inline static const QString REQUIRED_LOGIN =
      QStringLiteral("Please sign in first to complete your payment");
  inline static const QString LOGIN_USER = QStringLiteral("Authenticating user...");
  inline static const QString REGISTER_DEVICE = QStringLiteral("Registering current device...");
  inline static const QString CONFIRM_SIGN_OUT = QStringLiteral("Do you want to sign out?");
  inline static const QString INVALID_USER = QStringLiteral("Authentication failed. Please log-in again.");
  inline static const QString LOADING_USER_DETAIL = QStringLiteral("Loading User Details...");
  inline static const QString REGISTRATION_COMPLETE =
      QStringLiteral("Thank you for creating an account with us.");
  inline static const QString LOADING = QStringLiteral("Loading...");
  inline static const QString LOADING_EPISODE = QStringLiteral("Loading episodes...");
  inline static const QString LOADING_MORE_TITLE = QStringLiteral("Loading more titles...");
  inline static const QString LOADING_LIBRARY_MOVIES = QStringLiteral("Loading more movies...");
  inline static const QString EMPTY_MY_MOVIES = QStringLiteral("Your library is empty. Browse Movies now.");
  inline static const QString LOADING_LIBRARY_TV_SHOWS = QStringLiteral("Loading more tv shows...");
  inline static const QString EMPTY_MY_TV_SHOW =
      QStringLiteral("Your library is empty. Browse TV Shows now.");
  inline static const QString LOADING_LIBRARY_RENTALS = QStringLiteral("Loading rental movies...");
  inline static const QString EMPTY_MY_RENTAL = QStringLiteral("Your library is empty. Browse Movies now.");
  inline static const QString LOADING_SEARCH_DATA = QStringLiteral("Loading Search Data...");
  inline static const QString LOADING_SORT_DATA = QStringLiteral("Loading Filter By Genre Data...");
  inline static const QString SEARCH_NOT_FOUND = QStringLiteral("No Search Result Found");
  inline static const QString FILTER_NOT_FOUND = QStringLiteral("No Filter Result Found");
  inline static const QString CHECKOUT_MISMATCH_GRAND_TOTAL_ASK_TO_TRY_AGAIN = QStringLiteral(
      "An Error Has Occurred.\nSince opening this App, your Shopping Cart has changed. You may have added "
      "some items to your Cart from the Website (rather than in the App) which will affect the "
      "price.\nPlease click the button below to empty your cart and try again.");
  inline static const QString CHECKOUT_CLEAR_CART_DUE_TO_MISMATCH_GRAND_TOTAL_COMPLETE =
      QStringLiteral("Your cart has been emptied.");
  inline static const QString CHECKOUT_ASK_TO_UPDATE_BILLING_ADDRESS =
      QStringLiteral("No Billing Address Available\nWould you like to update your billing address now?");
  inline static const QString CHECKOUT_INVALID_CCV_INPUT = QStringLiteral("Invalid CCV Input");
  inline static const QString CHECKOUT_INITIALIZE = QStringLiteral("Initializing Checkout Process...");
  inline static const QString CHECKOUT_LOADING_USER_DETAILS = QStringLiteral("Loading User Details...");
  inline static const QString CHECKOUT_PREPARE_TO_CHECKOUT = QStringLiteral("Preparing To Checkout...");
  inline static const QString CHECKOUT_SUBMITTING_ORDER = QStringLiteral("Submitting Order...");
  inline static const QString CHECKOUT_ASK_TO_REMOVE_ALL_ITEM = QStringLiteral(
      "We can not process your order. Please remove all the items in your cart then try again.");
  inline static const QString WATCH_NOW = QStringLiteral("Watch My Video Now");
  inline static const QString UPDATE_CREDIT_CARD_COMPLETE =
      QStringLiteral("Your credit card details have been updated.");
  inline static const QString UPDATE_BILLING_ADDRESS_COMPLETE =
      QStringLiteral("Your billing address details have been updated.");
  inline static const QString PROMOTION_SHORT_THAN_REQUIRED_LENGTH =
      QStringLiteral("Voucher code needs to be longer than 3 characters");
  inline static const QString PROMOTION_INITIALIZE = QStringLiteral("Initializing Redemption Process...");
  inline static const QString PROMOTION_LOADING_USER_DETAILS = QStringLiteral("Loading User Details...");
  inline static const QString PROMOTION_PREPARE_TO_REDEEM = QStringLiteral("Preparing To Redeem...");
  inline static const QString PROMOTION_APPLYING_VOUCHER = QStringLiteral("Validating Voucher code...");
  inline static const QString PROMOTION_WRONG_VOUCHER_CODE =
      QStringLiteral("Invalid voucher code. Please check and try again.");
  inline static const QString NO_INTERNET = QStringLiteral("There is no Internet connection available!");
  inline static const QString REQUIRED_INTERNET_ACCESS =
      QStringLiteral("Please connect to the Internet to access this feature");
  inline static const QString UPDAING_TV_SHOW_DETAILS = QStringLiteral("Updating TV Shows details...");
  inline static const QString EXISTED_LOCAL_MOVIE = QStringLiteral("Selected Movie has been downloaded");
  inline static const QString EXISTED_LOCAL_EPISODE = QStringLiteral("Selected Episode has been downloaded");
  inline static const QString START_RESET_LICENSE = QStringLiteral("Start resetting offline licenses...");
  inline static const QString RESET_OFFLINE_LICENSE_CONFIRM =
      QStringLiteral("You are about to refresh your device's license? Do you want to continue?");
  inline static const QString RESET_OFFLINCE_LICENSE_COMPLETE =
      QStringLiteral("Your offline contents' licenses have been refreshed");
  inline static const QString NO_LOCAL_ITEM_TO_DELETE =
      QStringLiteral("You do not have any downloaded item to delete.");
  inline static const QString NO_LOCAL_ITEM_TO_UPDATE_LICENSE =
      QStringLiteral("You do not have any downloaded item to reset license.");
  inline static const QString DELETE_CONFIRMATION = QStringLiteral("Do you want to delete this item?");
  inline static const QString DOWNLOAD_MINIMUM_REQUIRE_BEFORE_PLAYING =
      QStringLiteral("You need to download at least 20MB before starting playing back");
  inline static const QString DEVICE_SEARCHING = QStringLiteral("Searching for casting devices...");
  inline static const QString DEVICE_NOT_FOUND = QStringLiteral("No cast devices found");
};
