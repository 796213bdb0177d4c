#pragma once

#include <QList>
#include <QString>

// The per-studio rule for the highest definition allowed on a desktop
// operating system.
class StudioDefUtils {
 public:
  struct StudioRule {
    const char* studioPrefix;
    const char* windows;
    const char* mac;
    const char* android;
  };
  StudioDefUtils() = delete;

  static const QList<StudioRule>& rules();
  // The highest definition for the title on this operating system, or none
  // (a null QString) on one without support.
  static QString getRightDefinitionForVendorID(const QString& vendorId);
  // The same rule for a given operating system name (OSUtils' texts).
  static QString getRightDefinitionForVendorID(const QString& vendorId, const QString& os);
};
