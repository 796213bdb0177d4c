#include "services/AirDataService.h"

#include <QJsonObject>

#include "services/AIRErrorUtils.h"
#include "services/ModelLocator.h"
#include "services/AppStorageUtils.h"
#include "kit/ProcessIndicator.h"

std::optional<QString> AirDataService::getResource(const QString& key) const {
  static const QHash<QString, QString*> own = {
      {"API_REGISTER_DEVICE", &API_REGISTER_DEVICE},
      {"API_USER_MOVIE_LIST", &API_USER_MOVIE_LIST},
      {"API_USER_TV_SHOW_LIST", &API_USER_TV_SHOW_LIST},
      {"API_TV_EPISODE_LIST", &API_TV_EPISODE_LIST},
      {"API_PRODUCT_DETAILS", &API_PRODUCT_DETAILS},
      {"API_LOG_OUT", &API_LOG_OUT},
      {"API_PROMOTION_CLEAR_VOUCHER", &API_PROMOTION_CLEAR_VOUCHER},
      {"API_PROMOTION_APPLY_VOUCHER", &API_PROMOTION_APPLY_VOUCHER},
      {"API_PAYMENT_CLEAR_CART", &API_PAYMENT_CLEAR_CART},
      {"API_PAYMENT_ADD_TO_CART", &API_PAYMENT_ADD_TO_CART},
      {"API_PAYMENT_CART_DUMP", &API_PAYMENT_CART_DUMP},
      {"API_PAYMENT_PRE_CHECKOUT", &API_PAYMENT_PRE_CHECKOUT},
      {"API_PAYMENT_FINALIZE_CHECKOUT", &API_PAYMENT_FINALIZE_CHECKOUT},
      {"API_CREATE_DEFAULT_TBA_BILLING_ADDRESS", &API_CREATE_DEFAULT_TBA_BILLING_ADDRESS},
  };
  if (const QString* path = own.value(key, nullptr); path && !path->isEmpty()) return *path;
  return BaseDataService::getResource(key);
}

void AirDataService::handleError(const ServiceError& value, bool hadProgress, const ErrorCallback& errorCallback) {
  const QString generic = AIRErrorUtils::GENERIC_SERVICE_ERROR_MESSAGE;
  if (value.isTransportFailure()) {
    if (hadProgress) ProcessIndicator::error(generic);
    if (errorCallback) errorCallback(ServiceError::record(QJsonObject{{"message", generic}}));
  } else if (isRegisteringDevice_) {
    if (errorCallback) errorCallback(value);
  } else if (!value.hasErrorId(AIRErrorUtils::ERROR_ID_INVALID_USER) &&
             !value.hasErrorId(AIRErrorUtils::ERROR_ID_REQUIRED_DEVICE_REGISTRATION) &&
             !value.hasErrorId(AIRErrorUtils::ERROR_ID_REQUIRED_DEVICE_REGISTRATION_AND_MAX_REGO)) {
    ServiceError completed = value;
    if (completed.message().isEmpty()) completed.setMessage(generic);
    if (errorCallback) errorCallback(completed);
  } else {
    cleanUpInvalidUserConnection();
  }
  isRegisteringDevice_ = false;
}

void AirDataService::registerDevice(const QVariantMap& fields, std::function<void()> successCallback,
                                    ErrorCallback errorCallback) {
  isRegisteringDevice_ = true;
  registerDeviceSuccessCallback_ = std::move(successCallback);
  auto self = std::static_pointer_cast<AirDataService>(shared_from_this());
  ErrorCallback reportMissingCallback = errorCallback;
  callAjaxService(
      "API_REGISTER_DEVICE",
      [self, reportMissingCallback](const QJsonValue& data) {
        if (!data.isString() || data.toString().isEmpty()) return;
        ModelLocator* model = ModelLocator::getInstance();
        model->setSessionID(data.toString());
        setSessionObtainedNow();
        AppStorageUtils::saveUserAuthentication(model->username(), model->password());
        AppStorageUtils::saveToLocalStore("isRegisteredDevice", "true");
        if (!self->registerDeviceSuccessCallback_) {
          // Reported, never thrown: this runs from the event loop.
          self->isRegisteringDevice_ = false;
          qWarning("%s", NO_SUCCESS_CALLBACK_ERROR);
          if (reportMissingCallback) reportMissingCallback(ServiceError::record({{"message", NO_SUCCESS_CALLBACK_ERROR}}));
          return;
        }
        const auto callback = std::move(self->registerDeviceSuccessCallback_);
        self->registerDeviceSuccessCallback_ = nullptr;
        self->isRegisteringDevice_ = false;
        callback();
      },
      std::move(errorCallback), fields, true);
}
