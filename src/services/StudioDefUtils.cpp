/*
 * Picks the highest definition for a title by matching the studio prefix of its vendor id against
 * a fixed table and then choosing the column for the operating system. The one-argument form only
 * adds the current system's name. Whatever the table does not settle falls back to sd480.
 */
#include "services/StudioDefUtils.h"

#include "platform/OSUtils.h"
#include "services/VideoUtils.h"

const QList<StudioDefUtils::StudioRule>& StudioDefUtils::rules() {
  static const QList<StudioRule> table = {
      {"WD", "hd720", "sd480", "sd480"},   {"FOX", "hd720", "hd720", "sd480"}, {"PARA", "hd720", "hd720", "sd480"},
      {"RS", "hd720", "hd720", "sd480"},   {"SONY", "hd720", "sd480", "sd480"}, {"UNI", "hd720", "hd720", "sd480"},
      {"WB", "hd720", "sd480", "sd480"},
  };
  return table;
}

QString StudioDefUtils::getRightDefinitionForVendorID(const QString& vendorId) {
  return getRightDefinitionForVendorID(vendorId, OSUtils::getCurrentOS());
}

QString StudioDefUtils::getRightDefinitionForVendorID(const QString& vendorId, const QString& os) {
  if (vendorId.isEmpty()) return VideoUtils::SD480;
  if (os == QLatin1String("Unsupported OS") || os == QLatin1String("Mac OS 10.5.7")) return QString();
  // The prefix is the text before the first "-": "FOX-12" gives "FOX", which on "Mac OS" yields
  // hd720, while "WD-12" there yields sd480.
  const QString prefix = vendorId.section('-', 0, 0);
  if (prefix.isEmpty()) return VideoUtils::SD480;
  for (const StudioRule& rule : rules()) {
    if (prefix != QLatin1String(rule.studioPrefix)) continue;
    if (os == QLatin1String("Windows 8") || os == QLatin1String("Windows 7")) return rule.windows;
    if (os.startsWith(QLatin1String("Windows"))) return VideoUtils::SD480;
    if (os == QLatin1String("Mac OS")) return rule.mac;
    return VideoUtils::SD480;
  }
  return VideoUtils::SD480;
}
