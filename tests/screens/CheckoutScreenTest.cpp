/*
 * Drives the whole checkout against the local shop, from a movie's purchase button to the library,
 * and checks both what the viewer sees and which calls reach the shop in which order. Two
 * sequences are covered: the plain one fills the cart and pays, while a redemption fills the cart
 * first and leaves a later checkout with just the pre-check and the payment. Tests count an
 * endpoint's replies before waiting for the next one, and clear the request log between stages so
 * that the order checked belongs to one stage. Inputs must be off while a call runs or an alert
 * shows.
 */
#include <QJsonArray>

#include <gtest/gtest.h>

#include "screens/CheckoutFixture.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/MobileMessageUtils.h"

namespace {

// Tests on this class call startCheckout() themselves and get the tablet form, as its argument
// defaults to false.
class Checkout : public CheckoutFixture {};

// The road in both forms.
class CheckoutForms : public CheckoutFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter is true for the phone. The shop, the session and the saved card are ready before
  // a test body runs, so the bodies can go straight to buy().
  void SetUp() override {
    CheckoutFixture::SetUp();
    startCheckout(GetParam());
  }
  // The phone opens its completion panel first.
  void enterCcv(const QString& ccv) {
    // phoneCheckout() is null on the tablet, which skips this step. A failed ASSERT in here ends
    // the helper, not the test that called it.
    if (View_PaymentView_Mobile* p = phoneCheckout()) {
      press(p->openPanelButton());
      ASSERT_TRUE(p->completePaymentPopup()->isVisible());
    }
    type(checkout()->ccvTextInput(), ccv);
  }
};

}  // namespace

// With no voucher applied, one press runs four calls in a fixed order: the cart is emptied,
// filled, checked and then paid. The last reply also brings the success page, so the test waits
// for that one alone.
TEST_P(CheckoutForms, ThePlainSequenceInItsOrderThenTheSuccessPageAndTheLibrary) {
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(activeClass(), GetParam() ? "View_PaymentView_Mobile" : "View_PaymentView_Tablet");
  EXPECT_EQ(screen->orderDetail()->text(), "OWN SD $9.99");
  EXPECT_EQ(screen->currentState(), Core_PaymentView::STATE_NORMAL);
  EXPECT_FALSE(screen->promotionVoucherLabel()->isVisible());
  EXPECT_EQ(screen->ccvTextInput()->maxChars(), 3);
  EXPECT_EQ(screen->ccvTextInput()->restrict(), "0-9");
  EXPECT_EQ(screen->ccvTextInput()->softKeyboardType(), "number");
  EXPECT_EQ(screen->voucherTextInput()->maxChars(), 50);
  // Taken before paying, so that the later length of 1 shows a stack that was really replaced and
  // not one that had a single screen all along.
  const int stack = navigator()->length();
  EXPECT_FALSE(ownedMovies().contains("WD-1001"));

  enterCcv(kCcv);
  press(screen->checkoutButton());
  ASSERT_TRUE(waitForReplies("index/checkout/", 1));
  EXPECT_EQ(endpointsSent(),
            (QStringList{"index/clearCart/", "index/addToCart/", "index/preCheckout/", "index/checkout/"}));
  using M = QMap<QString, QString>;
  // An empty map means the call was sent without fields. A call that was not sent at all would
  // give the "(not sent)" entry of fieldsOf() and fail here.
  EXPECT_EQ(fieldsOf("index/clearCart/"), M{});
  EXPECT_EQ(fieldsOf("index/addToCart/"), (M{{"productID", "10013"}, {"cvv", "***"}}));  // the shop keeps no code
  EXPECT_EQ(fieldsOf("index/preCheckout/"), M{});
  EXPECT_EQ(fieldsOf("index/checkout/"), (M{{"productID", "10013"}, {"cvv", "***"}}));
  // The overlay's texts pass too quickly to be looked at one by one, so they are checked
  // afterwards from what the fixture recorded; buy() emptied that log before the press.
  for (const char* text : {"Initializing Checkout Process...", "Loading User Details...", "Preparing To Checkout...",
                           "Submitting Order..."})
    EXPECT_TRUE(progressShown(text)) << text;

  // The success page replaces the stack; the title is the viewer's now.
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_PAYMENT_SUCCESSFUL);
  EXPECT_EQ(activeClass(), "View_SuccessCheckoutView");
  EXPECT_EQ(navigator()->length(), 1);
  EXPECT_GT(stack, 1);
  auto* success = dynamic_cast<Core_SuccessCheckoutView*>(active());
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(success->title(), "Payment Complete");
  EXPECT_FALSE(success->lbOrderNo()->text().isEmpty());
  // The number on the page must be the one handed over in the view data, where the screen also
  // finds the video type that decides the library to open.
  EXPECT_EQ(success->lbOrderNo()->text(), activeData()->value("orderID").toString());
  EXPECT_EQ(activeData()->value("videoType").toInt(), AIRAppUtils::TYPE_MOVIES);
  EXPECT_TRUE(ownedMovies().contains("WD-1001"));
  // Nothing showed or logged the security code.
  for (const QString& line : indicatorLog) EXPECT_FALSE(line.contains(kCcv)) << line.toStdString();

  EXPECT_EQ(success->buttonWatchNow()->label(), "Watch My Video Now");
  press(success->buttonWatchNow());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_ACCESS_MY_MOVIE);
  EXPECT_EQ(navigator()->length(), 1);
  EXPECT_EQ(highlighted(), highlightFor(ViewsUtils::INDEX_MY_MOVIE));
}

