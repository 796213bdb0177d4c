#include "ServiceError.h"

#include "services/AIRErrorUtils.h"

ServiceError ServiceError::record(const QJsonObject& record) {
  ServiceError e;
  e.record_ = record;
  return e;
}

ServiceError ServiceError::fromReply(const QJsonObject& reply) {
  return record(QJsonObject{{"error", reply.value("error")}, {"message", reply.value("message")}});
}

ServiceError ServiceError::connectionFailed() {
  return record(QJsonObject{{"error", CONNECTION_FAILED_ID}, {"message", CONNECTION_FAILED_MESSAGE}});
}

ServiceError ServiceError::unusableSession() {
  return record(QJsonObject{{"error", CONNECTION_FAILED_ID}, {"message", AIRErrorUtils::GENERIC_SERVICE_ERROR_MESSAGE}});
}

ServiceError ServiceError::transport(QNetworkReply::NetworkError code, const QString& text) {
  ServiceError e;
  e.transport_ = true;
  e.networkError_ = code;
  e.transportText_ = text;
  return e;
}

bool ServiceError::hasErrorId(const QString& id) const { return !transport_ && errorEquals(error(), id); }

bool ServiceError::errorEquals(const QJsonValue& error, const QString& id) {
  return AIRErrorUtils::isErrorId(error.toVariant(), id);
}
