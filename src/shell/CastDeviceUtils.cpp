/*
 * Runs casting for the whole application: it reads the cast settings, searches for devices, lets
 * the viewer pick one and passes playback commands to that device's handler. All state is static
 * and shared by every caller. loadCastDeviceConfig comes first and decides whether casting is on;
 * startSearchingDevicesWithUsername opens the picker, and its choice goes to chooseDevice, which
 * makes the current handler. The end function given to the handler leads back to
 * disposeCurrentHandler, which releases it and resets the button. Playback commands reach the
 * handler only while isConnected() holds.
 */
#include "shell/CastDeviceUtils.h"

#include "platform/DatagramTarget.h"
#include "platform/SsdpClient.h"

#include <QDebug>

#include <map>
#include <stdexcept>
#include <variant>

#include <QCoreApplication>
#include <QPointer>
#include <QSizePolicy>

#include "cast/AndroidANEController.h"
#include "cast/CastButtonState.h"
#include "cast/ChromeCastHandler.h"
#include "cast/ICastDeviceHandler.h"
#include "cast/IMultipleStateButton.h"
#include "cast/SamsungSmartTVHandler.h"
#include "cast/UPNPDeviceEvent.h"
#include "framework/CallLater.h"
#include "framework/LayerHost.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlertEvent.h"
#include "kit/OnLoadMultipleOptionsAlertView.h"
#include "kit/ProcessIndicator.h"
#include "platform/NativeExtensionError.h"
#include "platform/ScreenIdleMode.h"
#include "services/MobileMessageUtils.h"
#include "services/XmlRecordDecoder.h"
#include "shell/AIRAppUtils.h"
#include "player/PlayerCastHook.h"
#include "shell/Core_CastPlayerController.h"
#include "shell/LoadMediaCastButton.h"
#include "shell/ViewController.h"

// Both device types start at 0 and get their values from the settings. While they are equal,
// styleOf and chooseDevice treat a device as a Samsung one, because that type is tested first.
int CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV = 0;
int CastDeviceUtils::DEVICE_TYPE_CHROME_CAST = 0;
int CastDeviceUtils::DEVICE_TYPE_UNKNOWN = -1;
bool CastDeviceUtils::shouldIgnoreChromeCastRestriction = false;

