/*
 * Table-driven checks of the static rules that size, space and name an alert's buttons and limit
 * the width of its box. The rules are called directly with literal input, so no widget, style
 * sheet or application is set up. CustomAlertTest checks the same numbers again on a real view.
 */
#include <gtest/gtest.h>

#include "kit/CustomAlertRules.h"

// 80 is a floor, and a fraction is dropped: 80.5 gives 80, not 81.
TEST(CustomAlertRules, MinimumButtonWidthNeverBelowEighty) {
  struct Case {
    std::optional<double> style;
    int expected;
  } cases[] = {{std::nullopt, 80}, {0.0, 80}, {60.0, 80}, {80.0, 80}, {80.5, 80}, {120.0, 120},
               {-5.0, 80}};
  for (const auto& c : cases)
    EXPECT_EQ(CustomAlertRules::minimumButtonWidth(c.style), c.expected)
        << (c.style ? *c.style : -1);
}

// Only numbers count. The string "8" and the bool true fall back to 20, while a numeric 0 is kept
// and -3.9 becomes -3, not -4.
TEST(CustomAlertRules, ButtonGapIsCutTowardZeroAndDefaultsToTwenty) {
  struct Case {
    QVariant style;
    int expected;
  } cases[] = {{QVariant(), 20},   {QVariant(0), 0},    {QVariant(12.7), 12}, {QVariant(-3.9), -3},
               {QVariant(35), 35}, {QVariant("8"), 20}, {QVariant(true), 20}};
  for (const auto& c : cases)
    EXPECT_EQ(CustomAlertRules::buttonGap(c.style), c.expected) << c.style.toString().toStdString();
}

// Index 0 wins over being last, so a lone button is "first".
TEST(CustomAlertRules, ButtonStyleNamesByPlaceWithOwnNameAppended) {
  EXPECT_EQ(CustomAlertRules::buttonStyleName(0, 1), "first");
  EXPECT_EQ(CustomAlertRules::buttonStyleName(0, 2), "first");
  EXPECT_EQ(CustomAlertRules::buttonStyleName(1, 2), "last");
  EXPECT_EQ(CustomAlertRules::buttonStyleName(1, 3, "mobileType"), "middle mobileType");
  EXPECT_EQ(CustomAlertRules::buttonStyleName(2, 3, "chromeCastType"), "last chromeCastType");
  EXPECT_EQ(CustomAlertRules::buttonStyleName(2, 4), "middle");
}

TEST(CustomAlertRules, VerticalLayoutAlwaysFullWidthAndOnlyThreeLayoutNames) {
  EXPECT_TRUE(CustomAlertRules::buttonsTakeFullWidth("vertical", false));
  EXPECT_FALSE(CustomAlertRules::buttonsTakeFullWidth("horizontal", false));
  EXPECT_TRUE(CustomAlertRules::buttonsTakeFullWidth("tile", true));
  EXPECT_FALSE(CustomAlertRules::buttonsTakeFullWidth("tile", false));
  for (auto name : {"horizontal", "vertical", "tile"}) EXPECT_TRUE(CustomAlertRules::isLayoutName(name));
  for (auto name : {"", "Horizontal", "grid"}) EXPECT_FALSE(CustomAlertRules::isLayoutName(name));
}

TEST(CustomAlertRules, NarrowApplicationLimitsTheBox) {
  // Below 700 the limit is the width less 40: 699 - 40 = 659. At exactly 700 there is none.
  EXPECT_EQ(CustomAlertRules::contentMaxWidth(699), 659);
  EXPECT_EQ(CustomAlertRules::contentMaxWidth(320), 280);
  EXPECT_FALSE(CustomAlertRules::contentMaxWidth(700).has_value());
  EXPECT_FALSE(CustomAlertRules::contentMaxWidth(1280).has_value());
}
