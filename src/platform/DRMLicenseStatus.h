#pragma once

#include <QMetaType>
#include <QString>

// The DRM service's status answer to a licence load.
struct DRMLicenseStatus {
  QString contentId;
  bool hasLicense = false;
  bool usableOffline = false;
  qint64 offlineUntilMs = 0;
};
Q_DECLARE_METATYPE(DRMLicenseStatus)
