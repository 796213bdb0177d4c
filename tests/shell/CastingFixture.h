/*
 * Sets up the whole application for cast tests, with a local shop acting as the TV and a recording
 * native context answering from scripted tables. SetUp starts the shop first, because the cast
 * configuration contains its address, then installs the native context and starts the application
 * with that configuration. Tests then choose a device through the real picker and play the
 * receiver's part with notifyReceiver(). What the application asked of the native part can be read
 * back from log.
 */
#pragma once

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "LocalShop.h"
#include "cast/ActionString.h"
#include "cast/RecordingNativeContext.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/OnLoadMultipleOptionsAlertView.h"
#include "services/ModelLocator.h"
#include "shell/CastDeviceUtils.h"
#include "shell/NavigationFixture.h"
#include "support/BackendShopFixture.h"

// The application on a tablet with casting on: Chromecast receivers come from
// the recording native part, the one Samsung Smart TV is the shop's TV (the
// debug device, so no UPnP search has to find it). The viewer is signed in.
class CastingFixture : public NavigationFixture {
 public:
  static inline const QString kTvName = QStringLiteral("Samsung Smart TV Test");
  // Fields are parted by " :: ". The first one, "Den", is the label that connectReceiver() looks
  // for in the picker.
  static inline const QString kReceiverLine = QStringLiteral("Den :: ChromeCastType :: route-den");

  // The order is fixed: the shop listens, the native part and the start hook are installed, and
  // only then does the application start. A derived fixture that wants the phone form must set
  // phone before calling this.
  void SetUp() override {
    ASSERT_TRUE(shop.listen(0));
    beforeApplicationStarts();
    shop.tv().setApplication(QStringLiteral("Pravone"), QStringLiteral("demo-debug-app"));
    // Log and flag are passed by address, so they must outlive the context. A test can still
    // change log.actionAnswers after the application has started.
    RecordingNativeContext::install(&log, &available);
    log.answers = {{"getAndroidUniqueId", QStringLiteral("dev-0001")},
                   {"getAndroidDeviceName", QStringLiteral("Ann's Tablet")},
                   {"searchUpnpDevices", true},
                   {"getChromeCastDeviceList", QVariantList{kReceiverLine}}};
    log.actionAnswers = {{ActionString::LAUNCH_RECEIVER_APP, true}, {ActionString::LOAD_MEDIA, true}};
    // configuration() is called when the hook runs and is virtual, so a derived fixture's own
    // document is used.
    beforeStart = [this](CustomViewNavigatorApplication& application) {
      application.castDeviceConfigXML = configuration();
    };
    startApplication(phone);
    ModelLocator::getInstance()->setUsername(QStringLiteral("viewer@localshop.test"));
  }
  // The alert is cancelled while the application still exists. The native factory is cleared last,
  // so that the next test cannot reach this fixture's log, which is destroyed with it.
  void TearDown() override {
    CustomAlert::cancel();
    NavigationFixture::TearDown();
    NativeExtensionContext::setFactory({});
  }

  // Runs once the shop listens, before the application starts.
  virtual void beforeApplicationStarts() {}
  // The cast devices document: both kinds, the debug device at the shop's TV.
  virtual QByteArray configuration() const {
    // %1 becomes the TV's name and %2 the shop's base URL, which serves as the debug device's
    // route id. The debug device type 0 equals the Samsung type given above it. Both values are
    // put in by one arg() call, so a percent sign in the first is not taken for a placeholder.
    return QStringLiteral(
               "<devices><DEVICE_SEARCH_WATING_TIME>30000</DEVICE_SEARCH_WATING_TIME>"
               "<samsungSmartTVEnabled>true</samsungSmartTVEnabled>"
               "<DEVICE_SAMSUNG_SMART_TV_FILTER_TYPE>urn:demo:service:tv:1</DEVICE_SAMSUNG_SMART_TV_FILTER_TYPE>"
               "<DEVICE_TYPE_SAMSUNG_SMART_TV>0</DEVICE_TYPE_SAMSUNG_SMART_TV>"
               "<APP_NAME_SAMSUNG_SMART_TV>Pravone</APP_NAME_SAMSUNG_SMART_TV>"
               "<APP_ID_SAMSUNG_SMART_TV>demo-tv-app</APP_ID_SAMSUNG_SMART_TV>"
               "<chromeCastEnabled>true</chromeCastEnabled><DEVICE_TYPE_CHROME_CAST>1</DEVICE_TYPE_CHROME_CAST>"
               "<APP_ID_CHROME_CAST>DEMO0001</APP_ID_CHROME_CAST>"
               "<APP_NAMESPACE_CHROME_CAST>urn:x-cast:demo</APP_NAMESPACE_CHROME_CAST>"
               "<DEBUG_DEVICE_ENABLED>true</DEBUG_DEVICE_ENABLED><DEBUG_DEVICE_TYPE>0</DEBUG_DEVICE_TYPE>"
               "<DEBUG_DEVICE_NAME>%1</DEBUG_DEVICE_NAME><DEBUG_DEVICE_APP_ID>demo-debug-app</DEBUG_DEVICE_APP_ID>"
               "<DEBUG_DEVICE_ROUTE_ID>%2</DEBUG_DEVICE_ROUTE_ID></devices>")
        .arg(kTvName, shop.baseUrl())
        .toUtf8();
  }

