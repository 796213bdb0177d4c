/*
 * Turns manifest XML into a sorted list of renditions in one streaming pass. The pass collects DRM
 * metadata by id and renditions with the id they ask for; the two are joined only after the loop,
 * so a media element may stand before its metadata. An entry with an unusable address is dropped,
 * whereas the other faults it checks for reject the whole manifest with a reason.
 */
#include "platform/DynamicStreamManifest.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>

#include "platform/DRMContentData.h"

std::optional<DynamicStreamManifest> DynamicStreamManifest::parse(const QByteArray& bytes, const QUrl& address,
                                                                  QString* error) {
  auto fail = [error](const QString& why) -> std::optional<DynamicStreamManifest> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (bytes.isEmpty()) return fail(QStringLiteral("the manifest is empty"));
  if (bytes.size() > kMaxBytes) return fail(QStringLiteral("the manifest is too large"));
  QXmlStreamReader xml(bytes);
  QHash<QString, QByteArray> metadata;
  struct Pending {
    Rendition rendition;
    QString drmId;
  };
  QList<Pending> pending;
  bool root = false;
  int depth = 0;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    // Entities are declared in a document type, so refusing both keeps a manifest from bringing
    // its own.
    if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
      return fail(QStringLiteral("the manifest declares a document type"));
    // The root is at depth 1 and its entries at 2; anything deeper is skipped. End tags have to be
    // counted before the filter below drops them.
    if (token == QXmlStreamReader::EndElement) --depth;
    if (token != QXmlStreamReader::StartElement) continue;
    ++depth;
    if (depth == 1) {
      if (xml.name() != QLatin1String("manifest")) return fail(QStringLiteral("the root is not a manifest"));
      if (xml.attributes().value(QLatin1String("version")) != QLatin1String("1"))
        return fail(QStringLiteral("the manifest's version is not 1"));
      root = true;
      continue;
    }
    if (depth != 2) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("drmMetadata")) {
      const QString id = a.value(QLatin1String("id")).toString();
      const QString text = xml.readElementText();
      // readElementText() has consumed the end tag, so the loop will not see it. Without this step
      // the next sibling would count as depth 3 and be ignored.
      --depth;
      // Only outer white space is trimmed; a line break inside the base64 text makes the decoding
      // fail.
      const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
      if (id.isEmpty() || !decoded || decoded.decoded.size() > DRMContentData::kMaxMetadataBytes ||
          metadata.size() >= kMaxRenditions)
        return fail(QStringLiteral("a DRM metadata entry is not usable"));
      // A repeated id replaces the earlier entry.
      metadata.insert(id, decoded.decoded);
    } else if (xml.name() == QLatin1String("media")) {
      // Only kept renditions count, but the check comes before the address is looked at: after 32
      // kept ones, even an unplayable media element fails the manifest.
      if (pending.size() >= kMaxRenditions) return fail(QStringLiteral("the manifest lists too many renditions"));
      Pending p;
      const QUrl relative(a.value(QLatin1String("url")).toString(), QUrl::StrictMode);
      p.rendition.url = address.resolved(relative);
      p.rendition.streamName = a.value(QLatin1String("streamName")).toString().left(256);
      // A missing or non-numeric bitrate reads as 0, which sorts the rendition first.
      p.rendition.bitrate = qBound(0, a.value(QLatin1String("bitrate")).toInt(), 1000000000);
      p.drmId = a.value(QLatin1String("drmMetadataId")).toString();
      const QString scheme = p.rendition.url.scheme().toLower();
      // An empty address would resolve to the manifest itself, so the relative form is tested as
      // well as the resolved one.
      if (relative.isEmpty() || !relative.isValid() || !p.rendition.url.isValid() ||
          (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || p.rendition.url.host().isEmpty())
        continue;  // only http(s) renditions play
      pending.append(p);
    }
  }
  // The loop also ends on a parse error, so what was collected counts only after this check. A
  // file cut off midway is caught here.
  if (xml.hasError()) return fail(QStringLiteral("the manifest is not well-formed XML: ") + xml.errorString());
  if (!root) return fail(QStringLiteral("the root is not a manifest"));
  DynamicStreamManifest manifest;
  for (Pending& p : pending) {
    if (!p.drmId.isEmpty()) {
      if (!metadata.contains(p.drmId)) return fail(QStringLiteral("a rendition names DRM metadata that is not there"));
      p.rendition.drmMetadata = metadata.value(p.drmId);
    }
    manifest.renditions.append(p.rendition);
  }
  if (manifest.renditions.isEmpty()) return fail(QStringLiteral("the manifest lists no rendition that can play"));
  // The stable sort keeps renditions of equal bitrate in the manifest's order.
  std::stable_sort(manifest.renditions.begin(), manifest.renditions.end(),
                   [](const Rendition& x, const Rendition& y) { return x.bitrate < y.bitrate; });
  return manifest;
}