// A redemption puts the product into the cart itself, before the voucher is applied. That is why
// the checkout that follows must not clear or fill the cart again: it would work on a cart other
// than the one the voucher was applied to.
TEST_P(CheckoutForms, AVoucherAboveZeroThenTheVoucherCheckoutWithoutCartCalls) {
  Core_PaymentView* screen = buy(1001, "RENT HD $3.99");
  ASSERT_NE(screen, nullptr);
  // The spaces around the code are trimmed before it is sent, as the voucherCode field checked
  // below shows.
  redeem("  SAVE2 ");
  ASSERT_TRUE(waitForReplies("index/applyVoucher/", 1));
  EXPECT_FALSE(CustomAlert::isShowing()) << alertMessage().toStdString();
  EXPECT_EQ(endpointsSent(), (QStringList{"index/clearCart/", "index/clearVoucher/", "index/preCheckout/",
                                          "index/addToCart/", "index/applyVoucher/"}));
  using M = QMap<QString, QString>;
  // No cvv field goes with the product here, unlike in the plain sequence: a redemption does not
  // ask for the code.
  EXPECT_EQ(fieldsOf("index/addToCart/"), (M{{"productID", "10012"}}));
  EXPECT_EQ(fieldsOf("index/applyVoucher/"), (M{{"voucherCode", "SAVE2"}}));
  for (const char* text : {"Initializing Redemption Process...", "Loading User Details...", "Preparing To Redeem...",
                           "Validating Voucher code..."})
    EXPECT_TRUE(progressShown(text)) << text;

  EXPECT_EQ(screen->currentState(), Core_PaymentView::STATE_VOUCHER_HAS_APPLIED);
  EXPECT_TRUE(screen->willCheckoutWithPromotion());
  // SAVE2 takes 2.00 off: 3.99 becomes 1.99. The price line keeps "RENT HD " and gets the new
  // amount, and the five letters of the code are masked to one at each end.
  EXPECT_DOUBLE_EQ(screen->grandTotal(), 1.99);
  EXPECT_EQ(screen->orderDetail()->text(), "RENT HD $1.99");
  EXPECT_EQ(screen->promotionVoucherLabel()->text(), "SXXX2");
  EXPECT_TRUE(screen->promotionVoucherLabel()->isVisibleTo(screen));
  // The voucher controls are looked for after a further settle(), since their removal need not be
  // complete when the reply has been handled.
  settle();
  EXPECT_EQ(screen->voucherTextInput(), nullptr);  // one voucher per screen
  EXPECT_EQ(screen->redeemVoucherButton(), nullptr);
  // On the phone this passes whatever the field's state, as the completion panel that holds it has
  // not been opened yet.
  EXPECT_TRUE(screen->ccvTextInput()->isEnabled() || GetParam());

  // Drops the redemption's calls from the log, so that the list below shows what the checkout
  // alone sends.
  shop.clearRequests();
  enterCcv("321");
  press(screen->checkoutButton());
  ASSERT_TRUE(waitForReplies("index/checkout/", 1));
  EXPECT_EQ(endpointsSent(), (QStringList{"index/preCheckout/", "index/checkout/"}));
  EXPECT_EQ(fieldsOf("index/checkout/"), (M{{"productID", "10012"}, {"cvv", "***"}}));
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_PAYMENT_SUCCESSFUL);
  auto* success = dynamic_cast<Core_SuccessCheckoutView*>(active());
  ASSERT_NE(success, nullptr);
  press(success->buttonWatchNow());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_ACCESS_MY_RENTALS);
  EXPECT_EQ(highlighted(), highlightFor(ViewsUtils::INDEX_MY_RENTAL));
}

