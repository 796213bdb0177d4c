/*
 * Turns a licence into compact JSON and back, with the key id as hex and the key as base64.
 * Reading accepts only a complete licence, so missing or mistyped fields, which read as empty, end
 * in no licence.
 */
#include "platform/DRMLicense.h"

#include <QJsonDocument>
#include <QJsonObject>

QByteArray DRMLicense::toBytes() const {
  const QJsonObject o{{"contentId", contentId},
                      {"keyId", QString::fromLatin1(keyId.toHex())},
                      {"key", QString::fromLatin1(key.toBase64())},
                      {"viewer", viewer},
                      {"offlineUntil", double(offlineUntilMs)},
                      {"outputProtection", outputProtection}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<DRMLicense> DRMLicense::fromBytes(const QByteArray& bytes) {
  if (bytes.isEmpty() || bytes.size() > kMaxBytes) return std::nullopt;
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject o = doc.object();
  DRMLicense l;
  l.contentId = o.value("contentId").toString();
  l.keyId = QByteArray::fromHex(o.value("keyId").toString().toLatin1());
  // Malformed base64 gives an empty key here, which isComplete() then refuses for not being 32
  // bytes.
  l.key = QByteArray::fromBase64(o.value("key").toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  l.viewer = o.value("viewer").toString();
  l.offlineUntilMs = qint64(o.value("offlineUntil").toDouble());
  l.outputProtection = o.value("outputProtection").toString();
  // Zero passes as "not usable offline"; a negative end time is refused.
  if (!l.isComplete() || l.offlineUntilMs < 0) return std::nullopt;
  return l;
}
