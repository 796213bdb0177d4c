/*
 * Checks how MobileDataService::callAjaxService divides the outcomes of a filtered call between
 * the caller's callbacks and its own handling. Authentication errors sign the user out and put up
 * an alert, other errors go to the error callback, and a lost connection reaches neither the
 * success nor the error callback. The fixture starts the application, points it at a local
 * scripted shop and signs a user in; call() then scripts one answer, sends the request and returns
 * the record its callbacks filled. Tests that need a missing session or two calls at once make
 * their calls directly. The last test stands apart and covers loading the service configuration.
 */
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include "framework/Button.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "services/BaseDataService.h"
#include "shell/MobileDataService.h"
#include "services/MobileMessageUtils.h"
#include "services/ModelLocator.h"
#include "shell/NavigationFixture.h"
#include "shell/ViewsUtils.h"
#include "support/BackendShopFixture.h"

namespace {

// The application on its first screen, backed by the local shop.
class MobileDataServiceFilter : public NavigationFixture {
 protected:
  void SetUp() override {
    startApplication(false);
    // Port 0 leaves the choice of a free port to the system, so the base URL can be read only
    // after listening has begun.
    ASSERT_TRUE(shop.listen(0));
    ConfigData::baseApiUrl = shop.baseUrl();
    DataService::AJAX_BASE_URL = shop.baseUrl();  // the start-up's first request fixed the address
    shop.setApiCredentials(ConfigData::apiKey, ConfigData::apiSecretKey);
    setSignedIn(true);
    // With a session present the call goes straight to its endpoint. A null session would make it
    // sign in first, as the renewal test below shows.
    ModelLocator::getInstance()->setSessionID("live");
  }
  // One filtered call to the product details, answered by `reply`.
  // A dropped connection is scripted for good: the HTTP client may retry a
  // request whose kept-alive connection closed before any answer.
  std::shared_ptr<CallRecord> call(const ShopReply& reply, const QString& progress = {}) {
    shop.script(LocalShop::apiPath("index/getProductDetails/"), reply, reply.kind == ShopReply::Kind::Drop ? -1 : 1);
    // The callbacks share ownership of the record, so one that runs late still writes to live
    // memory.
    auto rec = std::make_shared<CallRecord>();
    bool finished = false;
    QNetworkAccessManager& network = ServiceRequestEngine::instance().network();
    // The end of the request is watched at the network manager, because an authentication error or
    // a dropped connection runs no callback that could tell the test it is over.
    const QMetaObject::Connection watch =
        QObject::connect(&network, &QNetworkAccessManager::finished, &network, [&finished](QNetworkReply* r) {
          // Other requests, such as the logout a sign-out sends, finish on the same manager and
          // must not end the wait.
          if (r->url().path().endsWith(QLatin1String("getProductDetails/"))) finished = true;
        });
    MobileDataService::callAjaxService(
        DataService::API_PRODUCT_DETAILS,
        [rec](const QJsonValue& v) {
          ++rec->successes;
          rec->data = v;
        },
        [rec](const ServiceError& e) {
          ++rec->errors;
          rec->error = e;
        },
        {{"vendorID", "MV1"}}, true, progress, {}, [rec] { ++rec->silent; });
    EXPECT_TRUE(waitUntil([&] { return finished; }));
    // The watcher holds a reference to the local flag, so it has to go before this function
    // returns.
    QObject::disconnect(watch);
    settle();
    return rec;
  }
  // Gives a null text when no alert is up, so a comparison fails instead of dereferencing a null
  // view.
  static QString alertMessage() { return CustomAlert::view() ? CustomAlert::view()->message() : QString(); }
  LocalShop shop;
};

}  // namespace

