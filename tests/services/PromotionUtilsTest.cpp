/*
 * Checks the promotion flow from the first check to the redemption, against a local shop whose
 * answers can be scripted per endpoint. A check names the device and the viewer; its answer is
 * stored in PromotionUtils and offered in an alert, or asks the viewer to agree to a condition, or
 * is passed over in silence. OK redeems through a sign-in request that carries the promotion's
 * session in a header, Sign Up opens the promotion pages, and Cancel sends a logout. The main
 * fixture starts the application with a fake native device and then forgets the start-up's
 * requests. Reply counts add up within a test, so waits name the total expected so far.
 */
#include <QAbstractButton>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "framework/Button.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "platform/NativeExtensionContext.h"
#include "services/ConfigData.h"
#include "services/MobileMessageUtils.h"
#include "shell/PromotionUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "shell/ViewsUtils.h"
#include "services/QtPrinters.h"
#include "support/ApplicationShopFixture.h"

namespace {

const QByteArray kCheck = "promotion/checkPromotion";
const QByteArray kFulfil = "promotion/fulfillmentPromotionCondition";
const QByteArray kLogin = "index/login/";

// A native part that names the device.
class DeviceNativeContext : public NativeExtensionContext {
 public:
  DeviceNativeContext(QString id, QString name) : m_id(std::move(id)), m_name(std::move(name)) {}
  QVariant call(const QString& function, const QVariantList&) override {
    if (function == QLatin1String("getAndroidUniqueId")) return m_id;
    if (function == QLatin1String("getAndroidDeviceName")) return m_name;
    // Any other function gets an invalid value.
    return {};
  }

 private:
  QString m_id;
  QString m_name;
};

void useNativeDevice(const QString& id, const QString& name) {
  // The id and name are captured by value, because the factory outlives this call. It stays in
  // force until another is set, so whoever uses it must remove it again.
  NativeExtensionContext::setFactory([id, name](const QString&, const QString&) {
    return std::unique_ptr<NativeExtensionContext>(new DeviceNativeContext(id, name));
  });
}

// A promotion answer as the backend gives it.
QJsonObject offer(const QString& session = QStringLiteral("PROMO-SCRIPTED")) {
  // A complete answer. Tests remove or blank single fields to see what each of them is needed for.
  return {{"sessionID", session},
          {"startURL", "http://shop.example/promotion/start/"},
          {"endURL", "http://shop.example/promotion/end/"},
          {"failURL", "http://shop.example/promotion/fail/"},
          {"message", "A free rental for this device"},
          {"successMessage", "Redeemed!"},
          {"failMessage", "Not redeemed."}};
}

class Promotions : public ApplicationShopFixture {
 protected:
  void SetUp() override {
    ApplicationShopFixture::SetUp();
    // The native part is asked once per run, during the start-up.
    useNativeDevice(nativeDeviceId(), QStringLiteral("Maker Tab 10"));
    shop.setPromotionRunning(true);
    startApplication();
    answerConnectivity();
    // Drops what the start-up sent, so tests can count requests from zero.
    shop.clearRequests();
  }
  void TearDown() override {
    ApplicationShopFixture::TearDown();
    // The application is torn down first. The empty factory then keeps the fake device from
    // reaching later tests.
    NativeExtensionContext::setFactory({});
  }

  // Virtual so that a derived fixture can choose the id. SetUp reads it before the application
  // starts, which is too early for a test body to change it.
  virtual QString nativeDeviceId() const { return QStringLiteral("DEVICE-ID-1"); }

  // Fills the model with a session issued by the shop itself, without sending a sign-in request.
  // Tests can therefore count sign-ins from zero and attribute them to the redemption.
  void signIn(const QString& user = kUser, const QString& password = kPassword) {
    signInModel(user, password);
    ModelLocator::getInstance()->setSessionID(shop.issueSession(user));
  }
  // The check as the start-up makes it; returns how often the success callback ran.
  std::shared_ptr<int> check() {
    // Shared with the callback, which may outlive this function.
    auto successes = std::make_shared<int>(0);
    const int before = repliesFrom(kCheck);
    // The error callback fails the test at once. The tests thereby also state that a failed check
    // never reports through it, whatever went wrong.
    PromotionUtils::checkForActivePromotion([successes] { ++*successes; }, [] { ADD_FAILURE() << "error callback"; });
    // Waits for one reply more than before, so the helper can be used repeatedly in one test.
    EXPECT_TRUE(waitForReplies(kCheck, before + 1));
    return successes;
  }
  QList<ShopRequest> sent(const QByteArray& endpoint) const { return shop.requestsTo(LocalShop::apiPath(endpoint)); }

