#pragma once

#include <functional>

#include "services/BaseDataService.h"

// The application's instance client: further endpoint paths, a device
// registration, and its own handling of failures: a transport failure shows
// the generic warning (when the call had a progress text) and hands the
// caller a record with only the generic message; an authentication error
// reaches nobody.
class AirDataService : public BaseDataService {
 public:
  static constexpr const char* NO_SUCCESS_CALLBACK_ERROR = "No Success callback is registered";

  inline static QString API_REGISTER_DEVICE = QStringLiteral("index/domainRego/");
  inline static QString API_USER_MOVIE_LIST = QStringLiteral("index/getUserMovieList/");
  inline static QString API_USER_TV_SHOW_LIST = QStringLiteral("index/getUserTVList/");
  inline static QString API_TV_EPISODE_LIST = QStringLiteral("index/getTVEpisodes/");
  inline static QString API_PRODUCT_DETAILS = QStringLiteral("index/getProductDetails/");
  inline static QString API_LOG_OUT = QStringLiteral("index/logout/");
  inline static QString API_PROMOTION_CLEAR_VOUCHER = QStringLiteral("index/clearVoucher/");
  inline static QString API_PROMOTION_APPLY_VOUCHER = QStringLiteral("index/applyVoucher/");
  inline static QString API_PAYMENT_CLEAR_CART = QStringLiteral("index/clearCart/");
  inline static QString API_PAYMENT_ADD_TO_CART = QStringLiteral("index/addToCart/");
  inline static QString API_PAYMENT_CART_DUMP = QStringLiteral("index/dumpCart/");
  inline static QString API_PAYMENT_PRE_CHECKOUT = QStringLiteral("index/preCheckout/");
  inline static QString API_PAYMENT_FINALIZE_CHECKOUT = QStringLiteral("index/checkout/");
  inline static QString API_CREATE_DEFAULT_TBA_BILLING_ADDRESS =
      QStringLiteral("index/createDefaultBillingAddress/");

  // The device registration; the success callback runs without argument
  // once the session, the user and the registration mark are stored.
  void registerDevice(const QVariantMap& fields, std::function<void()> successCallback,
                      ErrorCallback errorCallback);
  // True from a registration's start until its outcome.
  bool isRegisteringDevice() const { return isRegisteringDevice_; }

  std::optional<QString> getResource(const QString& key) const override;

 protected:
  void handleError(const ServiceError& value, bool hadProgress, const ErrorCallback& errorCallback) override;
  // What an authentication error does here: nothing.
  virtual void cleanUpInvalidUserConnection() {}

 private:
  bool isRegisteringDevice_ = false;
  std::function<void()> registerDeviceSuccessCallback_;
};