namespace {
// Defaults that hold until the settings document replaces them. resetForTests writes the same
// values again, so a changed default must be changed there too.
int DEVICE_SEARCH_WATING_TIME = 1000;
bool samsungSmartTVEnabled_ = false;
QString DEVICE_SAMSUNG_SMART_TV_FILTER_TYPE;
QString APP_NAME_SAMSUNG_SMART_TV;
QString APP_ID_SAMSUNG_SMART_TV;
bool chromeCastEnabled_ = false;
QString APP_ID_CHROME_CAST;
QString APP_NAMESPACE_CHROME_CAST;
bool DEBUG_DEVICE_ENABLED = false;
int DEBUG_DEVICE_TYPE = 0;
QString DEBUG_DEVICE_NAME;
QString DEBUG_DEVICE_APP_ID;
QString DEBUG_DEVICE_ROUTE_ID;
QString DEVICE_SEARCH_ADDRESS;
int CAST_PLAYER_UPDATE_DELAY = 1000;
bool canConnect = false;
// Shared ownership lets a function keep the handler alive through a call that empties this
// pointer.
std::shared_ptr<ICastDeviceHandler> currentHandler;
CastDeviceVOPtr selectedDevice;
// The interface is no QObject and cannot be watched, so this QPointer to the same object tells
// whether the raw pointer below is still valid. Read the button through castButton(), which tests
// it.
QPointer<QObject> registeredButton;
IMultipleStateButton* registeredButtonInterface = nullptr;
QPointer<OnLoadMultipleOptionsAlertView> picker;
QPointer<Core_CastPlayerController> controller;
// Kept so that the device listener, a lambda without a receiver object, can be disconnected.
QMetaObject::Connection discoveryConnection;

// A handler that is no longer current lives on until the call it is in has
// returned (its end function runs inside its own call).
// The player's control bar asks through its hook whether a cast button
// belongs there, and has the button it made wired here.
[[maybe_unused]] const bool g_playerHookSet = [] {
  // Runs with this file's static initialisation; the bool exists only to trigger it.
  PlayerCastHook::set({&CastDeviceUtils::canConnectToCastDevice,
                       [](QWidget* made, IPlayerNotificator* player, std::function<void()> onHandedOver) {
                         auto* button = qobject_cast<LoadMediaCastButton*>(made);
                         // A null widget or one of another class fails the cast, and nothing is
                         // wired.
                         if (!button) return;
                         CastDeviceUtils::setCastButton(button);
                         button->setPlayerNotificator(player);
                         button->registerOnStartPlayingBackOnCastDeviceFunction(std::move(onHandedOver));
                       }});
  return true;
}();

void retire(std::shared_ptr<ICastDeviceHandler> handler) {
  if (!handler) return;
  // The reference moves into a deferred task, so the handler is destroyed when that task runs, or
  // later if someone else still holds it. Destroying it at once could delete an object whose own
  // method is still on the call stack.
  CallLater::run([handler = std::move(handler)]() mutable { handler.reset(); });
}

using Setting = std::variant<int*, bool*, QString*>;

// Maps an element name of the settings document to the variable it fills, and the pointer's type
// selects the conversion in assign. A new setting needs an entry here and a line in resetForTests.
const std::map<QString, Setting>& settings() {
  static const std::map<QString, Setting> table = {
      {"DEVICE_SEARCH_WATING_TIME", &DEVICE_SEARCH_WATING_TIME},
      {"samsungSmartTVEnabled", &samsungSmartTVEnabled_},
      {"DEVICE_SAMSUNG_SMART_TV_FILTER_TYPE", &DEVICE_SAMSUNG_SMART_TV_FILTER_TYPE},
      {"DEVICE_TYPE_SAMSUNG_SMART_TV", &CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV},
      {"APP_NAME_SAMSUNG_SMART_TV", &APP_NAME_SAMSUNG_SMART_TV},
      {"APP_ID_SAMSUNG_SMART_TV", &APP_ID_SAMSUNG_SMART_TV},
      {"shouldIgnoreChromeCastRestriction", &CastDeviceUtils::shouldIgnoreChromeCastRestriction},
      {"chromeCastEnabled", &chromeCastEnabled_},
      {"DEVICE_TYPE_CHROME_CAST", &CastDeviceUtils::DEVICE_TYPE_CHROME_CAST},
      {"APP_ID_CHROME_CAST", &APP_ID_CHROME_CAST},
      {"APP_NAMESPACE_CHROME_CAST", &APP_NAMESPACE_CHROME_CAST},
      {"DEBUG_DEVICE_ENABLED", &DEBUG_DEVICE_ENABLED},
      {"DEBUG_DEVICE_TYPE", &DEBUG_DEVICE_TYPE},
      {"DEBUG_DEVICE_NAME", &DEBUG_DEVICE_NAME},
      {"DEBUG_DEVICE_APP_ID", &DEBUG_DEVICE_APP_ID},
      {"DEBUG_DEVICE_ROUTE_ID", &DEBUG_DEVICE_ROUTE_ID},
      {"DEVICE_SEARCH_ADDRESS", &DEVICE_SEARCH_ADDRESS},
      {"CAST_PLAYER_UPDATE_DELAY", &CAST_PLAYER_UPDATE_DELAY},
      {"DEVICE_TYPE_UNKNOWN", &CastDeviceUtils::DEVICE_TYPE_UNKNOWN},
  };
  return table;
}

// The decoded value takes the setting's type; a number setting keeps its
// value when the element gives no whole number of int range.
void assign(const Setting& setting, const QVariant& value) {
  if (auto* i = std::get_if<int*>(&setting)) {
    // A number past int range keeps the setting too.
    if (const auto number = XmlRecordDecoder::toWholeNumber(value)) **i = *number;
  } else if (auto* b = std::get_if<bool*>(&setting)) {
    **b = XmlRecordDecoder::toFlag(value);
  } else if (auto* s = std::get_if<QString*>(&setting)) {
    **s = XmlRecordDecoder::toText(value);
  }
}
}  // namespace

