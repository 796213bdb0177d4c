/*
 * Asks the backend for an active promotion, keeps the answer in static texts and leads the viewer
 * through it with alerts. The start-up check ends in an offer or, for one particular error, in a
 * question whose Yes posts the condition, checks again and redeems. Redeeming is a login that
 * carries the kept session id in a header, so an answer has to be kept before the redeeming and
 * sign-in steps run. The login and device registration screens return through a callback stored in
 * their data, which starts the redemption again.
 */
#include "shell/PromotionUtils.h"

#include <QJsonObject>

#include "framework/ViewData.h"
#include "kit/CustomAlert.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/ConfigData.h"
#include "services/DataService.h"
#include "shell/MobileDataService.h"
#include "services/MobileErrorUtils.h"
#include "services/MobileMessageUtils.h"
#include "services/ModelLocator.h"
#include "services/ServiceError.h"
#include "services/ServiceRequestEngine.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "kit/ProcessIndicator.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

namespace {
// Numbers and booleans become text, so 42 gives "42" and true gives "true". A missing key, null,
// an object or an array gives a null string, which callers see as empty.
QString textOf(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isString()) return value.toString();
  if (value.isDouble() || value.isBool()) return value.toVariant().toString();
  return QString();
}

// The type is tested first because QVariant::toBool() also turns most non-empty strings into true;
// the button value "Login Now" would otherwise count as OK.
bool isTrue(const QVariant& value) { return value.typeId() == QMetaType::Bool && value.toBool(); }

// Shows the error's message, if any, as the busy indicator's error.
void showErrorMessage(const ServiceError& error) {
  ProcessIndicator::close();
  if (!error.message().isEmpty()) ProcessIndicator::error(error.message());
}
}  // namespace

QVariantMap PromotionUtils::checkFields() {
  QString deviceId = MobileUtils::getAndroidId();
  QString deviceModel = MobileUtils::getAndroidName();
  // A missing native part reads as an unknown device too.
  const bool unknown = deviceId.isEmpty() || deviceId == UNKNOWN_DEVICE_ID;
  // Id and model are replaced together, so the two fields describe the same device. Outside debug
  // mode an unknown id is sent as it is.
  if (ConfigData::debugMode && unknown) {
    deviceId = ConfigData::debugMode_promotionDeviceId;
    deviceModel = ConfigData::debugMode_promotionDeviceModel;
  }
  const QString username =
      AIRAppUtils::isValidLoggedInUser() ? ModelLocator::getInstance()->username() : QStringLiteral("");
  // A null QString is replaced by an empty one, so each of the three fields is present with a real
  // text.
  return {{QStringLiteral("deviceModel"), deviceModel.isNull() ? QStringLiteral("") : deviceModel},
          {QStringLiteral("deviceID"), deviceId.isNull() ? QStringLiteral("") : deviceId},
          {QStringLiteral("username"), username.isNull() ? QStringLiteral("") : username}};
}

// Built from the id at the moment of the call. A map handed to a screen earlier keeps the id it
// was made with.
QVariantMap PromotionUtils::promotionHeaders() { return {{SESSION_HEADER, promotionSessionId}}; }

// Both checks go through here: the one at start-up and the one after a fulfilled condition.
// onTransport is used twice, in the error handler and as the last argument of the call, so it is
// copied, while onSuccess is needed once and can be moved.
void PromotionUtils::sendCheck(std::function<void(const QJsonValue&)> onSuccess,
                               std::function<void(const ServiceError&)> onError, std::function<void()> onTransport) {
  // Without a progress text: the screens' filter drops a transport failure
  // silently; the caller may still want to hear of it (onTransport).
  DataService::callAjaxService(
      MobileDataService::API_CHECK_ACTIVE_PROMOTION, std::move(onSuccess),
      [onError, onTransport](const ServiceError& error) {
        if (error.isTransportFailure() && onTransport) onTransport();
        MobileDataService::filterError(error, onError, false);
      },
      checkFields(), true, {}, {}, onTransport);
}

void PromotionUtils::checkForActivePromotion(std::function<void()> successCallback, std::function<void()>) {
  sendCheck(
      [successCallback](const QJsonValue& data) {
        ProcessIndicator::close();
        keepAnswer(data);
        // An answer without a message puts up no alert, but its other texts stay kept and
        // successCallback still runs. After an error successCallback does not run.
        if (!promotionMessage.isEmpty()) showOffer();
        if (successCallback) successCallback();
      },
      [](const ServiceError& error) {
        ProcessIndicator::close();
        // The backend uses this error to ask something of the viewer, so the error's text becomes
        // the question of the alert.
        if (error.hasErrorId(MobileErrorUtils::PROMOTION_ERROR_ID_NO_FULFILL_PROMOTION_CONDITION))
          askCondition(error.message());
        // 10101, 10102 and every other error: nothing is shown.
      },
      {});
}

