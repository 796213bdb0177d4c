#include <gtest/gtest.h>

#include <cmath>

#include "services/ConfigData.h"
#include "shell/AIRAppUtils.h"

namespace {

TEST(AIRAppUtilsHelpers, ImageLinksPricesAndPrecision) {
  const std::pair<const char*, bool> links[] = {
      {"http://127.0.0.1/images/posters/1001.png", true},
      {"http://127.0.0.1/a/poster.JPG", true},
      {"file:///tmp/banner.gif", true},
      {"http://127.0.0.1/a/b.jpge", true},
      {"http://127.0.0.1/a/b.jpeg", false},  // "jpg" is not in "jpeg"
      {"http://127.0.0.1/a/png", false},      // only at the first character
      {"http://127.0.0.1/png/readme.txt", false},
      {"", false},
  };
  for (const auto& [url, valid] : links) EXPECT_EQ(AIRAppUtils::isValidImageLink(url), valid) << url;

  struct Price {
    QVariant value;
    QString currency;
    int decimals;
    QString text;  // null: no number
  } prices[] = {
      {12.5, "$", 2, "$12.50"},   {QVariant("3.456"), "$", 2, "$3.46"}, {7, "€", 0, "€7"},
      {QVariant(" 4 "), "$", 1, "$4.0"}, {QVariant("free"), "$", 2, QString()}, {QVariant(), "$", 2, QString()},
      {QVariant(std::nan("")), "$", 2, QString()},
  };
  for (const Price& p : prices) {
    SCOPED_TRACE(p.value.toString().toStdString());
    const QString text = AIRAppUtils::formatPrice(p.value, p.currency, p.decimals);
    EXPECT_EQ(text, p.text);
    EXPECT_EQ(text.isNull(), p.text.isNull());
  }
  EXPECT_EQ(AIRAppUtils::formatPrice(9.999), "$10.00");  // defaults: "$", two decimals

  EXPECT_DOUBLE_EQ(AIRAppUtils::setNumberPrecision(3.14159, 2), 3.14);
  EXPECT_DOUBLE_EQ(AIRAppUtils::setNumberPrecision(2.5, 0), 3);
  EXPECT_DOUBLE_EQ(AIRAppUtils::setNumberPrecision(-1.005, 1), -1.0);
  EXPECT_DOUBLE_EQ(AIRAppUtils::setNumberPrecision(1234.5678, 3), 1234.568);
}

TEST(AIRAppUtilsHelpers, TheApplicationsNameVersionAndDomain) {
  EXPECT_EQ(AIRAppUtils::applicationName(), "RYV");
  EXPECT_EQ(AIRAppUtils::applicationVersion(), "1.0.0");
  ConfigData::domainName.clear();
  EXPECT_TRUE(AIRAppUtils::applicationDomainName().isNull());
  ConfigData::domainName = QStringLiteral("shop.localshop.test");
  EXPECT_EQ(AIRAppUtils::applicationDomainName(), "shop.localshop.test");
}

}  // namespace
