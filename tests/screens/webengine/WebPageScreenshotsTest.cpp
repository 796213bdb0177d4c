#include "WebPageFixture.h"
#include "framework/ButtonBar.h"
#include "framework/ButtonBarButton.h"
#include "kit/IconLabel.h"
#include "screens/Core_WebView_CreditCardAndBillingView.h"
#include "support/TestEnvironment.h"

namespace {

class WebPageShots : public WebPageFixture, public ::testing::WithParamInterface<bool> {};

}  // namespace

// The payment details while the first tab's page loads: the tab bar (the
// whole width on phones, centred on tablets), the spinner in the tab and the
// covered web view below the bar.
TEST_P(WebPageShots, PaymentDetailsTabsWhileTheFirstPageLoads) {
  const bool asPhone = GetParam();
  start(asPhone);
  signInWithSession();
  shop.script("/customer/address/", ShopReply::stall());
  ViewController::pushViewWithData(ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
  settle();
  auto* details = dynamic_cast<Core_WebView_CreditCardAndBillingView*>(screen());
  ASSERT_NE(details, nullptr);
  ASSERT_TRUE(waitUntil([&] { return requestsTo("/customer/address/") == 1; }, kPageGuardMs));
  settle();
  ButtonBar* bar = details->siteButtonBar();
  IconLabel* spinner = details->tabSpinner();
  ASSERT_NE(spinner, nullptr);
  const QRect barRect = bar->geometry();
  const int screenWidth = details->width();
  if (asPhone) {
    EXPECT_EQ(barRect.width(), screenWidth);
  } else {
    EXPECT_LT(barRect.width(), screenWidth);
    EXPECT_NEAR(barRect.center().x(), screenWidth / 2, 1);
  }
  EXPECT_EQ(barRect.top(), 0);
  EXPECT_EQ(web()->geometry(), QRect(0, barRect.bottom() + 1 + 2, screenWidth, details->height() - barRect.height() - 2));
  const QWidget* tab = bar->buttons().value(0);
  EXPECT_EQ(spinner->geometry(), QRect(tab->width() - 20 - 24, (tab->height() - 24) / 2, 24, 24));
  EXPECT_TRUE(web()->coverVisible());
  const QImage shot = app->grab().toImage();
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() +
                        (asPhone ? "/webpages_payment_details_phone.png" : "/webpages_payment_details_tablet.png")));
}

INSTANTIATE_TEST_SUITE_P(Forms, WebPageShots, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Phone" : "Tablet"; });
