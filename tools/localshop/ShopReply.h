#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>

// What the shop answers to one request, or how it misbehaves instead.
struct ShopReply {
  enum class Kind { Answer, Stall, Drop };
  Kind kind = Kind::Answer;
  int status = 200;
  QByteArray contentType = "application/json";
  QByteArray body;
  // Further headers in their order ("Set-Cookie", "Location").
  QList<QPair<QByteArray, QByteArray>> headers;

  ShopReply& withHeader(const QByteArray& name, const QByteArray& value);

  static ShopReply json(const QJsonValue& value, int status = 200);
  static ShopReply data(const QJsonValue& data);
  static ShopReply error(const QJsonValue& id, const QString& message, int status = 200);
  static ShopReply raw(const QByteArray& body, int status = 200,
                       const QByteArray& contentType = "application/json");
  static ShopReply notJson();
  // A plain HTML page.
  static ShopReply page(const QString& html, int status = 200);
  // "See other" (303, so that a form's POST is followed by a GET) or another redirect status.
  static ShopReply redirect(const QByteArray& location, int status = 303);
  static ShopReply stall();
  static ShopReply drop();
};
