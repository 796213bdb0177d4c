/*
 * Exercises ServiceRequestEngine from its static helpers up to real requests against servers on
 * this machine. The first tests encode text, sign targets, order headers and judge values with no
 * server involved. The later ones start LocalShop or RawHttpServer, send through
 * Engine::instance() and process events until the callback has delivered an Outcome. The engine
 * instance and Qt's message handler are shared by the whole process, so a change to either reaches
 * beyond one test unless it is undone.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <optional>

#include "LocalShop.h"
#include "ShopReply.h"
#include "services/ServiceRequestEngine.h"
#include "support/BackendShopFixture.h"
#include "support/RawHttpServer.h"

namespace {

using Engine = ServiceRequestEngine;

TEST(ServiceRequestEngine, QueryAndFormTextIsEncodedInOnePlace) {
  // A space becomes a plus sign, so a literal plus has to be escaped as %2B to stay distinct.
  // Letters, digits and -._~ pass through, while the other characters here are escaped byte by
  // byte as UTF-8 with upper-case hex digits: é is the two bytes C3 A9 and gives %C3%A9.
  const std::pair<QString, QByteArray> cases[] = {
      {"ab cd", "ab+cd"},
      {"a+b", "a%2Bb"},
      {"x&y=z", "x%26y%3Dz"},
      {"100%", "100%25"},
      {"-._~", "-._~"},
      {"?#/", "%3F%23%2F"},
      {QString::fromUtf8("é"), "%C3%A9"},
      {"", ""},
  };
  for (const auto& [text, encoded] : cases) EXPECT_EQ(Engine::encodeQueryText(text), encoded) << text.toStdString();

  EXPECT_EQ(Engine::endpointTarget("/orvoMageApi/index/search/?q=ab cd"), "/orvoMageApi/index/search/?q=ab+cd");
  EXPECT_EQ(Engine::endpointTarget("/orvoMageApi/index/login/"), "/orvoMageApi/index/login/");
  // The same space is written differently in the two parts of a target: %20 in the path, a plus
  // sign in the query.
  EXPECT_EQ(Engine::endpointTarget("/a b/"), "/a%20b/");
  // Fields come out in key order, so pass precedes username although it is given second. The & and
  // = inside the password are escaped, which keeps them from ending the field early.
  EXPECT_EQ(Engine::formBody({{"username", "a@b.c"}, {"pass", "p&q=r s"}}), "pass=p%26q%3Dr+s&username=a%40b.c");
  EXPECT_TRUE(Engine::formBody({}).isEmpty());
}

TEST(ServiceRequestEngine, SignatureAndBasicAuthorization) {
  // The hash covers key, target and secret joined with no separator. The target goes in already
  // encoded, with ab+cd; hashing the text from before encoding would give another signature.
  const QByteArray expected =
      "1:key.of.fifteen:" +
      QCryptographicHash::hash("key.of.fifteen/orvoMageApi/index/search/?q=ab+cdsecret", QCryptographicHash::Sha1).toHex();
  EXPECT_EQ(Engine::signature("/orvoMageApi/index/search/?q=ab+cd", "key.of.fifteen", "secret"), expected);
  // 2 for the leading "1:", 14 for the key, 1 for the colon after it and 40 for the hex digits of
  // a 20-byte SHA-1, 57 in all.
  EXPECT_EQ(expected.size(), 2 + 14 + 1 + 40);
  EXPECT_EQ(Engine::basicAuthorization("user", "pass"), "Basic dXNlcjpwYXNz");
}

// Both profiles produce the same six headers and differ only in the place of Orvo_Cookie_Rewrite:
// last for StaticClient, third for InstanceClient.
TEST(ServiceRequestEngine, HeaderOrderOfTheTwoProfiles) {
  Engine::ApiHeaders parts;
  parts.signedTarget = "sig";
  parts.deviceInfo = "dev";
  parts.sessionId = QString("sess");
  parts.basicCredentials = QPair<QString, QString>("u", "p");
  parts.extraHeaders = {{"E1", "1"}, {"E2", "2"}};
  // Drops the values, so the comparisons below cover just the names and their order.
  auto names = [](const Engine::Headers& headers) {
    QList<QByteArray> n;
    for (const auto& h : headers) n.append(h.first);
    return n;
  };
  EXPECT_EQ(names(Engine::apiHeaders(Engine::Profile::StaticClient, parts)),
            (QList<QByteArray>{"X-Orvo-Auth", "x-orvo-platform-data", "Authorization", "E1", "E2",
                               "Orvo_Cookie_Rewrite"}));
  EXPECT_EQ(names(Engine::apiHeaders(Engine::Profile::InstanceClient, parts)),
            (QList<QByteArray>{"X-Orvo-Auth", "x-orvo-platform-data", "Orvo_Cookie_Rewrite", "Authorization", "E1",
                               "E2"}));
  // Parts left at their defaults produce no header, rather than a header with an empty value.
  parts = {};
  EXPECT_TRUE(Engine::apiHeaders(Engine::Profile::StaticClient, parts).isEmpty());
}

TEST(ServiceRequestEngine, WhatCountsAsSetAndItsTextForm) {
  // The rule matches truth in JavaScript: null, undefined, false, 0 and the empty string are
  // unset, while the string "0" and even an empty array or object are set.
  const std::pair<QJsonValue, bool> cases[] = {
      {QJsonValue(), false},          {QJsonValue(QJsonValue::Undefined), false}, {false, false}, {true, true},
      {0, false},                     {0.5, true},                                 {"", false},   {"0", true},
      {QJsonArray{}, true},           {QJsonObject{}, true},
  };
  for (const auto& [value, set] : cases) EXPECT_EQ(Engine::isSet(value), set);
  // A whole number gets neither a decimal point nor an exponent, 0.1 does not show its binary
  // rounding error, and an object becomes JSON without spaces.
  EXPECT_EQ(Engine::textForm(12345), "12345");
  EXPECT_EQ(Engine::textForm(0.1), "0.1");
  EXPECT_EQ(Engine::textForm("abc"), "abc");
  EXPECT_EQ(Engine::textForm(QJsonObject{{"a", 1}}), "{\"a\":1}");
  // The query is cut at the question mark and replaced by an ellipsis, so its values stay out of
  // the text.
  EXPECT_EQ(Engine::loggablePath("/orvoMageApi/index/search/?q=secret"), "/orvoMageApi/index/search/?…");
}

// A reply longer than the engine's bound is aborted and completes as a
// transport failure with no body, whether it is a page or an API answer; one
// of exactly the bound is read whole.
TEST(ServiceRequestEngine, AReplyLongerThanTheBoundIsATransportFailureWithNothingRead) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  const QByteArray body(64 * 1024, 'x');
  shop.script("/", ShopReply::raw(body, 200, "text/html"));
  Engine& engine = Engine::instance();
  EXPECT_EQ(engine.maxReplyBytes(), Engine::kDefaultMaxReplyBytes);
  EXPECT_GE(Engine::kDefaultMaxReplyBytes, 8 * 1024 * 1024);
  // Sends one GET under the given bound and returns its outcome, or an empty optional if none came
  // in about five seconds. The default bound is set back before returning, since the setting would
  // otherwise stay on the shared engine.
  const auto fetch = [&](qint64 bound) {
    engine.setMaxReplyBytes(bound);
    std::optional<Engine::Outcome> outcome;
    engine.get(QUrl(shop.baseUrl() + "/"), 5000, [&](const Engine::Outcome& o) { outcome = o; });
    // The callback runs from the event loop, so the wait has to process events; a plain sleep
    // would never let it run.
    QElapsedTimer guard;
    guard.start();
    while (!outcome && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    engine.setMaxReplyBytes(Engine::kDefaultMaxReplyBytes);
    return outcome;
  };
  struct Case {
    qint64 bound;
    bool refused;
  };
  // A bound of 0 lets the 65536-byte body through, so it means no limit. The edge lies between
  // 65536, where body and bound are equal and the reply is read, and 65535, where it is one byte
  // too long. With 1024 the bound is crossed long before the end.
  for (const Case& c : {Case{0, false}, Case{Engine::kDefaultMaxReplyBytes, false}, Case{body.size(), false},
                        Case{body.size() - 1, true}, Case{1024, true}}) {
    SCOPED_TRACE(c.bound);
    const std::optional<Engine::Outcome> outcome = fetch(c.bound);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->transportFailed, c.refused);
    // A refused reply keeps neither the bytes read so far nor the status 200: the body is empty,
    // the status is 0 and the error is the one Qt gives an aborted reply.
    if (c.refused) {
      EXPECT_TRUE(outcome->body.isEmpty());
      EXPECT_EQ(outcome->httpStatus, 0);
      EXPECT_TRUE(outcome->failure.isTransportFailure());
      EXPECT_EQ(outcome->failure.networkError(), QNetworkReply::OperationCanceledError);
    } else {
      EXPECT_EQ(outcome->body, body);
      EXPECT_EQ(outcome->httpStatus, 200);
    }
  }
}

}  // namespace

namespace {

// Console lines of the run, to catch Qt's warnings about misuse of a reply.
QStringList* consoleLines = nullptr;
// Qt takes a plain function pointer as its handler, which cannot carry captures, hence the global
// list. While that pointer is null, messages are dropped, since nothing here passes them on.
void keepConsoleLine(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (consoleLines) consoleLines->append(text);
}

// A reply counts as an answer only when its whole announced body has arrived; a good status line
// is not enough.
TEST(ServiceRequestEngine, AFailureAfterTheStatusLineIsATransportFailure) {
  QStringList console;
  consoleLines = &console;
  const QtMessageHandler previous = qInstallMessageHandler(keepConsoleLine);
  // The number given to answer() is the body length to announce. {"data":1} has 10 bytes, so 10
  // makes it whole and 40 leaves 30 bytes missing. That cut body still parses as JSON, so parsing
  // alone could not tell that it is incomplete.
  struct Case {
    const char* name;
    QByteArray answer;
    RawHttpServer::After after;
    bool transportFailed;
    QByteArray body;  // when not failed
  } cases[] = {
      {"headers, then nothing until the idle time-out", RawHttpServer::answer("", 40), RawHttpServer::After::Stall,
       true, {}},
      {"part of the body, then nothing", RawHttpServer::answer("{\"data\":", 40), RawHttpServer::After::Stall, true,
       {}},
      {"a body that parses, cut short by a close", RawHttpServer::answer("{\"data\":1}", 40),
       RawHttpServer::After::Close, true, {}},
      {"the whole body", RawHttpServer::answer("{\"data\":1}", 10), RawHttpServer::After::Close, false,
       "{\"data\":1}"},
      {"an error status with its whole body is still an answer",
       "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 2\r\n\r\n{}", RawHttpServer::After::Close, false, "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawHttpServer server(c.answer, c.after);
    ASSERT_TRUE(server.listening());
    int calls = 0;
    Engine::Outcome outcome;
    // A stalling server never finishes by itself, so those cases end only through the engine's
    // time-out, kept short here.
    Engine::instance().post(server.baseUrl(), "/orvoMageApi/index/getLink/", {}, "a=1", true, 300,
                            [&](const Engine::Outcome& o) {
                              ++calls;
                              outcome = o;
                            });
    ASSERT_TRUE(waitUntil([&] { return calls > 0; }));
    // Further turns of the event loop give a second callback for the same request a chance to
    // show; without them the count could be 1 merely because it was checked early.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(outcome.transportFailed, c.transportFailed);
    if (c.transportFailed) EXPECT_TRUE(outcome.failure.isTransportFailure());
    else EXPECT_EQ(outcome.body, c.body);
  }
  // Handler and pointer are both reset before console goes out of scope, so no later message is
  // appended to a list that is gone.
  qInstallMessageHandler(previous);
  consoleLines = nullptr;
  // Qt warns in these words when a device that is not open is read, which is what touching the
  // body of an aborted reply would do.
  EXPECT_FALSE(console.join('\n').contains("device not open")) << console.join('\n').toStdString();
}

}  // namespace
TEST(ServiceRequestEngine, SendKeepsTheMethodTheHeadersInTheirOrderAndTheBodyAsGiven) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  QList<ServiceRequestEngine::Outcome> outcomes;
  const auto record = [&](const ServiceRequestEngine::Outcome& o) { outcomes.append(o); };
  // The order is neither alphabetical nor grouped by kind, so sorting or regrouping on the way out
  // would be noticed.
  const ServiceRequestEngine::Headers headers = {
      {"Zeta", "1"}, {"Content-Type", "application/json"}, {"Alpha", "2"}, {"User-Agent", "Agent/1"}};
  ServiceRequestEngine::instance().send("POST", QUrl(shop.baseUrl() + "/ws/apps/Nothing/queue"), headers,
                                        R"({"action":"x"})", 0, record);
  ServiceRequestEngine::instance().send("GET", QUrl(shop.baseUrl() + "/ws/apps/Nothing"), {}, {}, 0, record);
  ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 2; }));
  const QList<ShopRequest> requests = shop.requests();
  ASSERT_EQ(requests.size(), 2);
  // The second request does not wait for the first, so the shop may record them in either order;
  // each is found by its method.
  const ShopRequest& post = requests[0].method == "POST" ? requests[0] : requests[1];
  const ShopRequest& get = requests[0].method == "GET" ? requests[0] : requests[1];
  QList<QByteArray> given;
  // The received request also carries headers the network layer adds, such as Host, so only the
  // four given names are compared.
  for (const auto& h : post.headers)
    if (h.first == "Zeta" || h.first == "Content-Type" || h.first == "Alpha" || h.first == "User-Agent")
      given << h.first;
  EXPECT_EQ(given, (QList<QByteArray>{"Zeta", "Content-Type", "Alpha", "User-Agent"}));
  EXPECT_EQ(post.header("Content-Type"), "application/json");  // not replaced by the form type
  EXPECT_EQ(post.header("User-Agent"), "Agent/1");
  EXPECT_EQ(post.body, R"({"action":"x"})");
  // With neither body nor headers given, no default content type may be added.
  EXPECT_TRUE(get.body.isEmpty());
  EXPECT_FALSE(get.hasHeader("Content-Type"));
  // Any status is an answer, not a transport failure.
  for (const auto& o : outcomes) {
    EXPECT_FALSE(o.transportFailed);
    EXPECT_EQ(o.httpStatus, 404);
  }
}
