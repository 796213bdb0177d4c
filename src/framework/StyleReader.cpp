/*
 * Turns the loosely typed values of a style sheet into numbers, flags, colours, paddings, texts
 * and paths. Each reader looks its key up afresh through value() and falls back to the caller's
 * default when the conversion fails. The static conversions hold the rules for what counts as a
 * valid value, and most readers share toNumber. The reader keeps plain pointers to the object and
 * the sheet, so both must outlive it.
 */
#include "framework/StyleReader.h"

#include <cmath>

#include "framework/StyleSheet.h"

StyleReader::StyleReader(const QObject* object, const StyleSheet* sheet)
    : m_object(object), m_sheet(sheet ? sheet : &StyleSheet::instance()) {}

QVariant StyleReader::value(const QString& key) const { return m_sheet->value(m_object, key); }

bool StyleReader::has(const QString& key) const { return value(key).isValid(); }

// On failure *out is left as it was, so callers must look at the result first.
bool StyleReader::toNumber(const QVariant& v, double* out) {
  // A bool would convert to 0 or 1, so it is turned away here; otherwise a flag would read as a
  // number.
  if (!v.isValid() || v.typeId() == QMetaType::Bool || v.typeId() == QMetaType::QVariantList) return false;
  bool ok = false;
  double d = 0;
  if (v.typeId() == QMetaType::QString) {
    // Quoted numbers arrive as text and are parsed once more: "0x10" gives 16, while "wide" or "4
    // 8" gives no double and fails.
    const QVariant parsed = StyleSheet::parseValue(v.toString());
    if (parsed.typeId() != QMetaType::Double) return false;
    d = parsed.toDouble();
    ok = true;
  } else {
    d = v.toDouble(&ok);
  }
  if (!ok || std::isnan(d)) return false;
  *out = d;
  return true;
}

bool StyleReader::toFlag(const QVariant& v, bool* out) {
  if (!v.isValid()) return false;
  if (v.typeId() == QMetaType::Bool) {
    *out = v.toBool();
    return true;
  }
  if (v.typeId() == QMetaType::QString) {
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true")) { *out = true; return true; }
    if (s == QLatin1String("false")) { *out = false; return true; }
  }
  double d = 0;
  // Text that is neither true nor false still gets its chance as a number: "1" reads as true,
  // "yes" fails.
  if (toNumber(v, &d)) {
    *out = d != 0;
    return true;
  }
  return false;
}

bool StyleReader::toPadding(const QVariant& v, Padding* out) {
  QList<double> n;
  // A single value is treated as a list of one, so both forms go through the same checks. One item
  // that is not a number fails the whole padding, as does a count other than one or four.
  const QVariantList list = v.typeId() == QMetaType::QVariantList ? v.toList() : QVariantList{v};
  for (const QVariant& item : list) {
    double d = 0;
    if (!toNumber(item, &d)) return false;
    n << d;
  }
  auto r = [](double d) { return int(std::lround(d)); };
  if (n.size() == 1) {
    *out = Padding{r(n[0]), r(n[0]), r(n[0]), r(n[0])};
    return true;
  }
  if (n.size() == 4) {
    *out = Padding{r(n[0]), r(n[1]), r(n[2]), r(n[3])};
    return true;
  }
  return false;
}

QString StyleReader::toIconPath(const QVariant& v) {
  if (!v.isValid() || v.typeId() != QMetaType::QString) return QString();
  const QString s = v.toString().trimmed();
  // Paths that are already absolute pass unchanged. Empty text also stays empty, so that icon()
  // can tell it from a path and use its default.
  if (s.isEmpty() || s.startsWith(QLatin1String(":/")) || s.startsWith(QLatin1Char('/')) ||
      s.startsWith(QLatin1String("qrc:")))
    return s;
  return QStringLiteral(":/") + s;
}

double StyleReader::number(const QString& key, double def) const {
  double d = 0;
  return toNumber(value(key), &d) ? d : def;
}

double StyleReader::numberNonZero(const QString& key, double def) const {
  double d = 0;
  return toNumber(value(key), &d) && d != 0 ? d : def;
}

int StyleReader::integer(const QString& key, int def) const {
  double d = 0;
  return toNumber(value(key), &d) ? int(std::lround(d)) : def;
}

int StyleReader::integerNonZero(const QString& key, int def) const {
  // The test for zero comes after rounding, so 0.4 also gives the default here, while
  // numberNonZero would return it.
  const int i = integer(key, 0);
  return i != 0 ? i : def;
}

quint32 StyleReader::rgb(const QString& key, quint32 def) const {
  double d = 0;
  if (!toNumber(value(key), &d) || d < 0) return def;
  // Only the low 24 bits are kept: 0xFF112233 reads as 0x112233. Negative values have already
  // given the default.
  return quint32(qint64(d) & 0xFFFFFF);
}

QColor StyleReader::color(const QString& key, const QColor& def) const {
  double d = 0;
  if (!toNumber(value(key), &d) || d < 0) return def;
  // The alpha byte is forced to full, so the colour is opaque whatever the upper bits of the value
  // held.
  return QColor::fromRgb(QRgb(quint32(qint64(d) & 0xFFFFFF) | 0xFF000000u));
}

double StyleReader::alpha(const QString& key, double def) const {
  double d = 0;
  return toNumber(value(key), &d) ? qBound(0.0, d, 1.0) : def;
}

static QString scalarText(const QVariant& v) {
  if (v.typeId() == QMetaType::Double) {
    const double d = v.toDouble();
    // Whole numbers are printed as integers because the default format keeps six digits: 0xFFFFFF
    // would otherwise read as "1.67772e+07" and not as "16777215".
    return d == std::floor(d) && std::abs(d) < 1e15 ? QString::number(qint64(d)) : QString::number(d);
  }
  return v.toString();
}

QString StyleReader::text(const QString& key, const QString& def) const {
  const QVariant v = value(key);
  if (!v.isValid()) return def;
  if (v.typeId() == QMetaType::QVariantList) {  // unquoted words: "Open Sans"
    QStringList words;
    for (const QVariant& item : v.toList()) words << scalarText(item);
    return words.join(QLatin1Char(' '));
  }
  return scalarText(v);
}

bool StyleReader::flag(const QString& key, bool def) const {
  bool b = false;
  return toFlag(value(key), &b) ? b : def;
}

Padding StyleReader::padding(const QString& key, const Padding& def) const {
  Padding p;
  return toPadding(value(key), &p) ? p : def;
}

QString StyleReader::icon(const QString& key, const QString& def) const {
  const QString p = toIconPath(value(key));
  return p.isEmpty() ? def : p;
}

QString StyleReader::className(const QString& key, const QString& def) const {
  const QVariant v = value(key);
  if (v.typeId() != QMetaType::QString || v.toString().trimmed().isEmpty()) return def;
  return v.toString().trimmed();
}

QVariantList StyleReader::family(const QString& prefix) const {
  QVariantList out;
  for (int i = 1;; ++i) {
    const QVariant v = value(prefix + QString::number(i));
    // A gap ends the family: with prefix1, prefix2 and prefix4 set, two values are returned. A
    // value of null ends it too.
    if (!v.isValid()) break;
    out << v;
  }
  return out;
}

QStringList StyleReader::iconFamily(const QString& prefix) const {
  QStringList out;
  // An entry that is not text becomes an empty string and keeps its place, so positions still
  // match those of family().
  for (const QVariant& v : family(prefix)) out << toIconPath(v);
  return out;
}