  static QStringList buttonLabels() {
    QStringList labels;
    // Without an alert, or with an alert that has no button list, the result is empty.
    if (CustomAlert::view())
      for (const CustomAlertButton& b : CustomAlert::view()->buttons().value_or(QList<CustomAlertButton>()))
        labels << b.label;
    return labels;
  }
  void tap(const QString& label) {
    ASSERT_TRUE(CustomAlert::isShowing()) << "no alert for " << label.toStdString();
    for (Button* b : CustomAlert::view()->buttonControls())
      if (b->label() == label) {
        b->click();
        // The click can close or replace the alert, so the loop is left right after it and does
        // not go on over the old controls.
        settle();
        return;
      }
    FAIL() << "no button " << label.toStdString();
  }
  // Runs a function the promotion handed to the screen it opened.
  void runScreenFunction(const QString& key) {
    ASSERT_TRUE(activeData() && activeData()->function(key)) << key.toStdString();
    activeData()->function(key)();
    settle();
  }
  static QVariantMap sessionHeader(const QString& id) { return {{"Orvo_Cookie_Rewrite", id}}; }
};

}  // namespace

// ---- The check

struct CheckCase {
  // The first three fields set up a case; the last two are what the check must send for it.
  bool debugMode;
  const char* nativeId;
  bool signedIn;
  const char* sentId;
  const char* sentModel;
};

class PromotionCheckFields : public Promotions, public ::testing::WithParamInterface<CheckCase> {
 protected:
  // The parameter is already available during SetUp, so each case starts the application with its
  // own native id.
  QString nativeDeviceId() const override { return QString::fromLatin1(GetParam().nativeId); }
};

TEST_P(PromotionCheckFields, TheCheckNamesTheDeviceAndViewerWithoutSessionOrProgress) {
  const CheckCase c = GetParam();
  // Set after the start-up, so the choice of the device sent must be made when the check is sent.
  ConfigData::debugMode = c.debugMode;
  if (c.signedIn) signIn();
  shop.script(LocalShop::apiPath(kCheck), ShopReply::error(10102, "No promotion"), 1);
  const auto successes = check();

  ASSERT_EQ(sent(kCheck).size(), 1);
  const ShopRequest request = sent(kCheck).first();
  EXPECT_EQ(request.form().value("deviceID"), QString::fromLatin1(c.sentId));
  EXPECT_EQ(request.form().value("deviceModel"), QString::fromLatin1(c.sentModel));
  // The field must be present even when signed out. Reading a missing field could not be told from
  // reading an empty one.
  EXPECT_TRUE(request.form().contains("username"));
  EXPECT_EQ(request.form().value("username"), c.signedIn ? QString::fromLatin1(kUser) : QString());
  // The id sent is the native one, not the id the application uses for itself, which the
  // redemption's sign-in sends instead.
  EXPECT_FALSE(request.form().value("deviceID") == AIRAppUtils::uniqueDeviceId());
  // Holds for the signed-in cases too, although the model then has a session.
  EXPECT_TRUE(request.header("Orvo_Cookie_Rewrite").isEmpty());
  EXPECT_TRUE(indicatorLog.filter("PROGRESS").isEmpty());
  // 10102: nothing shown, nothing called.
  EXPECT_EQ(*successes, 0);
  EXPECT_FALSE(CustomAlert::isShowing());
}

