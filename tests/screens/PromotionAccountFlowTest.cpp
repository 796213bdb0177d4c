#include <QJsonObject>

#include <gtest/gtest.h>

#include "kit/ProcessIndicator.h"
#include "screens/AccountFixture.h"
#include "services/ModelLocator.h"
#include "shell/PromotionUtils.h"

namespace {

// A promotion offered at start-up, taken through the real sign-in and
// registration screens.
class PromotionAccountFlow : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    shop.setPromotionRunning(true);
    start();
  }
  static QJsonObject offer() {
    return {{"sessionID", "PROMO-SCRIPTED"},
            {"startURL", "http://shop.example/promotion/start/"},
            {"endURL", "http://shop.example/promotion/end/"},
            {"failURL", "http://shop.example/promotion/fail/"},
            {"message", "A free rental for this device"},
            {"successMessage", "Redeemed!"},
            {"failMessage", "Not redeemed."}};
  }
  void offerPromotion() {
    shop.script(LocalShop::apiPath("promotion/checkPromotion"), ShopReply::data(offer()), 1);
    const int before = repliesFrom("promotion/checkPromotion");
    PromotionUtils::checkForActivePromotion([] {}, [] {});
    ASSERT_TRUE(waitForReplies("promotion/checkPromotion", before + 1));
    ASSERT_TRUE(CustomAlert::isShowing());
  }
  static QVariantMap sessionHeader() { return {{"Orvo_Cookie_Rewrite", "PROMO-SCRIPTED"}}; }
};

}  // namespace

TEST_F(PromotionAccountFlow, SignedOutLoginNowSignsInThenRedeems) {
  offerPromotion();
  choose("Login Now");
  auto* login = dynamic_cast<Core_MyAccount_LoginView*>(active());
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(activeData()->value("extraRequestHeaders").toMap(), sessionHeader());
  settle();

  signInWith(login, kUser, kPassword);
  // The sign-in carries the promotion's session header, then the callback redeems it.
  ASSERT_TRUE(waitForReplies("index/login/", 2));
  ASSERT_EQ(sent("index/login/").size(), 2);
  EXPECT_EQ(sent("index/login/").at(0).header("Orvo_Cookie_Rewrite"), "PROMO-SCRIPTED");
  EXPECT_EQ(sent("index/login/").at(1).header("Orvo_Cookie_Rewrite"), "PROMO-SCRIPTED");
  EXPECT_EQ(AIRAppUtils::getLocalStoreItem("username"), kUser);
  EXPECT_FALSE(ProcessIndicator::isShowing());
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), "Redeemed!");
  // Not My Movies: the callback took over.
  EXPECT_NE(activeViewId(), ViewsUtils::VIEW_ACCESS_MY_MOVIE);
}

TEST_F(PromotionAccountFlow, DeviceRegistrationRequiredOpensRegistrationThenRedeemsAgain) {
  offerPromotion();
  choose("Login Now");
  auto* login = dynamic_cast<Core_MyAccount_LoginView*>(active());
  ASSERT_NE(login, nullptr);
  settle();
  signInWith(login, kRegistered, kRegisteredPassword);  // the shop answers 10019
  Core_MyAccount_RegisterDeviceView* screen = registration();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_FALSE(ProcessIndicator::isShowing());
  // The callback is handed on, the extra headers are not.
  EXPECT_TRUE(activeData()->function("registerDeviceSuccessCallback") != nullptr);
  EXPECT_FALSE(activeData()->contains("extraRequestHeaders"));
  EXPECT_EQ(activeData()->value("username").toString(), kRegistered);

  type(screen->deviceNameTextInput(), "Promotion tab");
  press(screen->registerBtn());
  ASSERT_TRUE(waitForReplies("index/domainRego/", 1));
  EXPECT_TRUE(sent("index/domainRego/").first().header("Orvo_Cookie_Rewrite").isEmpty());
  // Registered and signed in; the redemption signs in again with the promotion's header.
  ASSERT_TRUE(waitForReplies("index/login/", 2));
  EXPECT_EQ(sent("index/login/").last().header("Orvo_Cookie_Rewrite"), "PROMO-SCRIPTED");
  EXPECT_TRUE(AIRAppUtils::isValidLoggedInUser());
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), "Redeemed!");
}

TEST_F(PromotionAccountFlow, TheRegistrationSendsThePromotionsHeaderWhenItIsGiven) {
  // The redemption itself answers 10019: the registration gets the header.
  AIRAppUtils::saveUserAuthentication(kRegistered, kRegisteredPassword);
  ModelLocator::getInstance()->setSessionID(shop.issueSession(kRegistered));
  offerPromotion();
  choose("OK");
  ASSERT_TRUE(waitForReplies("index/login/", 1));
  Core_MyAccount_RegisterDeviceView* screen = registration();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(activeData()->value("extraRequestHeaders").toMap(), sessionHeader());
  settle();
  type(screen->deviceNameTextInput(), "Tab");
  press(screen->registerBtn());
  ASSERT_TRUE(waitForReplies("index/domainRego/", 1));
  EXPECT_EQ(sent("index/domainRego/").first().header("Orvo_Cookie_Rewrite"), "PROMO-SCRIPTED");
  ASSERT_TRUE(waitForReplies("index/login/", 2));
  EXPECT_EQ(alertMessage(), "Redeemed!");
}
