/*
 * Parses rule text into declarations grouped by key, and answers lookups of a key for an object.
 * loadString strips comments, cuts the text into rules and stores one entry in m_selectors per
 * selector; the declarations in m_byKey refer to these entries by index, so the two must be filled
 * and cleared together. A lookup runs from value() to bestRule(), which tests the key's
 * declarations against the object's classes, style names and parents and keeps the most specific.
 * No result is cached, so a new parent or style name counts from the next lookup on.
 */
#include "framework/StyleSheet.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>

#include "framework/Component.h"

namespace {
StyleSheet* g_installed = nullptr;

// Drops the namespace, since a type in a selector cannot contain "::".
QString shortName(const char* className) {
  QString n = QString::fromLatin1(className);
  const int i = n.lastIndexOf(QLatin1String("::"));
  return i >= 0 ? n.mid(i + 2) : n;
}

// Removes /* */ and // comments outside quoted text, keeping the line count.
QString stripComments(const QString& text) {
  QString out;
  out.reserve(text.size());
  bool inQuote = false;
  QChar quote;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (inQuote) {
      out += c;
      // An escaped character is copied together with its backslash, so an escaped quote does not
      // end the text. parseScalar removes the backslash later.
      if (c == QLatin1Char('\\') && i + 1 < text.size()) {
        out += text[++i];
      } else if (c == quote) {
        inQuote = false;
      }
      continue;
    }
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      inQuote = true;
      quote = c;
      out += c;
    } else if (c == QLatin1Char('/') && i + 1 < text.size() && text[i + 1] == QLatin1Char('*')) {
      const int end = text.indexOf(QLatin1String("*/"), i + 2);
      // A comment that is never closed runs to the end of the text.
      const int stop = end < 0 ? text.size() : end + 2;
      for (int k = i; k < stop; ++k)
        if (text[k] == QLatin1Char('\n')) out += QLatin1Char('\n');
      i = stop - 1;
    } else if (c == QLatin1Char('/') && i + 1 < text.size() && text[i + 1] == QLatin1Char('/')) {
      while (i < text.size() && text[i] != QLatin1Char('\n')) ++i;
      // The loop above stops on the newline and the for loop then steps over it, so it has to be
      // written here to keep the line count.
      if (i < text.size()) out += QLatin1Char('\n');
    } else {
      out += c;
    }
  }
  return out;
}

// Splits at separators outside quotes.
QStringList splitOutsideQuotes(const QString& text, const QString& separators, bool keepEmpty) {
  QStringList parts;
  QString cur;
  bool inQuote = false;
  QChar quote;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (inQuote) {
      // Quotes and backslashes stay in the part, because parseScalar needs them to tell quoted
      // text from a bare word.
      cur += c;
      if (c == QLatin1Char('\\') && i + 1 < text.size()) cur += text[++i];
      else if (c == quote) inQuote = false;
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      inQuote = true;
      quote = c;
      cur += c;
    } else if (separators.contains(c)) {
      if (keepEmpty || !cur.trimmed().isEmpty()) parts << cur.trimmed();
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (keepEmpty || !cur.trimmed().isEmpty()) parts << cur.trimmed();
  return parts;
}

// Reads one token. Quoted text always stays text, so "12" in quotes is a string and a bare 12 is a
// double. A bare token that fits no other form is returned as text.
QVariant parseScalar(const QString& t) {
  if (t.size() >= 2 && (t.front() == QLatin1Char('"') || t.front() == QLatin1Char('\'')) &&
      t.back() == t.front()) {
    QString s;
    for (int i = 1; i < t.size() - 1; ++i) {
      if (t[i] == QLatin1Char('\\') && i + 1 < t.size() - 1) ++i;
      s += t[i];
    }
    return s;
  }
  const QString lower = t.toLower();
  if (lower == QLatin1String("true")) return true;
  if (lower == QLatin1String("false")) return false;
  // null gives an invalid value. Stored in a rule, it still wins lookups by its specificity, so it
  // can unset a style that a weaker rule or a parent would supply.
  if (lower == QLatin1String("null")) return QVariant();
  bool ok = false;
  if (lower.startsWith(QLatin1String("0x")) || lower.startsWith(QLatin1String("-0x"))) {
    const bool neg = lower.startsWith(QLatin1Char('-'));
    // The sign and prefix are cut off before the digits are read: "-0x10" leaves "10", which is 16
    // and returned as -16.
    const qlonglong v = lower.mid(neg ? 3 : 2).toLongLong(&ok, 16);
    if (ok) return double(neg ? -v : v);
  }
  if (t.startsWith(QLatin1Char('#')) && (t.size() == 7 || t.size() == 4)) {
    QString hex = t.mid(1);
    // The short form doubles each digit: #1AF becomes 11AAFF.
    if (hex.size() == 3) hex = QString() + hex[0] + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
    const uint v = hex.toUInt(&ok, 16);
    if (ok) return double(v);
  }
  const double d = t.toDouble(&ok);
  if (ok) return d;
  return t;
}
}  // namespace

