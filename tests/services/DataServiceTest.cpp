#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include "support/BackendShopFixture.h"
#include "services/AirDataService.h"
#include "services/AirServiceResourceUtils.h"
#include "services/AIRErrorUtils.h"
#include "services/DataService.h"

namespace {

using Headers = ServiceRequestEngine::Headers;

// The protocol headers a request carried, in their order.
QList<QByteArray> protocolHeaders(const ShopRequest& r) {
  static const QList<QByteArray> known = {"X-Orvo-Auth", "x-orvo-platform-data", "Authorization",
                                          "Orvo_Cookie_Rewrite", "X-Extra"};
  QList<QByteArray> names;
  for (const QByteArray& n : r.headerNames())
    for (const QByteArray& k : known)
      if (n.compare(k, Qt::CaseInsensitive) == 0) names.append(n);
  return names;
}

class DataServiceShop : public BackendShopFixture {
 protected:
  std::shared_ptr<CallRecord> call(const QString& endpoint, const QVariantMap& fields = {}, bool ignoreSession = true,
                                   const QString& progress = {}, const Headers& extra = {}) {
    auto rec = std::make_shared<CallRecord>();
    DataService::callAjaxService(endpoint, onSuccess(rec), onError(rec), fields, ignoreSession, progress, extra,
                                 onSilent(rec));
    EXPECT_EQ(rec->total(), 0) << "an outcome arrived during the call";
    EXPECT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
    return rec;
  }
  QString signIn() {
    auto rec = std::make_shared<CallRecord>();
    DataService::loginUserWithUsernameAndPassword({{"username", kUser}, {"pass", kPassword}}, onSuccess(rec),
                                                  onError(rec));
    EXPECT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
    return rec->data.toString();
  }
};

TEST_F(DataServiceShop, SignsExactlyTheTargetItSendsWithHeadersInOrderPerKind) {
  const QString session = signIn();
  ASSERT_TRUE(shop.isLiveSession(session));
  const ShopRequest login = shop.requests().last();
  EXPECT_EQ(login.target, "/orvoMageApi/index/login/");
  EXPECT_EQ(login.header("X-Orvo-Auth"), shop.expectedSignature("/orvoMageApi/index/login/"));
  EXPECT_EQ(login.form().value("username"), kUser);

  // With session: signature, device header, extra headers, then the session header.
  signInModel();
  ModelLocator::getInstance()->setSessionID(session);
  auto rec = call(DataService::API_USER_MOVIE_LIST, {}, false, {}, {{"X-Extra", "1"}});
  EXPECT_EQ(rec->successes, 1);
  ShopRequest r = shop.requests().last();
  EXPECT_EQ(protocolHeaders(r),
            (QList<QByteArray>{"X-Orvo-Auth", "x-orvo-platform-data", "X-Extra", "Orvo_Cookie_Rewrite"}));
  EXPECT_EQ(r.header("Orvo_Cookie_Rewrite"), session.toUtf8());
  EXPECT_EQ(r.header("x-orvo-platform-data"), "Maker - 13");

  // Without session: never the session header, however the session stands.
  call(DataService::API_GET_GENRE_SORT_BY_LIST);
  EXPECT_EQ(protocolHeaders(shop.requests().last()), (QList<QByteArray>{"X-Orvo-Auth", "x-orvo-platform-data"}));

  // Debug mode adds Basic authorization after the device header; no device info, no device header.
  ConfigData::debugMode = true;
  ConfigData::debugMode_SSLUsername = "dbg";
  ConfigData::debugMode_SSLPassword = "pw";
  ConfigData::deviceInfo.clear();
  call(DataService::API_GET_GENRE_SORT_BY_LIST, {}, true, {}, {{"X-Extra", "2"}});
  r = shop.requests().last();
  EXPECT_EQ(protocolHeaders(r), (QList<QByteArray>{"X-Orvo-Auth", "Authorization", "X-Extra"}));
  EXPECT_EQ(r.header("Authorization"), "Basic " + QByteArray("dbg:pw").toBase64());
  EXPECT_EQ(r.header("X-Orvo-Auth"), shop.expectedSignature(r.target));

  // A catalogue page: neither signature nor session.
  ConfigData::deviceInfo = "Maker - 13";
  auto page = std::make_shared<CallRecord>();
  DataService::getAjaxVideoList(DataService::AJAX_WATCH_TV, 3, onSuccess(page), onError(page), "9");
  ASSERT_TRUE(waitUntil([page] { return page->total() > 0; }));
  r = shop.requests().last();
  EXPECT_EQ(r.target, "/watch-tv/?p=3&genre=9");
  EXPECT_EQ(protocolHeaders(r), (QList<QByteArray>{"x-orvo-platform-data", "Authorization"}));
  EXPECT_EQ(page->data.toObject().value("currentPage").toInt(), 3);
}

TEST_F(DataServiceShop, QueryTextIsEncodedOnceAndSignedAsSent) {
  struct Case {
    QString text;
    QByteArray target;
  } cases[] = {
      {"ab cd", "/orvoMageApi/index/search/?q=ab+cd"},
      {"harbour", "/orvoMageApi/index/search/?q=harbour"},
      {"a&genre=1", "/orvoMageApi/index/search/?q=a%26genre%3D1"},
      {"50% + more", "/orvoMageApi/index/search/?q=50%25+%2B+more"},
      {QString::fromUtf8("Café/ü"), "/orvoMageApi/index/search/?q=Caf%C3%A9%2F%C3%BC"},
      {"it's (a) *b*! ~x", "/orvoMageApi/index/search/?q=it%27s+%28a%29+%2Ab%2A%21+~x"},
      {"#[]{}|^\"<>`?q=", "/orvoMageApi/index/search/?q=%23%5B%5D%7B%7D%7C%5E%22%3C%3E%60%3Fq%3D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    auto rec = call(DataService::API_SEARCH_BY_NAME + "?q=" + c.text);
    EXPECT_EQ(rec->successes, 1) << rec->error.message().toStdString();  // the shop accepted the signature
    EXPECT_EQ(shop.requests().last().target, c.target);
    EXPECT_EQ(shop.requests().last().queryFields().value("q"), c.text);
  }
  // The genre filter goes through the same encoder.
  auto page = std::make_shared<CallRecord>();
  DataService::getAjaxVideoList(DataService::AJAX_WATCH_MOVIES, 1, onSuccess(page), onError(page), "5&p=9");
  ASSERT_TRUE(waitUntil([page] { return page->total() > 0; }));
  EXPECT_EQ(shop.requests().last().target, "/watch-movies/?p=1&genre=5%26p%3D9");
}

TEST_F(DataServiceShop, SessionHoldsForExactlyItsMinutesThenOneRenewalThenTheCall) {
  signInModel();
  signIn();
  ASSERT_EQ(shop.requestsTo("/orvoMageApi/index/login/").size(), 1);

  clock.advance(25 * 60 * 1000);  // exactly 25 minutes: still valid
  auto rec = call(DataService::API_USER_MOVIE_LIST, {}, false, "Loading...", {{"X-Extra", "promo"}});
  EXPECT_EQ(rec->successes, 1);
  EXPECT_EQ(shop.requestsTo("/orvoMageApi/index/login/").size(), 1);
  EXPECT_FALSE(progressShown(DataService::INITIALIZING_USER_SESSION));

  clock.advance(1);  // one millisecond past
  shop.clearRequests();
  rec = call(DataService::API_USER_MOVIE_LIST, {{"x", "1"}}, false, "Loading...", {{"X-Extra", "promo"}});
  EXPECT_EQ(rec->successes, 1);
  ASSERT_EQ(shop.requests().size(), 2);
  const ShopRequest& login = shop.requests()[0];
  const ShopRequest& again = shop.requests()[1];
  EXPECT_EQ(login.path(), "/orvoMageApi/index/login/");
  EXPECT_EQ(login.header("X-Extra"), "promo");  // the renewal's sign-in carries the extra headers
  EXPECT_EQ(login.form().value("deviceid"), ModelLocator::getInstance()->deviceId());
  EXPECT_EQ(login.form().value("domainname"), ConfigData::domainName);
  EXPECT_EQ(again.path(), "/orvoMageApi/index/getUserMovieList/");
  EXPECT_FALSE(again.hasHeader("X-Extra"));  // the repeated call does not
  EXPECT_EQ(again.header("Orvo_Cookie_Rewrite"), ModelLocator::getInstance()->sessionID().toUtf8());
  EXPECT_EQ(again.form().value("x"), "1");
  EXPECT_TRUE(progressShown(DataService::INITIALIZING_USER_SESSION));
  EXPECT_FALSE(ProcessIndicator::isShowing());
}

TEST_F(DataServiceShop, RenewalWithoutDeviceValidationSendsOnlyNameAndPassword) {
  ConfigData::deviceValidation = false;
  signInModel();
  call(DataService::API_USER_MOVIE_LIST, {}, false);
  const ShopRequest login = shop.requestsTo("/orvoMageApi/index/login/").value(0);
  EXPECT_EQ(login.form().keys(), (QList<QString>{"pass", "username"}));
}

TEST_F(DataServiceShop, RenewalThatYieldsNoSessionEndsTheCallWithErrorOne) {
  signInModel();
  shop.script(LocalShop::apiPath("index/login/"), ShopReply::raw("{\"data\":\"\"}"));
  auto rec = call(DataService::API_USER_MOVIE_LIST, {}, false, "Loading...");
  EXPECT_EQ(rec->errors, 1);
  EXPECT_EQ(rec->error.error().toInt(), 1);
  EXPECT_EQ(rec->error.message(), "Server Connection failed.");
  EXPECT_EQ(shop.requests().size(), 1);  // one sign-in, and the call itself is never sent
  EXPECT_FALSE(ProcessIndicator::isShowing());
}

TEST_F(DataServiceShop, RenewalWhoseSignInCallsNothingEndsTheCallSilently) {
  signInModel();
  for (const QByteArray& body : {QByteArray("null"), QByteArray("{\"other\":1}"), QByteArray("[1]")}) {
    SCOPED_TRACE(body.toStdString());
    shop.clearRequests();
    shop.script(LocalShop::apiPath("index/login/"), ShopReply::raw(body), 1);
    auto rec = call(DataService::API_USER_MOVIE_LIST, {}, false, "Loading...");
    EXPECT_EQ(rec->silent, 1);
    EXPECT_EQ(rec->successes + rec->errors, 0);
    EXPECT_EQ(shop.requests().size(), 1);  // the sign-in only
    EXPECT_FALSE(ProcessIndicator::isShowing());
  }
}

TEST_F(DataServiceShop, FailedRenewalReachesTheCallersErrorCallbackAndSendsNothingElse) {
  signInModel(kUser, "wrong-password");
  auto rec = call(DataService::API_USER_MOVIE_LIST, {}, false, "Loading...");
  ASSERT_EQ(rec->errors, 1);
  EXPECT_EQ(rec->error.error().toInt(), 19000);
  EXPECT_TRUE(rec->error.asRecord().contains("message"));
  EXPECT_EQ(shop.requests().size(), 1);

  // Without an error callback, the message is shown instead.
  auto done = std::make_shared<CallRecord>();
  DataService::callAjaxService(DataService::API_USER_MOVIE_LIST, onSuccess(done), {}, {}, false, {}, {},
                               onSilent(done));
  ASSERT_TRUE(waitUntil([&] { return errorShown("Invalid username or password"); }));
}

enum class Outcome { Success, ErrorOne, ErrorRecord, Transport, Nothing };

struct ReplyRow {
  const char* name;
  ShopReply reply;
  Outcome api;        // callAjaxService
  Outcome catalogue;  // getAjaxVideoList
  Outcome signIn;     // loginUserWithUsernameAndPassword
};

void PrintTo(const ReplyRow& row, std::ostream* os) { *os << row.name; }

const QByteArray kDeep = QByteArray(5000, '[') + QByteArray(5000, ']');

const ReplyRow kRows[] = {
    {"transport failure", ShopReply::drop(), Outcome::Transport, Outcome::Transport, Outcome::Transport},
    {"empty body", ShopReply::raw(""), Outcome::Nothing, Outcome::Nothing, Outcome::ErrorOne},
    {"not JSON", ShopReply::notJson(), Outcome::ErrorOne, Outcome::ErrorOne, Outcome::ErrorOne},
    {"JSON text", ShopReply::raw("\"hello\""), Outcome::ErrorOne, Outcome::ErrorOne, Outcome::Nothing},
    {"JSON null", ShopReply::raw("null"), Outcome::Nothing, Outcome::Nothing, Outcome::Nothing},
    {"data record", ShopReply::raw("{\"data\":{\"a\":1}}"), Outcome::Success, Outcome::Success, Outcome::Success},
    {"data empty list", ShopReply::raw("{\"data\":[]}"), Outcome::Success, Outcome::Success, Outcome::Success},
    {"data 0", ShopReply::raw("{\"data\":0}"), Outcome::Nothing, Outcome::Success, Outcome::Success},
    {"data empty text", ShopReply::raw("{\"data\":\"\"}"), Outcome::Nothing, Outcome::Success, Outcome::Success},
    {"error with message", ShopReply::raw("{\"error\":\"10019\",\"message\":\"m\",\"extra\":1}"),
     Outcome::ErrorRecord, Outcome::ErrorRecord, Outcome::ErrorRecord},
    {"data false and error", ShopReply::raw("{\"data\":false,\"error\":19000,\"message\":\"m\"}"),
     Outcome::ErrorRecord, Outcome::ErrorRecord, Outcome::Success},
    {"error 0", ShopReply::raw("{\"error\":0}"), Outcome::Nothing, Outcome::Success, Outcome::ErrorRecord},
    {"a number", ShopReply::raw("5"), Outcome::Nothing, Outcome::Success, Outcome::Nothing},
    {"a list", ShopReply::raw("[1,2]"), Outcome::Nothing, Outcome::Success, Outcome::Nothing},
    {"true", ShopReply::raw("true"), Outcome::Nothing, Outcome::Success, Outcome::Nothing},
    {"neither member", ShopReply::raw("{\"other\":1}"), Outcome::Nothing, Outcome::Success, Outcome::Nothing},
    {"HTTP 500 with an error body", ShopReply::error(10010, "down", 500), Outcome::ErrorRecord,
     Outcome::ErrorRecord, Outcome::ErrorRecord},
    {"HTTP 503 without body", ShopReply::raw("", 503), Outcome::Nothing, Outcome::Nothing, Outcome::ErrorOne},
    {"HTTP 404 with data", ShopReply::raw("{\"data\":\"s\"}", 404), Outcome::Success, Outcome::Success,
     Outcome::Success},
    // Hostile replies.
    {"truncated JSON", ShopReply::raw("{\"data\":[1,2"), Outcome::ErrorOne, Outcome::ErrorOne, Outcome::ErrorOne},
    {"trailing garbage", ShopReply::raw("{\"data\":1} x"), Outcome::ErrorOne, Outcome::ErrorOne, Outcome::ErrorOne},
    {"two values", ShopReply::raw("1,2"), Outcome::ErrorOne, Outcome::ErrorOne, Outcome::ErrorOne},
    {"wrong types", ShopReply::raw("{\"data\":null,\"error\":{\"x\":[1]},\"message\":7}"), Outcome::ErrorRecord,
     Outcome::ErrorRecord, Outcome::ErrorRecord},
    {"huge number", ShopReply::raw("{\"data\":1e999999}"), Outcome::ErrorOne, Outcome::ErrorOne, Outcome::ErrorOne},
    {"huge integer", ShopReply::raw("{\"data\":123456789012345678901234567890}"), Outcome::Success,
     Outcome::Success, Outcome::Success},
    {"deep nesting", ShopReply::raw(kDeep), Outcome::ErrorOne, Outcome::ErrorOne, Outcome::ErrorOne},
    {"deep data", ShopReply::raw("{\"data\":" + kDeep + "}"), Outcome::ErrorOne, Outcome::ErrorOne,
     Outcome::ErrorOne},
    {"binary", ShopReply::raw(QByteArray("\x00\xff\xfe{", 4)), Outcome::ErrorOne, Outcome::ErrorOne,
     Outcome::ErrorOne},
};

class ReplyTables : public DataServiceShop, public ::testing::WithParamInterface<ReplyRow> {
 protected:
  void expectOutcome(const CallRecord& rec, Outcome expected, const char* table) {
    SCOPED_TRACE(table);
    EXPECT_EQ(rec.successes + rec.errors, expected == Outcome::Nothing ? 0 : 1);
    switch (expected) {
      case Outcome::Success: EXPECT_EQ(rec.successes, 1); break;
      case Outcome::Nothing: break;
      case Outcome::Transport:
        ASSERT_EQ(rec.errors, 1);
        EXPECT_TRUE(rec.error.isTransportFailure());
        break;
      case Outcome::ErrorOne:
        ASSERT_EQ(rec.errors, 1);
        EXPECT_EQ(rec.error.asRecord(), (QJsonObject{{"error", 1}, {"message", "Server Connection failed."}}));
        break;
      case Outcome::ErrorRecord:
        ASSERT_EQ(rec.errors, 1);
        ASSERT_FALSE(rec.error.isTransportFailure());
        EXPECT_TRUE(rec.error.asRecord().contains("error"));
        break;
    }
  }
};

TEST_P(ReplyTables, EachClientGivesTheOutcomeOfItsRow) {
  const ReplyRow& row = GetParam();
  FinishedReplies finished;
  const QByteArray genres = LocalShop::apiPath("index/getSortbyGenreList/");
  shop.script(genres, row.reply);
  shop.script("/watch-movies/", row.reply);
  shop.script(LocalShop::apiPath("index/login/"), row.reply);

  auto api = std::make_shared<CallRecord>();
  DataService::callAjaxService(DataService::API_GET_GENRE_SORT_BY_LIST, onSuccess(api), onError(api), {}, true, {},
                               {}, onSilent(api));
  auto page = std::make_shared<CallRecord>();
  DataService::getAjaxVideoList(DataService::AJAX_WATCH_MOVIES, 1, onSuccess(page), onError(page));
  auto login = std::make_shared<CallRecord>();
  DataService::loginUserWithUsernameAndPassword({{"username", "u"}}, onSuccess(login), onError(login), {},
                                                onSilent(login));
  ASSERT_TRUE(finished.waitFor(3));

  expectOutcome(*api, row.api, "api call");
  EXPECT_EQ(api->silent, row.api == Outcome::Nothing ? 1 : 0);
  expectOutcome(*page, row.catalogue, "catalogue page");
  expectOutcome(*login, row.signIn, "sign-in");
  EXPECT_EQ(login->silent, row.signIn == Outcome::Nothing ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReplyTables, ::testing::ValuesIn(kRows), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

TEST_F(DataServiceShop, RepliesDeliverTheirMembersUnchanged) {
  shop.script(LocalShop::apiPath("index/getSortbyGenreList/"),
              ShopReply::raw("{\"error\":\"10019\",\"message\":\"m\",\"other\":true}"), 1);
  auto rec = call(DataService::API_GET_GENRE_SORT_BY_LIST);
  EXPECT_EQ(rec->error.asRecord(), (QJsonObject{{"error", "10019"}, {"message", "m"}}));

  shop.script("/watch-tv/", ShopReply::raw("{\"currentPage\":2,\"totalPages\":5,\"data\":[{\"id\":1}]}"), 1);
  auto page = std::make_shared<CallRecord>();
  DataService::getAjaxVideoList(DataService::AJAX_WATCH_TV, 2, onSuccess(page), onError(page));
  ASSERT_TRUE(waitUntil([page] { return page->total() > 0; }));
  EXPECT_EQ(page->data.toObject(),
            (QJsonObject{{"currentPage", 2}, {"totalPages", 5}, {"data", QJsonArray{QJsonObject{{"id", 1}}}}}));

  // A sign-in error hands over the whole reply and closes the overlay.
  ProcessIndicator::showProgress("Authenticating user...");
  shop.script(LocalShop::apiPath("index/login/"), ShopReply::raw("{\"error\":19000,\"message\":\"m\",\"x\":1}"), 1);
  auto login = std::make_shared<CallRecord>();
  DataService::loginUserWithUsernameAndPassword({}, onSuccess(login), onError(login));
  ASSERT_TRUE(waitUntil([login] { return login->total() > 0; }));
  EXPECT_EQ(login->error.asRecord(), (QJsonObject{{"error", 19000}, {"message", "m"}, {"x", 1}}));
  EXPECT_FALSE(ProcessIndicator::isShowing());
  // A sign-in stores the session before its callback runs.
  signIn();
  EXPECT_TRUE(shop.isLiveSession(ModelLocator::getInstance()->sessionID()));
  EXPECT_EQ(ModelLocator::getInstance()->sessionObtainedDate().toMSecsSinceEpoch(), clock.now());
}

TEST_F(DataServiceShop, IdleTimeOutAndDroppedConnectionAreTransportFailures) {
  ConfigData::apiTimeOutValue = 150;  // a short idle time-out against a stalling route
  shop.script(LocalShop::apiPath("index/getSortbyGenreList/"), ShopReply::stall());
  auto rec = call(DataService::API_GET_GENRE_SORT_BY_LIST, {}, true, "Loading...");
  ASSERT_EQ(rec->errors, 1);
  EXPECT_TRUE(rec->error.isTransportFailure());
  EXPECT_EQ(rec->error.networkError(), QNetworkReply::OperationCanceledError);
  EXPECT_FALSE(ProcessIndicator::isShowing());

  shop.script(LocalShop::apiPath("index/getBanner/"), ShopReply::drop());
  rec = call(DataService::API_GET_WEBSITE_BANNER);
  ASSERT_EQ(rec->errors, 1);
  EXPECT_TRUE(rec->error.isTransportFailure());

  // The sign-in and the pages have the engine's own idle time-out, not none.
  EXPECT_EQ(ServiceRequestEngine::kDefaultIdleTimeoutMs, 60000);
}

TEST_F(DataServiceShop, EachKindOfRequestCarriesItsIdleTimeOut) {
  ConfigData::apiTimeOutValue = 4321;
  QMultiMap<QString, int> timeouts;  // path -> idle time-out each request went out with
  QNetworkAccessManager& network = ServiceRequestEngine::instance().network();
  QObject::connect(&network, &QNetworkAccessManager::finished, &network, [&timeouts](QNetworkReply* r) {
    timeouts.insert(r->url().path(), r->request().transferTimeout());
  });
  const auto waitFor = [&](const char* path) { return waitUntil([&] { return timeouts.contains(path); }); };

  DataService::loginUserWithUsernameAndPassword({{"username", kUser}, {"pass", kPassword}}, {});
  ASSERT_TRUE(waitFor("/orvoMageApi/index/login/"));
  DataService::getAjaxVideoList(DataService::AJAX_WATCH_MOVIES, 1, {});
  ASSERT_TRUE(waitFor("/watch-movies/"));
  DataService::callAjaxService(DataService::API_GET_GENRE_SORT_BY_LIST, {}, {}, {}, true);
  ASSERT_TRUE(waitFor("/orvoMageApi/index/getSortbyGenreList/"));
  // The instance client: its sign-in has the default, its calls and plain reads the setting.
  signInModel();
  BaseDataService::newInstance<AirDataService>()->loginUserWithUsernameAndPassword(
      {{"username", kUser}, {"pass", kPassword}}, {});
  BaseDataService::newInstance<AirDataService>()->callAjaxService(AirServiceResourceUtils::LOG_OUT, {}, {}, {}, true);
  BaseDataService::newInstance<AirDataService>()->performGet(shop.baseUrl() + "/", {}, {});
  ASSERT_TRUE(waitUntil([&] { return timeouts.size() == 6; }));

  EXPECT_EQ(timeouts.values("/orvoMageApi/index/login/"), (QList<int>{60000, 60000}));
  EXPECT_EQ(timeouts.value("/watch-movies/"), 60000);
  EXPECT_EQ(timeouts.value("/orvoMageApi/index/getSortbyGenreList/"), 4321);
  EXPECT_EQ(timeouts.value("/orvoMageApi/index/logout/"), 4321);
  EXPECT_EQ(timeouts.value("/"), 4321);
}

TEST_F(DataServiceShop, NoPasswordSessionIdOrQueryTextReachesTheDebugOutput) {
  static QStringList captured;
  QLoggingCategory::setFilterRules("ryv.backend.debug=true");
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& message) { captured.append(message); });
  signInModel();
  auto rec = call(DataService::API_USER_MOVIE_LIST, {}, false);
  call(DataService::API_SEARCH_BY_NAME + "?q=secret words");
  qInstallMessageHandler(previous);
  ASSERT_EQ(rec->successes, 1);
  const QString all = captured.join('\n');
  EXPECT_TRUE(all.contains("index/getUserMovieList/"));
  const QString session = ModelLocator::getInstance()->sessionID();
  ASSERT_FALSE(session.isEmpty());
  for (const QString& secret : {QString(kPassword), session, QString("secret"), QString("words")})
    EXPECT_FALSE(all.contains(secret)) << secret.toStdString();
}

TEST_F(DataServiceShop, ServiceSectionsDocumentReplacesPathsOnce) {
  const QVariantMap document = XmlRecordDecoder::decode(*XmlRecordDecoder::readDocument(":/config/serviceConfig.xml"));
  const auto record = DataService::loadServiceConfig(document);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(DataService::AJAX_KIDZ, "/kids/");
  EXPECT_EQ(DataService::getServiceInfoWithKey("movies_all_title").toString(), "All Movies");
  EXPECT_FALSE(DataService::getServiceInfoWithKey("promotion_redemption").isValid());
  EXPECT_THROW(DataService::loadServiceConfig(QVariantMap{{"serviceConfig", QVariantMap{{"api", QVariantMap{
                                                                                           {"AJAX_KIDZ", "/x/"}}}}}}),
               std::logic_error);
  EXPECT_EQ(DataService::AJAX_KIDZ, "/kids/");
}

TEST_F(DataServiceShop, UnknownPathNamesChangeNothing) {
  const QString before = DataService::API_LOGIN;
  DataService::loadServiceConfig(
      QVariantMap{{"serviceConfig", QVariantMap{{"api", QVariantMap{{"NOT_A_PATH", "/x/"}}}}}});
  EXPECT_EQ(DataService::API_LOGIN, before);
  EXPECT_FALSE(DataService::getServiceInfoWithKey("help_title").isValid());
}

}  // namespace

namespace {

TEST_F(DataServiceShop, ABackendValueNeverAddsHeaderLines) {
  const QString injected = "abc\r\nX-Injected: yes";
  // A sign-in that answers such a session id has no session.
  shop.script(LocalShop::apiPath("index/login/"), ShopReply::data(injected), 1);
  auto login = std::make_shared<CallRecord>();
  DataService::loginUserWithUsernameAndPassword({{"username", kUser}}, onSuccess(login), onError(login));
  ASSERT_TRUE(waitUntil([login] { return login->total() > 0; }));
  EXPECT_EQ(login->successes, 0);
  EXPECT_EQ(login->error.asRecord(),
            (QJsonObject{{"error", 1}, {"message", AIRErrorUtils::GENERIC_SERVICE_ERROR_MESSAGE}}));
  EXPECT_NE(ModelLocator::getInstance()->sessionID(), injected);

  // Whatever stored such a value, it is not written into a request.
  struct Case {
    const char* name;
    QString session;
    Headers extra;
  } cases[] = {
      {"session id", injected, {}},
      {"extra header", QString(), {{"Orvo_Cookie_Rewrite", injected.toUtf8()}}},
      {"bare line feed", "abc\nX-Injected: yes", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelLocator::getInstance()->setSessionID(c.session);
    call(DataService::API_GET_GENRE_SORT_BY_LIST, {}, c.session.isEmpty(), {}, c.extra);
    const ShopRequest r = shop.requests().last();
    EXPECT_EQ(r.path(), LocalShop::apiPath("index/getSortbyGenreList/"));
    EXPECT_FALSE(r.hasHeader("X-Injected"));
    EXPECT_FALSE(r.hasHeader("Orvo_Cookie_Rewrite"));
  }
}

}  // namespace
