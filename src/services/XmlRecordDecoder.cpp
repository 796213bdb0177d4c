/*
 * Turns an XML document into nested variant records and converts the decoded values into texts,
 * flags and numbers. A stream reader is walked recursively, one call for each open element, and
 * each call returns a typed value, a record or no value. Malformed input leaves as a ConfigError,
 * so no partial record reaches the caller. The value readers accept numeric text as well, because
 * decoding deliberately leaves some numbers as text.
 */
#include "XmlRecordDecoder.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>
#include <utility>

#include "ConfigError.h"

namespace {

// A decimal number: optional sign, digits with an optional fraction (or a
// bare fraction), optional exponent.
const QRegularExpression& decimalPattern() {
  static const QRegularExpression pattern(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  return pattern;
}

std::optional<double> parseDecimal(const QString& text) {
  const QString trimmed = text.trimmed();
  if (!decimalPattern().match(trimmed).hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = trimmed.toDouble(&ok);
  // A number too large for a double, such as "1e999", is refused, so typedValue keeps it as text.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The members of one element as they are read: each name's values in
// document order, appended in place (a name repeated n times costs n).
class Members {
 public:
  void add(const QString& name, QVariant value) { values_[name].append(std::move(value)); }
  bool isEmpty() const { return values_.isEmpty(); }
  // One value as itself, a repeated name as the list of its values.
  QVariantMap record() const {
    QVariantMap record;
    // The shape depends on the count: one "a" holding 5 gives 5, but two give a list. Code reading
    // an element that may repeat must handle both.
    for (auto it = values_.cbegin(); it != values_.cend(); ++it)
      record.insert(it.key(), it->size() == 1 ? it->first() : QVariant(*it));
    return record;
  }

 private:
  QMap<QString, QVariantList> values_;
};

// Holds the state of one decoding run: the stream position and the names of the elements now open,
// which error messages use as a path.
class Reader {
 public:
  explicit Reader(const QByteArray& document) : xml_(document) {}

  QVariantMap run() {
    QVariantMap result;
    while (!xml_.atEnd()) {
      xml_.readNext();
      if (xml_.isStartElement()) {
        const QString name = xml_.name().toString();
        result.insert(name, readElement(name));
      }
    }
    // Catches errors outside the root, such as extra content after it; errors inside an element
    // are raised while that element is read.
    if (xml_.hasError()) fail();
    if (result.isEmpty()) throw ConfigError(QStringLiteral("The document has no root element"));
    return result;
  }

 private:
  // Reads the content of the element just started, up to its end.
  QVariant readElement(const QString& name) {
    open_.append(name);
    // Each level is a nested call, so the limit bounds the call stack. An element at depth 256 is
    // read; one at 257 raises the error.
    if (open_.size() > XmlRecordDecoder::kMaxDepth)
      throw ConfigError(QStringLiteral("Malformed document at line %1, column %2: elements nested deeper than %3")
                            .arg(xml_.lineNumber())
                            .arg(xml_.columnNumber())
                            .arg(XmlRecordDecoder::kMaxDepth));
    Members children;
    QString text;
    while (!xml_.atEnd()) {
      xml_.readNext();
      if (xml_.isStartElement()) {
        // Copied before the recursive call, because the reader's own name changes as soon as it
        // moves on.
        const QString child = xml_.name().toString();
        children.add(child, readElement(child));
      } else if (xml_.isCharacters()) {
        // One text can arrive in several pieces, for example when a comment splits it, so the
        // pieces are joined and trimmed only at the end tag.
        text += xml_.text();
      } else if (xml_.isEndElement()) {
        // The name is dropped only on a proper end, so after a failure the path still leads to the
        // innermost open element, such as "root/item".
        open_.removeLast();
        // Child elements win over text, which is discarded here.
        if (!children.isEmpty()) return children.record();
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty()) return QVariant();
        return XmlRecordDecoder::typedValue(trimmed);
      }
    }
    // Reached when the input ends or breaks before this element's end tag.
    fail();
    return QVariant();
  }

  [[noreturn]] void fail() {
    const QString where = open_.isEmpty()
                              ? QStringLiteral("outside any element")
                              : QStringLiteral("in element \"%1\"").arg(open_.join(QLatin1Char('/')));
    const QString why = xml_.hasError() ? xml_.errorString() : QStringLiteral("unexpected end of document");
    throw ConfigError(QStringLiteral("Malformed document at line %1, column %2, %3: %4")
                          .arg(xml_.lineNumber())
                          .arg(xml_.columnNumber())
                          .arg(where, why));
  }

  QXmlStreamReader xml_;
  QStringList open_;
};

}  // namespace

QVariantMap XmlRecordDecoder::decode(const QByteArray& document) {
  return Reader(document).run();
}

QVariant XmlRecordDecoder::typedValue(const QString& text) {
  const QString lower = text.toLower();
  if (lower == QLatin1String("true")) return true;
  if (lower == QLatin1String("false")) return false;
  // Keeps codes such as "007" intact, which a double would shorten to 7. Plain "0" and "0.5" stay
  // text as well, and toNumber and toFlag read them as numbers later.
  if (text.startsWith(QLatin1Char('0')) || text.startsWith(QLatin1String("-0")) ||
      text.endsWith(QLatin1Char('E')))
    return text;
  if (const auto number = parseDecimal(text)) return *number;
  return text;
}

std::optional<QByteArray> XmlRecordDecoder::readDocument(const QString& path) {
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

QString XmlRecordDecoder::toText(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QString:
      return value.toString();
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: {
      const double number = value.toDouble();
      // Whole numbers below 1e15 are held exactly by a double and fit qint64, so they print as
      // plain digits without an exponent. The rest, such as 2.5, take the shortest form.
      if (std::trunc(number) == number && std::fabs(number) < 1e15)
        return QString::number(static_cast<qint64>(number));
      return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    default:
      return QString();
  }
}

bool XmlRecordDecoder::toFlag(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
      return value.toDouble() != 0.0;
    case QMetaType::QString: {
      const QString text = value.toString();
      if (text.isEmpty()) return false;
      // Needed because "0" is decoded as text. Words are not interpreted: "no" is true.
      if (const auto number = parseDecimal(text)) return *number != 0.0;
      return true;
    }
    default:
      return false;
  }
}

std::optional<double> XmlRecordDecoder::toNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: {
      const double number = value.toDouble();
      if (!std::isfinite(number)) return std::nullopt;
      return number;
    }
    case QMetaType::QString:
      return parseDecimal(value.toString());
    default:
      return std::nullopt;
  }
}

std::optional<int> XmlRecordDecoder::toWholeNumber(const QVariant& value) {
  const auto number = toNumber(value);
  if (!number) return std::nullopt;
  // Truncates toward zero before the range test: 3.9 gives 3 and -3.9 gives -3. The test must
  // precede the cast, since converting an out-of-range double to int is undefined.
  const double whole = std::trunc(*number);
  if (std::fabs(whole) > 2147483647.0) return std::nullopt;
  return static_cast<int>(whole);
}

QVariant XmlRecordDecoder::member(const QVariant& record, const QString& name) {
  // Checking the type first means a list, a plain value or no value simply has no members, so
  // lookups can be chained without tests.
  if (record.typeId() != QMetaType::QVariantMap) return QVariant();
  return record.toMap().value(name);
}

bool XmlRecordDecoder::has(const QVariant& record, const QString& name) {
  // An element present but without content is stored as an invalid value, so it reports false just
  // like an absent one.
  return member(record, name).isValid();
}