StyleSheet::StyleSheet() {
  for (const char* k : {"color", "fontSize", "fontFamily", "fontWeight", "fontStyle", "textAlign",
                        "textDecoration", "locale", "layoutDirection", "contentBackgroundAlpha", "contentBackgroundColor",
                        "chromeColor", "focusColor", "symbolColor", "leading", "letterSpacing"})
    m_inheriting.insert(QString::fromLatin1(k));
}

StyleSheet::~StyleSheet() {
  // The installed sheet is not owned here, so a sheet that goes away takes itself out and
  // instance() falls back to the application's.
  if (g_installed == this) g_installed = nullptr;
}

StyleSheet& StyleSheet::instance() {
  // An installed sheet is returned before the static below is reached, so the application's files
  // are not loaded until they are first needed.
  if (g_installed) return *g_installed;
  static StyleSheet* app = [] {
    auto* s = new StyleSheet;  // lives for the run
    s->loadDirectory();
    return s;
  }();
  return *app;
}

void StyleSheet::setInstance(StyleSheet* sheet) { g_installed = sheet; }

// Empties selectors and declarations together, as the indexes in the declarations would otherwise
// point at nothing. The root style names and the inheriting keys stay.
void StyleSheet::clear() {
  m_selectors.clear();
  m_byKey.clear();
  m_errors.clear();
  m_order = 0;
  emit changed();
}

void StyleSheet::setRootStyleNames(const QString& names) {
  m_rootNames = names.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  emit changed();
}

int StyleSheet::loadDirectory(const QString& dir) {
  QDir d(dir);
  const QStringList files = d.entryList(QDir::Files, QDir::Name);
  int loaded = 0;
  for (const QString& name : files) {
    QFile f(d.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) {
      m_errors << QStringLiteral("%1: cannot be read").arg(f.fileName());
      continue;
    }
    // A file with syntax errors still counts as loaded; its faults go to m_errors and are printed
    // below.
    loadString(QString::fromUtf8(f.readAll()), f.fileName());
    ++loaded;
  }
  for (const QString& e : std::as_const(m_errors)) qWarning("style sheet: %s", qPrintable(e));
  return loaded;
}

QVariant StyleSheet::parseValue(const QString& text) {
  // Spaces and commas both separate, and empty parts are dropped, so "4 8 4 8" and "4, 8, 4, 8"
  // give the same list of four numbers. A single token is returned as a plain value, not as a list
  // of one.
  const QStringList tokens = splitOutsideQuotes(text.trimmed(), QStringLiteral(" \t\n\r,"), false);
  if (tokens.isEmpty()) return QVariant();
  if (tokens.size() == 1) return parseScalar(tokens.first());
  QVariantList list;
  for (const QString& t : tokens) list << parseScalar(t);
  return list;
}

bool StyleSheet::parseSelector(const QString& text, Selector* out) const {
  static const QRegularExpression compoundRe(
      QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*|\\*)?((?:\\.[A-Za-z_][A-Za-z0-9_-]*)*)$"));
  const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (parts.isEmpty()) return false;
  QList<Compound> compounds;
  for (const QString& p : parts) {
    const auto m = compoundRe.match(p);
    if (!m.hasMatch() || p.isEmpty()) return false;
    Compound c;
    c.type = m.captured(1);
    // Both words mean any type, which is stored as an empty one and adds nothing to the
    // specificity.
    if (c.type == QLatin1String("*") || c.type == QLatin1String("global")) c.type.clear();
    c.names = m.captured(2).split(QLatin1Char('.'), Qt::SkipEmptyParts);
    compounds << c;
  }
  // The text is kept as written apart from its spacing, since selectorValue compares against it.
  out->text = parts.join(QLatin1Char(' '));
  // The last part describes the object itself; what is left are its ancestors, outermost first.
  out->subject = compounds.takeLast();
  out->ancestors = compounds;
  return true;
}

