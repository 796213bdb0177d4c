#include <QAbstractButton>

#include <gtest/gtest.h>

#include "cast/CastButtonState.h"
#include "cast/ICastDeviceHandler.h"
#include "cast/RecordingCastButton.h"
#include "kit/ProcessIndicator.h"
#include "kit/ProcessIndicatorView.h"
#include "platform/ScreenIdleMode.h"
#include "services/MobileMessageUtils.h"
#include "shell/CastingFixture.h"

namespace {
using Manager = CastingFixture;

QList<QVariantList> argumentsOf(const RecordingNativeContext::Log& log, const QString& function) {
  QList<QVariantList> found;
  for (const auto& call : log.calls)
    if (call.first == function) found << call.second;
  return found;
}
}  // namespace

TEST_F(Manager, SearchNeedsASignedInViewer) {
  ModelLocator::getInstance()->setUsername(QString());
  CastDeviceUtils::startSearchingDevicesWithUsername(QString());
  settle();
  EXPECT_EQ(picker(), nullptr);
  EXPECT_EQ(callsOf("searchUpnpDevices"), 0);
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), MobileMessageUtils::REQUIRED_LOGIN_BEFORE_SEARCHING_FOR_DEVICES);
}

TEST_F(Manager, SearchOffersKnownDevicesAndThoseFoundWhileItsPickerIsOpen) {
  log.answers["getChromeCastDeviceList"] =
      QVariantList{kReceiverLine, QStringLiteral("Toaster :: kitchenType :: r-2"), QStringLiteral("Hall :: chromecasttype")};
  CastDeviceUtils::startSearchingDevicesWithUsername(QStringLiteral("viewer@localshop.test"));
  settle();
  ASSERT_NE(picker(), nullptr);
  EXPECT_EQ(picker()->title(), MobileMessageUtils::TITLE_DEVICE_TO_CONNECT_SELECTION);
  EXPECT_EQ(picker()->timeOutDelay(), 30000);
  // Receivers of an unknown kind are dropped; the debug device comes last.
  EXPECT_EQ(optionLabels(), (QStringList{"Den", "Hall", kTvName}));
  ASSERT_EQ(argumentsOf(log, "searchUpnpDevices"), (QList<QVariantList>{{QStringLiteral("urn:demo:service:tv:1")}}));

  // Found while open: a TV, and a find of an unknown kind, which is offered too.
  log.context->notify(QStringLiteral("UPNPDeviceEvent"), QStringLiteral("DiscoverUPNPDevice --- Attic :: SamsungSmartTVType :: http://127.0.0.1:9"));
  log.context->notify(QStringLiteral("UPNPDeviceEvent"), QStringLiteral("DiscoverUPNPDevice --- Box :: setTopType"));
  settle();
  EXPECT_EQ(optionLabels(), (QStringList{"Den", "Hall", kTvName, "Attic", "Box"}));
  QStringList places;
  for (QAbstractButton* b : picker()->buttonControls()) places << b->property("styleName").toString();
  EXPECT_TRUE(places[0].contains("chromeCastType")) << places[0].toStdString();
  EXPECT_TRUE(places[3].contains("samsungSmartTVType")) << places[3].toStdString();
  EXPECT_FALSE(places[4].contains("Type")) << places[4].toStdString();

  // A second search opens no second picker (the UPnP search starts again).
  OnLoadMultipleOptionsAlertView* first = picker();
  CastDeviceUtils::startSearchingDevicesWithUsername(QStringLiteral("viewer@localshop.test"));
  settle();
  EXPECT_EQ(picker(), first);

  // The waiting time ends: the search stops and later finds are not heard.
  EXPECT_EQ(callsOf("stopSearchingForUPNPDevices"), 0);
  scheduler.advance(30000);
  settle();
  EXPECT_EQ(callsOf("stopSearchingForUPNPDevices"), 1);
  log.context->notify(QStringLiteral("UPNPDeviceEvent"), QStringLiteral("DiscoverUPNPDevice --- Late :: SamsungSmartTVType :: x"));
  settle();
  EXPECT_FALSE(optionLabels().contains("Late"));
}

