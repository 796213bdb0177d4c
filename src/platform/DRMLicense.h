#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A licence: the key of one content, bound to the viewer it was issued to
// (the DRM user name, which names domain, user and device) and, when the
// server granted one, the end of its offline period.
class DRMLicense {
 public:
  static constexpr qsizetype kMaxBytes = 8 * 1024;

  QString contentId;
  QByteArray keyId;  // 16 bytes
  QByteArray key;    // 32 bytes
  QString viewer;
  qint64 offlineUntilMs = 0;  // 0: may not be used offline
  // The output protection it demands: empty, "digital", "analog" or another
  // text for a connection type this device cannot name.
  QString outputProtection;

  bool isComplete() const { return !contentId.isEmpty() && keyId.size() == 16 && key.size() == 32; }
  bool usableOfflineAt(qint64 nowMs) const { return offlineUntilMs > nowMs; }

  QByteArray toBytes() const;
  static std::optional<DRMLicense> fromBytes(const QByteArray& bytes);
};