bool StyleSheet::loadString(const QString& source, const QString& sourceName) {
  // Comments go first, so that braces, colons and semicolons inside them cannot be taken for
  // syntax. Line breaks survive, which keeps the line numbers in errors right.
  const QString text = stripComments(source);
  bool ok = true;
  int pos = 0;
  // Lines are counted as the reader moves on: an error costs the text since
  // the one before it, never the text from the start.
  int countedTo = 0;
  int line = 1;
  auto lineAt = [&](int p) {
    if (p < countedTo) {
      countedTo = 0;
      line = 1;
    }
    line += int(QStringView(text).mid(countedTo, p - countedTo).count(QLatin1Char('\n')));
    countedTo = p;
    return line;
  };
  while (pos < text.size()) {
    const int open = text.indexOf(QLatin1Char('{'), pos);
    if (open < 0) {
      if (!text.mid(pos).trimmed().isEmpty()) {
        m_errors << QStringLiteral("%1:%2: text outside a rule").arg(sourceName).arg(lineAt(pos));
        ok = false;
      }
      break;
    }
    const int close = text.indexOf(QLatin1Char('}'), open);
    if (close < 0) {
      m_errors << QStringLiteral("%1:%2: rule without '}'").arg(sourceName).arg(lineAt(open));
      ok = false;
      break;
    }
    const QString header = text.mid(pos, open - pos).trimmed();
    const QString body = text.mid(open + 1, close - open - 1);
    pos = close + 1;
    QList<int> selectorIds;
    for (const QString& selText : header.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      Selector s;
      if (!parseSelector(selText, &s)) {
        m_errors << QStringLiteral("%1:%2: bad selector '%3'").arg(sourceName).arg(lineAt(open)).arg(selText.trimmed());
        ok = false;
        continue;
      }
      // Selectors and declarations draw from the same counter, which keeps rising over all loaded
      // sheets. A sheet loaded later therefore wins between equally specific rules.
      s.order = m_order++;
      selectorIds << m_selectors.size();
      m_selectors << s;
    }
    if (header.isEmpty()) {
      m_errors << QStringLiteral("%1:%2: rule without a selector").arg(sourceName).arg(lineAt(open));
      ok = false;
    }
    // The body is read even when no selector was usable: its errors are still reported, but its
    // values are stored nowhere.
    for (const QString& decl : splitOutsideQuotes(body, QStringLiteral(";"), false)) {
      const int colon = decl.indexOf(QLatin1Char(':'));
      const QString key = colon > 0 ? decl.left(colon).trimmed() : QString();
      static const QRegularExpression keyRe(QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*$"));
      if (colon <= 0 || !keyRe.match(key).hasMatch()) {
        m_errors << QStringLiteral("%1:%2: bad declaration '%3'").arg(sourceName).arg(lineAt(open)).arg(decl.simplified());
        ok = false;
        continue;
      }
      const QVariant value = parseValue(decl.mid(colon + 1));
      // Each selector of a group gets its own declaration, so "Button.middle, .mobileType"
      // competes as two separate rules.
      for (int id : selectorIds) m_byKey[key].append(Declaration{id, value, m_order++});
    }
  }
  emit changed();
  return ok;
}

QStringList StyleSheet::typeChain(const QObject* object) {
  QStringList chain;
  for (const QMetaObject* m = object ? object->metaObject() : nullptr; m; m = m->superClass())
    chain << shortName(m->className());
  return chain;
}

QStringList StyleSheet::styleNamesOf(const QObject* object) {
  if (!object) return {};
  return object->property("styleName").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool StyleSheet::matchCompound(const QStringList& chain, const QStringList& names, const Compound& c,
                               int* typeRank) const {
  int rank = 0;
  if (!c.type.isEmpty()) {
    const int i = chain.indexOf(c.type);
    if (i < 0) return false;
    // In a chain of five classes the object's own class gives 5 and the last base class 1. A
    // selector without a type keeps 0 and loses to both.
    rank = chain.size() - i;  // the nearer the class, the higher
  }
  for (const QString& n : c.names)
    if (!names.contains(n)) return false;
  if (typeRank) *typeRank = rank;
  return true;
}

bool StyleSheet::matches(const QObject* object, const QStringList& chain, const QStringList& names,
                         const Selector& s, int* typeRank) const {
  // The rank comes from the subject alone; ancestors are matched without one.
  if (!matchCompound(chain, names, s.subject, typeRank)) return false;
  if (s.ancestors.isEmpty()) return true;
  // Ancestors, innermost selector first, each matched by a further-out parent;
  // the root style names stand as an outermost ancestor.
  int ai = s.ancestors.size() - 1;
  const QObject* p = object->parent();
  while (ai >= 0 && p) {
    // Parents that do not match are skipped, so an ancestor selector may be met at any distance.
    // Each parent satisfies at most one selector.
    if (matchCompound(typeChain(p), styleNamesOf(p), s.ancestors[ai], nullptr)) --ai;
    p = p->parent();
  }
  // The root names can stand in for one remaining selector, and only for one without a type,
  // because they belong to no object with a class.
  if (ai >= 0 && s.ancestors[ai].type.isEmpty() &&
      matchCompound({}, m_rootNames, s.ancestors[ai], nullptr))
    --ai;
  return ai < 0;
}

// The returned pointer refers into m_byKey and holds only until the sheet is changed.
const StyleSheet::Declaration* StyleSheet::bestRule(const QObject* object, const QString& key) const {
  const auto it = m_byKey.constFind(key);
  if (it == m_byKey.cend() || !object) return nullptr;
  const Declaration* best = nullptr;
  std::tuple<int, int, int, int> bestSpec;
  const QStringList chain = typeChain(object);
  const QStringList names = styleNamesOf(object);
  for (const Declaration& d : it.value()) {
    const Selector& s = m_selectors[d.selector];
    int typeRank = 0;
    if (!matches(object, chain, names, s, &typeRank)) continue;
    int names = s.subject.names.size();
    // An ancestor's type weighs as much as a style name here.
    for (const Compound& a : s.ancestors) names += a.names.size() + (a.type.isEmpty() ? 0 : 1);
    // Tuples compare from left to right. ".mobileDeviceApplication ActionBar" and
    // "ActionBar.middle" both count one name, so the ancestor count decides, 1 against 0, and the
    // first wins. The order is unique, so there are no ties.
    const auto spec = std::make_tuple(names, int(s.ancestors.size()), typeRank, d.order);
    if (!best || spec > bestSpec) {
      best = &d;
      bestSpec = spec;
    }
  }
  return best;
}

QVariant StyleSheet::ruleValue(const QObject* object, const QString& key) const {
  const Declaration* d = bestRule(object, key);
  return d ? d->value : QVariant();
}

// At each object the override comes before the rules, and both come before the parent. An
// inherited value is therefore used only when nothing nearer sets the key, however specific the
// parent's rule is.
QVariant StyleSheet::value(const QObject* object, const QString& key) const {
  const bool inheriting = isInheriting(key);
  for (const QObject* o = object; o; o = o->parent()) {
    if (const auto* c = qobject_cast<const Component*>(o)) {
      bool found = false;
      const QVariant v = c->styleOverride(key, &found);
      // The found flag decides, not the value: an override holding an invalid value still ends the
      // search.
      if (found) return v;
    }
    if (const Declaration* d = bestRule(o, key)) return d->value;
    if (!inheriting) break;
  }
  return QVariant();
}

QVariant StyleSheet::selectorValue(const QString& selector, const QString& key) const {
  const QString wanted = selector.simplified();
  const auto it = m_byKey.constFind(key);
  if (it == m_byKey.cend()) return QVariant();
  QVariant result;
  for (const Declaration& d : it.value())
    if (m_selectors[d.selector].text == wanted) result = d.value;  // the later wins
  return result;
}