// A total of zero changes the screen's state: the security code field goes away, the phone needs
// no completion panel, and the payment goes out without a cvv field. The card stays missing
// through the whole test, so both the redemption and the checkout have to get past a pre-check
// that lacks it.
TEST_P(CheckoutForms, AFreeOrderAsksNoCodeAndPassesOverAMissingCard) {
  shop.setCardLastFour(kUser, {});
  // The false skips the wait for the pre-check's reply; the test waits for the alert which that
  // reply raises instead.
  Core_PaymentView* screen = buy(1001, "OWN HD $12.99", false);
  ASSERT_NE(screen, nullptr);
  // The pre-check at arrival offers the card pages; later.
  ASSERT_TRUE(waitUntil([] { return CustomAlert::isShowing(); }));
  EXPECT_EQ(alertMessage(), AIRErrorUtils::NO_PAYMENT_DETAILS);
  choose("Later");
  settle();
  // Clears the arrival's pre-check from the log.
  shop.clearRequests();

  redeem("FREEVIEW");
  ASSERT_TRUE(waitForReplies("index/applyVoucher/", 1));
  EXPECT_FALSE(CustomAlert::isShowing()) << alertMessage().toStdString();
  EXPECT_EQ(screen->currentState(), Core_PaymentView::STATE_NO_CVV_REQUIRED);
  // 12.99 less the whole price leaves 0, which is written as $0.00 and must not be mistaken for
  // "no voucher".
  EXPECT_EQ(screen->orderDetail()->text(), "OWN HD $0.00");
  EXPECT_FALSE(screen->ccvTextInput()->isVisibleTo(screen));
  if (View_PaymentView_Mobile* p = phoneCheckout()) {
    EXPECT_EQ(p->openPanelButton()->label(), "Submit Order");
    EXPECT_FALSE(p->completePaymentPopup()->isVisible());
  }

  shop.clearRequests();
  // On the phone the button that otherwise opens the panel now submits the order directly, as
  // there is no code left to enter.
  press(GetParam() ? phoneCheckout()->openPanelButton() : screen->checkoutButton());
  ASSERT_TRUE(waitForReplies("index/checkout/", 1));
  EXPECT_EQ(endpointsSent(), (QStringList{"index/preCheckout/", "index/checkout/"}));
  // The cvv field must be absent altogether, not present and empty.
  EXPECT_EQ(fieldsOf("index/checkout/"), (QMap<QString, QString>{{"productID", "10014"}}));
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_PAYMENT_SUCCESSFUL);
  EXPECT_TRUE(ownedMovies().contains("WD-1001"));
}

// Runs each CheckoutForms test twice. The lambda turns the parameter into the end of the test's
// name, so a failure tells which form it belongs to.
INSTANTIATE_TEST_SUITE_P(Forms, CheckoutForms, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Phone" : "Tablet"; });

// A free order can do without a card but not without an address. The alert therefore leads to the
// page for the address alone and not to the screen with both tabs.
TEST_F(Checkout, AFreeOrderWithoutBillingAddressOpensTheAddressPageAlone) {
  startCheckout();
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  redeem("FREEVIEW");
  ASSERT_TRUE(waitForReplies("index/applyVoucher/", 1));
  // Removed only after the voucher has been applied, so the pre-checks at arrival and during the
  // redemption still find an address and the one before the payment is the first to miss it.
  shop.setBillingAddress(kUser, {});
  // Earlier pre-checks have already been answered, so the wait has to count on from here; waiting
  // for one reply would be met at once.
  const int checks = repliesFrom("index/preCheckout/");
  press(screen->checkoutButton());
  ASSERT_TRUE(waitForReplies("index/preCheckout/", checks + 1));
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), "No Billing Address Available\nWould you like to update your billing address now?");
  EXPECT_TRUE(inputsDisabled());
  choose("Update Now");
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_USER_BILLING_ADDRESS_DETAILS);
  EXPECT_TRUE(sent("index/checkout/").isEmpty());
}

