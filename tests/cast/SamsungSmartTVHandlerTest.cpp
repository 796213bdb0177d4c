/*
 * Runs the Samsung TV handler against a simulated TV served over loopback HTTP, from the first
 * state request to the end of the connection. Commands go out as POST requests, and the TV's
 * messages come back as answers to a long poll that the handler keeps renewing. Requests and
 * answers take real time and are awaited with waitFor(), while the handler's retry delays sit on a
 * fake clock that a test moves itself. A test therefore waits until a delay is pending before it
 * advances the clock. An end runs the callback from make(), which counts it and releases the
 * fixture's handler.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "LocalShop.h"
#include "framework/Button.h"
#include "cast/AndroidANEController.h"
#include "cast/CastButtonState.h"
#include "cast/ErrorCapture.h"
#include "cast/RecordingCastButton.h"
#include "cast/RecordingNativeContext.h"
#include "cast/SamsungSmartTVHandler.h"
#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/FakeScheduler.h"
#include "framework/StyleSheet.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "services/ModelLocator.h"
#include "framework/QtPrinters.h"
#include "support/BackendShopFixture.h"

namespace {
// One text serves several failures: a launch answered with 404, a third connect answered with 404,
// a poll that times out and a route that cannot be reached or used.
const QString kFailedToConnect = QStringLiteral(
    "Failed to connect to request application.\nPlease make sure your Smart TV is on and using the same Wifi "
    "as your Android device.");

// The shop's TV on loopback, this device's native part answering its name
// and id, the fake clock for the handler's delays, and the errors captured.
class SamsungSmartTVHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The style sheet is in place before the root is created, and TearDown removes the two in the
    // opposite order.
    StyleSheet::setInstance(&sheet);
    root = std::make_unique<ApplicationRoot>();
    root->resize(1024, 600);
    root->show();
    RecordingNativeContext::install(&log, &available);
    // The name carries a line break, a control character and a tab on purpose. The connect test
    // expects all of them to be gone from the DeviceName header.
    log.answers = {{"getAndroidUniqueId", QStringLiteral("dev-0001")},
                   {"getAndroidDeviceName", QStringLiteral("Ann's\r\nTablet\x01\t")}};
    // Port 0 lets the system choose a free port, so the base address is known only after this call
    // and the handler has to be made later.
    ASSERT_TRUE(shop.listen(0));
    shop.tv().setApplication(QStringLiteral("Pravone"), QStringLiteral("demo-tv-app"));
    ModelLocator::getInstance()->setUsername(QStringLiteral("ann@shop.test"));
    captureIndicatorErrors(&errors);
    handler = make(shop.baseUrl());
  }
  void TearDown() override {
    // The handler goes first, while the things it may still use are in place.
    handler.reset();
    // The time-out is static, so the 300 ms that one test sets would otherwise carry over into the
    // next.
    SamsungSmartTVHandler::setReceiveTimeoutMs(0);
    ProcessIndicator::dipose();
    NativeExtensionContext::setFactory({});
    CustomAlert::cancel();
    root.reset();
    StyleSheet::setInstance(nullptr);
  }
  // Brings up work that is already due, from the deferred calls, the fake clock and the Qt event
  // loop, so that a check for "nothing more happened" means something. It does not advance the
  // clock.
  void settle() {
    CallLater::flushAll();
    clock.runDue();
    QCoreApplication::processEvents();
  }
  // A failed assertion here leaves only this function; the calling test goes on. After the click
  // it returns at once, as the click may close the alert whose buttons are being walked through.
  static void choose(const QString& label) {
    ASSERT_NE(CustomAlert::view(), nullptr);
    for (Button* b : CustomAlert::view()->buttonControls())
      if (b->label() == label) {
        b->click();
        return;
      }
    FAIL() << "no button " << label.toStdString();
  }

  std::shared_ptr<SamsungSmartTVHandler> make(const QString& routeId) {
    auto device = std::make_shared<CastDeviceVO>();
    device->name = QStringLiteral("Living Room");
    device->routeId = routeId;
    // The two strings must match those given to the TV in SetUp, where they stand in the other
    // order.
    return std::make_shared<SamsungSmartTVHandler>(device, &button, QStringLiteral("demo-tv-app"),
                                                   QStringLiteral("Pravone"), [this] {
                                                     ++ends;
                                                     handler.reset();  // the manager drops it
                                                   });
  }

  // A fresh handler, with nothing recorded, for the next row of a table.
  void startOver() {
    // The new handler replaces the old one, which is destroyed unless a test still holds it. The
    // fake clock and the TV's own settings stay as they are, so a row sets those itself.
    shop.clearRequests();
    errors.clear();
    button.states.clear();
    ends = 0;
    handler = make(shop.baseUrl());
  }
  // The TV's requests as "METHOD step", the step after "/ws/apps/".
  QStringList tvSteps() const {
    QStringList steps;
    // The prefix "/ws/apps/" has 9 characters, so a GET of "/ws/apps/Pravone" becomes "GET
    // Pravone".
    for (const ShopRequest& r : shop.requests())
      if (r.path().startsWith("/ws/apps/"))
        steps << QString::fromLatin1(r.method + " " + r.path().mid(9));
    return steps;
  }
  // Compares whole steps: "GET Pravone" does not count "GET Pravone/install".
  int count(const QString& step) const { return tvSteps().count(step); }
  // Our own headers of a request, in the order they came (the ones Qt adds left out).
  // (Qt gives a request without one the user agent "Mozilla/5.0".)
  static QList<QByteArray> ourHeaders(const ShopRequest& request) {
    static const QList<QByteArray> ours = {"User-Agent", "Accept", "Content-Type", "SLDeviceID",
                                           "DeviceName", "VendorID", "ProductID"};
    QList<QByteArray> names;
    // Names are compared with their exact case, so a header sent in another spelling would be
    // missing from the result.
    for (const auto& h : request.headers)
      if (ours.contains(h.first) && !(h.first == "User-Agent" && h.second == "Mozilla/5.0")) names << h.first;
    return names;
  }
  // With no matching request the index is -1, and value() then gives an empty request instead of
  // failing.
  ShopRequest lastTo(const QByteArray& step) const { return shop.requestsTo("/ws/apps/" + step).value(shop.requestsTo("/ws/apps/" + step).size() - 1); }
  // The limit is 5000 ms of real time. It has no effect on the fake clock, so a delay of the
  // handler never runs out merely by waiting here.
  bool waitFor(const std::function<bool()>& condition) { return waitUntil(condition, 5000); }
  // The end callback can reset `handler` during the wait, so the pointer is tested on each turn.
  bool connected() { return waitFor([&] { return handler && handler->isConnected(); }); }
  // Launches against a running application and waits until the TV holds the poll.
  void connect() {
    // A running application needs no launch, so the handler goes straight on to the connect
    // request.
    shop.tv().setState(QStringLiteral("running"));
    handler->launchCastApplication();
    ASSERT_TRUE(connected());
    // Being connected is not enough for the callers: between two polls there is nothing for
    // answerHeldPoll() to answer.
    ASSERT_TRUE(waitFor([&] { return shop.tv().hasHeldPoll(); }));
  }
  QString alertMessage() const { return CustomAlert::view() ? CustomAlert::view()->message() : QString(); }

  StyleSheet sheet;
  std::unique_ptr<ApplicationRoot> root;
  // Time on this clock moves only through advance(), which lets the tests check delays of 2000,
  // 3000 and 5000 ms to the millisecond.
  FakeScheduler clock;
  RecordingNativeContext::Log log;
  bool available = true;
  LocalShop shop;
  RecordingCastButton button;
  QStringList errors;
  int ends = 0;
  std::shared_ptr<SamsungSmartTVHandler> handler;
};
}  // namespace

TEST_F(SamsungSmartTVHandlerTest, ConnectsThroughLaunchWaitAndValidationWithTheHeadersInOrder) {
  // The launch is followed by four state requests: three answered with "stopped" and a last one
  // with "running". With the first GET, the launch, the connect and the first poll that makes the
  // eight steps checked below.
  shop.tv().setLaunchTakes(3);  // "stopped" three more times after the launch, then "running"
  handler->launchCastApplication();
  EXPECT_EQ(button.states, QStringList{"isConnecting"});
  ASSERT_TRUE(connected());
  EXPECT_EQ(button.states, (QStringList{"isConnecting", "connected"}));
  // The re-asks while "stopped" come at once, with no delay.
  EXPECT_EQ(tvSteps().mid(0, 8),
            (QStringList{"GET Pravone", "POST Pravone", "GET Pravone", "GET Pravone", "GET Pravone", "GET Pravone",
                         "POST demo-tv-app/connect", "GET demo-tv-app/queue/device/"}));
  // The only message needed for the connection is the user validation. It is counted apart from
  // the list above, which does not fix its place relative to the later polls.
  EXPECT_EQ(count("POST demo-tv-app/queue"), 1);

  const QList<QByteArray> standard = {"User-Agent", "Accept", "Content-Type", "SLDeviceID"};
  EXPECT_TRUE(ourHeaders(shop.requestsTo("/ws/apps/Pravone").first()).isEmpty());
  // The first request to this path was the state GET, so index 1 is the launch.
  const ShopRequest launch = shop.requestsTo("/ws/apps/Pravone")[1];
  EXPECT_EQ(ourHeaders(launch), standard);
  EXPECT_EQ(launch.header("User-Agent"), SamsungSmartTVHandler::USER_AGENT);
  EXPECT_EQ(launch.header("Accept"), "*/*");
  EXPECT_EQ(launch.header("Content-Type"), "application/json");
  EXPECT_EQ(launch.header("SLDeviceID"), "dev-0001");
  const ShopRequest connect = lastTo("demo-tv-app/connect");
  // The connect request adds its three headers after the standard four, and the order is part of
  // the check.
  EXPECT_EQ(ourHeaders(connect), (standard + QList<QByteArray>{"DeviceName", "VendorID", "ProductID"}));
  EXPECT_EQ(connect.header("DeviceName"), "Ann'sTablet");  // no CR, LF or other control character
  EXPECT_EQ(connect.header("VendorID"), "Corvame");
  EXPECT_EQ(connect.header("ProductID"), "SMARTTVI");
  // The poll carries nothing but the device id.
  EXPECT_EQ(ourHeaders(lastTo("demo-tv-app/queue/device/")), QList<QByteArray>{"SLDeviceID"});
  EXPECT_EQ(shop.tv().messagesFromDevice().first(),
            QJsonDocument::fromJson(R"({"action":"validateUsersOnConnectedDevices","data":{"username":"ann@shop.test"}})").object());
  EXPECT_EQ(handler->platformType(), "samsung-smart-tv");
}

