/*
 * Formats sizes, rates and clock times, tests texts and sessions, and moves decoded XML into a
 * class's static values. The three size and rate functions differ only in the base, units and gap
 * they hand to one shared scaler. The overloads without a clock or system name look it up and pass
 * it on, so the rule itself sits in the longer form. For XML, the document is decoded, narrowed to
 * a member and then attached through the target's setters.
 */
#include "services/Utils.h"

#include <QDebug>
#include <cmath>

#include "kit/DisplayUtils.h"
#include "platform/OSUtils.h"
#include "services/StaticDataTarget.h"
#include "framework/Scheduler.h"
#include "services/ConfigData.h"
#include "services/ConfigError.h"
#include "services/StudioDefUtils.h"
#include "services/XmlRecordDecoder.h"

namespace {

// The value scaled into the largest unit of `base` that fits (at least the
// first unit, at most the last), with `digits` decimals and the unit.
QString scaled(double value, double base, const QStringList& units, int digits, const QString& gap) {
  // Zero comes back as a bare "0", with no decimals, gap or unit.
  if (value == 0.0 || std::isnan(value)) return value == 0.0 ? QStringLiteral("0") : QStringLiteral("NaN");
  // An infinite value has to leave here, or the loop below would carry it to the last unit.
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  const double magnitude = std::fabs(value);
  int unit = 0;
  double divisor = 1;
  // The unit is chosen before rounding, so 1023.999 with base 1024 stays in the first unit and
  // prints as 1024.00. The size test on units keeps the index inside the list.
  while (unit + 1 < units.size() && magnitude >= divisor * base) {
    divisor *= base;
    ++unit;
  }
  return QString::number(value / divisor, 'f', digits) + gap + units[unit];
}

QString twoDigits(qint64 n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString Utils::bytes2String(double bytes, int digits) {
  static const QStringList units = {"bytes", "Kb", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
  return scaled(bytes, 1024, units, digits, QString());
}

QString Utils::bytesPerSecond2String(double bytesPerSecond) {
  static const QStringList units = {"bits/s", "kbit/s", "Mbit/s", "Gbit/s", "Tbit/s", "Pbit/s"};
  // Bytes become bits first: 200 bytes per second is 1600 bits, hence "1.60 kbit/s".
  return scaled(bytesPerSecond * 8, 1000, units, 2, QStringLiteral(" "));
}

QString Utils::bytesPerSecond2ByteString(double bytesPerSecond) {
  static const QStringList units = {"Bytes/s", "KB/s", "MB/s", "GB/s", "TB/s", "PB/s"};
  return scaled(bytesPerSecond, 1024, units, 2, QStringLiteral(" "));
}

QString Utils::toSecondString(double seconds) {
  if (seconds == 0.0 || !std::isfinite(seconds)) return QStringLiteral("0:00");
  // The time of day `seconds` after a midnight, counted without any clock.
  const qint64 whole = static_cast<qint64>(std::trunc(seconds));
  // The second modulo brings a negative remainder back into 0 to 86399: -5 becomes 86395.
  const qint64 ofDay = ((whole % 86400) + 86400) % 86400;
  const qint64 minutes = ofDay / 60 % 60;
  const qint64 secs = ofDay % 60;
  // The test uses the full number of seconds, not the hour of the day, so 86400 takes the long
  // form and gives "0:00:00".
  if (seconds < 3600) return twoDigits(minutes) + QLatin1Char(':') + twoDigits(secs);
  return QString::number(ofDay / 3600) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') +
         twoDigits(secs);
}

bool Utils::isNullOrWhiteSpace(const QString& text) {
  return text.trimmed().isEmpty();
}

bool Utils::stringEndWith(const QString& text, const QString& ending) {
  if (text.isNull() || ending.isNull()) return false;
  return text.endsWith(ending);
}

void Utils::delayedCall(int delayMs, std::function<void()> function) {
  Scheduler::instance().after(delayMs, std::move(function));
}

QString Utils::stripUnusedPurchasedTag(const QString& vendorId) {
  if (vendorId.isNull()) return vendorId;
  QString stripped = vendorId;
  // Tags are removed wherever they stand in the id, not just at its end: "WB-1_RENT_HD" becomes
  // "WB-1".
  for (const char* tag : {"_OWN_SD", "_OWN_HD", "_RENT_SD", "_RENT_HD"})
    stripped.remove(QLatin1String(tag), Qt::CaseSensitive);
  return stripped;
}

QVariantMap Utils::detectDefinitionRequirementFromOS(const QString& vendorId) {
  return detectDefinitionRequirementFromOS(vendorId, OSUtils::getCurrentOS());
}

QVariantMap Utils::detectDefinitionRequirementFromOS(const QString& vendorId, const QString& os) {
  // Decided before the studio rule is asked, so callers tell the two results apart by whether the
  // "error" key is present.
  if (os == OSUtils::UNSUPPORTED_OS || os == OSUtils::BELOW_MINIMUM_MAC_OS_REQUIREMENT)
    return {{QStringLiteral("error"), os}};
  return {
      {QStringLiteral("acceptableDefinition"), StudioDefUtils::getRightDefinitionForVendorID(vendorId, os)},
      {QStringLiteral("currentOS"), os}};
}

bool Utils::isValidSession(const QString& sessionId, const QDateTime& date) {
  return isValidSession(sessionId, date, QDateTime::fromMSecsSinceEpoch(Scheduler::currentTime(), Qt::UTC));
}

bool Utils::isValidSession(const QString& sessionId, const QDateTime& date, const QDateTime& now) {
  if (sessionId.isEmpty() || !date.isValid()) return false;
  // Dividing as a double keeps part minutes: half a minute past the limit already fails, while
  // exactly the limit still passes.
  const double minutes = static_cast<double>(date.msecsTo(now)) / 60000.0;
  return !(minutes > ConfigData::userSessionIdTimeOut);
}

void Utils::log(const QString& message, const QString& title) {
  if (!title.isNull()) qDebug().noquote() << QStringLiteral("--- %1 ---").arg(title);
  qDebug().noquote() << message;
}

QVariant Utils::convertXMLToData(const std::optional<QByteArray>& document, const QStringList& memberNames) {
  if (!document) return QVariant();
  QVariant record = XmlRecordDecoder::decode(*document);
  for (const QString& name : memberNames) {
    // An element without content counts as missing too, so the walk then ends at its parent
    // record.
    if (!XmlRecordDecoder::has(record, name)) break;
    record = XmlRecordDecoder::member(record, name);
  }
  return record;
}

void Utils::attachStaticDataToClass(const StaticDataTarget* target, const QVariant& record) {
  if (!record.isValid()) throw ConfigError(QStringLiteral("Data to attach is null"));
  if (!target) throw ConfigError(QStringLiteral("Attach target class is undefined"));
  // A record that is not a map, such as a plain number, turns into an empty map, and nothing is
  // set.
  const QVariantMap members = record.toMap();
  // All names are checked before the first setter runs, so an unknown name cannot leave the target
  // half updated. The map is sorted, so the error names the first unknown key in key order.
  for (auto it = members.cbegin(); it != members.cend(); ++it)
    if (!target->contains(it.key()))
      throw ConfigError(QStringLiteral("Attach target class has no static value named \"%1\"").arg(it.key()));
  for (auto it = members.cbegin(); it != members.cend(); ++it) target->set(it.key(), it.value());
}

void Utils::convertXMLDataToClassStaticData(const StaticDataTarget* target,
                                            const std::optional<QByteArray>& document,
                                            const QStringList& memberNames) {
  // Without a document, or when the root has no content and is the record reached, nothing is
  // attached and the target keeps its values.
  const QVariant record = convertXMLToData(document, memberNames);
  if (record.isValid()) attachStaticDataToClass(target, record);
}