// Only the settings and canConnect go back to their defaults. The current handler, the selected
// device, the registered button and open popups stay as they are.
void CastDeviceUtils::resetForTests() {
  DEVICE_TYPE_SAMSUNG_SMART_TV = 0;
  DEVICE_TYPE_CHROME_CAST = 0;
  DEVICE_TYPE_UNKNOWN = -1;
  DEVICE_SEARCH_WATING_TIME = 1000;
  samsungSmartTVEnabled_ = false;
  DEVICE_SAMSUNG_SMART_TV_FILTER_TYPE.clear();
  APP_NAME_SAMSUNG_SMART_TV.clear();
  APP_ID_SAMSUNG_SMART_TV.clear();
  chromeCastEnabled_ = false;
  APP_ID_CHROME_CAST.clear();
  APP_NAMESPACE_CHROME_CAST.clear();
  DEBUG_DEVICE_ENABLED = false;
  DEBUG_DEVICE_TYPE = 0;
  DEBUG_DEVICE_NAME.clear();
  DEBUG_DEVICE_APP_ID.clear();
  DEBUG_DEVICE_ROUTE_ID.clear();
  DEVICE_SEARCH_ADDRESS.clear();
  SsdpClient::setConfiguredTarget(std::nullopt);
  CAST_PLAYER_UPDATE_DELAY = 1000;
  shouldIgnoreChromeCastRestriction = false;
  // Also lets loadCastDeviceConfig run again, which it refuses while this is true.
  canConnect = false;
}

void CastDeviceUtils::loadCastDeviceConfig(const std::optional<QByteArray>& xml) {
  // Refuses a second load only after one that turned casting on; if neither kind of device was
  // enabled, another load is let through.
  if (canConnect) throw std::logic_error(CONFIG_LOADED_TWICE);
  // Without a document all defaults stay, so casting remains off.
  if (!xml) return;
  const QVariant devices =
      XmlRecordDecoder::member(XmlRecordDecoder::decode(*xml), QStringLiteral("devices"));
  const QVariantMap pairs = devices.toMap();
  for (auto pair = pairs.cbegin(); pair != pairs.cend(); ++pair) {
    const auto found = settings().find(pair.key());
    if (found == settings().end()) break;
    assign(found->second, pair.value());
  }
  // One enabled kind of device is enough. This is the value the player's hook reads through
  // canConnectToCastDevice.
  canConnect = chromeCastEnabled_ || samsungSmartTVEnabled_;
  // Where the UPnP search goes: a set made for a real network names no address (the multicast group).
  if (!DEVICE_SEARCH_ADDRESS.isEmpty()) {
    const auto target = DatagramTarget::parse(DEVICE_SEARCH_ADDRESS);
    // An address that does not parse is reported, and the empty result is then passed on, the same
    // value resetForTests uses to clear the target.
    if (!target) qWarning().noquote() << "The device search address is not host:port:" << DEVICE_SEARCH_ADDRESS;
    SsdpClient::setConfiguredTarget(target);
  }
  // The Chromecast watch starts at load time, and a later search only reads the list gathered so
  // far. It needs both the application id and the namespace.
  if (chromeCastEnabled_ && !APP_ID_CHROME_CAST.isEmpty() && !APP_NAMESPACE_CHROME_CAST.isEmpty()) {
    try {
      AndroidANEController::instance()->searchForChromeCast(APP_ID_CHROME_CAST, APP_NAMESPACE_CHROME_CAST);
    } catch (const NativeExtensionError& error) {
      // A missing native part costs only a warning: canConnect keeps its value and start-up goes
      // on.
      qWarning().noquote() << "Chromecast devices are not watched:" << error.what();
    }
  }
}

bool CastDeviceUtils::canConnectToCastDevice() {
  return canConnect;
}

// A handler exists from the moment a device is chosen, so its presence alone does not mean a
// connection; the handler itself must confirm it.
bool CastDeviceUtils::isConnected() {
  return currentHandler && currentHandler->isConnected();
}

void CastDeviceUtils::setCastButton(IMultipleStateButton* button) {
  // A cross-cast from the interface to the QObject side of the same object. For null, or for a
  // button that is no QObject, it gives null, and castButton() then returns nullptr.
  registeredButton = dynamic_cast<QObject*>(button);
  registeredButtonInterface = button;
  if (button) button->setButtonState(isConnected() ? CastButtonState::CONNECTED : CastButtonState::DISCONNECTED);
}

IMultipleStateButton* CastDeviceUtils::castButton() {
  return registeredButton ? registeredButtonInterface : nullptr;
}

