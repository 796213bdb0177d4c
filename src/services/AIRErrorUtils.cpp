#include "AIRErrorUtils.h"

#include <cmath>
#include <utility>

#include "XmlRecordDecoder.h"

namespace {

// The codes of the table and their texts.
const QString* textForCode(int code) {
  static const std::pair<int, const QString*> table[] = {
      {10000, &AIRErrorUtils::NO_LOGIN_USER},
      {10001, &AIRErrorUtils::NO_BILLING_ADDRESS},
      {10002, &AIRErrorUtils::NO_PAYMENT_DETAILS},
      {10004, &AIRErrorUtils::PAYMENT_ERROR},
      {10005, &AIRErrorUtils::INVALID_REQUEST_DATA},
      {10006, &AIRErrorUtils::INCOMPLETE_REQUEST_DATA},
      {10008, &AIRErrorUtils::NO_EXIST_PRODUCT},
      {10009, &AIRErrorUtils::WRONG_REQUEST_DATA},
      {10010, &AIRErrorUtils::FAILED_TO_CONNECT_SERVER},
      {10011, &AIRErrorUtils::NO_EXIST_TV},
      {10012, &AIRErrorUtils::MISSING_SEASON_ID_TV},
      {10013, &AIRErrorUtils::INTERNAL_ERROR},
      {10014, &AIRErrorUtils::INVALID_REQUEST},
      {10015, &AIRErrorUtils::FAILED_TO_GET_USER_BILLING_ADDRESS},
      {10016, &AIRErrorUtils::NOT_FOUND_VIDEO},
      {10017, &AIRErrorUtils::EXPIRED_RENTAL},
      {10018, &AIRErrorUtils::INTERNAL_ERROR},
      {10019, &AIRErrorUtils::DEVICE_REGISTRATION_REQUIRED},
      {10020, &AIRErrorUtils::MAX_DEVICE_REGISTRATION},
  };
  for (const auto& [known, text] : table)
    if (known == code) return text;
  return nullptr;
}

int wholeNumber(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return 0;
  const auto number = XmlRecordDecoder::toNumber(value);
  if (!number || std::fabs(*number) > 2147483647.0) return 0;
  return static_cast<int>(std::trunc(*number));
}

}  // namespace

QString AIRErrorUtils::getErrorMessage(const QVariantMap& record) {
  const int code = wholeNumber(record.value(QStringLiteral("error")));
  const QVariant message = record.value(QStringLiteral("message"));
  if (code == 10003) return message.isValid() && !message.isNull() ? message.toString() : QString();
  if (const QString* text = textForCode(code)) return *text;
  if (message.typeId() == QMetaType::QString && !message.toString().isEmpty()) return message.toString();
  return UNKNOWN_ERROR;
}

bool AIRErrorUtils::isErrorId(const QVariant& error, const QString& id) {
  if (!error.isValid() || error.isNull() || error.typeId() == QMetaType::Bool) return false;
  const auto number = XmlRecordDecoder::toNumber(error);
  const auto idNumber = XmlRecordDecoder::toNumber(id);
  if (number && idNumber) return *number == *idNumber;
  return error.toString() == id;
}
