#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// One HTTP request as the shop received it: the request target exactly as it
// came over the wire, the headers in their order, and the body.
struct ShopRequest {
  QByteArray method;
  QByteArray target;  // path and query, byte for byte
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;

  // The target without its query.
  QByteArray path() const;
  // The query text after "?" (empty when there is none).
  QByteArray query() const;
  // The value of the first header of that name (case-insensitive); null when absent.
  QByteArray header(const QByteArray& name) const;
  bool hasHeader(const QByteArray& name) const;
  // The header names in the order they were sent.
  QList<QByteArray> headerNames() const;
  // The form fields of a URL-encoded body ("+" is a space).
  QMap<QString, QString> form() const;
  // The fields of the query text, decoded the same way.
  QMap<QString, QString> queryFields() const;
  // The percent-decoded values of every cookie of that name, in the order
  // the "Cookie" header gives them.
  QStringList cookies(const QByteArray& name) const;

  // Decodes one application/x-www-form-urlencoded text.
  static QMap<QString, QString> decodeForm(const QByteArray& encoded);
};