TEST_F(MobileDataServiceFilter, AuthenticationErrorsSignOutAndOfferLoginAgain) {
  // The backend may send an error id as a number or as text, and both forms must lead to the
  // sign-out. Each pass signs in again because the one before ended signed out.
  for (const QJsonValue& id : {QJsonValue(19000), QJsonValue("19000"), QJsonValue(10019), QJsonValue("10020")}) {
    setSignedIn(true);
    const auto rec = call(ShopReply::error(id, "denied"));
    EXPECT_EQ(rec->total(), 0);
    EXPECT_TRUE(ModelLocator::getInstance()->username().isNull());
    EXPECT_TRUE(ModelLocator::getInstance()->sessionID().isNull());
    ASSERT_TRUE(CustomAlert::isShowing());
    EXPECT_EQ(alertMessage(), QStringLiteral("Authentication failed. Please log-in again."));
    ASSERT_EQ(CustomAlert::view()->buttonControls().size(), 1);
    EXPECT_EQ(CustomAlert::view()->buttonControls()[0]->label(), QStringLiteral("Login Again"));
    CustomAlert::cancel();  // whatever the alert's value, the sign-in screen follows
    settle();
    EXPECT_EQ(activeClass(), "View_MyAccount_LoginView");
    EXPECT_EQ(ViewController::viewIdOf(active()), ViewsUtils::VIEW_LOGIN);
    // The sign-in screen becomes the sole entry on the stack, so there is no earlier screen to go
    // back to, even after four rounds.
    EXPECT_EQ(navigator()->length(), 1);
  }
}

TEST_F(MobileDataServiceFilter, OtherErrorsReachTheCallerWithAMessage) {
  // An error that carries an id but no message reaches the caller with the generic text filled in.
  auto rec = call(ShopReply::raw(R"({"error": 10001})"));
  ASSERT_EQ(rec->errors, 1);
  EXPECT_EQ(rec->error.error().toInt(), 10001);
  EXPECT_EQ(rec->error.message(), MobileMessageUtils::GENERIC_ERROR_MESSAGE);

  // A body that is not JSON is turned into an error with id 1 and a text of its own, and is handed
  // to the caller like a backend error.
  rec = call(ShopReply::notJson());
  ASSERT_EQ(rec->errors, 1);
  EXPECT_EQ(rec->error.error().toInt(), 1);
  EXPECT_EQ(rec->error.message(), QStringLiteral("Server Connection failed."));

  rec = call(ShopReply::error(10002, "No payment details"));
  EXPECT_EQ(rec->error.message(), QStringLiteral("No payment details"));
  EXPECT_FALSE(CustomAlert::isShowing());
  // None of the three errors above is an authentication error, so the user must still be signed
  // in.
  EXPECT_FALSE(ModelLocator::getInstance()->username().isNull());
}

TEST_F(MobileDataServiceFilter, TransportFailureShowsTheGenericErrorOnlyWithAProgressText) {
  auto rec = call(ShopReply::drop());
  EXPECT_EQ(rec->total(), 0);
  EXPECT_FALSE(CustomAlert::isShowing());

  // The progress text decides whether the failure is reported: the same dropped connection was
  // silent above without one. The overlay the text put up must also be gone afterwards.
  rec = call(ShopReply::drop(), QStringLiteral("Loading..."));
  EXPECT_EQ(rec->total(), 0);
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), MobileMessageUtils::GENERIC_ERROR_MESSAGE);
  EXPECT_FALSE(ProcessIndicator::isShowing());
}