void PromotionUtils::keepAnswer(const QJsonValue& data) {
  // Anything but a JSON object turns into an empty object here, so such an answer clears all the
  // texts. Every text is overwritten on each call, and nothing of an earlier promotion is mixed
  // into the new one.
  const QJsonObject answer = data.toObject();
  promotionSessionId = textOf(answer, "sessionID");
  // A session id that cannot go into a header counts as none: no offer.
  if (!ServiceRequestEngine::isSendableHeaderValue(promotionSessionId)) promotionSessionId.clear();
  promotionStartUrl = textOf(answer, "startURL");
  promotionEndUrl = textOf(answer, "endURL");
  promotionFailUrl = textOf(answer, "failURL");
  promotionMessage = textOf(answer, "message");
  promotionSuccessMessage = textOf(answer, "successMessage");
  promotionFailedMessage = textOf(answer, "failMessage");
}

// The button values carry the decision to onOfferAnswer(): true for OK, the label itself for Sign
// Up and Login Now, false for Cancel. A viewer who is signed in can redeem at once and needs no
// more than OK and Cancel.
void PromotionUtils::showOffer() {
  const auto answered = [](const CustomAlertEvent& event) { onOfferAnswer(event.value()); };
  if (AIRAppUtils::isValidLoggedInUser()) {
    CustomAlert::show(promotionMessage, CustomAlert::TITLE_INFORMATION,
                      {CustomAlertButton{CustomAlert::BUTTON_OK_LABEL, true, {}},
                       CustomAlertButton{CustomAlert::BUTTON_CANCEL_LABEL, false, {}}},
                      answered, CustomAlert::LAYOUT_HORIZONTAL);
    return;
  }
  CustomAlert::show(promotionMessage, CustomAlert::TITLE_INFORMATION,
                    {CustomAlertButton{SIGN_UP_LABEL, SIGN_UP_LABEL, {}},
                     CustomAlertButton{LOGIN_NOW_LABEL, LOGIN_NOW_LABEL, {}},
                     CustomAlertButton{CustomAlert::BUTTON_CANCEL_LABEL, false, {}}},
                    answered, CustomAlert::LAYOUT_VERTICAL, OFFER_STYLE_NAME);
}

// The three answers are told apart by type first and then by value. Whatever matches none of them,
// such as false or a missing value, counts as a refusal and ends at the cookie clearing.
void PromotionUtils::onOfferAnswer(const QVariant& value) {
  if (isTrue(value)) return redeem();
  if (value.typeId() == QMetaType::QString && value.toString() == LOGIN_NOW_LABEL) return signInForPromotion();
  if (value.typeId() == QMetaType::QString && value.toString() == SIGN_UP_LABEL)
    return navigateUserToPromotionView();
  // Cancel, or the alert cancelled by the back key.
  AIRAppUtils::clearDataServiceCookie();
}

// Anything but Yes counts as No. Leaving with the back key gives no value, which isTrue() reads as
// false, so the refusal is posted in that case too.
void PromotionUtils::askCondition(const QString& question) {
  CustomAlert::show(question, CustomAlert::TITLE_CONFIRMATION,
                    {CustomAlertButton{CustomAlert::BUTTON_YES_LABEL, true, {}},
                     CustomAlertButton{CustomAlert::BUTTON_NO_LABEL, false, {}}},
                    [](const CustomAlertEvent& event) { fulfilCondition(isTrue(event.value())); });
}

void PromotionUtils::fulfilCondition(bool agreed) {
  // The backend gets the answer as a number: Yes sends value 1, No sends value 0.
  const QVariantMap fields{{QStringLiteral("value"), agreed ? 1 : 0},
                           {QStringLiteral("username"), ModelLocator::getInstance()->username()}};
  // A refusal ends the matter, so it is posted without handlers and no further check follows.
  if (!agreed) {
    MobileDataService::callAjaxService(MobileDataService::API_FULFILL_PROMOTION_CONDITION_FOR_USER, {}, {}, fields,
                                       true);
    return;
  }
  MobileDataService::callAjaxService(
      MobileDataService::API_FULFILL_PROMOTION_CONDITION_FOR_USER,
      [](const QJsonValue&) {
        ProcessIndicator::showProgress(MobileMessageUtils::PROMOTION_VALIDATE_USER_TO_REDEEM_PROMOTION);
        // The first check ended in an error, so keepAnswer() did not run for it. This second check
        // fetches the session id and texts that the redemption needs.
        sendCheck(
            [](const QJsonValue& data) {
              ProcessIndicator::close();
              // Has to come before redeem(), which puts the kept session id into its login header.
              keepAnswer(data);
              redeem();
            },
            showErrorMessage,
            // A network failure, or an answer that calls nothing: the overlay goes, silently.
            [] { ProcessIndicator::close(); });
      },
      showErrorMessage, fields, true, MobileMessageUtils::PROMOTION_FULFILL_PROMOTION_CONDITION);
}

