/*
 * Reduces an operating-system text to one of a fixed set of names by case-insensitive substring
 * tests. The version without an argument feeds runtimeOSText into the one that takes a text, so
 * the rule itself does not depend on the machine. getPlatformOS stands apart and returns the
 * product name unaltered.
 */
#include "platform/OSUtils.h"

#include <QStringList>
#include <QSysInfo>

QString OSUtils::getCurrentOS() {
  return getCurrentOS(runtimeOSText());
}

QString OSUtils::getCurrentOS(const QString& osText) {
  const QString os = osText.toLower();
  const std::pair<const char*, const QString*> windows[] = {
      {"windows 8", &WINDOWS_8},           {"windows 7", &WINDOWS_7},   {"windows vista", &WINDOWS_VISTA},
      {"windows server", &WINDOWS_SERVER}, {"windows xp", &WINDOWS_XP},
  };
  // The first needle found wins: "Windows 8.1" gives WINDOWS_8, while "Windows 10" matches none
  // and ends as UNSUPPORTED_OS.
  for (const auto& [needle, name] : windows)
    if (os.contains(QLatin1String(needle))) return *name;

  if (os.contains(QLatin1String("mac os"))) {
    const QStringList words = osText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList parts = words.isEmpty() ? QStringList() : words.last().split(QLatin1Char('.'));
    // At least a major and a minor number are needed; a missing patch number counts as 0.
    if (parts.size() < 2) return BELOW_MINIMUM_MAC_OS_REQUIREMENT;
    const auto part = [&parts](int i) { return i < parts.size() ? parts[i].toInt() : 0; };
    const int major = part(0), minor = part(1), patch = part(2);
    // 10.5.7 and 10.6 pass, 10.5.6 does not, and from major 11 on the minor number no longer
    // matters.
    const bool acceptable =
        major > 10 || (major == 10 && minor > 5) || (major == 10 && minor == 5 && patch >= 7);
    return acceptable ? MAC_OS : BELOW_MINIMUM_MAC_OS_REQUIREMENT;
  }
  return UNSUPPORTED_OS;
}

QString OSUtils::runtimeOSText() {
  const QString product = QSysInfo::productType();
  if (product == QLatin1String("windows")) return QSysInfo::prettyProductName();
  if (product == QLatin1String("macos") || product == QLatin1String("osx"))
    return QStringLiteral("Mac OS ") + QSysInfo::productVersion();
  QString kernel = QSysInfo::kernelType();
  if (!kernel.isEmpty()) kernel[0] = kernel[0].toUpper();
  return kernel + QLatin1Char(' ') + QSysInfo::kernelVersion();
}

QString OSUtils::getPlatformOS() {
  return QSysInfo::prettyProductName();
}