TEST_F(MobileDataServiceFilter, ARefusedRenewalSignsOutAndTheCallIsNeverSent) {
  BaseDataService::AJAX_BASE_URL = shop.baseUrl();
  ModelLocator::getInstance()->setSessionID(QString());  // the call must renew first
  // Forgets the start-up's requests, so the counts below cover this call alone.
  shop.clearRequests();
  auto rec = std::make_shared<CallRecord>();
  MobileDataService::callAjaxService(
      DataService::API_PRODUCT_DETAILS, [rec](const QJsonValue&) { ++rec->successes; },
      [rec](const ServiceError&) { ++rec->errors; }, {{"vendorID", "MV1"}}, false, QStringLiteral("Loading..."), {},
      [rec] { ++rec->silent; });
  // The model's user is unknown to the shop: the renewal's sign-in answers 19000.
  ASSERT_TRUE(waitUntil([&] { return CustomAlert::isShowing(); }));
  settle();
  EXPECT_EQ(rec->total(), 0);
  EXPECT_EQ(alertMessage(), QStringLiteral("Authentication failed. Please log-in again."));
  EXPECT_TRUE(ModelLocator::getInstance()->username().isNull());
  // One sign-in attempt and no more: a refused renewal is not tried again, and the product request
  // waiting behind it is dropped.
  EXPECT_EQ(shop.requestsTo(LocalShop::apiPath("index/login/")).size(), 1);
  EXPECT_TRUE(shop.requestsTo(LocalShop::apiPath("index/getProductDetails/")).isEmpty());
  EXPECT_FALSE(ProcessIndicator::isShowing());
}

TEST_F(MobileDataServiceFilter, TwoAuthenticationFailuresSignOutTwiceAndLeaveOneAlert) {
  BaseDataService::AJAX_BASE_URL = shop.baseUrl();
  // The refusal is scripted twice, once for each vendor's call below.
  shop.script(LocalShop::apiPath("index/getProductDetails/"), ShopReply::error(19000, "denied"), 2);
  shop.clearRequests();
  int finished = 0;
  QNetworkAccessManager& network = ServiceRequestEngine::instance().network();
  QObject::connect(&network, &QNetworkAccessManager::finished, &network, [&finished](QNetworkReply* r) {
    if (r->url().path().endsWith(QLatin1String("getProductDetails/"))) ++finished;
  });
  auto rec = std::make_shared<CallRecord>();
  // Both calls are made before the test waits, so the second is already under way when the first
  // refusal signs the user out.
  for (const char* vendor : {"MV1", "MV2"})
    MobileDataService::callAjaxService(
        DataService::API_PRODUCT_DETAILS, [rec](const QJsonValue&) { ++rec->successes; },
        [rec](const ServiceError&) { ++rec->errors; }, {{"vendorID", vendor}}, true, {}, {});
  ASSERT_TRUE(waitUntil([&] { return finished == 2; }));
  // Each sign-out sends its own logout while online.
  EXPECT_TRUE(waitUntil([&] { return shop.requestsTo(LocalShop::apiPath("index/logout/")).size() == 2; }));
  settle();
  EXPECT_EQ(rec->total(), 0);
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), QStringLiteral("Authentication failed. Please log-in again."));
  CustomAlert::cancel();
  settle();
  EXPECT_FALSE(CustomAlert::isShowing());  // the second alert replaced the first
  EXPECT_EQ(ViewController::viewIdOf(active()), ViewsUtils::VIEW_LOGIN);
  EXPECT_EQ(navigator()->length(), 1);
}

TEST(MobileDataServiceConfig, ExtendedApiWinsOverApi) {
  const QByteArray xml =
      "<serviceConfig><api><API_GET_WEBSITE_BANNER>index/a/</API_GET_WEBSITE_BANNER></api>"
      "<extendedApi><API_GET_WEBSITE_BANNER>index/b/</API_GET_WEBSITE_BANNER><NOT_A_PATH>x</NOT_A_PATH>"
      "</extendedApi></serviceConfig>";
  // Both sections name the same path: api gives index/a/ and extendedApi gives index/b/, and the
  // latter must remain. The entry NOT_A_PATH must not stop the load.
  const auto record = MobileDataService::loadServiceConfig(XmlRecordDecoder::decode(xml));
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(DataService::API_GET_WEBSITE_BANNER, QStringLiteral("index/b/"));
  // A second load raises, even with the same document.
  EXPECT_THROW(MobileDataService::loadServiceConfig(XmlRecordDecoder::decode(xml)), std::logic_error);
}
