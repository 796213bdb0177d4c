#include "ShopRequest.h"

QByteArray ShopRequest::path() const {
  const qsizetype q = target.indexOf('?');
  return q < 0 ? target : target.left(q);
}

QByteArray ShopRequest::query() const {
  const qsizetype q = target.indexOf('?');
  return q < 0 ? QByteArray() : target.mid(q + 1);
}

QByteArray ShopRequest::header(const QByteArray& name) const {
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return QByteArray();
}

bool ShopRequest::hasHeader(const QByteArray& name) const {
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QList<QByteArray> ShopRequest::headerNames() const {
  QList<QByteArray> names;
  for (const auto& h : headers) names.append(h.first);
  return names;
}

QMap<QString, QString> ShopRequest::form() const { return decodeForm(body); }

QMap<QString, QString> ShopRequest::queryFields() const { return decodeForm(query()); }

QStringList ShopRequest::cookies(const QByteArray& name) const {
  QStringList values;
  const QByteArray prefix = name + "=";
  for (const QByteArray& part : header("Cookie").split(';')) {
    const QByteArray pair = part.trimmed();
    if (pair.startsWith(prefix)) values << QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(prefix.size())));
  }
  return values;
}

QMap<QString, QString> ShopRequest::decodeForm(const QByteArray& encoded) {
  QMap<QString, QString> fields;
  for (const QByteArray& pair : encoded.split('&')) {
    if (pair.isEmpty()) continue;
    const qsizetype eq = pair.indexOf('=');
    QByteArray key = eq < 0 ? pair : pair.left(eq);
    QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
    key.replace('+', ' ');
    value.replace('+', ' ');
    fields.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                  QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
  }
  return fields;
}
