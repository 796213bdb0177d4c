#pragma once

#include <QString>
#include <QVector>

// The character restriction of a native text field: the characters the viewer
// may type. Written as a list of characters and ranges ("A-Z0-9"); a caret
// switches between allowing and excluding what follows, and a leading caret
// allows everything not excluded ("^0-9"); a backslash takes the next
// character literally ("\\-", "\\^", "\\\\"). A null or empty pattern allows
// every character.
class RestrictPattern {
 public:
  RestrictPattern() = default;
  explicit RestrictPattern(const QString& pattern);

  const QString& pattern() const { return m_pattern; }
  bool isUnrestricted() const { return m_unrestricted; }
  bool allows(QChar c) const;
  // The text without the characters the pattern does not allow.
  QString filter(const QString& text) const;

 private:
  struct Range {
    char16_t low;
    char16_t high;
    bool allow;
  };
  QString m_pattern;
  bool m_unrestricted = true;
  bool m_allowByDefault = false;
  QVector<Range> m_ranges;
};