TEST_F(Manager, SearchWithoutDevicesSaysSoWhenTheWaitIsOverAndAChoiceLeavesTheSearchRunning) {
  log.answers["getChromeCastDeviceList"] = QVariantList{};
  // Without the debug device nothing is known at once.
  CastDeviceUtils::startSearchingDevicesWithUsername(QStringLiteral("viewer@localshop.test"));
  settle();
  ASSERT_NE(picker(), nullptr);
  // (The debug device is the one option.)
  ASSERT_EQ(optionLabels(), QStringList{kTvName});
  // The choice closes the picker; the UPnP search runs on for the whole wait.
  chooseDevice(kTvName);
  EXPECT_EQ(picker(), nullptr);
  EXPECT_EQ(callsOf("stopSearchingForUPNPDevices"), 0);
  log.context->notify(QStringLiteral("UPNPDeviceEvent"), QStringLiteral("DiscoverUPNPDevice --- After :: SamsungSmartTVType :: x"));
  settle();
  scheduler.advance(30000);
  settle();
  EXPECT_EQ(callsOf("stopSearchingForUPNPDevices"), 1);
}

TEST_F(Manager, TheTvConnectsKeepsTheScreenAwakeAndItsDisposalKeepsTheChoice) {
  RecordingCastButton button;
  CastDeviceUtils::setCastButton(&button);
  EXPECT_EQ(button.states, QStringList{CastButtonState::DISCONNECTED});
  EXPECT_EQ(CastDeviceUtils::getCurrentCastMediaInfo(), nullptr);
  connectTv();
  EXPECT_EQ(CastDeviceUtils::getSelectedCastDeviceName(), kTvName);
  EXPECT_EQ(CastDeviceUtils::getConnectedDevicePlatformType(), "samsung-smart-tv");
  EXPECT_TRUE(ScreenIdleMode::isHeldBy(ScreenIdleMode::Holder::Casting));
  // The handler drives the button registered when it was made; the debug
  // device's application id replaced the TV's.
  EXPECT_EQ(button.states.mid(1), (QStringList{CastButtonState::IS_CONNECTING, CastButtonState::CONNECTED}));
  EXPECT_EQ(shop.tv().applicationId(), "demo-debug-app");
  EXPECT_TRUE(shop.tv().isDeviceConnected());
  EXPECT_NE(CastDeviceUtils::getCurrentCastMediaInfo(), nullptr);

  // Registering a new button sets it at once.
  RecordingCastButton later;
  CastDeviceUtils::setCastButton(&later);
  EXPECT_EQ(later.states, QStringList{CastButtonState::CONNECTED});

  // Disconnect: the device is forgotten, the handler stays until the TV confirms.
  CastDeviceUtils::disconnectCurrentCastDevice();
  EXPECT_EQ(CastDeviceUtils::getSelectedDevice(), nullptr);
  ASSERT_TRUE(waitFor([] { return !CastDeviceUtils::currentDeviceHandler(); }));
  // Disposal: the registered button shows "disconnected", the screen may sleep.
  EXPECT_EQ(later.states.last(), CastButtonState::DISCONNECTED);
  EXPECT_FALSE(ScreenIdleMode::isKeptAwake());
  EXPECT_FALSE(CastDeviceUtils::isConnected());
  EXPECT_EQ(CastDeviceUtils::getCurrentCastMediaInfo(), nullptr);
  EXPECT_TRUE(CastDeviceUtils::getCurrentCastPlayerState().isNull());
  EXPECT_FALSE(CastDeviceUtils::loadMedia("http://a.test/v", {}, "T", "V1", "sd480"));
}

TEST_F(Manager, TheReceiverGoesThroughTheNativePartAndAReplacedHandlerHearsTheBridgeNoMore) {
  connectReceiver();
  EXPECT_EQ(CastDeviceUtils::getConnectedDevicePlatformType(), "google-chromecast");
  EXPECT_EQ(log.argumentsOf(ActionString::LAUNCH_RECEIVER_APP), QVariantList{QStringLiteral("route-den")});
  // Media commands while connected; a negative seek goes to 0.
  CastDeviceUtils::seekToPosition(-500);
  EXPECT_EQ(log.argumentsOf(ActionString::SEEK), QVariantList{0.0});
  const std::shared_ptr<ICastDeviceHandler> receiver = CastDeviceUtils::currentDeviceHandler();

  // A new choice replaces the handler; the old one no longer hears the bridge.
  log.actionAnswers[ActionString::LAUNCH_RECEIVER_APP] = false;
  chooseDevice(QStringLiteral("Den"));
  ASSERT_NE(CastDeviceUtils::currentDeviceHandler(), receiver);
  settle();
  notifyReceiver(QStringLiteral("ChromeCastTerminated"));
  // Only the new handler heard the end: the old one still counts as connected.
  EXPECT_TRUE(receiver->isConnected());
  EXPECT_EQ(CastDeviceUtils::currentDeviceHandler(), nullptr);
  EXPECT_FALSE(ScreenIdleMode::isKeptAwake());
  // The selected device stays recorded after disposal.
  EXPECT_EQ(CastDeviceUtils::getSelectedCastDeviceName(), "Den");
}

