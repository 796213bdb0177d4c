/*
 * Runs casting from end to end against a test receiver on loopback, instead of scripting the
 * native part's answers. One test walks a title through connect, load, pause, seek, stop and
 * disconnect, checking the application's state and the commands the receiver got. The other brings
 * in receiver faults one after the other and expects a full return to the disconnected state.
 * Answers arrive through the event loop, so most steps are followed by waitFor() before the result
 * is read.
 */
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "TestCastReceiver.h"
#include "cast/AndroidANEController.h"
#include "cast/RecordingCastButton.h"
#include "cast/CastButtonState.h"
#include "cast/CastPlayerState.h"
#include "cast/ICastDeviceHandler.h"
#include "framework/Button.h"
#include "kit/CustomAlert.h"
#include "kit/OnLoadMultipleOptionsAlertView.h"
#include "platform/chromecast/ChromeCastDiscovery.h"
#include "platform/chromecast/ChromeCastSession.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "shell/CastDeviceUtils.h"
#include "shell/Core_CastPlayerController.h"
#include "shell/NavigationFixture.h"
#include "support/LoopbackCastSender.h"

namespace {
// The application on a tablet with Chromecast on and this machine's own
// native part, whose discovery finds the test receiver on loopback.
class ChromeCastRoad : public NavigationFixture {
 public:
  // The receiver side is started before the application, so that discovery can find it. The button
  // is registered last and from then on records the states it is given.
  void SetUp() override {
    ASSERT_TRUE(LoopbackCastSender::start(receiver));
    beforeStart = [](CustomViewNavigatorApplication& application) {
      // Only Chromecast is switched on here, with no debug device, so "Den" has to come from
      // discovery.
      application.castDeviceConfigXML = QByteArray(
          "<devices><DEVICE_SEARCH_WATING_TIME>30000</DEVICE_SEARCH_WATING_TIME>"
          "<chromeCastEnabled>true</chromeCastEnabled><DEVICE_TYPE_CHROME_CAST>1</DEVICE_TYPE_CHROME_CAST>"
          "<DEVICE_TYPE_SAMSUNG_SMART_TV>0</DEVICE_TYPE_SAMSUNG_SMART_TV>"
          "<APP_ID_CHROME_CAST>DEMO0001</APP_ID_CHROME_CAST>"
          "<APP_NAMESPACE_CHROME_CAST>urn:x-cast:demo</APP_NAMESPACE_CHROME_CAST></devices>");
    };
    startApplication(false);
    ModelLocator::getInstance()->setUsername(QStringLiteral("viewer@localshop.test"));
    CastDeviceUtils::setCastButton(&button);
  }
  // The button is a member of the fixture, so it is unregistered before it dies. The sender is
  // stopped last, after the application that uses it is gone.
  void TearDown() override {
    CustomAlert::cancel();
    CastDeviceUtils::setCastButton(nullptr);
    NavigationFixture::TearDown();
    LoopbackCastSender::stop();
  }
  // Runs real events as well as settle(), since the receiver's answers come in through the event
  // loop. The condition is looked at once more after the last round of events, so one that comes
  // true right at the limit still counts. Returns false after ms milliseconds.
  bool waitFor(const std::function<bool()>& condition, int ms = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
      if (timer.elapsed() > ms) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      settle();
    }
    return true;
  }
  QString buttonState() const {
    return button.getButtonState();
  }
  // Opens the device choice once the receiver is known and picks it.
  void chooseReceiver() {
    // Discovery takes time. A picker opened before the list is filled could lack the receiver.
    ASSERT_TRUE(waitFor([] { return !AndroidANEController::instance()->getChromeCastDeviceList().isEmpty(); }));
    CastDeviceUtils::startSearchingDevicesWithUsername(ModelLocator::getInstance()->username());
    OnLoadMultipleOptionsAlertView* picker = CastDeviceUtils::devicePicker();
    ASSERT_NE(picker, nullptr);
    for (Button* b : picker->buttonControls())
      if (b->label() == QLatin1String("Den")) {
        b->click();
        settle();
        return;
      }
    FAIL() << "the receiver is not offered";
  }
  void connectReceiver() {
    chooseReceiver();
    ASSERT_TRUE(waitFor([] { return CastDeviceUtils::isConnected(); }));
  }
  // Starts at 12000 ms and returns once PLAYING is reported, so callers begin with a running
  // title.
  void castTitle() {
    ASSERT_TRUE(CastDeviceUtils::loadMedia(QStringLiteral("http://127.0.0.1:9/night.ism/manifest"),
                                           QStringLiteral("http://127.0.0.1:9/night.png"), QStringLiteral("Night Train"),
                                           QStringLiteral("V-9"), QStringLiteral("hd720"), QString(), 12000, true));
    ASSERT_TRUE(waitFor([] { return CastDeviceUtils::getCurrentCastPlayerState() == CastPlayerState::CAST_PLAYER_PLAYING; }));
  }
  // Both parts are needed: during a launch that is later refused there is a handler but no
  // connection yet, so isConnected() alone would look like the end too early.
  bool ended() const { return !CastDeviceUtils::currentDeviceHandler() && !CastDeviceUtils::isConnected(); }

