#pragma once

#include <QLabel>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "kit/ProcessIndicator.h"
#include "kit/PurchaseButton.h"
#include "screens/AccountFixture.h"
#include "screens/Core_DetailView_Movie.h"
#include "screens/Core_PaymentView.h"
#include "screens/Core_SuccessCheckoutView.h"
#include "screens/View_PaymentView_Mobile.h"
#include "services/QtPrinters.h"
#include "shell/MobileDataService.h"
#include "shell/PlaceholderScreen.h"
#include "shell/ScreenRegistry.h"

// The application's own checkout against the local shop: web checkout off,
// the demo viewer signed in (the session comes with the first call) with a
// billing address and a card saved, the checkout reached from a movie's
// detail screen by its purchase button.
class CheckoutFixture : public AccountFixture {
 protected:
  static constexpr const char* kCcv = "123";

  void startCheckout(bool asPhone = false) {
    ConfigData::checkoutWebviewEnabled = false;
    start(asPhone);
    signInModel();
    shop.setBillingAddress(kUser, {{"street", "1 Harbour Road"}, {"city", "Port"}});
    shop.setCardLastFour(kUser, "4242");
  }
  // The product details of a movie as the catalogue pushes them.
  DigitalItemPtr fetch(int productId) {
    QJsonObject answer;
    bool done = false;
    MobileDataService::callAjaxService(
        DataService::API_PRODUCT_DETAILS,
        [&](const QJsonValue& d) {
          answer = d.toObject();
          done = true;
        },
        [&](const ServiceError&) { done = true; }, {{QStringLiteral("productID"), productId}});
    EXPECT_TRUE(waitUntil([&] { return done; }));
    settle();
    return AIRAppUtils::convertToDigitalItem(answer);
  }
  // Opens the movie's detail screen and presses the purchase button with that
  // label; waits for the checkout's own pre-check; forgets the requests so far.
  Core_PaymentView* buy(int productId, const QString& label, bool waitForPreCheck = true) {
    ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS,
                                     ViewData::create({{"info", QVariant::fromValue(fetch(productId))}}));
    settle();
    auto* detail = dynamic_cast<Core_DetailView_Movie*>(active());
    EXPECT_NE(detail, nullptr);
    if (!detail) return nullptr;
    PurchaseButton* button = nullptr;
    for (PurchaseButton* b : detail->purchaseButtons())
      if (b->label() == label) button = b;
    EXPECT_NE(button, nullptr) << label.toStdString();
    if (!button) return nullptr;
    const int before = repliesFrom("index/preCheckout/");
    button->click();
    settle();
    if (waitForPreCheck) {
      EXPECT_TRUE(waitForReplies("index/preCheckout/", before + 1));
    }
    shop.clearRequests();
    indicatorLog.clear();
    return checkout();
  }
  Core_PaymentView* checkout() const { return dynamic_cast<Core_PaymentView*>(active()); }
  View_PaymentView_Mobile* phoneCheckout() const { return dynamic_cast<View_PaymentView_Mobile*>(active()); }

  // The cart and checkout endpoints the shop saw, in order.
  QStringList endpointsSent() const {
    static const QStringList cart{"index/clearCart/",   "index/addToCart/",     "index/preCheckout/",
                                  "index/checkout/",    "index/clearVoucher/", "index/applyVoucher/"};
    QStringList out;
    for (const ShopRequest& r : shop.requests()) {
      const QString endpoint = QString::fromUtf8(r.path()).mid(int(qstrlen(LocalShop::kApiEntryPoint)));
      if (cart.contains(endpoint)) out << endpoint;
    }
    return out;
  }
  QMap<QString, QString> fieldsOf(const char* endpoint, int nth = 0) const {
    const QList<ShopRequest> list = sent(endpoint);
    return nth < list.size() ? list[nth].form() : QMap<QString, QString>{{"(not sent)", ""}};
  }
  // Waits for the reply of the endpoint's next call (then for what follows within the same turn).
  bool waitForNext(const QString& endpoint) { return waitForReplies(endpoint, repliesFrom(endpoint) + 1); }
  // Runs the event loop until no alert and no overlay changes any more (the calls have ended).
  void waitForSequence() {
    waitUntil([&] { return CustomAlert::isShowing() || (!ProcessIndicator::isShowing() && !checkout()); }, 5000);
    settle();
  }
  void redeem(const QString& code) {
    Core_PaymentView* screen = checkout();
    ASSERT_NE(screen, nullptr);
    type(screen->voucherTextInput(), code);
    press(screen->redeemVoucherButton());
  }
  bool inputsEnabled() const {
    Core_PaymentView* s = checkout();
    if (!s || !s->ccvTextInput()->isEnabled()) return false;
    return !s->voucherTextInput() || s->voucherTextInput()->isEnabled();
  }
  bool inputsDisabled() const {
    Core_PaymentView* s = checkout();
    if (!s || s->ccvTextInput()->isEnabled()) return false;
    return !s->voucherTextInput() || !s->voucherTextInput()->isEnabled();
  }
  QStringList ownedMovies() const {
    QStringList out;
    for (const QJsonValue& v : shop.catalogue().userMovies(kUser)) out << v.toObject().value("vendor_id").toString();
    return out;
  }
};