// The device is replaced only when both conditions meet: debug mode on and the native id UNKNOWN.
// Debug mode with a known id keeps the real device, and UNKNOWN without debug mode is sent as it
// is.
INSTANTIATE_TEST_SUITE_P(
    Devices, PromotionCheckFields,
    ::testing::Values(CheckCase{false, "DEVICE-ID-1", false, "DEVICE-ID-1", "Maker Tab 10"},
                      CheckCase{false, "DEVICE-ID-1", true, "DEVICE-ID-1", "Maker Tab 10"},
                      CheckCase{true, "DEVICE-ID-1", true, "DEVICE-ID-1", "Maker Tab 10"},
                      CheckCase{false, "UNKNOWN", false, "UNKNOWN", "Maker Tab 10"},
                      CheckCase{true, "UNKNOWN", false, "QQVKJES_TW_2398738168854", "SAMSUNG SM-T700"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) {
      // Test names must be unique. The last case becomes DebuggingUnknownDeviceSignedOut, so a new
      // case that differs only in another field would clash and needs the name extended.
      return std::string(info.param.debugMode ? "Debugging" : "Plain") +
             (QString::fromLatin1(info.param.nativeId) == "UNKNOWN" ? "UnknownDevice" : "KnownDevice") +
             (info.param.signedIn ? "SignedIn" : "SignedOut");
    });

TEST_F(Promotions, AnAnswerIsKeptFieldByFieldAndAMissingFieldBecomesEmpty) {
  QJsonObject answer = offer();
  // One field is missing and the next one is empty, so the two cases are seen side by side: a
  // missing field is stored as empty, and an empty message suppresses the offer.
  answer.remove("failURL");
  answer["message"] = "";
  shop.script(LocalShop::apiPath(kCheck), ShopReply::data(answer), 1);
  const auto successes = check();
  // The success callback reports that an answer arrived, not that an offer was shown.
  EXPECT_EQ(*successes, 1);
  EXPECT_EQ(PromotionUtils::promotionSessionId, "PROMO-SCRIPTED");
  EXPECT_EQ(PromotionUtils::promotionStartUrl, "http://shop.example/promotion/start/");
  EXPECT_EQ(PromotionUtils::promotionEndUrl, "http://shop.example/promotion/end/");
  EXPECT_TRUE(PromotionUtils::promotionFailUrl.isEmpty());
  EXPECT_EQ(PromotionUtils::promotionSuccessMessage, "Redeemed!");
  EXPECT_EQ(PromotionUtils::promotionFailedMessage, "Not redeemed.");
  // No message: no offer.
  EXPECT_FALSE(CustomAlert::isShowing());

  // The fail URL was empty before, so only the other five fields can show that the stored answer
  // is cleared.
  PromotionUtils::dispose();
  EXPECT_TRUE(PromotionUtils::promotionSessionId.isEmpty());
  EXPECT_TRUE(PromotionUtils::promotionStartUrl.isEmpty());
  EXPECT_TRUE(PromotionUtils::promotionEndUrl.isEmpty());
  EXPECT_TRUE(PromotionUtils::promotionSuccessMessage.isEmpty());
  EXPECT_TRUE(PromotionUtils::promotionFailedMessage.isEmpty());
}

TEST_F(Promotions, FailuresOtherThanTheConditionShowNothing) {
  // The list mixes backend errors, with the id as number and as text, a lost connection and a body
  // that is not JSON. None of them may trouble the viewer.
  const ShopReply replies[] = {ShopReply::error(10101, "Applied before"), ShopReply::error("10102", "None running"),
                               ShopReply::error(10014, "Something else"), ShopReply::drop(), ShopReply::notJson()};
  for (const ShopReply& reply : replies) {
    // A drop is scripted without limit, the other replies for one request.
    shop.script(LocalShop::apiPath(kCheck), reply, reply.kind == ShopReply::Kind::Drop ? -1 : 1);
    const auto successes = check();
    // Ends the unlimited drop, which would otherwise also answer the next pass.
    shop.clearScripts();
    EXPECT_EQ(*successes, 0);
    EXPECT_FALSE(CustomAlert::isShowing());
    EXPECT_FALSE(ProcessIndicator::isShowing());
  }
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HOME);
}

TEST_F(Promotions, TheShopAnswersNoRunningPromotionAndAppliedBefore) {
  shop.setPromotionRunning(false);
  check();
  EXPECT_FALSE(CustomAlert::isShowing());
  shop.setPromotionRunning(true);
  // Offered to a viewer who is not signed in.
  const auto successes = check();
  EXPECT_EQ(*successes, 1);
  ASSERT_TRUE(CustomAlert::isShowing());
  // Nothing is scripted here, so the stored session must be one the shop really issued.
  EXPECT_TRUE(shop.isPromotionSession(PromotionUtils::promotionSessionId));
}

