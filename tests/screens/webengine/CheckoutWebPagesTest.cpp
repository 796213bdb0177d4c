/*
 * Takes the application's own checkout popup into the shop's address and card web pages and back
 * again. Both tests sign in, open the checkout, answer alerts by button label and wait for a
 * page's address before they touch its form. The local shop holds the state both sides share, so
 * what a web form saves there decides how the next checkout request is answered.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "framework/ButtonBar.h"
#include "screens/Core_PaymentView.h"
#include "screens/Core_SuccessCheckoutView.h"
#include "screens/Core_WebView_BillingAddressView.h"
#include "screens/Core_WebView_CreditCardAndBillingView.h"
#include "WebPageFixture.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"

namespace {

// The application's own checkout leads to the shop's card and billing pages
// for real: the details saved there let the order through.
class CheckoutWebPages : public WebPageFixture {
 protected:
  void startSignedIn() {
    // Set before start(), so that the payment popup opens as a Core_PaymentView and not as a web
    // page screen.
    ConfigData::checkoutWebviewEnabled = false;
    start();
    signInWithSession();
  }
  Core_PaymentView* openCheckout() {
    ViewController::pushViewWithData(ViewsUtils::VIEW_PAYMENT_POPUP,
                                     ViewData::create({{"orderData", QVariantMap{{"id", 10013}, {"price", 9.99}}},
                                                       {"orderPreviewText", "OWN SD $9.99"},
                                                       {"videoType", 0}}));
    settle();
    // Null if another kind of view is on top, so callers assert on the result before they use it.
    return dynamic_cast<Core_PaymentView*>(active());
  }
  static void press(Button* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
  }
};

}  // namespace

TEST_F(CheckoutWebPages, UpdateNowOpensTheCardPagesAndWhatTheySaveLetsTheOrderThrough) {
  startSignedIn();
  ASSERT_TRUE(shop.billingAddress(kUser).isEmpty());
  ASSERT_NE(openCheckout(), nullptr);
  ASSERT_TRUE(waitForAlert(AIRErrorUtils::NO_BILLING_ADDRESS));
  tap("Update Now");
  settle();
  auto* details = dynamic_cast<Core_WebView_CreditCardAndBillingView*>(screen());
  ASSERT_NE(details, nullptr);
  // The form script runs in whatever document is loaded, so the address page has to be there
  // before the fields are filled.
  ASSERT_TRUE(waitForPage(link("/customer/address/")));
  submitForm("addressForm", {{"street", "1 Quay Street"}, {"city", "Harbour"}, {"postcode", "1010"}, {"country", "NZ"}});
  ASSERT_TRUE(waitForAlert(AIRMessageUtils::UPDATE_BILLING_ADDRESS_COMPLETE));
  tap("Ok");
  settle();
  ASSERT_TRUE(waitForPage(link("/customer/card/")));
  submitForm("cardForm", {{"number", "4111 1111 1111 1111"}, {"expiry", "12/30"}, {"cvv", "737"}});
  ASSERT_TRUE(waitForAlert(AIRMessageUtils::UPDATE_CREDIT_CARD_COMPLETE));
  tap("Ok");
  settle();

  // Back on the checkout: no second check, and the order goes through.
  const int checks = int(shop.requestsTo(LocalShop::apiPath("index/preCheckout/")).size());
  // The count above is taken before the return, so a check made on coming back would raise it.
  ViewController::popToPreviousView();
  settle();
  Core_PaymentView* checkout = dynamic_cast<Core_PaymentView*>(active());
  ASSERT_NE(checkout, nullptr);
  settle();
  EXPECT_EQ(shop.requestsTo(LocalShop::apiPath("index/preCheckout/")).size(), checks);
  EXPECT_FALSE(CustomAlert::isShowing());
  checkout->ccvTextInput()->setText("123");
  press(checkout->checkoutButton());
  ASSERT_TRUE(waitUntil([&] { return activeViewId() == ViewsUtils::VIEW_PAYMENT_SUCCESSFUL; }, kPageGuardMs));
  // The shop's own record shows that the order arrived, beyond the success view having opened.
  EXPECT_EQ(shop.ordersOf(kUser), QStringList{"The Silent Harbour"});
}

TEST_F(CheckoutWebPages, TheCardButtonAndAFreeOrdersAddressQuestionOpenTheirPages) {
  startSignedIn();
  // Address and card are put straight into the shop, which spares this test the two web forms.
  shop.setBillingAddress(kUser, {{"street", "1 Quay Street"}, {"city", "Harbour"}});
  shop.setCardLastFour(kUser, "1111");
  Core_PaymentView* checkout = openCheckout();
  ASSERT_NE(checkout, nullptr);
  ASSERT_TRUE(waitUntil([&] { return !shop.requestsTo(LocalShop::apiPath("index/preCheckout/")).isEmpty(); }));
  settle();
  press(checkout->updateCreditCardButton());
  settle();
  ASSERT_NE(dynamic_cast<Core_WebView_CreditCardAndBillingView*>(screen()), nullptr);
  EXPECT_TRUE(waitForPage(link("/customer/address/")));
  ViewController::popToPreviousView();
  settle();

  checkout = dynamic_cast<Core_PaymentView*>(active());
  ASSERT_NE(checkout, nullptr);
  checkout->voucherTextInput()->setText("FREEVIEW");
  press(checkout->redeemVoucherButton());
  // The voucher makes the order free: no CVV is typed before the checkout button is pressed below.
  ASSERT_TRUE(waitUntil([&] { return checkout && checkout->currentState() == Core_PaymentView::STATE_NO_CVV_REQUIRED; }));
  // Emptied only now, after the opening check has been sent, so that the question about the
  // address comes from the press on the checkout button.
  shop.setBillingAddress(kUser, {});
  press(checkout->checkoutButton());
  ASSERT_TRUE(waitForAlert(AIRMessageUtils::CHECKOUT_ASK_TO_UPDATE_BILLING_ADDRESS));
  tap("Update Now");
  settle();
  ASSERT_NE(dynamic_cast<Core_WebView_BillingAddressView*>(screen()), nullptr);
  EXPECT_TRUE(waitForPage(link("/customer/address/")));
}
