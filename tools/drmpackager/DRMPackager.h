#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Makes protected samples: encrypts a video into the protected file format
// with a fresh key, writes its ".metadata" beside it and gives the key record
// that the licence server needs (never written beside the video). Also writes
// dynamic-stream manifests.
class DRMPackager {
 public:
  struct Package {
    QString contentId;
    QByteArray keyId;  // 16 bytes
    QByteArray key;    // 32 bytes
    QString videoPath;
    QString metadataPath;
    QByteArray metadata;
  };
  struct Rendition {
    QString url;  // relative to the manifest, or absolute
    QString streamName;
    int bitrate = 0;
    QByteArray metadata;  // empty: no DRM data for it
  };

  // Encrypts clearPath into protectedPath and writes protectedPath + ".metadata".
  // Returns false with a reason in error.
  static bool package(const QString& clearPath, const QString& protectedPath, const QString& contentId,
                      const QString& domain, const QString& licenseServer, Package* out, QString* error);
  // The key record ("contentId", "keyId", "key", "offlineSeconds", "outputProtection") as JSON.
  static QByteArray keyRecord(const Package& package, int offlineSeconds = 24 * 3600,
                              const QString& outputProtection = QString());
  // A manifest listing the renditions.
  static QByteArray manifest(const QList<Rendition>& renditions);
};