  TestCastReceiver receiver;
  RecordingCastButton button;
};
}  // namespace

TEST_F(ChromeCastRoad, ATitleIsCastDrivenFromTheRemotePlayerAndTheSessionEnds) {
  connectReceiver();
  EXPECT_EQ(buttonState(), CastButtonState::CONNECTED);
  EXPECT_EQ(CastDeviceUtils::getSelectedCastDeviceName(), "Den");
  castTitle();
  const QJsonObject load = receiver.lastLoad();
  EXPECT_EQ(load.value("media").toObject().value("contentId").toString(), "http://127.0.0.1:9/night.ism/manifest");
  // The application counts in milliseconds and the receiver in seconds: 12000 becomes 12.0.
  EXPECT_EQ(load.value("currentTime").toDouble(), 12.0);
  // The expected value is the Base64 form of domain, user, video id and quality joined by slashes.
  // The quality in it is sd480, although castTitle() passes hd720.
  const QString expectedDrm = QString::fromLatin1(
      (ConfigData::domainName + "/viewer@localshop.test/V-9/sd480").toUtf8().toBase64());
  EXPECT_EQ(load.value("customData").toObject().value("drm").toString(), expectedDrm);

  CastDeviceUtils::displayCastPlayerController();
  settle();
  Core_CastPlayerController* remote = CastDeviceUtils::castPlayerController();
  ASSERT_NE(remote, nullptr);
  EXPECT_EQ(remote->findChild<QLabel*>("titleLabel")->text(), "Night Train");
  auto* pause = remote->findChild<QWidget*>("pauseButton");
  ASSERT_TRUE(pause && !pause->isHidden());

  CastDeviceUtils::pauseCurrentMedia();
  ASSERT_TRUE(waitFor([] { return CastDeviceUtils::getCurrentCastPlayerState() == CastPlayerState::CAST_PLAYER_PAUSED; }));
  EXPECT_EQ(receiver.playerState(), "PAUSED");
  // 95000 ms reaches the receiver as 95 seconds, is recorded as "SEEK 95" and is shown as "01:35".
  CastDeviceUtils::seekToPosition(95000);
  ASSERT_TRUE(waitFor([] { return CastDeviceUtils::getCurrentCastMediaInfo()->mediaPosition == 95000; }));
  EXPECT_DOUBLE_EQ(receiver.positionSeconds(), 95);
  // The remote player renews its labels on a timer, so the test scheduler is moved on by one
  // update delay before they are read.
  scheduler.advance(CastDeviceUtils::castPlayerUpdateDelay());
  settle();
  EXPECT_EQ(remote->findChild<QLabel*>("positionLabel")->text(), "01:35");
  EXPECT_EQ(remote->findChild<QLabel*>("durationLabel")->text(), "10:00");
  auto* resume = remote->findChild<QWidget*>("resumeButton");
  EXPECT_TRUE(resume && !resume->isHidden()) << "the remote player shows the pause";

  CastDeviceUtils::stopCurrentMedia();
  ASSERT_TRUE(waitFor([] { return CastDeviceUtils::getCurrentCastPlayerState() == CastPlayerState::CAST_PLAYER_IDLE; }));
  // Compared as a whole list, so an extra, missing or reordered command fails too. It is read
  // before the disconnect, which adds STOP_APPLICATION.
  EXPECT_EQ(receiver.commands(), (QStringList{"GET_APP_AVAILABILITY", "LAUNCH DEMO0001", "LOAD", "PAUSE", "SEEK 95", "STOP"}));

  CastDeviceUtils::disconnectCurrentCastDevice();
  // The button changes within the call itself, so there is no wait here; the handler's end takes
  // further events and is waited for below.
  EXPECT_EQ(buttonState(), CastButtonState::DISCONNECTED);
  ASSERT_TRUE(waitFor([&] { return ended(); }));
  EXPECT_TRUE(receiver.commands().contains("STOP_APPLICATION"));
  EXPECT_FALSE(receiver.applicationRunning());
  // The receiver sees the connection close in an event of its own, which may come after the
  // application has already finished.
  EXPECT_TRUE(waitFor([&] { return receiver.connectionCount() == 0; }));
}