// ---- The offer

TEST_F(Promotions, SignedInOkRedeemsWithOneSignInThenTheSuccessTextThenHome) {
  signIn();
  // Starts away from home, so that arriving there at the end is a visible change.
  ViewController::pushViewWithData(ViewsUtils::VIEW_HELP);
  settle();
  ASSERT_EQ(activeViewId(), ViewsUtils::VIEW_HELP);
  shop.script(LocalShop::apiPath(kCheck), ShopReply::data(offer()), 1);
  const auto successes = check();
  EXPECT_EQ(*successes, 1);  // right after the offer is put up
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(CustomAlert::view()->title(), "Information");
  EXPECT_EQ(CustomAlert::view()->message(), "A free rental for this device");
  // A signed-in viewer gets OK, which redeems at once; one who is signed out gets Sign Up, as a
  // later test shows.
  EXPECT_EQ(buttonLabels(), QStringList({"OK", "Cancel"}));
  EXPECT_EQ(CustomAlert::view()->layoutType(), "horizontal");

  tap("OK");
  EXPECT_TRUE(progressShown("Validating promotion..."));
  ASSERT_TRUE(waitForReplies(kLogin, 1));
  ASSERT_EQ(sent(kLogin).size(), 1);
  const ShopRequest login = sent(kLogin).first();
  // The redemption signs in again with the user name and password kept in the model; the viewer is
  // not asked for them.
  EXPECT_EQ(login.form().value("username"), kUser);
  EXPECT_EQ(login.form().value("pass"), kPassword);
  EXPECT_EQ(login.form().value("domainname"), ConfigData::domainName);
  EXPECT_EQ(login.form().value("deviceid"), AIRAppUtils::uniqueDeviceId());
  // The promotion's session header comes after the client's own headers.
  ASSERT_FALSE(login.headers.isEmpty());
  int own = -1;
  int promotion = -1;
  // Finds the positions of the two headers. Both start at -1, so the check that the own header is
  // at 0 or later proves it was sent, and a promotion header behind it must then exist too.
  for (int i = 0; i < login.headers.size(); ++i) {
    if (login.headers[i].first == "x-orvo-platform-data") own = i;
    if (login.headers[i].first == "Orvo_Cookie_Rewrite") promotion = i;
  }
  ASSERT_GE(own, 0);
  EXPECT_GT(promotion, own);
  EXPECT_EQ(login.header("Orvo_Cookie_Rewrite"), "PROMO-SCRIPTED");
  EXPECT_FALSE(ProcessIndicator::isShowing());
  // The new session is the current one.
  EXPECT_TRUE(shop.isLiveSession(ModelLocator::getInstance()->sessionID()));

  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(CustomAlert::view()->message(), "Redeemed!");
  EXPECT_EQ(buttonLabels(), QStringList({"OK"}));
  CustomAlert::cancel();  // closed in any way: home
  settle();
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HOME);
  EXPECT_EQ(navigator()->length(), 1);
}

TEST_F(Promotions, CancelOrTheBackKeyDropsTheBackendCookie) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey);
    shop.script(LocalShop::apiPath(kCheck), ShopReply::data(offer()), 1);
    check();
    // Counted anew in each pass, because the logout of the first pass is still in the list during
    // the second.
    const int logouts = sent("index/logout/").size();
    if (backKey) {
      CustomAlert::cancel();
      settle();
    } else {
      tap("Cancel");
    }
    EXPECT_TRUE(waitUntil([&] { return sent("index/logout/").size() == logouts + 1; }));
    EXPECT_TRUE(sent(kLogin).isEmpty());
  }
}

