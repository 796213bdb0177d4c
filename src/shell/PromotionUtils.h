#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <functional>

// Promotions of the backend for this device and viewer: asked once after the
// start-up, offered in an alert, their condition fulfilled when the backend
// asks for it, and redeemed by signing in once more with the promotion's own
// session id in the session header. A viewer who is not signed in is offered
// to sign in (the redemption follows) or to sign up in the promotion's web
// pages. Static members only; the last promotion answer is kept in the seven
// texts below (a field missing from the answer becomes empty).
class PromotionUtils {
 public:
  PromotionUtils() = delete;

  inline static const QString SESSION_HEADER = QStringLiteral("Orvo_Cookie_Rewrite");
  inline static const QString SIGN_UP_LABEL = QStringLiteral("Sign Up");
  inline static const QString LOGIN_NOW_LABEL = QStringLiteral("Login Now");
  inline static const QString OFFER_STYLE_NAME = QStringLiteral("leftAlign");
  // What the native part gives for a device it cannot identify.
  inline static const QString UNKNOWN_DEVICE_ID = QStringLiteral("UNKNOWN");

  inline static QString promotionSessionId;
  inline static QString promotionStartUrl;
  inline static QString promotionEndUrl;
  inline static QString promotionFailUrl;
  inline static QString promotionMessage;
  inline static QString promotionSuccessMessage;
  inline static QString promotionFailedMessage;

  // The start-up check: the answer is kept and its offer put up, then
  // successCallback runs; failures are dealt with here (errorCallback is
  // never called).
  static void checkForActivePromotion(std::function<void()> successCallback,
                                      std::function<void()> errorCallback);
  // The promotion web pages, when the kept session id, start and end pages are set.
  static void navigateUserToPromotionView();
  // Forgets the session id, start and end pages, success and failure texts.
  static void dispose();

  // The check's form fields: deviceModel, deviceID (the native device id)
  // and username (empty when nobody is signed in).
  static QVariantMap checkFields();
  // The session header of the kept promotion, for the screens that sign in
  // or register the device on its behalf: {"Orvo_Cookie_Rewrite": id}.
  static QVariantMap promotionHeaders();

  // All seven texts empty again (tests).
  static void resetForTests();

 private:
  static void sendCheck(std::function<void(const QJsonValue&)> onSuccess,
                        std::function<void(const class ServiceError&)> onError, std::function<void()> onTransport);
  static void keepAnswer(const QJsonValue& data);
  static void showOffer();
  static void onOfferAnswer(const QVariant& value);
  static void askCondition(const QString& question);
  static void fulfilCondition(bool agreed);
  static void redeem();
  static void signInForPromotion();
  static void showSuccessThenHome();
  static void goHome();
};
