#include "ServiceError.h"

#include <cmath>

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

ServiceError ServiceError::transport(QNetworkReply::NetworkError code, const QString& text) {
  ServiceError e;
  e.transport_ = true;
  e.networkError_ = code;
  e.transportText_ = text;
  return e;
}

bool ServiceError::hasErrorId(const QString& id) const { return !transport_ && errorEquals(error(), id); }

bool ServiceError::errorEquals(const QJsonValue& error, const QString& id) {
  bool ok = false;
  const double wanted = id.trimmed().toDouble(&ok);
  if (error.isDouble()) return ok && std::isfinite(error.toDouble()) && error.toDouble() == wanted;
  if (error.isString()) {
    const QString text = error.toString().trimmed();
    if (text == id.trimmed()) return true;
    bool textOk = false;
    const double value = text.toDouble(&textOk);
    return ok && textOk && value == wanted;
  }
  if (error.isBool()) return ok && (error.toBool() ? 1.0 : 0.0) == wanted;
  return false;
}