TEST_F(Manager, ChoosingADeviceOfUnknownKindMakesNoHandler) {
  CastDeviceUtils::startSearchingDevicesWithUsername(QStringLiteral("viewer@localshop.test"));
  log.context->notify(QStringLiteral("UPNPDeviceEvent"), QStringLiteral("DiscoverUPNPDevice --- Box :: setTopType :: r"));
  settle();
  chooseDevice(QStringLiteral("Box"));
  EXPECT_EQ(CastDeviceUtils::getSelectedDeviceType(), -1);
  EXPECT_EQ(CastDeviceUtils::currentDeviceHandler(), nullptr);
  EXPECT_FALSE(ScreenIdleMode::isKeptAwake());
}

TEST_F(Manager, TheInformationAlertNamesTheDeviceAndCanDisconnect) {
  CastDeviceUtils::displayCastDeviceInfoPopup();
  EXPECT_FALSE(CustomAlert::isShowing());
  connectReceiver();
  CastDeviceUtils::displayCastDeviceInfoPopup();
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), "Den");
  EXPECT_EQ(CustomAlert::view()->title(), MobileMessageUtils::TITLE_ALERT_CONNECTING_TO_DEVICE);
  tap(CustomAlert::BUTTON_CLOSE_LABEL);
  EXPECT_FALSE(log.actions().contains(ActionString::TERMINATE_RECIVER_APP));
  CastDeviceUtils::displayCastDeviceInfoPopup();
  tap(MobileMessageUtils::LABEL_ALERT_DISCONNECT_DEVICE);
  EXPECT_TRUE(log.actions().contains(ActionString::TERMINATE_RECIVER_APP));
  EXPECT_EQ(CastDeviceUtils::getSelectedDevice(), nullptr);
}

// Without the native part a search ends silently.
class ManagerWithoutNativePart : public CastingFixture {
 public:
  ManagerWithoutNativePart() { available = false; }
};

TEST_F(ManagerWithoutNativePart, SearchShowsNothing) {
  EXPECT_TRUE(CastDeviceUtils::canConnectToCastDevice());
  CastDeviceUtils::startSearchingDevicesWithUsername(QStringLiteral("viewer@localshop.test"));
  settle();
  EXPECT_EQ(picker(), nullptr);
  EXPECT_FALSE(CustomAlert::isShowing());
}

// Both type codes left at 0: a receiver carries the TV's code and gets the TV's handler.
// (The receiver's route is the shop's TV, so the TV's handler can connect.)
class ManagerWithoutTypeCodes : public CastingFixture {
 public:
  QByteArray configuration() const override {
    return "<devices><chromeCastEnabled>true</chromeCastEnabled><APP_ID_CHROME_CAST>DEMO0001</APP_ID_CHROME_CAST>"
           "<APP_ID_SAMSUNG_SMART_TV>demo-debug-app</APP_ID_SAMSUNG_SMART_TV>"
           "<APP_NAME_SAMSUNG_SMART_TV>Pravone</APP_NAME_SAMSUNG_SMART_TV>"
           "<APP_NAMESPACE_CHROME_CAST>urn:x-cast:demo</APP_NAMESPACE_CHROME_CAST></devices>";
  }
};

TEST_F(ManagerWithoutTypeCodes, AReceiverGetsTheTvHandler) {
  log.answers["getChromeCastDeviceList"] = QVariantList{QStringLiteral("Den :: ChromeCastType :: ") + shop.baseUrl()};
  shop.tv().setState(QStringLiteral("running"));
  chooseDevice(QStringLiteral("Den"));
  EXPECT_EQ(CastDeviceUtils::getSelectedDeviceType(), 0);
  ASSERT_TRUE(waitFor([] { return CastDeviceUtils::isConnected(); }));
  EXPECT_EQ(CastDeviceUtils::getConnectedDevicePlatformType(), "samsung-smart-tv");
  EXPECT_TRUE(shop.tv().isDeviceConnected());
  EXPECT_TRUE(log.actions().isEmpty());  // no receiver launch
}
