#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// A dynamic stream's manifest (an address ending ".f4m"): our own XML that
// lists the renditions of one title, each a progressive (usually protected)
// file with its stream name, its bit rate and the DRM metadata it needs:
//
//   <manifest version="1">
//     <drmMetadata id="drm1">base64 of the ".metadata" bytes</drmMetadata>
//     <media url="title-720.webm" streamName="hd720" bitrate="2000" drmMetadataId="drm1"/>
//   </manifest>
//
// Rendition addresses resolve against the manifest's address and must be
// http(s); others are left out. Renditions come ordered by bit rate, lowest
// first. Sizes are bounded; a document type declaration is refused.
class DynamicStreamManifest {
 public:
  static constexpr qsizetype kMaxBytes = 256 * 1024;
  static constexpr int kMaxRenditions = 32;

  struct Rendition {
    QUrl url;
    QString streamName;
    int bitrate = 0;
    QByteArray drmMetadata;  // empty: none
  };

  // True for the address of a manifest: the whole text ends with ".f4m"
  // (case-sensitive; a query behind it makes it none).
  static bool isManifestAddress(const QString& address) { return address.endsWith(QLatin1String(".f4m")); }

  // The manifest in bytes read from address; none (with a reason) when it is
  // not a usable manifest.
  static std::optional<DynamicStreamManifest> parse(const QByteArray& bytes, const QUrl& address,
                                                    QString* error = nullptr);

  QList<Rendition> renditions;
};