TEST_F(Promotions, SignUpOpensThePromotionPagesOnlyWithSessionStartAndEnd) {
  QJsonObject incomplete = offer();
  // Without a start URL there is no page to open: Sign Up closes the offer and the viewer stays at
  // home, with nothing added to the stack.
  incomplete.remove("startURL");
  shop.script(LocalShop::apiPath(kCheck), ShopReply::data(incomplete), 1);
  check();
  tap("Sign Up");
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HOME);
  EXPECT_EQ(navigator()->length(), 1);

  shop.script(LocalShop::apiPath(kCheck), ShopReply::data(offer()), 1);
  check();
  tap("Sign Up");
  ASSERT_EQ(activeViewId(), ViewsUtils::VIEW_PROMOTION_WEB_VIEW);
  const ViewDataPtr data = activeData();
  EXPECT_EQ(data->value("sessionId").toString(), "PROMO-SCRIPTED");
  EXPECT_EQ(data->value("startUrl").toString(), "http://shop.example/promotion/start/");
  // The start URL is handed over under two keys, and both must be filled.
  EXPECT_EQ(data->value("webUrl").toString(), "http://shop.example/promotion/start/");
  EXPECT_EQ(data->value("endUrl").toString(), "http://shop.example/promotion/end/");
  EXPECT_EQ(data->value("failUrl").toString(), "http://shop.example/promotion/fail/");
  EXPECT_EQ(data->value("successMessage").toString(), "Redeemed!");
  // What the end and fail pages lead to is shown on the real screen over the
  // shop's promotion pages (tests/screens/webengine).
  EXPECT_TRUE(data->function("successCallback"));
  EXPECT_TRUE(data->function("failCallback"));
}

// ---- The redemption's failures
// (The redemption through the sign-in and device registration screens, typed
// and pressed: tests/screens/PromotionAccountFlowTest.cpp.)

TEST_F(Promotions, AnyOtherRedemptionErrorSignsOutAndOffersLoginAgain) {
  // The redemption is stricter than the general filter. An id such as 10014 or a body that is not
  // JSON counts as a failed authentication here, while elsewhere such errors leave the user signed
  // in.
  const ShopReply replies[] = {ShopReply::error(19000, "Invalid username or password"),
                               ShopReply::error(10014, "Other"), ShopReply::notJson()};
  int logins = 0;
  for (const ShopReply& reply : replies) {
    // The pass before ended signed out, and without a user the offer would not have the OK button.
    signIn();
    shop.script(LocalShop::apiPath(kCheck), ShopReply::data(offer()), 1);
    check();
    shop.script(LocalShop::apiPath(kLogin), reply, 1);
    tap("OK");
    // The total rises by one per pass, since each OK sends one sign-in.
    ASSERT_TRUE(waitForReplies(kLogin, ++logins));
    EXPECT_FALSE(ProcessIndicator::isShowing());
    EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
    ASSERT_TRUE(CustomAlert::isShowing());
    EXPECT_EQ(CustomAlert::view()->message(), "Authentication failed. Please log-in again.");
    EXPECT_EQ(CustomAlert::view()->title(), "Information");
    EXPECT_EQ(buttonLabels(), QStringList({"Login Again"}));
    tap("Login Again");
    ASSERT_EQ(activeViewId(), ViewsUtils::VIEW_LOGIN);
    // The sign-in screen receives a callback and the promotion's session header, so the redemption
    // is not lost with the sign-out.
    EXPECT_TRUE(activeData()->function("loginSuccessCallback") != nullptr);
    EXPECT_EQ(activeData()->value("extraRequestHeaders").toMap(), sessionHeader("PROMO-SCRIPTED"));
    // Leaves the sign-in screen, so the next pass starts from home.
    ViewController::pushViewWithData(ViewsUtils::VIEW_HOME);
    settle();
  }
}

TEST_F(Promotions, ANetworkFailureOrAnAnswerThatCallsNothingEndsTheRedemptionSilently) {
  struct Case {
    const char* what;
    ShopReply reply;
  };
  // The last three bodies are valid JSON but hold neither data nor an error. They end quietly,
  // unlike a body that is not JSON, which signs the user out in the test above.
  const Case cases[] = {{"network failure", ShopReply::drop()},
                        {"neither data nor error", ShopReply::raw("{\"other\":1}")},
                        {"a list", ShopReply::raw("[1,2]")},
                        {"JSON null", ShopReply::raw("null")}};
  // Once is enough: no case here signs the user out, which is checked in each pass.
  signIn();
  int logins = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shop.script(LocalShop::apiPath(kCheck), ShopReply::data(offer()), 1);
    check();
    shop.script(LocalShop::apiPath(kLogin), c.reply, c.reply.kind == ShopReply::Kind::Drop ? -1 : 1);
    tap("OK");
    // Makes sure the overlay was up, so that its absence below means it was closed.
    ASSERT_TRUE(progressShown("Validating promotion..."));
    ASSERT_TRUE(waitForReplies(kLogin, ++logins));
    shop.clearScripts();
    // "Validating promotion..." goes; nothing else follows.
    EXPECT_FALSE(ProcessIndicator::isShowing());
    EXPECT_FALSE(CustomAlert::isShowing());
    EXPECT_TRUE(AIRAppUtils::isValidLoggedInUser());
    EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HOME);
  }
}