TEST_F(ChromeCastRoad, EachReceiverFaultEndsTheHandlerAndLeavesNothingRunning) {
  const struct {
    const char* name;
    std::function<void(TestCastReceiver&)> fault;
    // True when the fault must be in place before the device is chosen, as with a refused launch.
    // The other faults strike while a title is playing.
    bool beforeConnect;
  } faults[] = {
      {"refused launch", [](TestCastReceiver& r) { r.setRefuseLaunch(true); }, true},
      {"dropped connection", [](TestCastReceiver& r) { r.dropConnections(); }, false},
      {"silent receiver", [](TestCastReceiver& r) { r.setSilent(true); }, false},
      {"malformed frame", [](TestCastReceiver& r) { r.sendRaw(QByteArray::fromHex("ffffffff0102")); }, false},
  };
  for (const auto& row : faults) {
    SCOPED_TRACE(row.name);
    // These two settings last until they are changed, so what an earlier row switched on is
    // cleared first. The other faults are single actions.
    receiver.setRefuseLaunch(false);
    receiver.setSilent(false);
    if (row.beforeConnect) row.fault(receiver);
    chooseReceiver();
    if (row.beforeConnect) {
      // Looks at the recorded states and not at the present one, because the connecting state may
      // already have passed.
      EXPECT_TRUE(button.states.contains(CastButtonState::IS_CONNECTING)) << "the launch is only begun";
    } else {
      ASSERT_TRUE(waitFor([] { return CastDeviceUtils::isConnected(); }));
      castTitle();
      row.fault(receiver);
    }
    // A silent receiver sends nothing that could tell the application of the fault, so the handler
    // has to end by itself within waitFor's 5000 ms.
    ASSERT_TRUE(waitFor([&] { return ended(); }));
    EXPECT_EQ(buttonState(), CastButtonState::DISCONNECTED);
    receiver.setSilent(false);
    EXPECT_TRUE(waitFor([&] { return receiver.connectionCount() == 0; }));
    // With no device connected a load is turned down with false.
    EXPECT_FALSE(CastDeviceUtils::loadMedia("l", "i", "t", "v", "sd480"));
    // Gives the next row a receiver without leftover connections, even when the check above has
    // failed.
    receiver.dropConnections();
  }
}
