#include "RatingUtils.h"

#include "XmlRecordDecoder.h"

void RatingUtils::initializeRatings(const std::optional<QByteArray>& document) {
  if (!document) return;
  const QVariantMap decoded = XmlRecordDecoder::decode(*document);
  if (!decoded.contains(QStringLiteral("ratings"))) return;
  const QVariant entries =
      XmlRecordDecoder::member(decoded.value(QStringLiteral("ratings")), QStringLiteral("rating"));
  if (entries.typeId() == QMetaType::QVariantList)
    ratings_ = entries.toList();
  else if (entries.isValid())
    ratings_ = QVariantList{entries};  // a single rating is one record, not a list
  else
    ratings_.clear();
}

QString RatingUtils::getRatingWarning(const QString& label) {
  if (label.isEmpty() || ratings_.isEmpty()) return QString();
  const QString wanted = label.toLower();
  for (const QVariant& entry : ratings_) {
    const QString entryLabel =
        XmlRecordDecoder::toText(XmlRecordDecoder::member(entry, QStringLiteral("label")));
    if (!entryLabel.isNull() && entryLabel.toLower() == wanted)
      return XmlRecordDecoder::toText(XmlRecordDecoder::member(entry, QStringLiteral("warning")));
  }
  return QString();
}
