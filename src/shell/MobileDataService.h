#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

#include "services/DataService.h"

// The screens' entry to the backend: the backend client's call with the
// caller's error callback replaced by a filter. A transport failure shows the
// generic error (only when the call showed progress); an authentication error
// (19000, 10019, 10020, by value) signs the user out and offers "Login Again";
// every other error reaches the caller with a message that is never empty.
// Static members only.
class MobileDataService {
 public:
  MobileDataService() = delete;

  inline static const QString API_CHECK_ACTIVE_PROMOTION = QStringLiteral("promotion/checkPromotion");
  inline static const QString API_FULFILL_PROMOTION_CONDITION_FOR_USER =
      QStringLiteral("promotion/fulfillmentPromotionCondition");
  inline static const QString LOGIN_AGAIN_LABEL = QStringLiteral("Login Again");

  static void callAjaxService(const QString& apiType, DataService::SuccessCallback callBackFunction,
                              DataService::ErrorCallback errorCallbackFunction = {},
                              const QVariantMap& requestData = {}, bool ignoreSessionId = false,
                              const QString& popupLoadingMessage = {},
                              const DataService::Headers& extraRequestHeaders = {},
                              DataService::SilentCallback noOutcome = {});

  // The backend client's load of the service sections document, then its
  // `extendedApi` paths, which win over `api`.
  static std::optional<QVariantMap> loadServiceConfig(const std::optional<QVariantMap>& document);

  // The filter itself, for one call's failure.
  static void filterError(const ServiceError& error, const DataService::ErrorCallback& callerError,
                          bool hadProgressText);
  static bool isAuthenticationError(const ServiceError& error);
};