  OnLoadMultipleOptionsAlertView* picker() const { return CastDeviceUtils::devicePicker(); }
  // Gives an empty list when no picker is open, so a test can compare it without a null check.
  QStringList optionLabels() const {
    QStringList labels;
    if (picker())
      for (QAbstractButton* b : picker()->buttonControls()) labels << b->text();
    return labels;
  }
  // Searches and picks the option with this label.
  void chooseDevice(const QString& label) {
    // A picker that is already open is used as it is, so a test may look at optionLabels() first
    // and choose afterwards.
    if (!picker()) CastDeviceUtils::startSearchingDevicesWithUsername(ModelLocator::getInstance()->username());
    // A failed ASSERT leaves only this helper, not the test that called it. The same goes for the
    // other helpers here that assert.
    ASSERT_NE(picker(), nullptr);
    for (QAbstractButton* b : picker()->buttonControls())
      if (b->text() == label) {
        // Returns straight after the click and does not go on through the buttons, since choosing
        // may close the picker that owns them.
        b->click();
        settle();
        return;
      }
    FAIL() << "no device " << label.toStdString();
  }
  // Settles before each look at the condition, so the application's queued work goes on during the
  // wait. The limit passed on is 5000.
  bool waitFor(const std::function<bool()>& condition) {
    return waitUntil([&] {
      settle();
      return condition();
    }, 5000);
  }
  // The shop's TV running our application and connected to this device.
  void connectTv() {
    // Set before the device is chosen, so the application finds the TV in this state when it
    // connects.
    shop.tv().setState(QStringLiteral("running"));
    chooseDevice(kTvName);
    ASSERT_TRUE(waitFor([] { return CastDeviceUtils::isConnected(); }));
    // The application's own connected flag is not enough; the shop's TV must also report a held
    // poll before the test goes on.
    ASSERT_TRUE(waitFor([&] { return shop.tv().hasHeldPoll(); }));
  }
  // The receiver connected through the native part.
  void connectReceiver() {
    // Choosing the device does not finish the connection here. The receiver's event does, and the
    // test plays that part itself.
    chooseDevice(QStringLiteral("Den"));
    notifyReceiver(QStringLiteral("ChromeCastConnected"));
    ASSERT_TRUE(CastDeviceUtils::isConnected());
  }
  void notifyReceiver(const QString& level) {
    ASSERT_NE(log.context, nullptr);
    // The event code is the same for all receiver events; the kind stands at the start of level,
    // with details after " --- ", as in "ChromeCastInfoUpdated --- ...".
    log.context->notify(QStringLiteral("ChromeCastDeviceEvent"), level);
    settle();
  }
  int callsOf(const QString& function) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise. A function that was not called gives 0.
    for (const auto& call : log.calls) n += call.first == function;
    return n;
  }
  static QString alertMessage() { return CustomAlert::view() ? CustomAlert::view()->message() : QString(); }
  // Unlike chooseDevice() this does not settle after the click, so a test that depends on queued
  // work has to settle itself.
  static void tap(const QString& label) {
    ASSERT_NE(CustomAlert::view(), nullptr);
    for (QAbstractButton* b : CustomAlert::view()->buttonControls())
      if (b->text() == label) {
        b->click();
        return;
      }
    FAIL() << "no button " << label.toStdString();
  }

  LocalShop shop;
  RecordingNativeContext::Log log;
  bool available = true;
  // Read once, in SetUp; a later change does not alter the running application.
  bool phone = false;
};
