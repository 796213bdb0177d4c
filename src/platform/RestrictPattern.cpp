/*
 * Parses a pattern into an ordered list of ranges, each allowing or excluding, and tests
 * characters against it; the order matters because later ranges override earlier ones.
 */
#include "platform/RestrictPattern.h"

RestrictPattern::RestrictPattern(const QString& pattern) : m_pattern(pattern) {
  m_unrestricted = pattern.isEmpty();
  if (m_unrestricted) return;
  bool allow = true;
  int i = 0;
  if (pattern.at(0) == u'^') {
    m_allowByDefault = true;
    allow = false;
    i = 1;
  }
  const int n = pattern.size();
  // Reads one character at i, honouring the escape; false at the end.
  auto take = [&](char16_t& out) {
    if (i >= n) return false;
    // A backslash at the very end has nothing to escape and stands for itself.
    if (pattern.at(i) == u'\\' && i + 1 < n) ++i;
    out = pattern.at(i).unicode();
    ++i;
    return true;
  };
  while (i < n) {
    if (pattern.at(i) == u'^') {
      allow = !allow;
      ++i;
      continue;
    }
    char16_t low = 0;
    if (!take(low)) break;
    char16_t high = low;
    // A dash with nothing after it is an ordinary character: "A-" allows A and the dash.
    if (i + 1 < n && pattern.at(i) == u'-') {
      ++i;
      char16_t end = 0;
      if (take(end)) high = end;
    }
    // "Z-A" means the same as "A-Z".
    if (high < low) std::swap(low, high);
    m_ranges.push_back({low, high, allow});
  }
}

bool RestrictPattern::allows(QChar c) const {
  if (m_unrestricted) return true;
  bool result = m_allowByDefault;
  for (const Range& r : m_ranges) {
    // No early exit, as the last match decides: with "A-Z^M", M is first allowed and then
    // excluded, while N stays allowed.
    if (c.unicode() >= r.low && c.unicode() <= r.high) result = r.allow;
  }
  return result;
}

QString RestrictPattern::filter(const QString& text) const {
  if (m_unrestricted) return text;
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (allows(c)) out.append(c);
  }
  return out;
}