// Expects name, kind and route id in this order, split by the separator. The pieces "Living room",
// "ChromeCastType" and "r1" give a Chromecast device with route id "r1". With two pieces the route
// id is null, and a missing or unrecognised kind gives the unknown type. The kind is matched in
// lower case and may stand inside a longer text.
CastDeviceVOPtr CastDeviceUtils::deviceFromLine(const QString& line) {
  const QStringList pieces = line.split(DEVICE_LINE_SEPARATOR);
  auto device = std::make_shared<CastDeviceVO>();
  device->name = pieces.value(0);
  device->routeId = pieces.size() > 2 ? pieces.at(2) : QString();
  const QString kind = pieces.value(1).toLower();
  if (kind.contains(QLatin1String("samsungsmarttvtype")))
    device->type = DEVICE_TYPE_SAMSUNG_SMART_TV;
  else if (kind.contains(QLatin1String("chromecasttype")))
    device->type = DEVICE_TYPE_CHROME_CAST;
  else
    device->type = DEVICE_TYPE_UNKNOWN;
  return device;
}

namespace {
// The device must not be null. An unknown type gives a null style name.
QString styleOf(const CastDeviceVOPtr& device) {
  if (device->type == CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV) return CastDeviceUtils::STYLE_SAMSUNG_SMART_TV;
  if (device->type == CastDeviceUtils::DEVICE_TYPE_CHROME_CAST) return CastDeviceUtils::STYLE_CHROME_CAST;
  return QString();
}

void stopHearingDiscovery() {
  // Disconnecting an empty connection does nothing, so this may be called when no search is
  // running.
  QObject::disconnect(discoveryConnection);
  discoveryConnection = {};
}

// The waiting time is over or the viewer cancelled: the UPnP search stops.
void stopDiscovery() {
  // Listening ends first and in every case; the native search is stopped only when Samsung devices
  // are enabled, the same condition under which it was started.
  stopHearingDiscovery();
  if (!samsungSmartTVEnabled_) return;
  try {
    AndroidANEController::instance()->stopSearchingForUpnpDevices();
  } catch (const NativeExtensionError&) {
  }
}
}  // namespace

