/*
 * Checks the checkout's pure rules by calling static functions of the payment and success screens
 * directly, with no shop, event loop or signed-in viewer. The tests share no state and can run in
 * any order. Rows of inputs and expected results carry the edge cases, and the screen tests see
 * the same rules again as label texts and alerts.
 */
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

#include "screens/Core_PaymentView.h"
#include "screens/Core_SuccessCheckoutView.h"
#include "services/QtPrinters.h"
#include "shell/AIRAppUtils.h"
#include "shell/ViewsUtils.h"

// A quarter of the length, rounded half up, stays readable at both ends. Nine letters give 2.25,
// so 2 stay at each end around five X; ten give 2.5, so 3 stay around four X. One letter rounds to
// 0 and is hidden whole.
TEST(CheckoutRules, TheVoucherLabelHidesAboutHalfOfTheCode) {
  const std::pair<const char*, const char*> rows[] = {
      {"ABC", "AXC"},
      {"ABCD", "AXXD"},
      {"ABCDE", "AXXXE"},
      {"ABCDEF", "ABXXEF"},
      {"ABCDEFGHI", "ABXXXXXHI"},
      {"ABCDEFGHIJ", "ABCXXXXHIJ"},
      {"AB", "AB"},
      {"A", "X"},
      {"", ""},
  };
  for (const auto& [code, shown] : rows) {
    EXPECT_EQ(Core_PaymentView::maskedVoucherCode(code), shown) << code;
    // A masked code masks to itself: a label restored from the cache looks as before.
    EXPECT_EQ(Core_PaymentView::maskedVoucherCode(shown), shown) << code;
  }
  // The longest code the input takes: 50 / 4 = 12.5 rounds to 13 at each end, which leaves 50 - 26
  // = 24 hidden.
  const QString fifty(50, QLatin1Char('v'));
  const QString masked = Core_PaymentView::maskedVoucherCode(fifty);
  EXPECT_EQ(masked, QString(13, 'v') + QString(24, 'X') + QString(13, 'v'));
}

// What follows the first dollar sign is dropped, a second price included, and the total is put
// there with two decimals, so 9.989 becomes 9.99. Without a dollar sign the total stands alone.
TEST(CheckoutRules, ThePriceLineKeepsItsTextUpToTheFirstDollar) {
  struct Row {
    const char* line;
    double total;
    const char* shown;
  };
  for (const Row& r : {Row{"OWN SD $4.99", 0, "OWN SD $0.00"}, Row{"RENT HD $3.99", 1.99, "RENT HD $1.99"},
                       Row{"Bundle $10 was $20", 7.5, "Bundle $7.50"}, Row{"No price", 2.5, "2.50"},
                       Row{"$9.99", 9.989, "$9.99"}})
    EXPECT_EQ(Core_PaymentView::newPriceLine(r.line, r.total), r.shown) << r.line;
}

// Zero is a valid total, so "no voucher" has to be an empty optional. An absent or null total
// counts as 0, while text that is no number is refused.
TEST(CheckoutRules, AVoucherCountsOnlyBelowItsOriginalPrice) {
  struct Row {
    const char* what;
    QJsonObject answer;
    std::optional<double> total;
  };
  const Row rows[] = {
      {"a discount", {{"grandTotal", 1.99}, {"originalPrice", 3.99}}, 1.99},
      {"a free order", {{"grandTotal", 0}, {"originalPrice", 3.99}}, 0.0},
      {"one cent below", {{"grandTotal", 3.98}, {"originalPrice", 3.99}}, 3.98},
      {"totals sent as text", {{"grandTotal", "2.00"}, {"originalPrice", "3.99"}}, 2.0},
      {"the price itself", {{"grandTotal", 3.99}, {"originalPrice", 3.99}}, std::nullopt},
      {"zero of zero", {{"grandTotal", 0}, {"originalPrice", 0}}, std::nullopt},
      {"no original price", {{"grandTotal", 0}}, std::nullopt},
      {"an empty original price", {{"grandTotal", 0}, {"originalPrice", ""}}, std::nullopt},
      {"a total that is no number", {{"grandTotal", "free"}, {"originalPrice", 3.99}}, std::nullopt},
      {"no total", {{"originalPrice", 3.99}}, 0.0},
      {"a null total", {{"grandTotal", QJsonValue::Null}, {"originalPrice", 3.99}}, 0.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::optional<double> total = Core_PaymentView::acceptedVoucherTotal(r.answer);
    ASSERT_EQ(total.has_value(), r.total.has_value());
    if (total) {
      EXPECT_DOUBLE_EQ(*total, *r.total);
    }
  }
  EXPECT_FALSE(Core_PaymentView::acceptedVoucherTotal(QJsonValue(true)));
}

TEST(CheckoutRules, TheProductIdIsTheOptionsProductIdElseItsId) {
  const std::pair<QVariantMap, const char*> rows[] = {
      {{{"productId", 77}, {"id", 10013}}, "77"},
      {{{"productId", ""}, {"id", 10013}}, "10013"},
      {{{"productId", QVariant()}, {"id", 10013}}, "10013"},
      {{{"id", 5006}}, "5006"},
      {{}, ""},
  };
  for (const auto& [order, id] : rows) EXPECT_EQ(Core_PaymentView::productIdOf(order), id);
}

TEST(CheckoutRules, WatchNowLeadsToTheLibraryOfTheBoughtKind) {
  struct Row {
    int type;
    QString view;
    int index;
  };
  for (const Row& r : {Row{AIRAppUtils::TYPE_MOVIES, ViewsUtils::VIEW_ACCESS_MY_MOVIE, ViewsUtils::INDEX_MY_MOVIE},
                       Row{AIRAppUtils::TYPE_TV_SHOWS, ViewsUtils::VIEW_ACCESS_MY_TV_SHOW, ViewsUtils::INDEX_MY_TV_SHOW},
                       Row{AIRAppUtils::TYPE_RENTALS, ViewsUtils::VIEW_ACCESS_MY_RENTALS, ViewsUtils::INDEX_MY_RENTAL},
                       Row{AIRAppUtils::TYPE_EPISODE, QString(), -1}, Row{AIRAppUtils::TYPE_TRAILER, QString(), -1}}) {
    // Starts at a value no row expects, so the -1 rows prove that the index is written even when
    // there is no library view.
    int index = 99;
    EXPECT_EQ(Core_SuccessCheckoutView::libraryViewFor(r.type, &index), r.view) << r.type;
    EXPECT_EQ(index, r.index) << r.type;
  }
}
