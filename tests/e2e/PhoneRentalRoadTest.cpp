/*
 * Takes a phone viewer from the side menu through search, details and checkout to the rental in
 * the library. The price label read from the details page is carried to the checkout and compared
 * there, a voucher then brings it to zero, and the order leads to the success page and on to My
 * Rentals. Each step starts on the screen that the step before it reached, so the steps can't be
 * reordered or run alone.
 */
#include <QPushButton>

#include <gtest/gtest.h>

#include "e2e/RoadSteps.h"
#include "screens/Core_Access_MyRentalView.h"
#include "screens/Core_PaymentView.h"
#include "screens/Core_SuccessCheckoutView.h"
#include "screens/View_PaymentView_Mobile.h"
#include "services/ConfigData.h"
#include "shell/AIRAppUtils.h"
#include "shell/Core_Search_Popup.h"
#include "shell/Core_View.h"
#include "shell/FlexibleMenu_Mobile.h"
#include "shell/MobileUtils.h"

namespace {

// A phone with the demo account that has its billing address and card saved
// (signed in on an earlier run) and the application's own checkout (the
// setting that picks it over the shop's web checkout off): the viewer
// searches, rents a movie with a voucher that makes it free, and finds it
// in My Rentals.
class PhoneRentalRoad : public RoadSteps {
 protected:
  static constexpr const char* kUser = "buyer@localshop.test";
  static constexpr const char* kPassword = "demo-password-4";
  static constexpr int kMovie = 1003;
  static inline const QString kTitle = QStringLiteral("The Last Garden");

  void SetUp() override {
    // startApplication reads this flag to choose the phone's device profile and window size, and
    // walk uses it for the size of the contact sheet's pictures.
    phone = true;
    RoadSteps::SetUp();
    signedInOnAnEarlierRun(kUser, kPassword);
  }
  Core_View* view() const { return qobject_cast<Core_View*>(active()); }
  // Null when the application has built another kind of menu, which the first step checks before
  // the others use it.
  FlexibleMenu_Mobile* sideMenu() const { return dynamic_cast<FlexibleMenu_Mobile*>(app->mainApplicationMenu()); }
  Core_Search_Popup* searchPopup() const { return qobject_cast<Core_Search_Popup*>(MobileUtils::searchPopup()); }
  Core_PaymentView* checkout() const { return screen<Core_PaymentView>(); }
};

TEST_F(PhoneRentalRoad, SearchRentWithAVoucherAndFindItInMyRentals) {
  // Lives outside the steps because one step fills it and a later one presses and compares it.
  QString rentLabel;
  walk(QStringLiteral("phone-rental"),
       {
           {"start signed in",
            [&] {
              startApplication();
              // Set after the start, since startApplication has the configuration loaded and that
              // could overwrite an earlier value.
              ConfigData::checkoutWebviewEnabled = false;
            },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("homeView"), 30000)) << activeClass().toStdString();
              ASSERT_NE(sideMenu(), nullptr);
            }},
           {"the side menu",
            [&] { tap(view()->menuButton()); },
            [&] { EXPECT_TRUE(waitFor([&] { return sideMenu()->isOpen() && !sideMenu()->isMoving(); })); }},
           {"a tap beside it closes it; the search",
            [&] {
              QWidget* mask = sideMenu()->menuOverlayMask();
              ASSERT_NE(mask, nullptr);
              // Clicks ten pixels in from the right edge, half way down: on a mask of 320 by 480
              // that is (310, 240). tap() would press the middle instead.
              QTest::mouseClick(mask, Qt::LeftButton, Qt::NoModifier, QPoint(mask->width() - 10, mask->height() / 2));
              ASSERT_TRUE(waitFor([&] { return !sideMenu()->isOpen() && !sideMenu()->isMoving(); }));
              tap(view()->searchButton());
            },
            [&] {
              ASSERT_TRUE(waitFor([&] { return searchPopup() != nullptr; }));
              ASSERT_NE(searchPopup()->searchTextInput(), nullptr);
            }},
           {"a search",
            [&] {
              type(searchPopup()->searchTextInput(), QStringLiteral("Last Garden"));
              NativeTextField* field = searchPopup()->searchTextInput()->textDisplay()->stageText();
              // Return is sent to the native editor inside the input, which is the widget that
              // receives the keys.
              QTest::keyClick(field->editor(), Qt::Key_Return);
            },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("searchContentView")));
              ASSERT_TRUE(waitFor([&] { return listed() > 0; }));
              EXPECT_TRUE(listedTitles().contains(kTitle)) << listedTitles().join(", ").toStdString();
            }},
           {"a result's details",
            [&] { openDetailsFromList(kMovie); },
            [&] {
              EXPECT_EQ(activeClass(), "View_DetailView_Movie_Mobile");
              // Picks the label by its beginning, so the price is not written into the test; if
              // several labels match, the last one is kept.
              for (const QString& label : purchaseLabels())
                if (label.startsWith(QLatin1String("RENT SD"))) rentLabel = label;
              EXPECT_FALSE(rentLabel.isEmpty()) << purchaseLabels().join(", ").toStdString();
            }},
           {"the application's checkout",
            [&] { pressPurchase(rentLabel); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("paymentPopupView")));
              EXPECT_EQ(activeClass(), "View_PaymentView_Mobile");
              ASSERT_NE(checkout(), nullptr);
              EXPECT_EQ(checkout()->orderDetail()->text(), rentLabel);
            }},
           {"a voucher makes it free",
            [&] {
              type(checkout()->voucherTextInput(), QStringLiteral("FREEVIEW"));
              tap(checkout()->redeemVoucherButton());
            },
            [&] {
              // With nothing left to pay, the checkout moves to the state that asks for no card
              // code; the wait gives the voucher time to be answered.
              ASSERT_TRUE(waitFor([&] { return checkout()->currentState() == Core_PaymentView::STATE_NO_CVV_REQUIRED; }))
                  << alertMessage().toStdString();
              EXPECT_EQ(checkout()->orderDetail()->text(), "RENT SD $0.00");
            }},
           {"the order: the success page",
            [&] { tap(static_cast<View_PaymentView_Mobile*>(checkout())->openPanelButton()); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("paymentSuccessfulView"))) << alertMessage().toStdString();
              auto* success = screen<Core_SuccessCheckoutView>();
              ASSERT_NE(success, nullptr);
              EXPECT_FALSE(success->lbOrderNo()->text().isEmpty());
            }},
           {"to the library: My Rentals lists it",
            [&] { tap(screen<Core_SuccessCheckoutView>()->buttonWatchNow()); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("accessMyRentalsView")));
              // Polls because the view can show before its list is filled. Another screen or an
              // empty list gives false and is tried again, and entries without an item are
              // skipped.
              EXPECT_TRUE(waitFor([&] {
                if (auto* rentals = screen<Core_Access_MyRentalView>())
                  for (const QVariant& v : rentals->dataProvider())
                    if (v.value<DigitalItemPtr>() && v.value<DigitalItemPtr>()->title() == kTitle) return true;
                return false;
              }));
            }},
       });
}

}  // namespace
