/*
 * Builds the text line for one device: the name is cleaned first, while the type text and route id
 * go in as given.
 */
#include "platform/DeviceLine.h"

QString DeviceLine::withoutControls(const QString& text) {
  QString clean;
  for (const QChar c : text)
    if (c.category() != QChar::Other_Control) clean.append(c);
  return clean;
}

QString DeviceLine::join(const QString& name, const QString& typeText, const QString& routeId) {
  QString clean = withoutControls(name);
  // Controls go first, since removing one can form a separator: a colon, a tab and a colon become
  // "::".
  clean.replace(QLatin1String(" :: "), QLatin1String(" "));
  clean.replace(QLatin1String(" --- "), QLatin1String(" "));
  return clean + QStringLiteral(" :: ") + typeText + QStringLiteral(" :: ") + routeId;
}
