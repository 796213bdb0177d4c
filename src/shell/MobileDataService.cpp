/*
 * Wraps the backend client's call so that failures pass through filterError() before a screen
 * hears of them. The filter sorts each failure into one of three ways: transport failures end
 * here, authentication errors sign the user out and lead to the login view, and the rest go on to
 * the caller. Loading the configuration likewise runs the client's own step first and then adds
 * further paths.
 */
#include "shell/MobileDataService.h"

#include "kit/CustomAlert.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/MobileMessageUtils.h"
#include "services/XmlRecordDecoder.h"
#include "shell/MobileUtils.h"
#include "kit/ProcessIndicator.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

void MobileDataService::callAjaxService(const QString& apiType, DataService::SuccessCallback callBackFunction,
                                        DataService::ErrorCallback errorCallbackFunction,
                                        const QVariantMap& requestData, bool ignoreSessionId,
                                        const QString& popupLoadingMessage,
                                        const DataService::Headers& extraRequestHeaders,
                                        DataService::SilentCallback noOutcome) {
  // The failure arrives later, so only this yes or no is kept for the filter, not the text itself.
  const bool hadProgressText = !popupLoadingMessage.isEmpty();
  DataService::callAjaxService(
      apiType, std::move(callBackFunction),
      [errorCallbackFunction, hadProgressText](const ServiceError& error) {
        // Installed even when the caller gave no error callback, so an expired sign-in is still
        // handled.
        filterError(error, errorCallbackFunction, hadProgressText);
      },
      requestData, ignoreSessionId, popupLoadingMessage, extraRequestHeaders, std::move(noOutcome));
}

// Only an error that carries a record can match; each id is enough by itself.
bool MobileDataService::isAuthenticationError(const ServiceError& error) {
  return error.isRecord() && (error.hasErrorId(AIRErrorUtils::ERROR_ID_INVALID_USER) ||
                              error.hasErrorId(AIRErrorUtils::ERROR_ID_REQUIRED_DEVICE_REGISTRATION) ||
                              error.hasErrorId(AIRErrorUtils::ERROR_ID_REQUIRED_DEVICE_REGISTRATION_AND_MAX_REGO));
}

void MobileDataService::filterError(const ServiceError& error, const DataService::ErrorCallback& callerError,
                                    bool hadProgressText) {
  // The caller's callback is not run on this path, so a screen cannot rely on it for clean-up
  // after a transport failure.
  if (error.isTransportFailure()) {
    if (hadProgressText) ProcessIndicator::error(MobileMessageUtils::GENERIC_ERROR_MESSAGE);
    return;
  }
  if (!isAuthenticationError(error)) {
    if (!callerError) return;
    // Works on a copy because the error is const; a message that came with it is kept.
    ServiceError completed = error;
    if (completed.message().isEmpty()) completed.setMessage(MobileMessageUtils::GENERIC_ERROR_MESSAGE);
    callerError(completed);
    return;
  }
  // The user is signed out before the alert appears, not once it is answered, and the caller's
  // callback is not run.
  MobileUtils::signOutCurrentUser();
  CustomAlert::warning(AIRMessageUtils::INVALID_USER, {CustomAlertButton{LOGIN_AGAIN_LABEL, true, {}}},
                       [](const CustomAlertEvent&) {
                         // The event is ignored, so whichever way the alert reports back, the
                         // login view follows.
                         ViewController::pushViewWithData(ViewsUtils::VIEW_LOGIN, nullptr,
                                                          ViewsUtils::INDEX_USER_ACCOUNT);
                       });
}

std::optional<QVariantMap> MobileDataService::loadServiceConfig(const std::optional<QVariantMap>& document) {
  const std::optional<QVariantMap> record = DataService::loadServiceConfig(document);
  // Without a record from the client there is nothing to extend, and no path is set here.
  if (!record) return record;
  // A missing section gives an empty map, so the loop below does nothing.
  const QVariantMap extended = record->value(QStringLiteral("extendedApi")).toMap();
  for (auto it = extended.cbegin(); it != extended.cend(); ++it)
    DataService::setPathByName(it.key(), XmlRecordDecoder::toText(it.value()));
  return record;
}
