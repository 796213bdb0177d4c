#pragma once

#include <QString>

// The desktop operating-system test and the device's manufacturer text.
class OSUtils {
 public:
  inline static QString WINDOWS_8 = QStringLiteral("Windows 8");
  inline static QString WINDOWS_7 = QStringLiteral("Windows 7");
  inline static QString WINDOWS_VISTA = QStringLiteral("Windows Vista");
  inline static QString WINDOWS_SERVER = QStringLiteral("Windows Server");
  inline static QString WINDOWS_XP = QStringLiteral("Windows XP");
  inline static QString MAC_OS = QStringLiteral("Mac OS");
  // The answer for a Mac older than 10.5.7.
  inline static QString BELOW_MINIMUM_MAC_OS_REQUIREMENT = QStringLiteral("Mac OS 10.5.7");
  inline static QString UNSUPPORTED_OS = QStringLiteral("Unsupported OS");

  // One of the eight names above for this machine's operating-system text.
  static QString getCurrentOS();
  // The same test on a given operating-system text ("Windows 7", "Mac OS
  // 10.6.8", "Linux 3.4.0").
  static QString getCurrentOS(const QString& osText);

  // The runtime's operating-system text: "Windows ..." as the system names
  // itself, "Mac OS <version>" on a Mac, else the kernel and its version
  // ("Linux 6.1.0").
  static QString runtimeOSText();

  // The device's manufacturer text, the first half of the device
  // information; on the desktop the system's product name.
  static QString getPlatformOS();
};
