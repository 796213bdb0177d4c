#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The fixed rules of the modal alert's buttons and box, as plain functions so
// that they can be checked without widgets.
class CustomAlertRules {
 public:
  static constexpr int kMinimumButtonWidth = 80;
  static constexpr int kDefaultButtonGap = 20;
  static constexpr int kNarrowApplicationWidth = 700;
  static constexpr int kNarrowMargin = 40;

  // `buttonMinWidth`: unset or 0 gives 80; any result of 80 or less is 80.
  static int minimumButtonWidth(const std::optional<double>& styleValue);
  // `buttonGap`: a number is cut toward zero (12.7 gives 12, 0 stays 0);
  // anything else gives 20.
  static int buttonGap(const QVariant& styleValue);
  // "first" for the first button (and a single one), "last" for the last,
  // "middle" between; a description's own style name follows after a blank.
  static QString buttonStyleName(int index, int count, const QString& extraStyleName = {});
  // "vertical" always; the other layouts as `useButtonFullWidth` says.
  static bool buttonsTakeFullWidth(const QString& layoutType, bool useButtonFullWidth);
  static bool isLayoutName(const QString& layoutType);
  // The default skin's box on an application narrower than 700: at most the
  // width minus 40; none at 700 and above.
  static std::optional<int> contentMaxWidth(int applicationWidth);
};
