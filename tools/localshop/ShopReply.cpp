#include "ShopReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

ShopReply ShopReply::json(const QJsonValue& value, int status) {
  QByteArray body;
  if (value.isObject()) body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
  else if (value.isArray()) body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
  else {
    // A top-level scalar: wrap and unwrap so that the text is valid JSON.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    body = wrapped.mid(1, wrapped.size() - 2);
  }
  return raw(body, status);
}

ShopReply ShopReply::data(const QJsonValue& data) { return json(QJsonObject{{"data", data}}); }

ShopReply ShopReply::error(const QJsonValue& id, const QString& message, int status) {
  return json(QJsonObject{{"error", id}, {"message", message}}, status);
}

ShopReply ShopReply::raw(const QByteArray& body, int status, const QByteArray& contentType) {
  ShopReply r;
  r.status = status;
  r.body = body;
  r.contentType = contentType;
  return r;
}

ShopReply ShopReply::notJson() {
  return raw("<html><body>Service temporarily unavailable</body></html>", 200, "text/html");
}

ShopReply ShopReply::stall() {
  ShopReply r;
  r.kind = Kind::Stall;
  return r;
}

ShopReply ShopReply::drop() {
  ShopReply r;
  r.kind = Kind::Drop;
  return r;
}

ShopReply& ShopReply::withHeader(const QByteArray& name, const QByteArray& value) {
  headers.append({name, value});
  return *this;
}

ShopReply ShopReply::page(const QString& html, int status) {
  return raw(html.toUtf8(), status, "text/html; charset=utf-8");
}

ShopReply ShopReply::redirect(const QByteArray& location, int status) {
  ShopReply r = raw(QByteArray(), status, "text/html; charset=utf-8");
  r.withHeader("Location", location);
  return r;
}