TEST_F(Checkout, PreCheckoutErrorsOfThePlainSequenceAreConfirmationsOrMessages) {
  startCheckout();
  struct Case {
    int error;
    QString alert;
    bool offersUpdate;
  };
  // 10001 and 10015 ask for the billing address and 10002 for the card, each with a way to the
  // update pages. Other codes, such as 10010 and 1, show the shop's message with a single Ok.
  const Case cases[] = {
      {10001, AIRMessageUtils::CHECKOUT_ASK_TO_UPDATE_BILLING_ADDRESS, true},
      {10015, AIRMessageUtils::CHECKOUT_ASK_TO_UPDATE_BILLING_ADDRESS, true},
      {10002, AIRErrorUtils::NO_PAYMENT_DETAILS, true},
      {10010, "The shop's own words", false},
      {1, "The shop's own words", false},
  };
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  // Typed once for all five cases: closing the alert leaves the code in place, or the next press
  // would be refused for an invalid CCV before any call.
  type(screen->ccvTextInput(), kCcv);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Scripted anew for each case, as is the count below, so that every press meets its own error
    // and its own reply.
    shop.script(LocalShop::apiPath("index/preCheckout/"), ShopReply::error(c.error, "The shop's own words"), 1);
    const int before = repliesFrom("index/preCheckout/");
    press(screen->checkoutButton());
    ASSERT_TRUE(waitForReplies("index/preCheckout/", before + 1));
    ASSERT_TRUE(CustomAlert::isShowing());
    EXPECT_EQ(alertMessage(), c.alert);
    EXPECT_TRUE(inputsDisabled());
    QStringList labels;
    for (Button* b : CustomAlert::view()->buttonControls()) labels << b->label();
    EXPECT_EQ(labels, c.offersUpdate ? QStringList({"Update Now", "Later"}) : QStringList{"Ok"});
    choose(c.offersUpdate ? "Later" : "Ok");
    settle();
    EXPECT_TRUE(inputsEnabled());
    // Declining the update must leave the viewer on the same screen object, ready to try again.
    EXPECT_EQ(active(), screen);
  }
  // No request log is cleared in the loop, so this covers all five refusals together.
  EXPECT_TRUE(sent("index/checkout/").isEmpty());
  // "Update Now" opens the two-tab card and billing screen.
  shop.script(LocalShop::apiPath("index/preCheckout/"), ShopReply::error(10002, ""), 1);
  press(screen->checkoutButton());
  ASSERT_TRUE(waitUntil([] { return CustomAlert::isShowing(); }));
  choose("Update Now");
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
}

// Missing address or card details do not matter for trying out a voucher, so a redemption passes
// over these three errors. The same codes stop a plain checkout.
TEST_F(Checkout, TheRedemptionGoesOnOverMissingDetailsAndStopsAtOtherErrors) {
  startCheckout();
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  for (int missing : {10001, 10002, 10015}) {
    SCOPED_TRACE(missing);
    shop.script(LocalShop::apiPath("index/preCheckout/"), ShopReply::error(missing, "missing"), 1);
    // The refusal of the voucher proves how far the sequence came: its message can appear only if
    // applyVoucher was called in spite of the pre-check's error. It also keeps the screen in its
    // normal state, with the voucher field there for the next round.
    shop.script(LocalShop::apiPath("index/applyVoucher/"), ShopReply::error(10003, "Try another code"), 1);
    const int before = repliesFrom("index/applyVoucher/");
    redeem("SAVE2");
    ASSERT_TRUE(waitForReplies("index/applyVoucher/", before + 1));
    EXPECT_EQ(alertMessage(), "Try another code");
    choose("Ok");
    settle();
    screen->voucherTextInput()->setText({});
  }
  shop.clearRequests();
  // An error that is not about missing details ends the redemption at once, so the list below
  // stops before addToCart and the product never enters the cart.
  shop.script(LocalShop::apiPath("index/preCheckout/"), ShopReply::error(10010, "Connection to server failed"), 1);
  redeem("SAVE2");
  // The count is read after redeem() returns, so the reply must still be on its way at that moment
  // for the sum to name it.
  ASSERT_TRUE(waitForReplies("index/preCheckout/", repliesFrom("index/preCheckout/") + 1));
  EXPECT_EQ(alertMessage(), "Connection to server failed");
  EXPECT_EQ(endpointsSent(), (QStringList{"index/clearCart/", "index/clearVoucher/", "index/preCheckout/"}));
  choose("Ok");
  // A total equal to the price is a wrong code; the voucher controls stay for another attempt.
  screen->voucherTextInput()->setText({});
  redeem("NOSAVING");
  // The call itself succeeds here. It is the comparison of the totals that refuses the code,
  // because a voucher must bring the total below the original price.
  ASSERT_TRUE(waitForReplies("index/applyVoucher/", repliesFrom("index/applyVoucher/") + 1));
  EXPECT_EQ(alertMessage(), "Invalid voucher code. Please check and try again.");
  choose("Ok");
  // A refused code must leave nothing behind: no promotion, the old price line, and both voucher
  // controls still in place.
  EXPECT_EQ(screen->currentState(), Core_PaymentView::STATE_NORMAL);
  ASSERT_NE(screen->voucherTextInput(), nullptr);
  EXPECT_NE(screen->redeemVoucherButton(), nullptr);
  EXPECT_FALSE(screen->willCheckoutWithPromotion());
  EXPECT_EQ(screen->orderDetail()->text(), "OWN SD $9.99");
}

