/*
 * Checks an address by its shape alone and returns an error text, which is empty when the address
 * passes.
 */
#include "kit/EmailValidator.h"

#include <QStringList>

bool EmailValidator::isEmailAddress(const QString& text) {
  for (const QChar c : text)
    if (c.isSpace() || c.category() == QChar::Other_Control) return false;
  if (text.count(QLatin1Char('@')) != 1) return false;
  const qsizetype at = text.indexOf(QLatin1Char('@'));
  if (at == 0) return false;
  const QStringList parts = text.mid(at + 1).split(QLatin1Char('.'));
  if (parts.size() < 2) return false;
  // split() keeps empty parts, so "a@shop..test" and "a@shop." fail here.
  for (const QString& part : parts)
    if (part.isEmpty()) return false;
  return true;
}

QString EmailValidator::errorFor(const QString& text) const {
  // Only truly empty text counts as missing; a lone blank gets the invalid-address text.
  if (text.isEmpty()) return REQUIRED_ERROR;
  return isEmailAddress(text) ? QString() : INVALID_ERROR;
}
