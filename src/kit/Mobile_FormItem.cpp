/*
 * Caps the errorTextDisplay label once, when the skin hands it over, so a style changed later is
 * not applied here.
 */
#include "kit/Mobile_FormItem.h"

#include <QLabel>

void Mobile_FormItem::partAdded(const QString& name, QObject* instance) {
  FormItem::partAdded(name, instance);
  if (name != QLatin1String("errorTextDisplay")) return;
  const double max = styles().number(QStringLiteral("errorTextMaxWidth"), 0);
  if (max > 0) static_cast<QLabel*>(instance)->setMaximumWidth(int(max));
}