void CastDeviceUtils::startSearchingDevicesWithUsername(const QString& username) {
  // The name only proves that somebody is signed in; it is not used in the search.
  if (username.isEmpty()) {
    ProcessIndicator::error(MobileMessageUtils::REQUIRED_LOGIN_BEFORE_SEARCHING_FOR_DEVICES);
    return;
  }
  try {
    AndroidANEController* bridge = AndroidANEController::instance();
    if (samsungSmartTVEnabled_) {
      bridge->searchForUpnpDevices(DEVICE_SAMSUNG_SMART_TV_FILTER_TYPE);
      // Drops the listener of an earlier search first. With two of them, one discovered device
      // would be added to the picker twice.
      stopHearingDiscovery();
      discoveryConnection = QObject::connect(bridge, &AndroidANEController::upnpDeviceEvent, [](const UPNPDeviceEvent& event) {
        // Devices count only while a picker is open, since they are added straight to it.
        if (!picker || event.type() != UPNPDeviceEvent::DISCOVER_UPNP_DEVICE) return;
        const QString line = event.upnpData().toString();
        if (line.isEmpty()) return;
        const CastDeviceVOPtr device = deviceFromLine(line);
        // The option carries the device itself, so the picker's close event hands the chosen
        // object back.
        picker->addOption(device->name, QVariant::fromValue(device), styleOf(device));
      });
    }
    // Collects the devices known at once, from the Chromecast watch and the debug settings.
    // Samsung devices arrive later, one event at a time.
    QList<CastDeviceVOPtr> devices;
    if (chromeCastEnabled_) {
      for (const QVariant& line : bridge->getChromeCastDeviceList()) {
        const CastDeviceVOPtr device = deviceFromLine(line.toString());
        // Lines whose kind is not recognised are left out, since chooseDevice has no handler for
        // them.
        if (device->type != DEVICE_TYPE_UNKNOWN) devices.append(device);
      }
    }
    if (DEBUG_DEVICE_ENABLED) {
      auto device = std::make_shared<CastDeviceVO>();
      device->name = DEBUG_DEVICE_NAME;
      device->type = DEBUG_DEVICE_TYPE;
      device->routeId = DEBUG_DEVICE_ROUTE_ID;
      // The debug device's application id replaces the configured one for its type, because
      // chooseDevice reads the id from that variable when it builds the handler.
      if (device->type == DEVICE_TYPE_SAMSUNG_SMART_TV)
        APP_ID_SAMSUNG_SMART_TV = DEBUG_DEVICE_APP_ID;
      else if (device->type == DEVICE_TYPE_CHROME_CAST)
        APP_ID_CHROME_CAST = DEBUG_DEVICE_APP_ID;
      devices.append(device);
    }
    // With a picker already open the search has been started again, but no second picker is
    // stacked on it.
    if (picker) return;
    auto* view = new OnLoadMultipleOptionsAlertView;
    // Expanding in both directions makes addPopup give the picker the full size.
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QList<CustomAlertButton> options;
    for (const CastDeviceVOPtr& device : devices)
      options.append(CustomAlertButton{device->name, QVariant::fromValue(device), styleOf(device)});
    if (!options.isEmpty()) view->setButtons(options);
    // The picker waits this long for devices; its time-out handler below then ends the search.
    view->setTimeOutDelay(DEVICE_SEARCH_WATING_TIME);
    view->setLayoutType(CustomAlert::LAYOUT_VERTICAL);
    view->setMessage(MobileMessageUtils::LABEL_ASK_TO_SELECT_DEVICE_TO_CONNECT);
    view->setTitle(MobileMessageUtils::TITLE_DEVICE_TO_CONNECT_SELECTION);
    view->setLoadingMessage(MobileMessageUtils::LABEL_SEARCHING_FOR_DEVICE_TO_CONNECT);
    view->setNoOptionAfterTimeOutMessage(MobileMessageUtils::LABEL_NO_DEVICE_TO_CONNECT);
    // The time-out may come after the picker has gone: it only stops the search.
    view->registerTimeOutHandler([] { stopDiscovery(); });
    QObject::connect(view, &CustomAlert_View::closeCustomAlertEvent, [](const CustomAlertEvent& event) {
      // The picker removes and deletes itself.
      picker = nullptr;
      stopHearingDiscovery();
      // Closing without a choice carries no device, so nothing is connected. The second test
      // covers a value of the right type that holds a null pointer.
      if (event.value().canConvert<CastDeviceVOPtr>())
        if (const CastDeviceVOPtr device = event.value().value<CastDeviceVOPtr>()) chooseDevice(device);
    });
    picker = view;
    AIRAppUtils::addPopup(view, LayerHost::PickerDepth);
  } catch (const NativeExtensionError& error) {
    qWarning().noquote() << "No device search:" << error.what();
  }
}

OnLoadMultipleOptionsAlertView* CastDeviceUtils::devicePicker() {
  return picker;
}

namespace {
// The handler talks over the network: it goes with the application object.
void dropHandlerAtExit() {
  // Qt runs this while the application object is being destroyed. Without it the static handler
  // would live until static destruction, after that object has gone.
  QObject::disconnect(discoveryConnection);
  discoveryConnection = {};
  currentHandler.reset();
  selectedDevice.reset();
}
}  // namespace

void CastDeviceUtils::chooseDevice(const CastDeviceVOPtr& device) {
  // The static local registers the exit routine once, on the first choice, however many devices
  // are chosen later.
  static const bool atExit = [] {
    qAddPostRoutine(dropHandlerAtExit);
    return true;
  }();
  (void)atExit;
  // Set before the launch, because the cast button reads the selected device when it opens its
  // connecting popup.
  selectedDevice = device;
  std::shared_ptr<ICastDeviceHandler> handler;
  // The handler calls this when it ends, which brings control back here from inside the handler's
  // own call.
  const auto end = [] { disposeCurrentHandler(); };
  if (device->type == DEVICE_TYPE_SAMSUNG_SMART_TV)
    handler = std::make_shared<SamsungSmartTVHandler>(device, castButton(), APP_ID_SAMSUNG_SMART_TV,
                                                      APP_NAME_SAMSUNG_SMART_TV, end);
  else if (device->type == DEVICE_TYPE_CHROME_CAST)
    handler = std::make_shared<ChromeCastHandler>(device, castButton(), APP_ID_CHROME_CAST,
                                                  APP_NAMESPACE_CHROME_CAST, end);
  // A device of neither known type makes no handler, and nothing is launched.
  if (!handler) return;
  try {
    // The handler being replaced hears the bridge no more.
    if (currentHandler) {
      // The old handler is detached before it is retired, since it can live a little longer and
      // would otherwise still receive events meant for its successor.
      currentHandler->dettachCastEvent(AndroidANEController::instance());
      retire(std::move(currentHandler));
    }
    currentHandler = handler;
    handler->attachCastEvent(AndroidANEController::instance());
  } catch (const NativeExtensionError& error) {
    qWarning().noquote() << "Cast device without the native part:" << error.what();
  }
  handler->launchCastApplication();
  // Paired with the release in disposeCurrentHandler. Both use the Casting holder, so the player
  // screen's own hold is separate.
  AIRAppUtils::activeKeepAwakeIdelMode(ScreenIdleMode::Holder::Casting);
}

