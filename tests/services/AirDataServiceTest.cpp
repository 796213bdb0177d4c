#include <QJsonObject>

#include <gtest/gtest.h>

#include "support/BackendShopFixture.h"
#include "services/AirDataService.h"
#include "services/AirServiceResourceUtils.h"
#include "services/AIRErrorUtils.h"
#include "services/BaseServiceResourceUtils.h"
#include "services/DataService.h"
#include "shell/AIRAppUtils.h"

namespace {

class AirDataServiceShop : public BackendShopFixture {
 protected:
  std::shared_ptr<CallRecord> call(const QString& key, bool ignoreSession, const QString& progress = {},
                                   const ServiceRequestEngine::Headers& extra = {}) {
    auto rec = std::make_shared<CallRecord>();
    BaseDataService::newInstance<AirDataService>()->callAjaxService(key, onSuccess(rec), onError(rec), {},
                                                                    ignoreSession, progress, extra);
    return rec;
  }
};

TEST_F(AirDataServiceShop, LoginIsRequiredArrivesBeforeTheCallReturnsAndNothingIsSent) {
  auto rec = call(AirServiceResourceUtils::USER_MOVIE_LIST, false, "Loading...");
  ASSERT_EQ(rec->errors, 1);  // already, synchronously
  EXPECT_EQ(rec->error.asRecord(), (QJsonObject{{"error", -1}, {"message", "Login is Required"}}));
  FinishedReplies finished;
  QCoreApplication::processEvents();
  EXPECT_TRUE(shop.requests().isEmpty());
  EXPECT_EQ(finished.count(), 0);
  EXPECT_FALSE(progressShown("Loading..."));
}

TEST_F(AirDataServiceShop, SessionHeaderComesBeforeTheExtraHeadersAndDebugModeAddsNothing) {
  ConfigData::debugMode = true;
  signInModel();
  auto rec = call(AirServiceResourceUtils::USER_MOVIE_LIST, false, {}, {{"X-Extra", "1"}});
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  EXPECT_EQ(rec->successes, 1);
  ASSERT_EQ(shop.requests().size(), 2);  // its own sign-in first: it has no issue time of its own
  const ShopRequest login = shop.requests()[0];
  EXPECT_EQ(login.path(), "/orvoMageApi/index/login/");
  EXPECT_FALSE(login.hasHeader("Orvo_Cookie_Rewrite"));
  EXPECT_EQ(login.header("X-Extra"), "1");
  EXPECT_FALSE(shop.requests()[1].hasHeader("X-Extra"));  // the repeated call goes without them

  const auto protocolNames = [](const ShopRequest& r) {
    QList<QByteArray> names;
    for (const QByteArray& n : r.headerNames())
      if (n.startsWith("X-") || n.startsWith("x-") || n == "Orvo_Cookie_Rewrite" || n == "Authorization")
        names.append(n);
    return names;
  };
  rec = call(AirServiceResourceUtils::USER_MOVIE_LIST, false, {}, {{"X-Extra", "1"}});
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  const ShopRequest r = shop.requests().last();
  EXPECT_EQ(protocolNames(r),
            (QList<QByteArray>{"X-Orvo-Auth", "x-orvo-platform-data", "Orvo_Cookie_Rewrite", "X-Extra"}));
  EXPECT_EQ(r.header("X-Orvo-Auth"), shop.expectedSignature("/orvoMageApi/index/getUserMovieList/"));

  // After setSSLAuthenticationDetails, Basic authorization follows the session header.
  BaseDataService::setSSLAuthenticationDetails("u", "p");
  rec = call(AirServiceResourceUtils::USER_MOVIE_LIST, false, {}, {{"X-Extra", "2"}});
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  EXPECT_EQ(protocolNames(shop.requests().last()),
            (QList<QByteArray>{"X-Orvo-Auth", "x-orvo-platform-data", "Orvo_Cookie_Rewrite", "Authorization",
                               "X-Extra"}));
}

TEST_F(AirDataServiceShop, ASessionOfTheOtherClientIsRenewedFirst) {
  signInModel();
  auto first = std::make_shared<CallRecord>();
  DataService::loginUserWithUsernameAndPassword({{"username", kUser}, {"pass", kPassword}}, onSuccess(first));
  ASSERT_TRUE(waitUntil([first] { return first->total() > 0; }));
  clock.advance(60 * 1000);
  shop.clearRequests();
  auto rec = call(AirServiceResourceUtils::USER_MOVIE_LIST, false, "Loading...");
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  ASSERT_EQ(shop.requests().size(), 2);
  EXPECT_EQ(shop.requests()[0].path(), "/orvoMageApi/index/login/");
  EXPECT_TRUE(progressShown("Initializing User Session..."));
  // Now it has its own issue time: the next call goes straight out.
  clock.advance(60 * 1000);
  rec = call(AirServiceResourceUtils::USER_MOVIE_LIST, false);
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  EXPECT_EQ(shop.requests().size(), 3);
}

TEST_F(AirDataServiceShop, RenewalThatYieldsNoSessionEndsWithErrorOneAfterOneSignIn) {
  signInModel();
  shop.script(LocalShop::apiPath("index/login/"), ShopReply::raw("{\"data\":5}"));  // no session id text
  auto rec = call(AirServiceResourceUtils::USER_MOVIE_LIST, false, "Loading...");
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  ASSERT_EQ(rec->errors, 1);
  EXPECT_EQ(rec->error.asRecord(), (QJsonObject{{"error", 1}, {"message", "Server Connection failed."}}));
  EXPECT_EQ(shop.requests().size(), 1);
  EXPECT_FALSE(ProcessIndicator::isShowing());
}

struct AirRow {
  const char* name;
  ShopReply reply;
  enum { Success, Error, Nothing } outcome;
  QJsonObject record;  // for Error
};

void PrintTo(const AirRow& row, std::ostream* os) { *os << row.name; }

const QString kGeneric = AIRErrorUtils::GENERIC_SERVICE_ERROR_MESSAGE;

class AirReplies : public AirDataServiceShop, public ::testing::WithParamInterface<AirRow> {};

TEST_P(AirReplies, EachReplyHasTheOutcomeOfItsRow) {
  const AirRow& row = GetParam();
  shop.script(LocalShop::apiPath("index/logout/"), row.reply);
  FinishedReplies finished;
  auto rec = call(AirServiceResourceUtils::LOG_OUT, true, "Loading...");
  ASSERT_TRUE(finished.waitFor(1));
  switch (row.outcome) {
    case AirRow::Success: EXPECT_EQ(rec->successes, 1); break;
    case AirRow::Nothing: EXPECT_EQ(rec->total(), 0); break;
    case AirRow::Error:
      ASSERT_EQ(rec->errors, 1);
      EXPECT_EQ(rec->error.asRecord(), row.record);
      break;
  }
}

const AirRow kAirRows[] = {
    {"data 0", ShopReply::raw("{\"data\":0}"), AirRow::Success, {}},
    {"data false", ShopReply::raw("{\"data\":false}"), AirRow::Success, {}},
    {"error 0", ShopReply::raw("{\"error\":0}"), AirRow::Nothing, {}},
    {"error text 0", ShopReply::raw("{\"error\":\"0\",\"message\":\"m\"}"), AirRow::Nothing, {}},
    {"error empty text", ShopReply::raw("{\"error\":\"\"}"), AirRow::Nothing, {}},
    {"empty body", ShopReply::raw(""), AirRow::Nothing, {}},
    {"JSON null", ShopReply::raw("null"), AirRow::Nothing, {}},
    {"not JSON", ShopReply::notJson(), AirRow::Error, {{"error", 1}, {"message", "Server Connection failed."}}},
    {"JSON text", ShopReply::raw("\"x\""), AirRow::Error, {{"error", 1}, {"message", "Server Connection failed."}}},
    {"a list", ShopReply::raw("[1]"), AirRow::Nothing, {}},
    {"error without message", ShopReply::raw("{\"error\":10001}"), AirRow::Error,
     {{"error", 10001}, {"message", kGeneric}}},
    {"error with message", ShopReply::raw("{\"error\":\"10008\",\"message\":\"gone\"}"), AirRow::Error,
     {{"error", "10008"}, {"message", "gone"}}},
    {"authentication error", ShopReply::raw("{\"error\":19000,\"message\":\"m\"}"), AirRow::Nothing, {}},
    {"authentication error as text", ShopReply::raw("{\"error\":\"10019\",\"message\":\"m\"}"), AirRow::Nothing, {}},
    {"max registrations", ShopReply::raw("{\"error\":10020}"), AirRow::Nothing, {}},
    {"transport failure", ShopReply::drop(), AirRow::Error, {{"message", kGeneric}}},
    {"truncated JSON", ShopReply::raw("{\"data\":"), AirRow::Error, {{"error", 1}, {"message", "Server Connection failed."}}},
    // More hostile replies.
    {"deep nesting", ShopReply::raw(QByteArray(5000, '[') + QByteArray(5000, ']')), AirRow::Error,
     {{"error", 1}, {"message", "Server Connection failed."}}},
    {"huge number", ShopReply::raw("{\"data\":1e999999}"), AirRow::Error,
     {{"error", 1}, {"message", "Server Connection failed."}}},
    {"binary", ShopReply::raw(QByteArray("\x00\xff\xfe{", 4)), AirRow::Error,
     {{"error", 1}, {"message", "Server Connection failed."}}},
    {"a number", ShopReply::raw("5"), AirRow::Nothing, {}},
    {"true", ShopReply::raw("true"), AirRow::Nothing, {}},
    {"data null and error", ShopReply::raw("{\"data\":null,\"error\":10008,\"message\":\"gone\"}"), AirRow::Error,
     {{"error", 10008}, {"message", "gone"}}},
    {"HTTP 500 with an error body", ShopReply::error(10010, "down", 500), AirRow::Error,
     {{"error", 10010}, {"message", "down"}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, AirReplies, ::testing::ValuesIn(kAirRows), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

TEST_F(AirDataServiceShop, TransportFailureWithProgressShowsTheGenericWarning) {
  shop.script(LocalShop::apiPath("index/logout/"), ShopReply::drop());
  auto rec = call(AirServiceResourceUtils::LOG_OUT, true, "Loading...");
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  EXPECT_TRUE(errorShown(kGeneric));
  EXPECT_FALSE(rec->error.asRecord().contains("error"));
  indicatorLog.clear();
  rec = call(AirServiceResourceUtils::LOG_OUT, true);
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  EXPECT_FALSE(errorShown(kGeneric));
}

TEST_F(AirDataServiceShop, LogoutCarriesNoSessionHeaderAndNoBody) {
  signInModel();
  ModelLocator::getInstance()->setSessionID("some-session");
  ConfigData::deviceInfo = "Maker - 13";
  AIRAppUtils::clearDataServiceCookie();
  ASSERT_TRUE(waitForRequests(1));
  const ShopRequest& r = shop.requests().first();
  EXPECT_EQ(r.target, "/orvoMageApi/index/logout/");
  EXPECT_FALSE(r.hasHeader("Orvo_Cookie_Rewrite"));
  EXPECT_TRUE(r.body.isEmpty());
  EXPECT_EQ(r.header("X-Orvo-Auth"), shop.expectedSignature(r.target));
  EXPECT_EQ(r.header("x-orvo-platform-data"), "Maker - 13");
}

TEST_F(AirDataServiceShop, PerformGetHandsOverTextThatIsNotJson) {
  auto rec = std::make_shared<CallRecord>();
  shop.script("/watch-movies/", ShopReply::notJson());
  BaseDataService::newInstance<AirDataService>()->performGet(shop.baseUrl() + "/watch-movies/?p=1", onSuccess(rec),
                                                             onError(rec));
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  EXPECT_EQ(rec->data.toString(), QString::fromUtf8(ShopReply::notJson().body));
  const ShopRequest& r = shop.requests().last();
  EXPECT_EQ(r.method, "POST");
  for (const QByteArray& n : r.headerNames())
    EXPECT_FALSE(n.startsWith("X-Orvo") || n.startsWith("x-orvo") || n.startsWith("Orvo")) << n.constData();
}

TEST_F(AirDataServiceShop, DeviceRegistrationStoresSessionUserAndMark) {
  ModelLocator::getInstance()->setUsername("registered@localshop.test");
  ModelLocator::getInstance()->setPassword("demo-password-2");
  bool registered = false;
  auto errors = std::make_shared<CallRecord>();
  BaseDataService::newInstance<AirDataService>()->registerDevice(
      {{"username", "registered@localshop.test"},
       {"pass", "demo-password-2"},
       {"domainname", ConfigData::domainName},
       {"deviceid", "DEV-9"},
       {"devicename", "Tablet"}},
      [&] { registered = true; }, onError(errors));
  ASSERT_TRUE(waitUntil([&] { return registered || errors->total() > 0; }));
  EXPECT_TRUE(registered);
  EXPECT_TRUE(shop.isLiveSession(ModelLocator::getInstance()->sessionID()));
  EXPECT_EQ(AIRAppUtils::getLocalStoreItem("isRegisteredDevice"), "true");
  EXPECT_EQ(AIRAppUtils::getLocalStoreItem("username"), "registered@localshop.test");
  EXPECT_EQ(BaseDataService::sessionObtainedTime(), clock.now());

  // A registration error reaches the caller unchanged, even an authentication error.
  auto rec = std::make_shared<CallRecord>();
  BaseDataService::newInstance<AirDataService>()->registerDevice({{"username", "x"}, {"pass", "y"}}, [] {},
                                                                 onError(rec));
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  EXPECT_EQ(rec->error.error().toInt(), 19000);
}

TEST_F(AirDataServiceShop, ResourceKeysResolveThroughTheClassThenItsBase) {
  AirDataService air;
  BaseDataService base;
  EXPECT_EQ(air.getResource(AirServiceResourceUtils::LOG_OUT).value_or(""), "index/logout/");
  EXPECT_EQ(air.getResource(BaseServiceResourceUtils::LOGIN).value_or(""), "index/login/");
  EXPECT_FALSE(base.getResource(AirServiceResourceUtils::LOG_OUT).has_value());
  EXPECT_FALSE(air.getResource("API_NOTHING").has_value());
  // The service sections document never reaches this client's paths.
  DataService::setPathByName("API_LOG_OUT", "index/other/");
  EXPECT_EQ(air.getResource(AirServiceResourceUtils::LOG_OUT).value_or(""), "index/logout/");
}

TEST_F(AirDataServiceShop, CancelledRequestCallsNothing) {
  shop.script(LocalShop::apiPath("index/logout/"), ShopReply::stall());
  auto service = BaseDataService::newInstance<AirDataService>();
  auto rec = std::make_shared<CallRecord>();
  service->callAjaxService(AirServiceResourceUtils::LOG_OUT, onSuccess(rec), onError(rec), {}, true);
  ASSERT_TRUE(waitForRequests(1));
  EXPECT_TRUE(BaseDataService::cancelAll());
  EXPECT_FALSE(BaseDataService::cancelAll());
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(rec->total(), 0);
}

}  // namespace

namespace {

TEST_F(AirDataServiceShop, ARenewalAnsweringAnUnsendableSessionIdHasNoSession) {
  signInModel();
  shop.script(LocalShop::apiPath("index/login/"), ShopReply::data("abc\r\nX-Injected: yes"));
  auto rec = call(AirServiceResourceUtils::USER_MOVIE_LIST, false);
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  ASSERT_EQ(rec->errors, 1);
  EXPECT_EQ(rec->error.asRecord(),
            (QJsonObject{{"error", 1}, {"message", AIRErrorUtils::GENERIC_SERVICE_ERROR_MESSAGE}}));
  EXPECT_TRUE(ModelLocator::getInstance()->sessionID().isEmpty());
  EXPECT_EQ(shop.requests().size(), 1);  // the call itself is not sent
}

TEST_F(AirDataServiceShop, ARegistrationWithoutSuccessCallbackIsReportedNotThrown) {
  ModelLocator::getInstance()->setUsername("registered@localshop.test");
  ModelLocator::getInstance()->setPassword("demo-password-2");
  auto rec = std::make_shared<CallRecord>();
  auto service = BaseDataService::newInstance<AirDataService>();
  service->registerDevice({{"username", "registered@localshop.test"},
                           {"pass", "demo-password-2"},
                           {"domainname", ConfigData::domainName},
                           {"deviceid", "DEV-9"},
                           {"devicename", "Tablet"}},
                          nullptr, onError(rec));
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  ASSERT_EQ(rec->errors, 1);
  EXPECT_EQ(rec->error.message(), AirDataService::NO_SUCCESS_CALLBACK_ERROR);
  EXPECT_FALSE(service->isRegisteringDevice());
}

}  // namespace
