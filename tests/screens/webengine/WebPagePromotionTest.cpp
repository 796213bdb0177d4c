#include "WebPageFixture.h"
#include "platform/NativeExtensionContext.h"
#include "services/AIRMessageUtils.h"
#include "shell/PromotionUtils.h"

namespace {

// A native part that names the device (the promotion check needs it).
class DeviceContext : public NativeExtensionContext {
 public:
  QVariant call(const QString& function, const QVariantList&) override {
    if (function == QLatin1String("getAndroidUniqueId")) return QStringLiteral("DEVICE-ID-1");
    if (function == QLatin1String("getAndroidDeviceName")) return QStringLiteral("Maker Tab 10");
    return {};
  }
};

class PromotionPages : public WebPageFixture {
 protected:
  void SetUp() override {
    WebPageFixture::SetUp();
    NativeExtensionContext::setFactory(
        [](const QString&, const QString&) { return std::unique_ptr<NativeExtensionContext>(new DeviceContext); });
    shop.setPromotionRunning(true);
    start();
  }
  void TearDown() override {
    WebPageFixture::TearDown();
    NativeExtensionContext::setFactory({});
  }
};

}  // namespace

// A viewer who is not signed in takes part: the promotion's own session is
// handed over (no sign-in), the start page shows, and its end or fail page
// runs the promotion's callback (the success or failure text, then home).
TEST_F(PromotionPages, TheShopsPromotionPagesEndInTheirCallbacks) {
  struct Case {
    const char* link;
    const char* message;
  };
  const Case cases[] = {{"redeemLink", "Your free rental has been added to your account."},
                        {"declineLink", "The promotion could not be redeemed."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    shop.clearRequests();
    const int before = repliesFrom("promotion/checkPromotion");
    PromotionUtils::checkForActivePromotion({}, {});
    ASSERT_TRUE(waitForReplies("promotion/checkPromotion", before + 1));
    tap("Sign Up");
    settle();
    ASSERT_EQ(activeViewId(), ViewsUtils::VIEW_PROMOTION_WEB_VIEW);
    ASSERT_TRUE(waitForPage(link("/promotion/start/")));
    const QString session = activeData()->value("sessionId").toString();
    ASSERT_TRUE(session.startsWith("PROMO-"));
    EXPECT_TRUE(shop.isPromotionSession(session));
    EXPECT_EQ(pageRequests().value(0), "GET /orvoMageApi/index/sessionService/" + session);
    EXPECT_TRUE(shop.requestsTo(LocalShop::apiPath("index/login/")).isEmpty());
    EXPECT_EQ(pageText("promotionText"), "Welcome! Redeem this device's free movie rental now.");
    follow(c.link);
    ASSERT_TRUE(waitForAlert(QString::fromLatin1(c.message)));
    EXPECT_FALSE(web()->isWebViewOnStage());  // the page is taken off
    tap("OK");
    settle();
    EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HOME);
  }
}