void CastDeviceUtils::disposeCurrentHandler() {
  if (currentHandler) {
    try {
      // Detaching comes first so that the handler, which lives on until the deferred release, gets
      // no further events. If the native part is missing, disposal goes on regardless.
      currentHandler->dettachCastEvent(AndroidANEController::instance());
    } catch (const NativeExtensionError&) {
    }
    // Disposal runs inside the handler's own call: it goes once that call has returned.
    retire(std::move(currentHandler));
    currentHandler.reset();
    // The button is told after currentHandler is empty, so isConnected() is already false for
    // anything that asks during the update.
    if (IMultipleStateButton* button = castButton()) button->setButtonState(CastButtonState::DISCONNECTED);
  }
  // Runs without a handler too, so the Casting hold is given up in every case.
  AIRAppUtils::activeNormalIdleMode(ScreenIdleMode::Holder::Casting);
}

std::shared_ptr<ICastDeviceHandler> CastDeviceUtils::currentDeviceHandler() {
  return currentHandler;
}

CastDeviceVOPtr CastDeviceUtils::getSelectedDevice() {
  return selectedDevice;
}

QString CastDeviceUtils::getSelectedCastDeviceName() {
  return selectedDevice ? selectedDevice->name : QString();
}

int CastDeviceUtils::getSelectedDeviceType() {
  // The literal -1 stands for no selection at all; DEVICE_TYPE_UNKNOWN can be given another value
  // by the settings.
  return selectedDevice ? selectedDevice->type : -1;
}

QString CastDeviceUtils::getConnectedDevicePlatformType() {
  // Needs a handler but no connection, so it also answers while connecting, unlike the queries
  // that follow.
  return currentHandler ? currentHandler->platformType() : QString();
}

CastMediaInfoPtr CastDeviceUtils::getCurrentCastMediaInfo() {
  return isConnected() ? currentHandler->getCurrentMediaInfo() : nullptr;
}

CastMediaInfoPtr CastDeviceUtils::getCurrentCastMediaMetadata() {
  return isConnected() ? currentHandler->getCurrentMediaMetadata() : nullptr;
}

QString CastDeviceUtils::getCurrentCastPlayerState() {
  return isConnected() ? currentHandler->playerState() : QString();
}

void CastDeviceUtils::seekToPosition(double positionMs) {
  // Positions below 0 become 0, so -500 seeks to the start. No upper limit is applied here.
  if (isConnected()) currentHandler->seekToPosition(positionMs < 0 ? 0 : positionMs);
}

void CastDeviceUtils::pauseCurrentMedia() {
  if (isConnected()) currentHandler->pauseCurrentMedia();
}

void CastDeviceUtils::resumeCurrentMedia() {
  if (isConnected()) currentHandler->resumeCurrentMedia();
}

void CastDeviceUtils::stopCurrentMedia() {
  if (isConnected()) currentHandler->stopCurrentMedia();
}

bool CastDeviceUtils::loadMedia(const QString& link, const QString& imageUrl, const QString& title,
                                const QString& vendorId, const QString& definition, const QString& extra,
                                double startTimeMs, bool autoPlay) {
  // False tells the caller that nothing was sent; the request is not kept for a later connection.
  if (!isConnected()) return false;
  return currentHandler->loadMedia(link, imageUrl, title, vendorId, definition, extra, startTimeMs, autoPlay);
}