// Input errors, then a missing connection, must be caught on the device. Each alert switches the
// inputs off until it is closed.
TEST_F(Checkout, RefusedBeforeAnyCall) {
  startCheckout();
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  struct Case {
    const char* what;
    QString voucher;  // empty: a checkout with this CCV
    QString ccv;
    QString alert;
  };
  // The length is measured after trimming: "   ab    " has nine characters but counts as two,
  // below the minimum of three. A CCV needs all three digits, so none, one and two are tried.
  const Case cases[] = {
      {"a short code", QStringLiteral("ab"), {}, Core_PaymentView::PROMOTION_CODE_TOO_SHORT},
      {"a short code between spaces", QStringLiteral("   ab    "), {}, Core_PaymentView::PROMOTION_CODE_TOO_SHORT},
      {"no CCV", {}, {}, "Invalid CCV Input"},
      {"a CCV of one digit", {}, QStringLiteral("1"), "Invalid CCV Input"},
      {"a CCV of two digits", {}, QStringLiteral("12"), "Invalid CCV Input"},
  };
  EXPECT_EQ(Core_PaymentView::PROMOTION_CODE_TOO_SHORT, "Promotion code must contains at least 3 characters");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both fields are emptied for each case, so that nothing typed in the one before can decide
    // the outcome.
    screen->voucherTextInput()->setText({});
    screen->ccvTextInput()->setText({});
    if (!c.voucher.isEmpty()) {
      redeem(c.voucher);
    } else {
      if (!c.ccv.isEmpty()) type(screen->ccvTextInput(), c.ccv);
      press(screen->checkoutButton());
    }
    ASSERT_TRUE(CustomAlert::isShowing());
    EXPECT_EQ(alertMessage(), c.alert);
    EXPECT_TRUE(inputsDisabled());
    choose("Ok");
    settle();
    EXPECT_TRUE(inputsEnabled());
  }
  EXPECT_TRUE(endpointsSent().isEmpty());

  // Offline: the message, nothing sent.
  goOffline();
  // A complete CCV goes in first, so that the alert which follows can only be about the
  // connection.
  type(screen->ccvTextInput(), kCcv);
  press(screen->checkoutButton());
  EXPECT_EQ(alertMessage(), "There is no Internet connection available!");
  choose("Ok");
  redeem("SAVE2");
  EXPECT_EQ(alertMessage(), "There is no Internet connection available!");
  choose("Ok");
  EXPECT_TRUE(endpointsSent().isEmpty());
}

// This alert leaves no way to stay: its button and the back key both end at the sign-in page,
// which replaces the stack and highlights the account entry.
TEST_F(Checkout, WithoutASignedInViewerEveryCloseOfTheAlertLeadsToSignIn) {
  startCheckout();
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey);
    if (byBackKey) {
      // The first round ended at sign-in with the checkout gone, so the second one needs a new
      // purchase and a new screen pointer.
      screen = buy(1001, "OWN SD $9.99");
      ASSERT_NE(screen, nullptr);
    }
    // The session is emptied after buy() has returned, because the screen has to be reached as a
    // signed-in viewer before the press can find nobody there.
    ModelLocator::getInstance()->setUsername(QString());
    ModelLocator::getInstance()->setPassword(QString());
    type(screen->ccvTextInput(), kCcv);
    press(screen->checkoutButton());
    ASSERT_TRUE(CustomAlert::isShowing());
    EXPECT_EQ(alertMessage(), "Please sign in first to complete your payment");
    if (byBackKey) backKey();
    else choose("Login Now");
    settle();
    EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_LOGIN);
    EXPECT_EQ(navigator()->length(), 1);
    EXPECT_EQ(highlighted(), highlightFor(ViewsUtils::INDEX_USER_ACCOUNT));
    EXPECT_TRUE(endpointsSent().isEmpty());
    // Signs the viewer in again for the next round's buy().
    signInModel();
  }
}

