#pragma once

#include <QColor>
#include <QStringList>
#include <QVariant>

#include "framework/Padding.h"

class QObject;
class StyleSheet;

// Typed reading of an object's styles with defaults. "Unset" means the style
// resolves to nothing (no override, no rule, no inherited value); each reader
// then gives its default. A value of the wrong kind also reads as unset.
//
//   StyleReader s(this);
//   int gap = s.integer("gap", 10);
//   if (s.has("separatorLineColor")) color = s.color("separatorLineColor");
//   double h = s.numberNonZero("iconHeight", 40);   // 0 counts as unset
class StyleReader {
 public:
  // Reads through the given sheet, or the application's when none.
  explicit StyleReader(const QObject* object, const StyleSheet* sheet = nullptr);

  QVariant value(const QString& key) const;
  // True when the style is set (not null); 0, "" and false count as set.
  bool has(const QString& key) const;

  double number(const QString& key, double def = 0) const;
  // As number, but a value of 0 counts as unset.
  double numberNonZero(const QString& key, double def = 0) const;
  // A number rounded to a whole number.
  int integer(const QString& key, int def = 0) const;
  int integerNonZero(const QString& key, int def = 0) const;
  // A colour given as 0xRRGGBB (or #RRGGBB).
  QColor color(const QString& key, const QColor& def = QColor()) const;
  quint32 rgb(const QString& key, quint32 def = 0) const;
  // An alpha from 0 to 1 (clamped).
  double alpha(const QString& key, double def = 1.0) const;
  // Text; several unquoted words read as one text joined by spaces.
  QString text(const QString& key, const QString& def = QString()) const;
  // true/false (any letter case) or a number (0 is false).
  bool flag(const QString& key, bool def = false) const;
  // Four values top, right, bottom, left; one value applies to all four.
  Padding padding(const QString& key, const Padding& def = Padding()) const;
  // An icon resource path (":/icons/x.svg"; "icons/x.svg" reads as ":/icons/x.svg").
  QString icon(const QString& key, const QString& def = QString()) const;
  // A class name (skinClass, renderer classes).
  QString className(const QString& key, const QString& def = QString()) const;
  // A numbered family: prefix1, prefix2, ... up to the first one unset.
  QVariantList family(const QString& prefix) const;
  QStringList iconFamily(const QString& prefix) const;

  // Conversions of a single value, for values held elsewhere.
  static bool toNumber(const QVariant& v, double* out);
  static bool toFlag(const QVariant& v, bool* out);
  static bool toPadding(const QVariant& v, Padding* out);
  static QString toIconPath(const QVariant& v);

 private:
  const QObject* m_object;
  const StyleSheet* m_sheet;
};
