#include "platform/DRMContentData.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "platform/DRMAnswerTable.h"
#include "platform/DRMError.h"

namespace {

[[noreturn]] void damaged(const QString& why) {
  throw DRMError(DRMAnswerTable::INTERNAL_FAILURE, QStringLiteral("The content metadata is damaged: ") + why,
                 QStringLiteral("DRMContentDataError"));
}

}  // namespace

DRMContentData DRMContentData::fromMetadata(const QByteArray& bytes) {
  if (bytes.isEmpty()) damaged(QStringLiteral("it is empty"));
  if (bytes.size() > kMaxMetadataBytes) damaged(QStringLiteral("it is too large"));
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) damaged(QStringLiteral("it is not a JSON object"));
  const QJsonObject o = doc.object();
  if (o.value("drm").toString() != QLatin1String(kSystem))
    throw DRMError(DRMAnswerTable::MODULE_MISSING,
                   QStringLiteral("No DRM module for the system \"%1\"").arg(o.value("drm").toString().left(64)),
                   QStringLiteral("DRMModuleError"));
  const QJsonValue version = o.value("version");
  if (!version.isDouble() || version.toDouble() < 1) damaged(QStringLiteral("it has no version"));
  if (version.toDouble() > kVersion)
    throw DRMError(DRMAnswerTable::MODULE_UPDATE_REQUIRED,
                   QStringLiteral("The DRM module must be updated to read version %1").arg(version.toDouble()),
                   QStringLiteral("DRMModuleError"));
  DRMContentData data;
  data.contentId_ = o.value("contentId").toString();
  data.keyId_ = QByteArray::fromHex(o.value("keyId").toString().toLatin1());
  data.domain_ = o.value("domain").toString();
  data.serverURL_ = o.value("licenseServer").toString();
  if (data.contentId_.isEmpty() || data.contentId_.size() > 256) damaged(QStringLiteral("no usable content id"));
  if (data.keyId_.size() != 16 || o.value("keyId").toString().size() != 32) damaged(QStringLiteral("no usable key id"));
  const QUrl server(data.serverURL_, QUrl::StrictMode);
  if (!server.isValid() || server.host().isEmpty()) damaged(QStringLiteral("no usable licence server"));
  return data;
}

QByteArray DRMContentData::toMetadata() const {
  const QJsonObject o{{"drm", QLatin1String(kSystem)},
                      {"version", kVersion},
                      {"contentId", contentId_},
                      {"keyId", QString::fromLatin1(keyId_.toHex())},
                      {"domain", domain_},
                      {"licenseServer", serverURL_}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
