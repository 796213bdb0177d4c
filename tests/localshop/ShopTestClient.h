#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class LocalShop;

// Sends one raw HTTP request to the shop over loopback and waits (on the event
// loop, with a guard) for its whole answer.
struct ShopTestClient {
  struct Answer {
    int status = 0;
    QByteArray headerBlock;
    QByteArray body;
    bool closedWithoutAnswer = false;
  };
  static Answer exchange(const LocalShop& shop, const QByteArray& rawRequest, int guardMs = 5000);
  // A POST of the target with the headers in order and a form body.
  static Answer post(const LocalShop& shop, const QByteArray& target,
                     const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& body = {});
  // A POST signed as the shop expects.
  static Answer signedPost(const LocalShop& shop, const QByteArray& target, const QByteArray& body = {},
                           const QList<QPair<QByteArray, QByteArray>>& extraHeaders = {});
};
