/*
 * Turns raw style values, button positions and the application's width into the sizes, style names
 * and choices of the alert's buttons and box. The functions keep no state and do not depend on
 * each other, so they can be called in any order. A missing or unusable style value gives a
 * default, not an error.
 */
#include "kit/CustomAlertRules.h"

#include <cmath>

int CustomAlertRules::minimumButtonWidth(const std::optional<double>& styleValue) {
  double width = (styleValue && *styleValue != 0) ? *styleValue : kMinimumButtonWidth;
  // Infinity would pass the comparison alone, and casting it to int is undefined, so it is caught
  // here together with NaN. For example, 60 gives 80 and 120.9 gives 120.
  if (!std::isfinite(width) || width <= kMinimumButtonWidth) return kMinimumButtonWidth;
  return static_cast<int>(width);
}

int CustomAlertRules::buttonGap(const QVariant& styleValue) {
  if (!styleValue.isValid() || styleValue.isNull()) return kDefaultButtonGap;
  bool ok = false;
  const double gap = styleValue.toDouble(&ok);
  const auto type = styleValue.metaType().id();
  const bool isNumber = type == QMetaType::Int || type == QMetaType::Double ||
                        type == QMetaType::LongLong || type == QMetaType::UInt ||
                        type == QMetaType::Float || type == QMetaType::ULongLong;
  if (!isNumber || !ok || !std::isfinite(gap)) return kDefaultButtonGap;
  return static_cast<int>(std::trunc(gap));
}

QString CustomAlertRules::buttonStyleName(int index, int count, const QString& extraStyleName) {
  // Index 0 is tested first, so a single button, which is also at count - 1, becomes "first".
  QString name = index == 0               ? QStringLiteral("first")
                 : index == count - 1     ? QStringLiteral("last")
                                          : QStringLiteral("middle");
  if (!extraStyleName.isEmpty()) name += QLatin1Char(' ') + extraStyleName;
  return name;
}

bool CustomAlertRules::buttonsTakeFullWidth(const QString& layoutType, bool useButtonFullWidth) {
  return layoutType == QLatin1String("vertical") || useButtonFullWidth;
}

bool CustomAlertRules::isLayoutName(const QString& layoutType) {
  return layoutType == QLatin1String("horizontal") || layoutType == QLatin1String("vertical") ||
         layoutType == QLatin1String("tile");
}

std::optional<int> CustomAlertRules::contentMaxWidth(int applicationWidth) {
  // 699 gives 659, while 700 gives no limit.
  if (applicationWidth < kNarrowApplicationWidth) return applicationWidth - kNarrowMargin;
  return std::nullopt;
}