// ---- The condition

TEST_F(Promotions, ConditionYesFulfilsChecksAgainAndRedeems) {
  signIn();
  // Nothing is scripted in this test, so the shop's own rules lead through the condition, the
  // offer and the redemption.
  check();  // the shop asks this viewer its condition
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(CustomAlert::view()->title(), "Confirmation");
  EXPECT_TRUE(CustomAlert::view()->message().startsWith("Do you agree"));
  EXPECT_EQ(buttonLabels(), QStringList({"Yes", "No"}));

  tap("Yes");
  EXPECT_TRUE(progressShown(MobileMessageUtils::PROMOTION_FULFILL_PROMOTION_CONDITION));
  ASSERT_TRUE(waitForReplies(kFulfil, 1));
  ASSERT_EQ(sent(kFulfil).size(), 1);
  // Agreement is sent as 1; the next test shows 0 for a refusal.
  EXPECT_EQ(sent(kFulfil).first().form().value("value"), "1");
  EXPECT_EQ(sent(kFulfil).first().form().value("username"), kUser);
  EXPECT_TRUE(sent(kFulfil).first().header("Orvo_Cookie_Rewrite").isEmpty());
  EXPECT_TRUE(progressShown(MobileMessageUtils::PROMOTION_VALIDATE_USER_TO_REDEEM_PROMOTION));
  // The second check is sent by the flow itself after the fulfilment, because the first one
  // brought a question and no promotion session.
  ASSERT_TRUE(waitForReplies(kCheck, 2));
  ASSERT_TRUE(waitForReplies(kLogin, 1));
  // The offer is not shown again: the redemption follows at once.
  const QString promotionSession = PromotionUtils::promotionSessionId;
  EXPECT_TRUE(shop.isPromotionSession(promotionSession));
  // The sign-in must carry the session from the second check, since that is how the shop links it
  // to the promotion.
  EXPECT_EQ(sent(kLogin).first().header("Orvo_Cookie_Rewrite"), promotionSession.toUtf8());
  EXPECT_EQ(shop.promotionRedeemedBy(), QStringList({kUser}));
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(CustomAlert::view()->message(), "Your free rental has been added to your account.");
  tap("OK");

  // Asked again later, the shop says it was applied before: nothing shows.
  check();
  EXPECT_FALSE(CustomAlert::isShowing());
}

TEST_F(Promotions, ConditionNoOrCancelDeclinesAndNothingFollows) {
  signIn();
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel);
    // Taken before the answer, so the wait below asks for exactly one more fulfilment than the
    // pass before left.
    const int fulfils = sent(kFulfil).size();
    // The id as text asks the same question.
    if (cancel) shop.script(LocalShop::apiPath(kCheck), ShopReply::error("10103", "Agree, as text?"), 1);
    check();
    ASSERT_TRUE(CustomAlert::isShowing());
    EXPECT_EQ(CustomAlert::view()->title(), "Confirmation");
    if (cancel) { EXPECT_EQ(CustomAlert::view()->message(), "Agree, as text?"); }
    if (cancel) {
      CustomAlert::cancel();
      settle();
    } else {
      tap("No");
    }
    ASSERT_TRUE(waitForReplies(kFulfil, fulfils + 1));
    // Closing the alert counts as No. The refusal is still sent to the shop, but without a
    // progress overlay and without a message afterwards.
    EXPECT_EQ(sent(kFulfil).last().form().value("value"), "0");
    EXPECT_FALSE(CustomAlert::isShowing());
    EXPECT_FALSE(ProcessIndicator::isShowing());
  }
  // One check per pass: a refusal does not lead to the repeated check that follows a Yes.
  EXPECT_EQ(sent(kCheck).size(), 2);
  EXPECT_TRUE(sent(kLogin).isEmpty());
  EXPECT_TRUE(indicatorLog.filter("PROGRESS").isEmpty());
}

