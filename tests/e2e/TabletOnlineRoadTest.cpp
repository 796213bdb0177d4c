/*
 * Walks one viewer from a signed-out start to watching a bought movie, as a single ordered list of
 * steps. A step has a name, an action and a check of the screen the action should lead to, and the
 * next step starts from that screen, so the steps cannot be reordered or run alone. Two locals
 * carry results between them: the purchase label read from the details screen, and a guarded
 * pointer to the player that is examined after leaving it. Web pages are driven through their DOM,
 * the other screens through their widgets.
 */
#include <gtest/gtest.h>

#include "e2e/RoadSteps.h"
#include "player/FadingButton.h"
#include "player/VideoPlayerControlBar_Core.h"
#include "screens/MoviePurchaseOptions.h"
#include "services/MobileMessageUtils.h"
#include "services/ModelLocator.h"
#include "shell/AIRAppUtils.h"

namespace {

// A tablet, online, with nobody signed in: the viewer browses, signs in with
// the demo account that must register its device, buys a movie in the shop's
// web checkout and watches it.
class TabletOnlineRoad : public RoadSteps {
 protected:
  // Signing in with this account leads to the device registration screen first, which the steps
  // below depend on.
  static constexpr const char* kUser = "registered@localshop.test";
  static constexpr const char* kPassword = "demo-password-2";
  static constexpr int kMovie = 1001;  // "The Silent Harbour", owned by nobody
};

TEST_F(TabletOnlineRoad, BrowseSignInRegisterBuyOnTheWebAndWatch) {
  // Filled by the check on the details screen and pressed twice later, before and after signing
  // in.
  QString ownLabel;
  // A QPointer turns null when the player is destroyed, so the last step can look at it without
  // holding a dangling pointer.
  QPointer<OptimisedDRMMobilePlayer> played;
  walk(QStringLiteral("tablet-online"),
       {
           {"start",
            [&] { startApplication(); },
            [&] {
              // The start gets a longer limit than the later view changes, which use the default.
              ASSERT_TRUE(waitForView(QStringLiteral("homeView"), 30000)) << activeClass().toStdString();
              EXPECT_EQ(activeClass(), "View_HomeView");
              EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
            }},
           {"All Movies",
            [&] { chooseFromBar(QStringLiteral("Movies"), QStringLiteral("All Movies")); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("websiteMovieView")));
              // The view can be active before its items have arrived, so the count is waited for
              // before the titles are read.
              ASSERT_TRUE(waitFor([&] { return listed() >= 12; }));
              EXPECT_TRUE(listedTitles().contains(QStringLiteral("The Silent Harbour")))
                  << listedTitles().join(", ").toStdString();
            }},
           {"a tile opens the details",
            [&] { openDetailsFromList(kMovie); },
            [&] {
              ASSERT_NE(shownTitle(), nullptr);
              EXPECT_EQ(shownTitle()->productId(), kMovie);
              EXPECT_TRUE(shows(QStringLiteral("The Silent Harbour")));
              ASSERT_FALSE(purchaseLabels().isEmpty());
              // Watch Now must be absent before the purchase; its appearance later is what proves
              // that the order took effect.
              EXPECT_FALSE(purchaseLabels().contains(MoviePurchaseOptions::WATCH_NOW));
              // The label is recognised by its beginning but kept whole, because pressPurchase()
              // compares complete labels.
              for (const QString& label : purchaseLabels())
                if (label.startsWith(QLatin1String("OWN SD"))) ownLabel = label;
              EXPECT_FALSE(ownLabel.isEmpty()) << purchaseLabels().join(", ").toStdString();
            }},
           {"the buy button asks to sign in",
            [&] { pressPurchase(ownLabel); },
            [&] {
              ASSERT_TRUE(waitFor([] { return CustomAlert::isShowing(); }));
              // The button is looked for inside the alert only, so one with the same label
              // elsewhere on the screen does not count.
              EXPECT_TRUE(buttonLabelled(MobileMessageUtils::LABEL_LOGIN_NOW, CustomAlert::view()));
            }},
           {"the sign-in screen",
            [&] { answerAlert(MobileMessageUtils::LABEL_LOGIN_NOW); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("loginView")));
              EXPECT_EQ(activeClass(), "View_MyAccount_LoginView");
            }},
           {"sign in: the device must be registered",
            [&] { signIn(kUser, kPassword); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("registerDeviceView"))) << alertMessage().toStdString();
              EXPECT_EQ(activeClass(), "View_MyAccount_RegisterDeviceView");
              // A correct password is not enough: until the device is registered the viewer does
              // not count as signed in.
              EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
            }},
           {"register the device",
            [&] { registerDevice(QStringLiteral("Road tablet")); },
            [&] {
              // On a failure the alert's text is printed, which tells a refused registration from
              // a slow one.
              ASSERT_TRUE(waitForView(QStringLiteral("accessMyMovieView"))) << alertMessage().toStdString();
              EXPECT_TRUE(AIRAppUtils::isValidLoggedInUser());
              EXPECT_EQ(ModelLocator::getInstance()->username(), kUser);
            }},
           {"back to the movie",
            [&] {
              // Registration ends in the library, so the viewer has to go through the catalogue
              // again. The list must be on screen before openDetailsFromList() can find a tile in
              // it.
              chooseFromBar(QStringLiteral("Movies"), QStringLiteral("All Movies"));
              ASSERT_TRUE(waitForView(QStringLiteral("websiteMovieView")));
              openDetailsFromList(kMovie);
            },
            [&] {
              // Signing in must leave the same offer in place, as the next step presses this very
              // label.
              EXPECT_TRUE(purchaseLabels().contains(ownLabel)) << purchaseLabels().join(", ").toStdString();
            }},
           {"the web checkout's cart",
            [&] { pressPurchase(ownLabel); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("paymentPopupView")));
              EXPECT_EQ(activeClass(), "Core_WebView_PaymentView");
              ASSERT_TRUE(waitForPage(QStringLiteral("/checkout/cart/")));
              // The page's own readiness does not show that the cover over it has gone, so that is
              // waited for separately.
              EXPECT_TRUE(waitFor([&] { return !web()->coverVisible(); }, kPageGuardMs));
              EXPECT_TRUE(pageText("cartItems").contains(QStringLiteral("The Silent Harbour")));
            }},
           {"checkout: the order is placed",
            [&] {
              follow("checkoutLink");
              // The form is on the page that the link opens. Without this wait the submit script
              // could still run against the cart page.
              ASSERT_TRUE(waitForPage(QStringLiteral("/checkout/onepage/")));
              submitForm("placeOrderForm", {});
            },
            [&] { ASSERT_TRUE(waitForPage(QStringLiteral("/checkout/onepage/success/"))); }},
           {"the success page leads to the library",
            [&] { follow("libraryLink"); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("accessMyMovieView"), kPageGuardMs));
              // A length of one means that neither the payment page nor the details remain beneath
              // the library to go back to.
              EXPECT_EQ(app->navigator()->length(), 1);
            }},
           {"the bought movie offers Watch Now",
            [&] {
              // The details are opened afresh, so the buttons reflect the ownership after the
              // order.
              chooseFromBar(QStringLiteral("Movies"), QStringLiteral("All Movies"));
              ASSERT_TRUE(waitForView(QStringLiteral("websiteMovieView")));
              openDetailsFromList(kMovie);
            },
            [&] {
              EXPECT_TRUE(purchaseLabels().contains(MoviePurchaseOptions::WATCH_NOW))
                  << purchaseLabels().join(", ").toStdString();
            }},
           {"Watch Now plays",
            [&] { pressPurchase(MoviePurchaseOptions::WATCH_NOW); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("playerView")));
              // This has to be a fatal check, since the colour read below needs a player with
              // media.
              ASSERT_TRUE(plays()) << alertMessage().toStdString();
              played = player();
              // The colour identifies the clip: it shows that this title's own video is on screen,
              // not merely that something plays.
              EXPECT_TRUE(near(videoColour(), clipColour(kMovie))) << videoColour().name().toStdString();
              EXPECT_TRUE(player()->videoControlBar()->isShown());
            }},
           {"the controls fade",
            {},
            [&] {
              ASSERT_NE(player(), nullptr);
              EXPECT_TRUE(waitFor([&] { return !player()->videoControlBar()->isShown(); }, 10000));
              EXPECT_FALSE(player()->goBackButton()->isShown());
              // The count is taken after the controls have gone, and more than three further
              // frames must follow, which shows that fading them does not stop the playback.
              const quint64 frames = player()->mediaPlayer()->media()->frameNumber();
              EXPECT_TRUE(waitFor([&] { return player()->mediaPlayer()->media()->frameNumber() > frames + 3; }));
            }},
           {"back asks",
            [&] { pressBack(); },
            [&] {
              // There is no wait here: the question must already be up when pressBack() returns.
              ASSERT_TRUE(CustomAlert::isShowing());
              EXPECT_EQ(alertMessage(), "Do you want to go go back to previous screen?");
            }},
           {"yes returns to the details",
            [&] { answerAlert(QStringLiteral("Yes")); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("movieDetailsView")));
              // Either outcome is accepted, because a disposed player may still await its
              // deletion.
              EXPECT_TRUE(played.isNull() || played->isDisposed());
              EXPECT_EQ(shownTitle()->productId(), kMovie);
            }},
       });
}

}  // namespace