TEST_F(SamsungSmartTVHandlerTest, MediaCommandsTravelAsMessagesAndTheStopMakesAFreshRecord) {
  // Before the validation nothing is sent.
  EXPECT_FALSE(handler->loadMedia("http://v/1.mp4", "http://i/1.png", "One", "FOX-1", "sd480"));
  handler->pauseCurrentMedia();
  connect();
  // Connecting has already sent the validation message, so the positions below count from here.
  const int before = shop.tv().messagesFromDevice().size();
  EXPECT_TRUE(handler->loadMedia("http://v/1.mp4", "http://i/1.png", "One", "FOX-1", "sd480", "extra", 90000, false));
  ASSERT_TRUE(waitFor([&] { return handler->playerState() == "CAST_PLAYER_PLAYING"; }));
  // Neither the text "extra" nor the final false appears in the message; the start position 90000
  // travels as startTime.
  EXPECT_EQ(shop.tv().messagesFromDevice().value(before),
            QJsonDocument::fromJson(R"({"action":"playVideo","data":{"videoLink":"http://v/1.mp4","title":"One",
               "imageUrl":"http://i/1.png","vendorId":"FOX-1","definition":"sd480","startTime":90000}})").object());
  EXPECT_EQ(handler->getCurrentMediaInfo()->mediaPosition, 90000);
  EXPECT_EQ(handler->getCurrentMediaInfo()->mediaDuration, 5400000);
  handler->pauseCurrentMedia();
  handler->resumeCurrentMedia();
  handler->seekToPosition(120000);
  // This shares the handler's own record, so a stop that cleared it in place would also empty what
  // the caller holds.
  const CastMediaInfoPtr held = handler->getCurrentMediaMetadata();
  ASSERT_NE(held, nullptr);  // known from the load
  handler->stopCurrentMedia();
  // The caller's record stays whole; the handler's is new and empty.
  EXPECT_EQ(held->title, "One");
  const CastMediaInfoPtr fresh = handler->getCurrentMediaInfo();
  EXPECT_NE(fresh, held);
  EXPECT_TRUE(fresh->title.isNull());
  EXPECT_TRUE(std::isnan(fresh->mediaPosition));
  // The duration is NaN at first, which never equals 0, so this really waits for the TV's report
  // after the stop. That report lands in the new record.
  ASSERT_TRUE(waitFor([&] { return fresh->mediaDuration == 0; }));
  // Reading the stopped state uses it up, so the next call gives null. The order of these two
  // checks matters.
  EXPECT_EQ(handler->playerState(), "CAST_PLAYER_STOPPED");  // told once
  EXPECT_TRUE(handler->playerState().isNull());
  EXPECT_EQ(shop.tv().actionsFromDevice().mid(before),
            (QList<QByteArray>{"playVideo", "pauseVideo", "resumeVideo", "seekVideo", "stopVideo"}));
  // The seek is the fourth message after `before`, behind play, pause and resume, hence the offset
  // of 3.
  EXPECT_EQ(shop.tv().messagesFromDevice().value(before + 3).value("data").toObject().value("position").toDouble(), 120000);
  // Without metadata the TV is asked on every call and nothing is given.
  EXPECT_EQ(handler->getCurrentMediaMetadata(), nullptr);
  EXPECT_EQ(handler->getCurrentMediaMetadata(), nullptr);
  // Both calls return before their messages have arrived, so the count is awaited.
  ASSERT_TRUE(waitFor([&] { return shop.tv().actionsFromDevice().count("getMediaMetadata") == 2; }));
}