// Leaving the checkout for the card pages destroys the screen, while its view data stays on the
// stack. What must survive the visit is written into that data's cache, from which the next screen
// is set up again.
TEST_F(Checkout, TheScreenRemembersTheVoucherAndTheCheckAcrossAVisitToTheCardPages) {
  startCheckout();
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  redeem("SAVE2");
  ASSERT_TRUE(waitForReplies("index/applyVoucher/", 1));
  type(screen->ccvTextInput(), kCcv);
  // Held here because activeData() belongs to the card pages as soon as they are open.
  const ViewDataPtr data = activeData();
  // A QPointer becomes null when its object is deleted, which makes the later check possible
  // without touching a dead screen.
  QPointer<Core_PaymentView> left(screen);
  press(screen->updateCreditCardButton());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
  // The cache holds the check, the total and the masked code; never the CCV.
  ASSERT_NE(data->dataCache(), nullptr);
  EXPECT_EQ(data->dataCache()->value("hasCheckedPaymentDetails").toBool(), true);
  // 9.99 less 2.00. The restored screen builds its price line from this number.
  EXPECT_DOUBLE_EQ(data->dataCache()->value("grandTotal").toDouble(), 7.99);
  EXPECT_EQ(data->dataCache()->value("redeemVoucherCode").toString(), "SXXX2");
  // The exact count catches a further value being cached, which the search for the CCV below would
  // not notice unless it were the code itself.
  EXPECT_EQ(data->dataCache()->keys().size(), 3);
  for (const QString& key : data->dataCache()->keys())
    EXPECT_NE(data->dataCache()->value(key).toString(), kCcv) << key.toStdString();

  shop.clearRequests();
  ViewController::popToPreviousView();
  settle();
  Core_PaymentView* back = checkout();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(left.isNull());  // a new screen from the same data
  settle();
  EXPECT_TRUE(endpointsSent().isEmpty());  // no second pre-check
  // The state comes back from the cache alone, without a call. The label shows the cached text
  // unchanged, as a masked code masks to itself.
  EXPECT_EQ(back->currentState(), Core_PaymentView::STATE_VOUCHER_HAS_APPLIED);
  EXPECT_EQ(back->orderDetail()->text(), "OWN SD $7.99");
  EXPECT_EQ(back->promotionVoucherLabel()->text(), "SXXX2");
  EXPECT_EQ(back->voucherTextInput(), nullptr);
  EXPECT_TRUE(back->ccvTextInput()->text().isEmpty());  // emptied when the screen left
  type(back->ccvTextInput(), kCcv);
  // The cart on the shop's side still holds the discounted product, so the restored screen pays
  // with the short sequence of pre-check and checkout.
  press(back->checkoutButton());
  ASSERT_TRUE(waitForReplies("index/checkout/", 1));
  EXPECT_EQ(endpointsSent(), (QStringList{"index/preCheckout/", "index/checkout/"}));
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_PAYMENT_SUCCESSFUL);
}

// The arrival check is made once for each view data, not for each screen object. The flag in the
// cache stops a second one after a visit to the card pages, even if the details are still missing.
TEST_F(Checkout, ThePreCheckAtArrivalOffersTheCardPagesOnceAndNeverOffline) {
  startCheckout();
  shop.setBillingAddress(kUser, {});
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  // No further wait is needed, as buy() returns after the pre-check's reply.
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), "No Billing Address Available\nPlease go to update your billing address first.");
  EXPECT_FALSE(progressShown("Preparing"));  // silent: no overlay
  choose("Update Now");
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
  ViewController::popToPreviousView();
  settle();
  // A second settle() gives an unwanted pre-check more time to show itself.
  settle();
  EXPECT_FALSE(CustomAlert::isShowing());
  // buy() cleared the log after the first pre-check, so an empty list means that coming back sent
  // no other.
  EXPECT_TRUE(sent("index/preCheckout/").isEmpty());

  // Offline at the first arrival: no check then, and none later (the flag is written at leaving).
  ViewController::popToPreviousView();
  settle();
  goOffline();
  shop.clearRequests();
  // Pushed directly, because buy() would first ask the shop for the product details and the device
  // is offline.
  ViewController::pushViewWithData(ViewsUtils::VIEW_PAYMENT_POPUP,
                                   ViewData::create({{"orderData", QVariantMap{{"id", 10013}}},
                                                     {"orderPreviewText", "OWN SD $9.99"}}));
  settle();
  ASSERT_NE(checkout(), nullptr);
  const ViewDataPtr data = activeData();
  EXPECT_FALSE(CustomAlert::isShowing());
  ViewController::pushViewWithData(ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
  settle();
  EXPECT_TRUE(data->dataCache()->value("hasCheckedPaymentDetails").toBool());
  // Not-a-number stands for "no voucher applied". Zero could not, as it is the total of a free
  // order.
  EXPECT_TRUE(std::isnan(data->dataCache()->value("grandTotal").toDouble()));
  EXPECT_TRUE(sent("index/preCheckout/").isEmpty());
}

