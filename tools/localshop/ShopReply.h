#pragma once

#include <QByteArray>
#include <QJsonValue>

// What the shop answers to one request, or how it misbehaves instead.
struct ShopReply {
  enum class Kind { Answer, Stall, Drop };
  Kind kind = Kind::Answer;
  int status = 200;
  QByteArray contentType = "application/json";
  QByteArray body;

  static ShopReply json(const QJsonValue& value, int status = 200);
  static ShopReply data(const QJsonValue& data);
  static ShopReply error(const QJsonValue& id, const QString& message, int status = 200);
  static ShopReply raw(const QByteArray& body, int status = 200,
                       const QByteArray& contentType = "application/json");
  static ShopReply notJson();
  static ShopReply stall();
  static ShopReply drop();
};
