#pragma once

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

#include "kit/DisplayUtils.h"

class StaticDataTarget;

// Shared helpers: the application's size, size and clock texts, text tests,
// purchase-tag removal, the session validity test and the copying of a
// decoded document into a class's static values.
class Utils {
 public:
  // The application's size and displayable assets live in the kit
  // (DisplayUtils); these forward to it.
  static void setApplicationRoot(QWidget* root) { DisplayUtils::setApplicationRoot(root); }
  static int appWidth() { return DisplayUtils::appWidth(); }
  static int appHeight() { return DisplayUtils::appHeight(); }
  static QWidget* toDisplayObject(const QString& assetPath, QWidget* parent = nullptr) {
    return DisplayUtils::toDisplayObject(assetPath, parent);
  }
  static QWidget* toDisplayObject(const QImage& bitmap, QWidget* parent = nullptr) {
    return DisplayUtils::toDisplayObject(bitmap, parent);
  }

  // The size in the largest fitting unit of powers of 1024 with exactly
  // `digits` decimals: 1536 gives "1.50Kb". 0 gives "0", not-a-number
  // "NaN"; a negative size keeps its sign ("-1.50Kb"), a size under one
  // byte stays in bytes ("0.50bytes").
  static QString bytes2String(double bytes, int digits = 2);
  // Rate texts: bits per second in powers of 1000 ("1.60 kbit/s") and bytes
  // per second in powers of 1024 ("1.95 KB/s").
  static QString bytesPerSecond2String(double bytesPerSecond);
  static QString bytesPerSecond2ByteString(double bytesPerSecond);

  // A clock text: "0:00" for 0 or not-a-number; under an hour two-digit
  // minutes and seconds ("01:05"); from an hour on hours, minutes and seconds
  // ("2:05:09"), the hours counting the hour of the day (90000 gives
  // "1:00:00"). The fraction of a second is dropped.
  static QString toSecondString(double seconds);

  // True when the text has no value or holds only white space.
  static bool isNullOrWhiteSpace(const QString& text);
  // True when `text` ends with `ending`; false when either has no value; an
  // empty ending gives true.
  static bool stringEndWith(const QString& text, const QString& ending);

  // Calls `function` once after `delayMs` milliseconds (on the Scheduler).
  static void delayedCall(int delayMs, std::function<void()> function);

  // The vendor id with every "_OWN_SD", "_OWN_HD", "_RENT_SD" and "_RENT_HD"
  // removed (letter case counts); no value stays no value.
  static QString stripUnusedPurchasedTag(const QString& vendorId);

  // The definition rule by operating system: {error: "Unsupported OS"} or
  // {error: "Mac OS 10.5.7"} where titles cannot play, else
  // {acceptableDefinition: the studio rule's definition, currentOS: the OS
  // name}. The second form takes the OS name (OSUtils' names) instead of
  // asking this machine.
  static QVariantMap detectDefinitionRequirementFromOS(const QString& vendorId);
  static QVariantMap detectDefinitionRequirementFromOS(const QString& vendorId, const QString& os);

  // True when the session is usable: an id and a date are given and no more
  // than ConfigData::userSessionIdTimeOut minutes have passed since `date`
  // (now: the Scheduler's clock, or the time given).
  static bool isValidSession(const QString& sessionId, const QDateTime& date);
  static bool isValidSession(const QString& sessionId, const QDateTime& date, const QDateTime& now);

  // Writes the message to the debug console, after "--- <title> ---" when a
  // title is given.
  static void log(const QString& message, const QString& title = QString());

  // Decodes the document and walks down `memberNames`, stopping at the first
  // missing name; the record reached. No value for no document; a decoding
  // failure is raised again (ConfigError).
  static QVariant convertXMLToData(const std::optional<QByteArray>& document,
                                   const QStringList& memberNames = {});
  // Sets each member of `record` on the target's static of the same name.
  // Raises ConfigError "Data to attach is null" without a record, "Attach
  // target class is undefined" without a target, and naming the member when
  // one names no static (then nothing is set).
  static void attachStaticDataToClass(const StaticDataTarget* target, const QVariant& record);
  // convertXMLToData, then attachStaticDataToClass when a record came out.
  static void convertXMLDataToClassStaticData(const StaticDataTarget* target,
                                              const std::optional<QByteArray>& document,
                                              const QStringList& memberNames = {});
};