TEST_F(Checkout, ATransportFailureLeavesTheInputsEnabledOnceItsAlertHasGone) {
  startCheckout();
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  type(screen->ccvTextInput(), kCcv);
  // The connection drops at the second call, so the sequence has to end there and neither the
  // pre-check nor the payment may follow.
  shop.script(LocalShop::apiPath("index/addToCart/"), ShopReply::drop());
  press(screen->checkoutButton());
  // Checked straight after the press, before the test waits for anything.
  EXPECT_TRUE(inputsDisabled());  // while the call runs
  ASSERT_TRUE(waitUntil([] { return CustomAlert::isShowing(); }));
  settle();
  EXPECT_EQ(alertMessage(), MobileMessageUtils::GENERIC_ERROR_MESSAGE);
  EXPECT_TRUE(inputsDisabled());  // never while an alert shows
  choose("Ok");
  settle();
  EXPECT_TRUE(inputsEnabled());
  QStringList sentOnce = endpointsSent();
  sentOnce.removeDuplicates();  // the HTTP client may repeat a request whose connection dropped
  // removeDuplicates() keeps the first of equal entries, so the order of the calls can still be
  // compared.
  EXPECT_EQ(sentOnce, (QStringList{"index/clearCart/", "index/addToCart/"}));
  EXPECT_EQ(active(), screen);
}

// Going back has to take the overlay along with the screen, and a failure that comes in afterwards
// must not move the viewer elsewhere.
TEST_F(Checkout, TheBackKeyWhileACallRunsLeavesNothingBehind) {
  startCheckout();
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  type(screen->ccvTextInput(), kCcv);
  shop.script(LocalShop::apiPath("index/clearCart/"), ShopReply::stall());
  press(screen->checkoutButton());
  // Waits for the request to arrive, not for a reply: the stalled answer keeps the call open and
  // the overlay showing.
  ASSERT_TRUE(waitForRequests(1));
  EXPECT_TRUE(ProcessIndicator::isShowing());
  backKey();
  settle();
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_MOVIE_DETAILS);
  EXPECT_FALSE(ProcessIndicator::isShowing());
  shop.close();  // the held answer fails now; no screen is there to hear it
  // The result is left unused on purpose of the wait itself: it gives the late failure time to
  // come through, and the test then looks at the view alone.
  waitUntil([] { return CustomAlert::isShowing(); }, 1000);
  settle();
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_MOVIE_DETAILS);
}

TEST_F(Checkout, WithoutAnOrderObjectTheScreenShowsAWarningAndSendsNothing) {
  startCheckout();
  shop.clearRequests();
  // Nothing, a plain id and a list: none of them is an object with order fields. The id as text is
  // refused too, although it names an existing product.
  for (const QVariant& order : {QVariant(), QVariant(QStringLiteral("10013")), QVariant(QVariantList{1, 2})}) {
    ViewController::pushViewWithData(ViewsUtils::VIEW_PAYMENT_POPUP, ViewData::create({{"orderData", order}}));
    settle();
    Core_PaymentView* screen = checkout();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->hasOrder());
    ASSERT_NE(screen->warningLabel(), nullptr);
    // Without an order the checkout button is not even created, so code that uses it must ask
    // hasOrder() or check for null first.
    EXPECT_EQ(screen->checkoutButton(), nullptr);
    ViewController::popToPreviousView();
    settle();
  }
  // The menu's cart entry (web checkout off) reaches it with no order at all.
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_PAYMENT_POPUP);
  settle();
  ASSERT_NE(checkout(), nullptr);
  EXPECT_FALSE(checkout()->hasOrder());
  settle();
  // The log was cleared before the loop, so this covers the three odd orders and the menu's entry
  // together, the arrival pre-check included.
  EXPECT_TRUE(endpointsSent().isEmpty());
}

