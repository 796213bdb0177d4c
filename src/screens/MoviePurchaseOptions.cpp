/*
 * Works out a movie's purchase buttons from its option map, without widgets or stored state. In
 * buttons, buttonKeys picks and orders the keys and isSellable decides between a price label and
 * "Watch Now". The remaining functions read the definition and the checkout kind back out of the
 * label text, so a change of wording changes their results.
 */
#include "screens/MoviePurchaseOptions.h"

#include "shell/AIRAppUtils.h"

bool MoviePurchaseOptions::exists(const QVariantMap& options, const QString& key) {
  return options.value(key).typeId() == QMetaType::QVariantMap;
}

bool MoviePurchaseOptions::isSellable(const QVariantMap& options, const QString& key) {
  if (!exists(options, key)) return false;
  const QVariant salable = options.value(key).toMap().value(QStringLiteral("salable"));
  // The type is tested first because QVariant would turn a text such as "yes" into true.
  return salable.typeId() == QMetaType::Bool && salable.toBool();
}

QStringList MoviePurchaseOptions::buttonKeys(const QVariantMap& options) {
  QStringList keys;
  // An option that exists but does not sell counts as owned, and HD is tested first. With OWN_SD
  // owned and all four options present, the result is RENT_HD, OWN_SD, OWN_HD.
  if (exists(options, OWN_HD) && !isSellable(options, OWN_HD)) keys = {OWN_HD};
  else if (exists(options, OWN_SD) && !isSellable(options, OWN_SD)) keys = {RENT_HD, OWN_SD, OWN_HD};
  else keys = {RENT_SD, RENT_HD, OWN_SD, OWN_HD};
  QStringList present;
  for (const QString& key : keys)
    if (exists(options, key)) present.append(key);
  return present;
}

// Only the first underscore becomes a space. A price that is not a number converts to 0 and reads
// "$0.00".
QString MoviePurchaseOptions::purchaseLabel(const QString& key, const QVariant& price) {
  QString name = key;
  const qsizetype underscore = name.indexOf(QLatin1Char('_'));
  if (underscore >= 0) name[underscore] = QLatin1Char(' ');
  return name + QStringLiteral(" $") + QString::number(price.toDouble(), 'f', 2);
}

QList<MoviePurchaseOptions::Button> MoviePurchaseOptions::buttons(const QVariant& purchaseOptions) {
  QList<Button> out;
  // Anything but a map gives an empty list, hence no buttons.
  if (purchaseOptions.typeId() != QMetaType::QVariantMap) return out;
  const QVariantMap options = purchaseOptions.toMap();
  for (const QString& key : buttonKeys(options)) {
    const QVariantMap option = options.value(key).toMap();
    const bool sellable = isSellable(options, key);
    out.append({key, sellable ? purchaseLabel(key, option.value(QStringLiteral("price"))) : WATCH_NOW, sellable,
                option});
  }
  return out;
}

bool MoviePurchaseOptions::wantsDefinitionBar(const QStringList& labels) {
  if (labels.size() < 2) return false;
  int naming = 0;
  for (const QString& label : labels) {
    const QString lower = label.toLower();
    // "Watch Now" names no definition, so it and one "OWN HD $9.99" give false. Two HD labels give
    // true, since the definitions need not differ.
    if (lower.contains(QLatin1String("sd")) || lower.contains(QLatin1String("hd"))) {
      if (++naming >= 2) return true;
    }
  }
  return false;
}

bool MoviePurchaseOptions::shownFor(const QString& label, const QString& chosen) {
  const QString lower = label.toLower();
  if (lower == WATCH_NOW.toLower()) return true;
  const QString definition = chosen.isEmpty() ? QStringLiteral("sd") : chosen.toLower();
  return lower.contains(definition);
}

int MoviePurchaseOptions::videoTypeFor(const QString& label) {
  // "RENT HD $4.50" gives TYPE_RENTALS; "OWN HD $9.99" and "Watch Now" give TYPE_MOVIES.
  return label.toLower().contains(QLatin1String("rent")) ? AIRAppUtils::TYPE_RENTALS : AIRAppUtils::TYPE_MOVIES;
}
