/*
 * Walks the checkout from the payment screen to the success page, once with a phone layout and
 * once with a tablet layout, and saves a picture of the states it passes. The bool parameter picks
 * the layout: true starts the phone, false the tablet. Geometry is checked by mapping widgets into
 * the application's coordinates, wording and state by reading the screen's own accessors. Each
 * step builds on the one before it, so a voucher is redeemed on an open payment screen and its
 * reply awaited before the new state is read.
 */
#include <QImage>

#include <gtest/gtest.h>

#include "screens/CheckoutFixture.h"
#include "screens/View_PaymentView_Tablet.h"
#include "screens/View_SuccessCheckoutView.h"
#include "support/TestEnvironment.h"

namespace {

class CheckoutScreenshot : public CheckoutFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before the checkout is started on it.
    CheckoutFixture::SetUp();
    startCheckout(GetParam());
  }
  bool isPhone() const { return GetParam(); }
  void shoot(const QString& name) {
    settle();
    // The condition never holds, so this runs the full timeout of 150 as a plain pause, and the
    // result is not checked. The settle() after it lets the layout take in what arrived meanwhile.
    waitUntil([] { return false; }, 150);  // the poster arrives
    settle();
    const QImage shot = app->grab().toImage();
    // The form is part of the name because both runs shoot the same states: "normal" gives
    // screens_checkout_normal_phone.png and screens_checkout_normal_tablet.png, and neither
    // overwrites the other.
    const QString file = QStringLiteral("screens_checkout_%1_%2.png").arg(name, isPhone() ? "phone" : "tablet");
    ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/" + file));
  }
  // Widgets with different parents can be compared once they are in one coordinate system. The
  // widget must be non-null and a descendant of the application. QRect's right() and bottom() are
  // the last pixel inside: a widget with top 100 and height 40 has bottom 139, so a neighbour
  // starting at 140 passes a "greater than" check.
  QRect inApp(const QWidget* w) const { return QRect(w->mapTo(app.get(), QPoint(0, 0)), w->size()); }
  // Searches by object name and gives null when no screen is active or nothing matches. inApp()
  // dereferences its argument, so the names used here must match those in the tablet layout.
  QWidget* named(const char* name) const { return active() ? active()->findChild<QWidget*>(name) : nullptr; }
};

}  // namespace

TEST_P(CheckoutScreenshot, TheThreeStates) {
  Core_PaymentView* screen = buy(1001, "OWN SD $9.99");
  ASSERT_NE(screen, nullptr);
  // A null pixmap has cache key 0, so this asserts that the poster is already there.
  ASSERT_NE(screen->image()->pixmap().cacheKey(), 0);
  if (isPhone()) {
    View_PaymentView_Mobile* p = phoneCheckout();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->title().isEmpty());
    EXPECT_FALSE(p->completePaymentPopup()->isVisible());
    EXPECT_GT(inApp(p->openPanelButton()).top(), inApp(screen->updateCreditCardButton()).bottom());
    shoot("normal");
    // The CCV field and the order button live in the popup, so it has to be open before the field
    // is typed into.
    press(p->openPanelButton());
    ASSERT_TRUE(p->completePaymentPopup()->isVisible());
    // The panel's skin draws it; the CCV and the order button sit inside.
    ASSERT_NE(p->completePaymentPopup()->skin(), nullptr);
    EXPECT_EQ(p->completePaymentPopup()->skin()->currentState(), "normal");
    const QRect panel = inApp(p->completePaymentPopup());
    EXPECT_TRUE(panel.contains(inApp(screen->ccvTextInput())));
    EXPECT_TRUE(panel.contains(inApp(screen->checkoutButton())));
    EXPECT_GT(panel.top(), inApp(p->openPanelButton()).bottom());
    type(screen->ccvTextInput(), kCcv);
    shoot("normal_panel_open");
    press(p->closePanelButton());
    EXPECT_FALSE(p->completePaymentPopup()->isVisible());
    // Closing the panel also disables the CCV field inside it, not just hides it.
    EXPECT_FALSE(screen->ccvTextInput()->isEnabled());
  } else {
    auto* t = dynamic_cast<View_PaymentView_Tablet*>(screen);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->title(), "Checkout");
    const QRect order = inApp(named("orderGroup"));
    const QRect voucher = inApp(named("voucherGroup"));
    const QRect payment = inApp(named("paymentGroup"));
    // Three columns side by side, their step headings on one line.
    EXPECT_LT(order.right(), voucher.left());
    EXPECT_LT(voucher.right(), payment.left());
    EXPECT_EQ(inApp(t->orderStep()).top(), inApp(t->paymentStep()).top());
    EXPECT_EQ(t->voucherStep()->label(), "Have a Coupon Code?");
    EXPECT_EQ(screen->image()->width(), 160);
    type(screen->ccvTextInput(), kCcv);
    shoot("normal");
  }

  // Both layouts redeem from here, the phone with its panel closed again.
  redeem("SAVE2");
  ASSERT_TRUE(waitForReplies("index/applyVoucher/", 1));
  EXPECT_EQ(screen->currentState(), Core_PaymentView::STATE_VOUCHER_HAS_APPLIED);
  EXPECT_TRUE(screen->promotionVoucherLabel()->isVisible());
  if (!isPhone()) {
    EXPECT_EQ(dynamic_cast<View_PaymentView_Tablet*>(screen)->voucherStep()->label(), "Coupon code was applied");
  } else {
    EXPECT_EQ(phoneCheckout()->voucherHeading()->text(), "Coupon code was applied");
  }
  shoot("voucher_applied");
}

