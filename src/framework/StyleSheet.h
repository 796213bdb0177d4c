#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>

// The application's style sheet: named style values looked up for an object by
// its type (the QObject class names of its superclass chain, so a rule on
// `Component` applies to every component and one on `CustomAlert_View` only to
// that class and its subclasses), by its style names (the space-separated
// `styleName` property, e.g. "middle mobileType") and by ancestor selectors
// (the style names or types of its parents; the application's root style name,
// e.g. "mobileDeviceApplication", counts as the outermost ancestor of every
// object). Format (see docs/architecture.md, "Style sheets"):
//
//   /* comment */  // and line comments (quote values holding "//")
//   CustomAlert_View { skinClass: Skin_CustomAlert; gap: 10; }
//   Button.middle, .mobileType { color: 0xFFFFFF; padding: 4 8 4 8; }
//   .mobileDeviceApplication ActionBar { titleAlign: "center"; }
//
// Resolution for (object, key): the object's own override (Component::setStyle),
// then the most specific matching rule (more style names, then more ancestor
// selectors, then the nearer class, then the later rule), then, for inheriting
// keys only, the same lookup on the parent object.
class StyleSheet : public QObject {
  Q_OBJECT
 public:
  StyleSheet();
  ~StyleSheet() override;

  // The sheet the application uses; on first use it loads every file in
  // :/styles/ in file-name order. Tests may install their own (nullptr
  // restores the application's).
  static StyleSheet& instance();
  static void setInstance(StyleSheet* sheet);

  // Adds the rules of a sheet text; returns false when it had syntax errors
  // (rules before and after the faulty one are still taken; see errors()).
  bool loadString(const QString& text, const QString& sourceName = QStringLiteral("<string>"));
  // Loads every file of a folder in file-name order. Returns the files loaded.
  int loadDirectory(const QString& dir = QStringLiteral(":/styles"));
  void clear();
  QStringList errors() const { return m_errors; }
  int ruleCount() const { return m_selectors.size(); }

  // The resolved value (an invalid QVariant when unset). Numbers read as
  // double, flags as bool, texts as QString, several values as QVariantList.
  QVariant value(const QObject* object, const QString& key) const;
  // The value of the most specific rule only (no override, no inheritance).
  QVariant ruleValue(const QObject* object, const QString& key) const;
  // A value for a bare selector such as "ActionBar" or ".mobileDeviceApplication"
  // (the rule whose selector text equals it), for styles read before an object exists.
  QVariant selectorValue(const QString& selector, const QString& key) const;

  // Keys looked up on the parent when the object itself has no value
  // (color, fontSize, fontFamily, fontWeight, textAlign, contentBackgroundAlpha, ...).
  void addInheritingStyle(const QString& key) { m_inheriting.insert(key); }
  bool isInheriting(const QString& key) const { return m_inheriting.contains(key); }

  // Style names of the application root, matched as the outermost ancestor.
  void setRootStyleNames(const QString& names);
  QStringList rootStyleNames() const { return m_rootNames; }

  // Parses one value as the sheet does (exposed for tests and overrides given as text).
  static QVariant parseValue(const QString& text);
  // Class names of the object's type chain, nearest first ("ActionBar", "SkinnableComponent", ...).
  static QStringList typeChain(const QObject* object);
  // The object's style names (its `styleName` property split at spaces).
  static QStringList styleNamesOf(const QObject* object);

 signals:
  void changed();

 private:
  struct Compound {
    QString type;  // empty: any type
    QStringList names;
  };
  struct Selector {
    QString text;
    Compound subject;
    QList<Compound> ancestors;  // outermost first
    int order = 0;
  };
  struct Declaration {
    int selector;
    QVariant value;
    int order;
  };
  bool parseSelector(const QString& text, Selector* out) const;
  bool matches(const QObject* object, const QStringList& chain, const QStringList& names, const Selector& s,
               int* typeRank) const;
  bool matchCompound(const QStringList& chain, const QStringList& names, const Compound& c,
                     int* typeRank) const;
  const Declaration* bestRule(const QObject* object, const QString& key) const;

  QList<Selector> m_selectors;
  QHash<QString, QList<Declaration>> m_byKey;
  QStringList m_errors;
  QStringList m_rootNames;
  QSet<QString> m_inheriting;
  int m_order = 0;
};