void CastDeviceUtils::displayCastDeviceInfoPopup() {
  if (!selectedDevice) return;
  CustomAlert::show(selectedDevice->name, MobileMessageUtils::TITLE_ALERT_CONNECTING_TO_DEVICE,
                    {CustomAlertButton{MobileMessageUtils::LABEL_ALERT_DISCONNECT_DEVICE, true, {}},
                     CustomAlertButton{CustomAlert::BUTTON_CLOSE_LABEL, false, {}}},
                    [](const CustomAlertEvent& event) {
                      // The disconnect button carries true and the close button false, so only the
                      // first ends the connection.
                      if (event.value().toBool()) disconnectCurrentCastDevice();
                    });
}

void CastDeviceUtils::displayCastPlayerController() {
  // One controller at a time; a second request leaves the open one as it is.
  if (controller) return;
  auto* popup = new Core_CastPlayerController([] {
    // Works through the static pointer because the popup does not exist yet when this function is
    // made. The pointer is cleared before the removal, so a second call finds null and returns.
    // The focus goes back to the view last, once the popup is off its layer.
    Core_CastPlayerController* closing = controller;
    controller = nullptr;
    if (!closing) return;
    AIRAppUtils::removePopup(closing);
    closing->deleteLater();
    ViewController::setFocusBackToCurrentView();
  });
  popup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  popup->resize(AIRAppUtils::appWidth(), AIRAppUtils::appHeight());
  popup->setUpdateTimerDelay(CAST_PLAYER_UPDATE_DELAY);
  controller = popup;
  AIRAppUtils::addPopup(popup, LayerHost::PickerDepth);
}

Core_CastPlayerController* CastDeviceUtils::castPlayerController() {
  return controller;
}

void CastDeviceUtils::disconnectCurrentCastDevice() {
  if (!selectedDevice || !currentHandler) return;
  // The handler stays current until it ends itself.
  const std::shared_ptr<ICastDeviceHandler> handler = currentHandler;
  // Ending the application may call disposeCurrentHandler before this returns, which empties
  // currentHandler; the local copy keeps the handler alive until then.
  handler->terminateCastApplication();
  // Clearing the selection makes a second request return at the top, even while the handler is
  // still current.
  selectedDevice.reset();
}

void CastDeviceUtils::cancelCurrentConnection() {
  if (!selectedDevice || !currentHandler) return;
  const std::shared_ptr<ICastDeviceHandler> handler = currentHandler;
  // Follows the same pattern as disconnectCurrentCastDevice, but asks the handler to give up an
  // attempt instead of ending a running application.
  handler->cancelCurrentConnection();
  selectedDevice.reset();
}

// This and the getters below read the settings as they stand at the call: the defaults before a
// load, the document's values after it.
int CastDeviceUtils::deviceSearchWaitingTime() {
  return DEVICE_SEARCH_WATING_TIME;
}
bool CastDeviceUtils::samsungSmartTVEnabled() {
  return samsungSmartTVEnabled_;
}
bool CastDeviceUtils::chromeCastEnabled() {
  return chromeCastEnabled_;
}
QString CastDeviceUtils::samsungSmartTVFilterType() {
  return DEVICE_SAMSUNG_SMART_TV_FILTER_TYPE;
}
QString CastDeviceUtils::appNameSamsungSmartTV() {
  return APP_NAME_SAMSUNG_SMART_TV;
}
// Can be the debug device's id once a search has run with that device enabled; the same holds for
// appIdChromeCast.
QString CastDeviceUtils::appIdSamsungSmartTV() {
  return APP_ID_SAMSUNG_SMART_TV;
}
QString CastDeviceUtils::appIdChromeCast() {
  return APP_ID_CHROME_CAST;
}
QString CastDeviceUtils::appNamespaceChromeCast() {
  return APP_NAMESPACE_CHROME_CAST;
}
bool CastDeviceUtils::debugDeviceEnabled() {
  return DEBUG_DEVICE_ENABLED;
}
int CastDeviceUtils::debugDeviceType() {
  return DEBUG_DEVICE_TYPE;
}
QString CastDeviceUtils::debugDeviceName() {
  return DEBUG_DEVICE_NAME;
}
QString CastDeviceUtils::debugDeviceAppId() {
  return DEBUG_DEVICE_APP_ID;
}
QString CastDeviceUtils::debugDeviceRouteId() {
  return DEBUG_DEVICE_ROUTE_ID;
}
int CastDeviceUtils::castPlayerUpdateDelay() {
  return CAST_PLAYER_UPDATE_DELAY;
}