TEST_P(CheckoutScreenshot, AFreeOrderAndTheSuccessPage) {
  Core_PaymentView* screen = buy(1008, "RENT SD $3.99");
  ASSERT_NE(screen, nullptr);
  redeem("FREEVIEW");
  ASSERT_TRUE(waitForReplies("index/applyVoucher/", 1));
  // This voucher leaves nothing to pay by card, so the state differs from the one SAVE2 leads to
  // and the CCV field disappears.
  EXPECT_EQ(screen->currentState(), Core_PaymentView::STATE_NO_CVV_REQUIRED);
  EXPECT_FALSE(screen->ccvTextInput()->isVisible());
  if (!isPhone()) {
    EXPECT_EQ(dynamic_cast<View_PaymentView_Tablet*>(screen)->paymentStep()->label(), "Complete Your Order");
  } else {
    EXPECT_EQ(phoneCheckout()->paymentHeading()->text(), "Complete Your Order");
    EXPECT_EQ(phoneCheckout()->openPanelButton()->label(), "Submit Order");
  }
  shoot("no_cvv_required");

  // With no CCV to enter, the phone's panel button submits the order directly, which is why its
  // label was checked above.
  press(isPhone() ? phoneCheckout()->openPanelButton() : screen->checkoutButton());
  ASSERT_TRUE(waitForReplies("index/checkout/", 1));
  auto* success = dynamic_cast<View_SuccessCheckoutView*>(active());
  ASSERT_NE(success, nullptr);
  settle();
  const QRect card = inApp(success->bgContainer());
  const QRect content = inApp(success->contentContainer());
  EXPECT_TRUE(card.contains(content));
  EXPECT_TRUE(content.contains(inApp(success->buttonWatchNow())));
  EXPECT_GT(inApp(success->lbEmailNotification()).top(), inApp(success->lbOrderNo()).bottom());
  // The tolerance absorbs integer rounding of the centre: in an application 480 wide, a centre
  // from 238 to 242 passes.
  EXPECT_NEAR(card.center().x(), app->width() / 2, 2);
  if (isPhone()) {
    EXPECT_LE(content.width(), app->width() - 40);
  }
  // The styles reached the background: rounded, filled and stroked.
  EXPECT_DOUBLE_EQ(success->bgContainer()->radius(), 10);
  EXPECT_DOUBLE_EQ(success->bgContainer()->strokeWeight(), 2);
  EXPECT_DOUBLE_EQ(success->bgContainer()->strokeAlpha(), 0.8);
  // QColor ignores the alpha byte of a QRgb, so this is the opaque grey 38, 38, 38.
  EXPECT_EQ(success->bgContainer()->fillColor(), QColor(0x262626));
  shoot("success");
}

INSTANTIATE_TEST_SUITE_P(Forms, CheckoutScreenshot, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Phone" : "Tablet"; });