TEST_F(SamsungSmartTVHandlerTest, TerminateEndsOnlyWhenTheTvEndsTheReceiveLoop) {
  connect();
  handler->terminateCastApplication();
  // The disconnect request alone changes nothing yet; the handler stays connected until its poll
  // is answered with the end.
  EXPECT_TRUE(handler->isConnected());
  ASSERT_TRUE(waitFor([&] { return ends == 1; }));
  EXPECT_EQ(handler, nullptr);
  EXPECT_EQ(count("POST demo-tv-app/disconnect"), 1);
  // The TV's 401 ends without the handler touching the button.
  EXPECT_EQ(button.states, (QStringList{"isConnecting", "connected"}));
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SamsungSmartTVHandlerTest, ApplicationStatesAndTheInstallOffer) {
  // The install offer appears for an "installable" application and for a 404 to the state request,
  // whatever state the TV is set to. A state the handler does not know ends with an error and
  // leaves the button at "isConnecting", while a 500 also switches the button off.
  const struct {
    const char* state;
    QList<int> stateStatuses;
    const char* choice;  // nullptr: no offer
    int installs;
    QStringList buttonStates;
    QStringList errors;
  } rows[] = {
      {"installable", {}, "Yes", 1, {"isConnecting", "disconnected"}, {}},
      {"installable", {}, "No", 0, {"isConnecting", "disconnected"}, {}},
      {"running", {404}, "Yes", 1, {"isConnecting", "disconnected"}, {}},
      {"something else", {}, nullptr, 0, {"isConnecting"},
       {"Failed to open the connection with request application.\nPlease contact our support for more info."}},
      {"running", {500}, nullptr, 0, {"isConnecting", "disconnected"},
       {"Smart TV internal error. Please restart your Smart TV and try again."}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    shop.clearRequests();
    button.states.clear();
    errors.clear();
    ends = 0;
    handler = make(shop.baseUrl());
    shop.tv().setState(QString::fromLatin1(row.state));
    // A scripted status takes the place of the TV's normal answer, so the row with 404 gets its
    // offer although the state is "running".
    shop.tv().scriptStatuses(ShopTv::STATE, row.stateStatuses);
    handler->launchCastApplication();
    if (row.choice) {
      ASSERT_TRUE(waitFor([] { return CustomAlert::isShowing(); }));
      EXPECT_EQ(alertMessage(), "We could not find the request application on your device.\nWould you like to "
                                "install the application?");
      EXPECT_EQ(CustomAlert::view()->title(), "Confirmation");
      choose(QString::fromLatin1(row.choice));
    }
    // The handler ends after either choice. Agreeing to the installation does not lead on to a
    // launch, as the count of "POST Pravone" confirms.
    ASSERT_TRUE(waitFor([&] { return ends == 1; }));
    // The install request may reach the shop after the end, so it is awaited before settle() and
    // the exact count.
    if (row.installs) { ASSERT_TRUE(waitFor([&] { return count("GET Pravone/install") == row.installs; })); }
    settle();
    EXPECT_EQ(count("GET Pravone/install"), row.installs);
    EXPECT_EQ(button.states, row.buttonStates);
    EXPECT_EQ(errors, row.errors);
    EXPECT_EQ(count("POST Pravone"), 0);
  }
}

TEST_F(SamsungSmartTVHandlerTest, ConnectRetriesAfterNotFoundAndConflictOnTheClock) {
  // A 404 is retried after 3000 ms, and the third one gives up. A 409 sends a disconnect and is
  // retried after 2000 ms; it has no limit and does not count towards the 404s. So three conflicts
  // followed by two 404s still leave room for the 200, after five retries and three disconnects.
  const struct {
    const char* name;
    QList<int> statuses;    // of the connect requests, in turn
    QList<int> delaysMs;    // before each further connect
    int disconnects;
    bool connects;          // reaches the receive loop
    QStringList errors;
  } rows[] = {
      {"three not found", {404, 404, 404}, {3000, 3000}, 0, false, {kFailedToConnect}},
      {"two not found, then in", {404, 404, 200}, {3000, 3000}, 0, true, {}},
      {"conflicts without limit or count", {409, 409, 409, 404, 404, 200}, {2000, 2000, 2000, 3000, 3000}, 3, true, {}},
      {"maximum connections", {503}, {}, 0, false,
       {"We have detected the Smart TV you tried to connect has reached maximum connection.\n Please remove at "
        "least one connected devices from Menu - Setting then try again."}},
      {"bad request", {400}, {}, 0, false, {"Can not process the request.\nPlease try again later."}},
      {"refused", {401}, {}, 0, false, {"Invalid request sent to Smart TV. Please contact our support for more info."}},
      {"teapot", {418}, {}, 0, false, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    startOver();
    shop.tv().setState(QStringLiteral("running"));
    shop.tv().scriptStatuses(ShopTv::CONNECT, row.statuses);
    // The TV stays silent after the connect, so no validation comes and the button remains at
    // "isConnecting" in the rows that get through.
    shop.tv().setAnswersOnItsOwn(false);
    handler->launchCastApplication();
    ASSERT_TRUE(waitFor([&] { return count("POST demo-tv-app/connect") == 1; }));
    for (int i = 0; i < row.delaysMs.size(); ++i) {
      // The delay must be on the clock before time moves. Advancing earlier would use up time that
      // the retry, set later, would then still wait for.
      ASSERT_TRUE(waitFor([&] { return clock.pendingCount() > 0; }));
      // For a delay of 3000 ms the clock goes to 2999 and nothing may be sent; the last
      // millisecond then releases the request.
      clock.advance(row.delaysMs[i] - 1);
      // Not a moment early (a request sent now would reach the shop within this time).
      EXPECT_FALSE(waitUntil([&] { return count("POST demo-tv-app/connect") > i + 1; }, 250));
      clock.advance(1);
      ASSERT_TRUE(waitFor([&] { return count("POST demo-tv-app/connect") == i + 2; }));
    }
    if (row.connects) {
      ASSERT_TRUE(waitFor([&] { return shop.tv().hasHeldPoll(); }));
      EXPECT_EQ(ends, 0);
      EXPECT_EQ(button.states, QStringList{"isConnecting"});
      handler->cancelCurrentConnection();  // closes the held poll
      // The TV notices the closed connection with some lag, so this repeats until it has no held
      // poll to answer and the next row starts without one.
      EXPECT_TRUE(waitFor([&] { return !shop.tv().answerHeldPoll(200); }));
    } else {
      ASSERT_TRUE(waitFor([&] { return ends == 1; }));
      EXPECT_EQ(button.states, (QStringList{"isConnecting", "disconnected"}));
    }
    EXPECT_EQ(count("POST demo-tv-app/disconnect"), row.disconnects);
    EXPECT_EQ(errors, row.errors);
    // Nothing of the handler is left on the clock.
    clock.advance(10000);
    // The clock has moved on by 10000 ms, more than the longest retry delay of 3000, so a retry
    // left behind would show up as one connect too many.
    settle();
    EXPECT_EQ(count("POST demo-tv-app/connect"), row.statuses.size());
  }
}

TEST_F(SamsungSmartTVHandlerTest, LaunchFailuresAndStatesWhileWaiting) {
  const struct {
    const char* name;
    QList<int> launchStatuses;
    QList<int> stateStatuses;  // the first is the initial state request's
    // The expected outcome of the row, not the fixture's counter of the same name.
    bool ends;
    QStringList errors;
  } rows[] = {
      {"launch 400", {400}, {}, true, {"Can not process the request.\nPlease try again later."}},
      {"launch 404", {404}, {}, true, {kFailedToConnect}},
      {"launch 500", {500}, {}, true, {"Smart TV internal error. Please restart your Smart TV and try again."}},
      {"launch 302", {302}, {}, true, {}},
      // A failure while waiting is suppressed: the button stays connecting.
      {"waiting 500", {}, {200, 500}, false, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    startOver();
    // Only a stopped application is launched, so this state is what brings the handler to the
    // launch request.
    shop.tv().setState(QStringLiteral("stopped"));
    shop.tv().scriptStatuses(ShopTv::LAUNCH, row.launchStatuses);
    // In the last row the 200 answers the first state request and the 500 the one sent after the
    // launch.
    shop.tv().scriptStatuses(ShopTv::STATE, row.stateStatuses);
    handler->launchCastApplication();
    if (row.ends) {
      ASSERT_TRUE(waitFor([&] { return ends == 1; }));
      EXPECT_EQ(button.states, (QStringList{"isConnecting", "disconnected"}));
    } else {
      ASSERT_TRUE(waitFor([&] { return count("GET Pravone") == 2; }));
      settle();
      // Neither an end nor an error follows: the handler stops asking, sends no connect and leaves
      // the button as it was.
      EXPECT_EQ(ends, 0);
      EXPECT_EQ(button.states, QStringList{"isConnecting"});
      EXPECT_EQ(count("POST demo-tv-app/connect"), 0);
    }
    EXPECT_EQ(errors, row.errors);
  }
}

TEST_F(SamsungSmartTVHandlerTest, ReceiveLoopStatusesAndTvStatuses) {
  // The loop ends on 401, 404, a TERMINATED status or the disconnect command, and only the command
  // switches the button off. After 500 and 503 it pauses for 5000 ms; after the other answers it
  // polls again at once. An answer with widgetInfo is taken as a status, so a disconnect command
  // in the same answer is not carried out.
  const struct {
    const char* name;
    int status;         // of the next poll; 200: the text below is its answer
    QByteArray answer;
    int restartMs;      // -1: the loop ends; 0: a new poll at once
    bool buttonOff;     // the end sets the button to "disconnected"
  } rows[] = {
      {"timed out on the TV", 408, {}, 0, false},
      {"other status", 302, {}, 0, false},
      {"server error", 500, {}, 5000, false},
      {"unavailable", 503, {}, 5000, false},
      {"refused", 401, {}, -1, false},
      {"gone", 404, {}, -1, false},
      {"terminated", 200, R"({"widgetInfo":{"Status":"TERMINATED"}})", -1, false},
      {"other application status", 200, R"({"widgetInfo":{"Status":"RUNNING"}})", 0, false},
      {"status that is no JSON", 200, "widgetInfo??", 0, false},
      {"status and disconnect: a status", 200, R"({"widgetInfo":{},"SystemCommand":"DisconnectClient"})", 0, false},
      {"disconnect command", 200, R"({"SystemCommand":"DisconnectClient"})", -1, true},
      {"unknown message", 200, R"({"action":"somethingNew"})", 0, false},
      {"no JSON at all", 200, "hello", 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ends = 0;
    errors.clear();
    handler = make(shop.baseUrl());
    connect();
    button.states.clear();
    // Requests are not cleared between rows, so the number of polls so far, the held one included,
    // is the base for the comparison below.
    const int polls = count("GET demo-tv-app/queue/device/");
    if (row.status == 200) {
      // Text queued for the device becomes the 200 answer of the poll that is being held.
      shop.tv().queueTextToDevice(row.answer);
    } else {
      shop.tv().answerHeldPoll(row.status);
    }
    if (row.restartMs < 0) {
      ASSERT_TRUE(waitFor([&] { return ends == 1; }));
      EXPECT_EQ(button.states, row.buttonOff ? QStringList{"disconnected"} : QStringList{});
    } else {
      if (row.restartMs > 0) {
        ASSERT_TRUE(waitFor([&] { return clock.pendingCount() > 0; }));
        clock.advance(row.restartMs - 1);
        // At 4999 ms no new poll may have arrived; the next step of 1 ms lets it go.
        EXPECT_FALSE(waitUntil([&] { return count("GET demo-tv-app/queue/device/") > polls; }, 250));
        clock.advance(1);
      }
      ASSERT_TRUE(waitFor([&] { return count("GET demo-tv-app/queue/device/") == polls + 1; }));
      EXPECT_EQ(ends, 0);
      EXPECT_TRUE(handler->isConnected());
      // The handler is still polling in these rows, so its poll is closed before the next row
      // makes another handler on the same TV.
      handler->cancelCurrentConnection();
      ASSERT_TRUE(waitFor([&] { return !shop.tv().answerHeldPoll(200); }));
    }
    // None of the rows shows the viewer an error, not even those that end the connection.
    EXPECT_TRUE(errors.isEmpty());
  }
}

TEST_F(SamsungSmartTVHandlerTest, MessagesFromTheTv) {
  // With its own answers switched off the TV sends just what this test queues, which makes the
  // order of the messages certain.
  shop.tv().setAnswersOnItsOwn(false);
  shop.tv().setState(QStringLiteral("running"));
  handler->launchCastApplication();
  ASSERT_TRUE(waitFor([&] { return shop.tv().hasHeldPoll(); }));
  // "ready" asks for the validation, any other state does not.
  shop.tv().queueToDevice(QJsonObject{{"action", "postNServiceState"}, {"data", QJsonObject{{"state", "busy"}}}});
  shop.tv().queueToDevice(QJsonObject{{"action", "postNServiceState"}, {"data", QJsonObject{{"state", "ready"}}}});
  // "busy" was queued before "ready", so had it asked for a validation too, there would be a
  // second message.
  ASSERT_TRUE(waitFor([&] { return shop.tv().messagesFromDevice().size() == 1; }));
  EXPECT_EQ(shop.tv().actionsFromDevice(), QList<QByteArray>{"validateUsersOnConnectedDevices"});
  EXPECT_FALSE(handler->isConnected());
  // The action is matched exactly as it is spelled here; this message, not the request for
  // validation, makes the handler connected.
  shop.tv().queueToDevice(QJsonObject{{"action", "sucessfullyValidateUsers"}});
  ASSERT_TRUE(connected());
  shop.tv().queueToDevice(QJsonObject{
      {"action", "mediaMetadata"},
      {"data", QJsonObject{{"title", "Two"}, {"imageUrl", "http://i/2.png"}, {"vendorId", "UNI-2"},
                           {"videoLink", "http://v/2.mp4"}, {"definition", "hd720"}}}});
  shop.tv().queueToDevice(QJsonObject{{"action", "playbackInfo"}});  // no data: nothing
  // The position comes as text and the duration as a number, and both are read: 7 and 9.
  shop.tv().queueToDevice(QJsonObject{{"action", "playbackInfo"},
                                      {"data", QJsonObject{{"state", "buffering"}, {"currentPosition", "7"}, {"duration", 9}}}});
  shop.tv().queueToDevice(QJsonObject{{"action", "resumePlaybackOnConnectedDevice"}});
  // Code 1000 is passed over without an end or an error, unlike the 1001 sent at the end of this
  // test.
  shop.tv().queueToDevice(QJsonObject{{"action", "postNServiceError"}, {"data", QJsonObject{{"errorCode", "1000"}}}});
  ASSERT_TRUE(waitFor([&] { return handler->playerState() == "CAST_PLAYER_BUFFERING"; }));
  const CastMediaInfoPtr metadata = handler->getCurrentMediaMetadata();
  ASSERT_NE(metadata, nullptr);
  EXPECT_EQ(metadata->title, "Two");
  EXPECT_EQ(metadata->imageSource, "http://i/2.png");
  EXPECT_EQ(metadata->vendorId, "UNI-2");
  EXPECT_EQ(metadata->videoLink, "http://v/2.mp4");
  EXPECT_EQ(metadata->definition, "hd720");
  EXPECT_EQ(metadata->mediaPosition, 7);
  EXPECT_EQ(metadata->mediaDuration, 9);
  // Further messages were queued behind the playback info, so the checks wait until the handler
  // has a poll held again.
  ASSERT_TRUE(waitFor([&] { return shop.tv().hasHeldPoll(); }));
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(errors.isEmpty());

  // The TV player's states as casting sees them.
  const std::pair<const char*, const char*> states[] = {
      {"initialized", "CAST_PLAYER_IDLE"}, {"stopped", "CAST_PLAYER_STOPPED"}, {"paused", "CAST_PLAYER_PAUSED"},
      {"playing", "CAST_PLAYER_PLAYING"}, {"buffering", "CAST_PLAYER_BUFFERING"}, {"ended", "CAST_PLAYER_UNKNOWN"}};
  for (const auto& [tv, cast] : states) EXPECT_EQ(SamsungSmartTVHandler::castPlayerStateOf(tv), cast) << tv;

  // An error code given as a number counts like its text, and ends with the button.
  button.states.clear();
  // The code is a number here and was a text above, so both forms must lead to the same
  // comparison.
  shop.tv().queueToDevice(QJsonObject{{"action", "postNServiceError"}, {"data", QJsonObject{{"errorCode", 1001}}}});
  ASSERT_TRUE(waitFor([&] { return ends == 1; }));
  EXPECT_EQ(errors, QStringList{"Please log into your account on the selected Smart TV's application first and try again later."});
  EXPECT_EQ(button.states, QStringList{"disconnected"});
}

TEST_F(SamsungSmartTVHandlerTest, UsersThatDifferEndTheConnection) {
  shop.tv().setSignedInUser(QStringLiteral("bob@shop.test"));
  shop.tv().setState(QStringLiteral("running"));
  handler->launchCastApplication();
  ASSERT_TRUE(waitFor([&] { return ends == 1; }));
  EXPECT_EQ(errors, QStringList{"We have detected that the current logged in accounts on both devices do not "
                                "match.\nPlease use the same account to log into both devices' application then "
                                "try again."});
  EXPECT_EQ(button.states, (QStringList{"isConnecting", "disconnected"}));
}

TEST_F(SamsungSmartTVHandlerTest, AnEndedHandlerDropsLateAnswersAndSendsNothingMore) {
  connect();
  // A message send that fails ends the connection while the poll is still held.
  shop.tv().scriptStatuses(ShopTv::QUEUE, {500});
  handler->pauseCurrentMedia();
  // The second reference is taken before the event loop runs, because the answer of 500 arrives
  // during the wait below and its end callback resets `handler`.
  auto kept = handler;  // someone still holds the handler after its end
  ASSERT_TRUE(waitFor([&] { return ends == 1; }));
  EXPECT_EQ(errors, QStringList{"Smart TV internal error. Please restart your Smart TV and try again."});
  const int requests = shop.requests().size();
  shop.tv().queueToDevice(QJsonObject{{"action", "playbackInfo"},
                                      {"data", QJsonObject{{"state", "playing"}, {"currentPosition", 1}, {"duration", 2}}}});
  // The result is not checked: the poll may already have been closed by the end, or may still take
  // the queued message. In both cases the handler must stay unchanged.
  waitFor([&] { return !shop.tv().hasHeldPoll(); });
  settle();
  EXPECT_TRUE(kept->playerState().isNull());  // the late answer changed nothing
  // These four calls would each send a request on a live handler; after the end they must be
  // without effect.
  kept->loadMedia("l", "i", "t", "v", "sd480");
  kept->getCurrentMediaMetadata();
  kept->terminateCastApplication();
  kept->launchCastApplication();
  // Goes past the 5000 ms after which a failed poll would be repeated.
  clock.advance(10000);
  settle();
  EXPECT_EQ(shop.requests().size(), requests);  // no new poll, message or request
  EXPECT_EQ(ends, 1);
}

TEST_F(SamsungSmartTVHandlerTest, TransportFailuresAndRouteIdsThatAreNoTvBase) {
  // The receive time-out is a setting: a poll the TV holds too long fails.
  SamsungSmartTVHandler::setReceiveTimeoutMs(300);
  connect();
  // This time-out runs in real time, not on the fake clock, so waiting is enough to reach it.
  ASSERT_TRUE(waitFor([&] { return ends == 1; }));
  EXPECT_EQ(errors, QStringList{kFailedToConnect});
  EXPECT_EQ(button.states.last(), "disconnected");

  // Listening and closing again yields a port that was free a moment ago, so a connection to it
  // should be refused.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
  closed.close();
  // Only the first route is well formed. The others have a wrong scheme, a path, a user name, no
  // scheme or no text at all, and all of them end with the same error as a refused connection.
  for (const QString& route : {refused, QStringLiteral("ftp://127.0.0.1:21"), QStringLiteral("http://127.0.0.1:1/x"),
                               QStringLiteral("http://user@127.0.0.1:1"), QStringLiteral("127.0.0.1:1"),
                               QString()}) {
    SCOPED_TRACE(route.toStdString());
    ends = 0;
    errors.clear();
    shop.clearRequests();
    handler = make(route);
    handler->launchCastApplication();
    ASSERT_TRUE(waitFor([&] {
      // An end may be waiting on the fake clock, which does not run by itself, so each turn of the
      // wait runs what is due.
      clock.runDue();
      return ends == 1;
    }));
    EXPECT_EQ(errors, QStringList{kFailedToConnect});
    EXPECT_TRUE(shop.requests().isEmpty());
  }
  // A base with https or with an IPv6 host in brackets is accepted as well.
  EXPECT_TRUE(SamsungSmartTVHandler::isUsableBase(QStringLiteral("https://tv.local:8001")));
  EXPECT_TRUE(SamsungSmartTVHandler::isUsableBase(QStringLiteral("http://[::1]:8001")));
}

TEST_F(SamsungSmartTVHandlerTest, ApplicationStateAnswersAsTheTvSpellsThem) {
  // The state is taken from the state element inside a service root, with or without a namespace,
  // and trimmed: " stopped " gives "stopped". If the answer is plain text, broken XML, has another
  // root or lacks the element, it is handed back unchanged, so the caller sees it as a state it
  // does not know.
  const std::pair<const char*, const char*> rows[] = {
      {"<service xmlns=\"urn:dial-multiscreen-org:schemas:dial\"><name>P</name><state>running</state></service>", "running"},
      {"<?xml version=\"1.0\"?><service><options/><state> stopped </state></service>", "stopped"},
      {"running", "running"},
      {"<service><name>P</name></service>", "<service><name>P</name></service>"},
      {"<other><state>running</state></other>", "<other><state>running</state></other>"},
      {"<service><state>run", "<service><state>run"},
      {"", ""},
  };
  for (const auto& [answer, state] : rows)
    EXPECT_EQ(SamsungSmartTVHandler::applicationStateOf(answer), state) << answer;
}

TEST_F(SamsungSmartTVHandlerTest, AHandlerDroppedMidRequestIsNotKeptAliveByItsRepliesOrRetries) {
  connect();
  std::weak_ptr<SamsungSmartTVHandler> watched = handler;
  shop.tv().answerHeldPoll(503);  // a poll restart waits 5000 ms on the clock
  ASSERT_TRUE(waitFor([&] { return clock.pendingCount() > 0; }));
  // The pending restart must not own the handler. If it held a strong reference, the handler would
  // live on until the delay had passed.
  handler.reset();
  EXPECT_TRUE(watched.expired());
  const int requests = shop.requests().size();
  clock.advance(5000);
  // The restart comes due here and finds its handler gone, so no request follows.
  EXPECT_FALSE(waitUntil([&] { return shop.requests().size() > requests; }, 250));
  // Dropping a handler is not an end, so the callback is not run.
  EXPECT_EQ(ends, 0);

  // Dropped while its poll is held: the answer finds nobody.
  handler = make(shop.baseUrl());
  connect();
  watched = handler;
  handler.reset();
  EXPECT_TRUE(watched.expired());
  shop.tv().queueToDevice(QJsonObject{{"action", "sucessfullyValidateUsers"}});
  // A live handler polls again at once after a message, so 250 ms without a held poll shows that
  // nobody took this one.
  EXPECT_FALSE(waitUntil([&] { return shop.tv().hasHeldPoll(); }, 250));
  EXPECT_EQ(ends, 0);
}