TEST_F(Checkout, ASeasonOrEpisodeOrderLeadsToMyTvShows) {
  startCheckout();
  // Stands in for the show's detail screen: the video type given here travels on to the success
  // page, where it decides which library "watch now" opens.
  ViewController::pushViewWithData(ViewsUtils::VIEW_PAYMENT_POPUP,
                                   ViewData::create({{"orderData", QVariantMap{{"id", 5006}}},
                                                     {"orderPreviewText", "Episode 1 $2.49"},
                                                     {"videoType", AIRAppUtils::TYPE_TV_SHOWS}}));
  // waitForNext() counts from the moment it is called, so it has to follow the push directly,
  // while the arrival pre-check is still unanswered.
  ASSERT_TRUE(waitForNext("index/preCheckout/"));
  Core_PaymentView* screen = checkout();
  ASSERT_NE(screen, nullptr);
  type(screen->ccvTextInput(), kCcv);
  press(screen->checkoutButton());
  ASSERT_TRUE(waitForReplies("index/checkout/", 1));
  EXPECT_EQ(fieldsOf("index/addToCart/").value("productID"), "5006");  // an episode's order holds only `id`
  ASSERT_EQ(activeViewId(), ViewsUtils::VIEW_PAYMENT_SUCCESSFUL);
  auto* success = dynamic_cast<Core_SuccessCheckoutView*>(active());
  ASSERT_NE(success, nullptr);
  press(success->buttonWatchNow());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_ACCESS_MY_TV_SHOW);
  EXPECT_EQ(highlighted(), highlightFor(ViewsUtils::INDEX_MY_TV_SHOW));
  bool listed = false;
  // The order was for product 5006, yet the viewer's list holds shows, so the purchase is looked
  // for under the show's id, 3002.
  for (const QJsonValue& v : shop.catalogue().userShows(kUser)) listed = listed || v.toObject().value("id").toInt() == 3002;
  EXPECT_TRUE(listed);
}

TEST_F(Checkout, ThePreChecksAnswerFindsNoScreenOnceTheViewerHasGoneBack) {
  startCheckout();
  // The missing address makes the pre-check's answer one that would raise an alert if a screen
  // were there to take it. Without it the last check would pass for any answer.
  shop.setBillingAddress(kUser, {});
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS,
                                   ViewData::create({{"info", QVariant::fromValue(fetch(1001))}}));
  settle();
  // Counted before the checkout opens, so that its own pre-check is the next reply whenever it
  // comes.
  const int checks = repliesFrom("index/preCheckout/");
  ViewController::pushViewWithData(ViewsUtils::VIEW_PAYMENT_POPUP,
                                   ViewData::create({{"orderData", QVariantMap{{"id", 10013}}},
                                                     {"orderPreviewText", "OWN SD $9.99"}}));
  settle();
  ASSERT_NE(checkout(), nullptr);
  backKey();  // before the shop has answered
  settle();
  // The answer must really have arrived before the absence of an alert means anything.
  ASSERT_TRUE(waitForReplies("index/preCheckout/", checks + 1));
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_MOVIE_DETAILS);
  EXPECT_FALSE(CustomAlert::isShowing());
}

TEST_F(Checkout, ADragSwitchesTheInputsOffAndOnButNeverUnderAnAlert) {
  startCheckout();
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  Scroller* scroller = screen->scroller();
  ASSERT_NE(scroller, nullptr);
  // The scroller's signals are emitted by hand in place of a real drag, and the inputs are checked
  // at once, with no turn of the event loop between.
  emit scroller->touchInteractionStart();
  EXPECT_TRUE(inputsDisabled());
  emit scroller->touchInteractionEnd();
  EXPECT_TRUE(inputsEnabled());

  press(screen->checkoutButton());  // no CCV: the screen's alert
  ASSERT_TRUE(CustomAlert::isShowing());
  // A whole drag under the alert: its end would normally switch the inputs on again, but the open
  // alert has to win until Ok closes it.
  emit scroller->touchInteractionStart();
  emit scroller->touchInteractionEnd();
  EXPECT_TRUE(inputsDisabled());
  choose("Ok");
  settle();
  EXPECT_TRUE(inputsEnabled());
}
