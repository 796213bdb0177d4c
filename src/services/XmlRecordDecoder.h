#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

// Decodes the embedded XML documents (main settings, service sections,
// ratings, external links, cast devices) into nested records:
// - an element whose only content is text becomes a typed value: "true" or
//   "false" in any letter case a bool; text that reads as a decimal number a
//   double, unless it begins with "0" or "-0" or ends with a capital "E"
//   (then it stays text); any other text a QString (trimmed);
// - an element with child elements becomes a QVariantMap keyed by the
//   children's names; a name that occurs more than once becomes a
//   QVariantList of its values in document order;
// - an element without content gives no value (an invalid QVariant, kept
//   under its name);
// - comments, processing instructions, attributes and the text between child
//   elements are ignored.
// The record of the whole document has one member, named after the root.
//
// The value readers (toText, toFlag, toNumber) turn a decoded value into a
// setting's type.
class XmlRecordDecoder {
 public:
  // The deepest nesting of elements read (the root at depth 1).
  static constexpr int kMaxDepth = 256;

  // Throws ConfigError naming the element (and line and column) when the
  // document is not well-formed or empty, or nests deeper than kMaxDepth.
  static QVariantMap decode(const QByteArray& document);

  // The typed value of one element's text, by the rule above.
  static QVariant typedValue(const QString& text);

  // The bytes of a document (a file or ":/config/<name>" resource);
  // nullopt when it does not exist or cannot be read.
  static std::optional<QByteArray> readDocument(const QString& path);

  // Text form of a value: text as is, a number as its shortest decimal text
  // (20000 gives "20000"), a flag as "true"/"false"; a null QString for no
  // value, a record or a list.
  static QString toText(const QVariant& value);

  // A flag: true for true, a non-zero number or non-empty text, except text
  // that reads as the number zero ("0", "00", "0.0"), which is false.
  static bool toFlag(const QVariant& value);

  // A number: a number as is, or text that reads as a decimal number
  // (including the texts with a leading zero that the rule keeps as text,
  // such as "020000"); nullopt for anything else (no value, other text,
  // records, lists, flags).
  static std::optional<double> toNumber(const QVariant& value);
  // A whole number of int range: toNumber() with the fraction dropped;
  // nullopt for anything toNumber() refuses and for a number past int range.
  static std::optional<int> toWholeNumber(const QVariant& value);

  // A record member: the member's value when `record` is a QVariantMap that
  // holds `name`, else an invalid QVariant.
  static QVariant member(const QVariant& record, const QString& name);

  // True when `record` is a QVariantMap that holds `name` with a value.
  static bool has(const QVariant& record, const QString& name);
};
