/*
 * Sends the product details request and hands its outcome to the caller's callbacks, provided the
 * caller's context object still exists when the outcome arrives.
 */
#include "screens/ProductDetailsRequest.h"

#include <QPointer>

#include "kit/ProcessIndicator.h"
#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileDataService.h"

void ProductDetailsRequest::send(int productId, QObject* context, std::function<void(const QJsonValue&)> onAnswer,
                                 std::function<void(const ServiceError&)> onError) {
  // QPointer turns null when context is destroyed, so a late answer never reaches callbacks that
  // may use it. A null context counts as gone from the start.
  QPointer<QObject> guard(context);
  MobileDataService::callAjaxService(
      DataService::API_PRODUCT_DETAILS,
      [guard, onAnswer](const QJsonValue& answer) {
        if (guard) onAnswer(answer);
        else ProcessIndicator::close();
      },
      [guard, onError](const ServiceError& error) {
        if (guard) onError(error);
        else ProcessIndicator::close();
      },
      {{QStringLiteral("productID"), productId}}, !AIRAppUtils::isValidLoggedInUser(), AIRMessageUtils::LOADING);
}