TEST_F(Promotions, ConditionFailuresAfterYes) {
  signIn();
  // A failed fulfilment shows its message.
  check();
  // Scripted after the check, once the question is up. The fulfilment fails, so no repeated check
  // follows and the check count stays at 1.
  shop.script(LocalShop::apiPath(kFulfil), ShopReply::error(10006, "Could not set the condition"), 1);
  tap("Yes");
  ASSERT_TRUE(waitForReplies(kFulfil, 1));
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(CustomAlert::view()->message(), "Could not set the condition");
  CustomAlert::cancel();

  // A fulfilment lost on the network shows the generic message.
  check();
  shop.script(LocalShop::apiPath(kFulfil), ShopReply::drop());
  tap("Yes");
  ASSERT_TRUE(waitForReplies(kFulfil, 2));
  ASSERT_TRUE(CustomAlert::isShowing());
  // The backend gave no text of its own here, so the generic one takes its place.
  EXPECT_EQ(CustomAlert::view()->message(), MobileMessageUtils::GENERIC_ERROR_MESSAGE);
  CustomAlert::cancel();
  shop.clearScripts();

  // The repeated check fails with an error: its message.
  check();
  // Must be scripted after the first check, which would otherwise use up the answer. The same id
  // 10102 is silent on a first check, but after a Yes the viewer is waiting for a result and gets
  // the message.
  shop.script(LocalShop::apiPath(kCheck), ShopReply::error(10102, "The promotion has just ended"), 1);
  tap("Yes");
  // Four checks so far: one opening each of the three parts, and the one repeated after this Yes.
  ASSERT_TRUE(waitForReplies(kCheck, 4));
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(CustomAlert::view()->message(), "The promotion has just ended");
  EXPECT_FALSE(ProcessIndicator::isShowing());
  CustomAlert::cancel();

  // The repeated check lost on the network: the overlay closes without a message.
  shop.script(LocalShop::apiPath(kCheck), ShopReply::error(10103, "Agree?"), 1);
  // The question is scripted this time, because the Yes in the part before has already fulfilled
  // the condition at the shop.
  check();
  shop.script(LocalShop::apiPath(kCheck), ShopReply::drop());
  tap("Yes");
  // The fifth check brought the question and the sixth is the repeated one that gets lost.
  ASSERT_TRUE(waitForReplies(kCheck, 6));
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_TRUE(sent(kLogin).isEmpty());
}

TEST_F(Promotions, AuthenticationErrorsOfTheCheckSignOutThroughTheFilter) {
  signIn();
  shop.script(LocalShop::apiPath(kCheck), ShopReply::error(19000, "Invalid user"), 1);
  // Neither callback runs. The general filter takes the error before the promotion code can pass
  // over it like other failures.
  const auto successes = check();
  EXPECT_EQ(*successes, 0);
  EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(buttonLabels(), QStringList({"Login Again"}));
}

// ---- At start-up

class PromotionAtStartup : public ApplicationShopFixture {};

TEST_F(PromotionAtStartup, OnlineTheCheckFollowsTheSetUpAndOffers) {
  shop.setPromotionRunning(true);
  startApplication({}, true);
  // The check has to wait until the connectivity answer is in, so nothing may have been sent yet.
  EXPECT_TRUE(shop.requestsTo(LocalShop::apiPath(kCheck)).isEmpty());
  answerConnectivity();
  EXPECT_EQ(startupPromotionChecks, 1);
  ASSERT_TRUE(waitForReplies(kCheck, 1));
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HOME);
  ASSERT_TRUE(CustomAlert::isShowing());
  // The text comes from the shop itself, as no answer is scripted.
  EXPECT_EQ(CustomAlert::view()->message(), "Welcome! Redeem this device's free movie rental now.");
}

TEST_F(PromotionAtStartup, OfflineNothingIsAsked) {
  // Has to be set before the application starts, so that the connectivity answer reports offline.
  online = false;
  startApplication({}, true);
  answerConnectivity();
  // The start-up must still get as far as a navigator; being offline leaves out the check, not the
  // screens.
  ASSERT_NE(navigator(), nullptr);
  EXPECT_EQ(startupPromotionChecks, 0);
  EXPECT_TRUE(shop.requestsTo(LocalShop::apiPath(kCheck)).isEmpty());
}
