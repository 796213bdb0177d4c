#include "MobileMessageUtils.h"

#include "ConfigError.h"
#include "XmlRecordDecoder.h"
#include "services/StaticDataTarget.h"
#include "services/Utils.h"

const StaticDataTarget& MobileMessageUtils::staticData() {
  static const StaticDataTarget target = [] {
    StaticDataTarget t;
    const auto text = [](QString& variable) {
      return [&variable](const QVariant& value) { variable = XmlRecordDecoder::toText(value); };
    };
    t.add(QStringLiteral("DEFINITION_SD"), text(DEFINITION_SD));
    t.add(QStringLiteral("DEFINITION_HD"), text(DEFINITION_HD));
    t.add(QStringLiteral("REQUIRED_LOGIN_BEFORE_SEARCHING_FOR_DEVICES"),
          text(REQUIRED_LOGIN_BEFORE_SEARCHING_FOR_DEVICES));
    t.add(QStringLiteral("TITLE_ALERT_CONNECTING_TO_DEVICE"), text(TITLE_ALERT_CONNECTING_TO_DEVICE));
    t.add(QStringLiteral("LABEL_ALERT_DISCONNECT_DEVICE"), text(LABEL_ALERT_DISCONNECT_DEVICE));
    t.add(QStringLiteral("ASK_TO_SELECT_DEVICE_TO_CONNECT"), text(ASK_TO_SELECT_DEVICE_TO_CONNECT));
    t.add(QStringLiteral("ASK_TO_SELECT_DEVICE_TO_PLAY_BACK"), text(ASK_TO_SELECT_DEVICE_TO_PLAY_BACK));
    t.add(QStringLiteral("FAILED_TO_PLAY_BACK_ON_CAST_DEVICE"), text(FAILED_TO_PLAY_BACK_ON_CAST_DEVICE));
    t.add(QStringLiteral("ASK_IF_USER_WANT_TO_INSTALL_SMART_TV_APP"),
          text(ASK_IF_USER_WANT_TO_INSTALL_SMART_TV_APP));
    t.add(QStringLiteral("ASK_IF_USER_WANT_TO_CONTINUE_TO_CAST_CURRENT_PLAYING_CONTENT"),
          text(ASK_IF_USER_WANT_TO_CONTINUE_TO_CAST_CURRENT_PLAYING_CONTENT));
    t.add(QStringLiteral("ASK_IF_USER_WANT_TO_DISCONNECT_AND_CONTINUE_TO_PLAYBACK_ON_CURRENT_DEVICE"),
          text(ASK_IF_USER_WANT_TO_DISCONNECT_AND_CONTINUE_TO_PLAYBACK_ON_CURRENT_DEVICE));
    t.add(QStringLiteral("ASK_IF_USER_WANT_TO_TERMINATE_CURRENT_TRYING_TO_CONNECT_CAST_APPLICATION"),
          text(ASK_IF_USER_WANT_TO_TERMINATE_CURRENT_TRYING_TO_CONNECT_CAST_APPLICATION));
    t.add(QStringLiteral("ASK_USER_TO_SELECT_DEFINITION_TO_PLAY_ON_CONNECTED_DEVICE"),
          text(ASK_USER_TO_SELECT_DEFINITION_TO_PLAY_ON_CONNECTED_DEVICE));
    t.add(QStringLiteral("LABEL_ASK_TO_SELECT_DEVICE_TO_CONNECT"),
          text(LABEL_ASK_TO_SELECT_DEVICE_TO_CONNECT));
    t.add(QStringLiteral("LABEL_DISCONNECT_DEVICE_ONLY"), text(LABEL_DISCONNECT_DEVICE_ONLY));
    t.add(QStringLiteral("LABEL_DISCONNECT_THEN_PLAYBACK_ON_THIS_DEVICE"),
          text(LABEL_DISCONNECT_THEN_PLAYBACK_ON_THIS_DEVICE));
    t.add(QStringLiteral("LABEL_SWITCH_FROM_SMART_TV_TO_ANDROID_TO_PLAYBACK"),
          text(LABEL_SWITCH_FROM_SMART_TV_TO_ANDROID_TO_PLAYBACK));
    t.add(QStringLiteral("LABEL_SEARCHING_FOR_DEVICE_TO_CONNECT"),
          text(LABEL_SEARCHING_FOR_DEVICE_TO_CONNECT));
    t.add(QStringLiteral("LABEL_NO_DEVICE_TO_CONNECT"), text(LABEL_NO_DEVICE_TO_CONNECT));
    t.add(QStringLiteral("TITLE_DEVICE_TO_CONNECT_SELECTION"), text(TITLE_DEVICE_TO_CONNECT_SELECTION));
    t.add(QStringLiteral("SELECTED_CONTENT_NOT_AVAILABLE"), text(SELECTED_CONTENT_NOT_AVAILABLE));
    t.add(QStringLiteral("SELECTED_CONTENT_NOT_AVAILABLE_ASK_TO_CHOOSE_OTHER_DEVICE"),
          text(SELECTED_CONTENT_NOT_AVAILABLE_ASK_TO_CHOOSE_OTHER_DEVICE));
    t.add(QStringLiteral("CHROME_CAST_FAILED_TO_LAUNCH_APP"), text(CHROME_CAST_FAILED_TO_LAUNCH_APP));
    t.add(QStringLiteral("CHROME_CAST_BUFFERING"), text(CHROME_CAST_BUFFERING));
    t.add(QStringLiteral("SAMSUNG_FAILED_TO_FULLFIL_REQUEST"), text(SAMSUNG_FAILED_TO_FULLFIL_REQUEST));
    t.add(QStringLiteral("SAMSUNG_ASK_USER_TO_LOGIN_ON_SMART_TV_APP"),
          text(SAMSUNG_ASK_USER_TO_LOGIN_ON_SMART_TV_APP));
    t.add(QStringLiteral("SAMSUNG_ASK_USER_TO_USE_SAME_ACCOUNT_ON_BOTH_DEVICES"),
          text(SAMSUNG_ASK_USER_TO_USE_SAME_ACCOUNT_ON_BOTH_DEVICES));
    t.add(QStringLiteral("GENERIC_ERROR_MESSAGE"), text(GENERIC_ERROR_MESSAGE));
    t.add(QStringLiteral("ASK_TO_QUIT_APPLICATION"), text(ASK_TO_QUIT_APPLICATION));
    t.add(QStringLiteral("ASK_TO_RETURN_TO_PREVIOUS_APP"), text(ASK_TO_RETURN_TO_PREVIOUS_APP));
    t.add(QStringLiteral("LABEL_SIGN_UP"), text(LABEL_SIGN_UP));
    t.add(QStringLiteral("LABEL_LOGIN_NOW"), text(LABEL_LOGIN_NOW));
    t.add(QStringLiteral("PROMOTION_VALIDATE_USER_TO_REDEEM_PROMOTION"),
          text(PROMOTION_VALIDATE_USER_TO_REDEEM_PROMOTION));
    t.add(QStringLiteral("PROMOTION_FULFILL_PROMOTION_CONDITION"),
          text(PROMOTION_FULFILL_PROMOTION_CONDITION));
    return t;
  }();
  return target;
}

void MobileMessageUtils::loadMessageFromResource(const std::optional<QByteArray>& document) {
  if (!document) return;
  const QVariantMap decoded = XmlRecordDecoder::decode(*document);
  const QVariant messages = decoded.value(QStringLiteral("errorMessages"));
  if (messages.typeId() != QMetaType::QVariantMap) return;
  Utils::attachStaticDataToClass(&staticData(), messages);
}