// Signs in with the stored user name and password, even when the viewer is signed in already,
// because the promotion's session header on the login is what redeems it. It can run repeatedly:
// after device registration or a fresh login it starts from the beginning with the values stored
// by then.
void PromotionUtils::redeem() {
  ProcessIndicator::showProgress(MobileMessageUtils::PROMOTION_VALIDATE_USER_TO_REDEEM_PROMOTION);
  ModelLocator* model = ModelLocator::getInstance();
  const QVariantMap login{{QStringLiteral("username"), model->username()},
                          {QStringLiteral("pass"), model->password()},
                          {QStringLiteral("domainname"), ConfigData::domainName},
                          {QStringLiteral("deviceid"), AIRAppUtils::uniqueDeviceId()}};
  DataService::loginUserWithUsernameAndPassword(
      login,
      [](const QJsonValue&) {
        ProcessIndicator::close();
        showSuccessThenHome();
      },
      [](const ServiceError& error) {
        ProcessIndicator::close();
        // A network failure says nothing about the account, so the viewer stays signed in and no
        // alert appears.
        if (error.isTransportFailure()) return;
        if (error.hasErrorId(AIRErrorUtils::ERROR_ID_REQUIRED_DEVICE_REGISTRATION)) {
          ModelLocator* m = ModelLocator::getInstance();
          ViewDataPtr data = ViewData::create({{QStringLiteral("username"), m->username()},
                                               {QStringLiteral("password"), m->password()},
                                               {QStringLiteral("extraRequestHeaders"), promotionHeaders()}});
          // Once the device is registered the whole login is sent again, since this attempt was
          // refused.
          data->setFunction(QStringLiteral("registerDeviceSuccessCallback"), [] { redeem(); });
          ViewController::pushViewWithData(ViewsUtils::VIEW_REGISTER_DEVICE, data);
          return;
        }
        // The remaining errors are treated as a refused account: the user is signed out first, and
        // Login Again then opens the login screen with the promotion still attached.
        MobileUtils::signOutCurrentUser();
        CustomAlert::warning(AIRMessageUtils::INVALID_USER,
                             {CustomAlertButton{MobileDataService::LOGIN_AGAIN_LABEL, true, {}}},
                             [](const CustomAlertEvent& event) {
                               if (isTrue(event.value())) signInForPromotion();
                             });
      },
      {ServiceRequestEngine::Header{SESSION_HEADER.toUtf8(), promotionSessionId.toUtf8()}},
      // An answer that calls nothing: the overlay goes, silently.
      [] { ProcessIndicator::close(); });
}

void PromotionUtils::signInForPromotion() {
  ViewDataPtr data = ViewData::create({{QStringLiteral("extraRequestHeaders"), promotionHeaders()}});
  // The login screen signs the viewer in, and redeem() then sends its own login with the details
  // stored by then.
  data->setFunction(QStringLiteral("loginSuccessCallback"), [] { redeem(); });
  ViewController::pushViewWithData(ViewsUtils::VIEW_LOGIN, data);
}

void PromotionUtils::navigateUserToPromotionView() {
  // Without one of these three the call does nothing at all. The fail page and the success text
  // may be empty and are passed on as they are.
  if (promotionSessionId.isEmpty() || promotionStartUrl.isEmpty() || promotionEndUrl.isEmpty()) return;
  ViewDataPtr data = ViewData::create({{QStringLiteral("sessionId"), promotionSessionId},
                                       {QStringLiteral("startUrl"), promotionStartUrl},
                                       {QStringLiteral("endUrl"), promotionEndUrl},
                                       {QStringLiteral("failUrl"), promotionFailUrl},
                                       {QStringLiteral("successMessage"), promotionSuccessMessage}});
  data->setFunction(QStringLiteral("successCallback"), [] { showSuccessThenHome(); });
  // The text is read when the failure happens, not when the web view opens, so it is the one kept
  // at that time.
  data->setFunction(QStringLiteral("failCallback"), [] {
    CustomAlert::show(promotionFailedMessage, CustomAlert::TITLE_INFORMATION,
                      {CustomAlertButton{CustomAlert::BUTTON_OK_LABEL, true, {}}},
                      [](const CustomAlertEvent&) { goHome(); });
  });
  ViewController::pushViewWithData(ViewsUtils::VIEW_PROMOTION_WEB_VIEW, data);
}

// The event is ignored, so home follows however the alert is closed.
void PromotionUtils::showSuccessThenHome() {
  CustomAlert::show(promotionSuccessMessage, CustomAlert::TITLE_INFORMATION,
                    {CustomAlertButton{CustomAlert::BUTTON_OK_LABEL, true, {}}},
                    [](const CustomAlertEvent&) { goHome(); });
}

void PromotionUtils::goHome() { ViewController::pushViewWithData(ViewsUtils::VIEW_HOME); }

void PromotionUtils::dispose() {
  promotionSessionId.clear();
  promotionStartUrl.clear();
  promotionEndUrl.clear();
  promotionSuccessMessage.clear();
  promotionFailedMessage.clear();
}

void PromotionUtils::resetForTests() {
  dispose();
  promotionFailUrl.clear();
  promotionMessage.clear();
}
