/*
 * Builds the runtime's version text from Qt's own reports of the system and of its version.
 */
#include "platform/RuntimeInfo.h"

#include <QSysInfo>
#include <QtGlobal>

namespace {
QString platformCode() {
  const QString type = QSysInfo::productType();
  if (type == QLatin1String("android")) return QStringLiteral("AND");
  if (type == QLatin1String("windows")) return QStringLiteral("WIN");
  // Qt has used both spellings for the same system.
  if (type == QLatin1String("macos") || type == QLatin1String("osx")) return QStringLiteral("MAC");
  if (type == QLatin1String("ios")) return QStringLiteral("IOS");
  // On Linux Qt reports the distribution's own id, such as "ubuntu", so there is no single name to
  // test for and it falls through to here.
  return QStringLiteral("LNX");
}
}  // namespace

QString RuntimeInfo::versionString() {
  QString version = QString::fromLatin1(qVersion());
  version.replace(u'.', u',');
  return platformCode() + u' ' + version + QStringLiteral(",0");
}
