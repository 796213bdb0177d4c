/*
 * Encrypts a clear video with a new random key and builds the records that go with it. package()
 * writes the header and then the encrypted bytes through one temporary file, and writes the
 * metadata only once the video is committed. The Package it fills carries the key in memory, and
 * keyRecord() turns that into JSON for a caller to store. manifest() is independent of both and
 * needs only the metadata bytes of each rendition.
 */
#include "DRMPackager.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include "platform/DRMContentData.h"
#include "platform/DRMContentHeader.h"
#include "platform/DRMStreamCipher.h"

bool DRMPackager::package(const QString& clearPath, const QString& protectedPath, const QString& contentId,
                          const QString& domain, const QString& licenseServer, Package* out, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  QFile clear(clearPath);
  if (!clear.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read ") + clearPath);
  Package p;
  p.contentId = contentId;
  // Key id, key and nonce are drawn anew on each call, so packaging the same video twice gives
  // files that need different key records.
  p.keyId = DRMStreamCipher::randomBytes(16);
  p.key = DRMStreamCipher::randomBytes(DRMStreamCipher::kKeyBytes);
  DRMContentHeader header;
  header.keyId = p.keyId;
  header.nonce = DRMStreamCipher::randomBytes(DRMStreamCipher::kNonceBytes);
  header.clearSize = quint64(clear.size());
  header.contentId = contentId;
  QSaveFile video(protectedPath);
  if (!video.open(QIODevice::WriteOnly)) return fail(QStringLiteral("cannot write ") + protectedPath);
  video.write(header.toBytes());
  // Counts the clear bytes done so far and tells the cipher where a chunk lies in the stream. The
  // second full chunk starts at 1048576, so the result does not depend on the chunk size.
  quint64 offset = 0;
  while (!clear.atEnd()) {
    QByteArray chunk = clear.read(1 << 20);
    if (chunk.isEmpty()) break;
    DRMStreamCipher::apply(p.key, header.nonce, offset, chunk.data(), chunk.size());
    offset += quint64(chunk.size());
    video.write(chunk);
  }
  // The header already promised clearSize, so a source that was cut short or grew must not be
  // committed. QSaveFile also remembers a failed write and makes commit() return false.
  if (offset != header.clearSize || !video.commit()) return fail(QStringLiteral("cannot write ") + protectedPath);
  DRMContentData data;
  data.setContentId(contentId);
  data.setKeyId(p.keyId);
  data.setDomain(domain);
  data.setServerURL(licenseServer);
  p.metadata = data.toMetadata();
  p.videoPath = protectedPath;
  p.metadataPath = protectedPath + QStringLiteral(".metadata");
  QSaveFile metadata(p.metadataPath);
  if (!metadata.open(QIODevice::WriteOnly) || metadata.write(p.metadata) != p.metadata.size() || !metadata.commit())
    return fail(QStringLiteral("cannot write ") + p.metadataPath);
  if (out) *out = p;
  return true;
}

QByteArray DRMPackager::keyRecord(const Package& package, int offlineSeconds, const QString& outputProtection) {
  return QJsonDocument(QJsonObject{{"contentId", package.contentId},
                                   {"keyId", QString::fromLatin1(package.keyId.toHex())},
                                   {"key", QString::fromLatin1(package.key.toBase64())},
                                   {"offlineSeconds", offlineSeconds},
                                   {"outputProtection", outputProtection}})
      .toJson();
}

QByteArray DRMPackager::manifest(const QList<Rendition>& renditions) {
  QByteArray out;
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("manifest"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
  int n = 0;
  for (const Rendition& r : renditions) {
    // The number advances for each rendition, with or without metadata, so ids can have gaps: if
    // only the third has metadata, its id is drm3.
    const QString id = QStringLiteral("drm%1").arg(++n);
    if (!r.metadata.isEmpty()) {
      xml.writeStartElement(QStringLiteral("drmMetadata"));
      xml.writeAttribute(QStringLiteral("id"), id);
      xml.writeCharacters(QString::fromLatin1(r.metadata.toBase64()));
      xml.writeEndElement();
    }
    xml.writeEmptyElement(QStringLiteral("media"));
    xml.writeAttribute(QStringLiteral("url"), r.url);
    xml.writeAttribute(QStringLiteral("streamName"), r.streamName);
    xml.writeAttribute(QStringLiteral("bitrate"), QString::number(r.bitrate));
    if (!r.metadata.isEmpty()) xml.writeAttribute(QStringLiteral("drmMetadataId"), id);
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  return out;
}
