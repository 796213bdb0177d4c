/*
 * Holds the process-wide cast state in file-level variables and passes media commands on to the
 * current device handler. loadCastDeviceConfig decodes the document, looks its children up in
 * settings() and writes through the pointers found there, while the getters read the same
 * variables directly. The load then works out whether casting can be used and may start the
 * Chromecast watch. The selected device and the handler are set independently of each other and of
 * the load, so each command checks for what it needs.
 */
#include "cast/CastDeviceUtils.h"

#include <QDebug>

#include <map>
#include <stdexcept>
#include <variant>

#include "cast/AndroidANEController.h"
#include "cast/ICastDeviceHandler.h"
#include "platform/NativeExtensionError.h"
#include "services/XmlRecordDecoder.h"

// Both kinds start at 0, so a type number tells them apart only after a document has given them
// different values.
int CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV = 0;
int CastDeviceUtils::DEVICE_TYPE_CHROME_CAST = 0;
int CastDeviceUtils::DEVICE_TYPE_UNKNOWN = -1;
bool CastDeviceUtils::shouldIgnoreChromeCastRestriction = false;

namespace {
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
int CAST_PLAYER_UPDATE_DELAY = 1000;
// Has two roles: the answer of canConnectToCastDevice and the mark that makes a further load
// throw.
bool canConnect = false;
std::shared_ptr<ICastDeviceHandler> currentHandler;
CastDeviceVOPtr selectedDevice;
std::function<void()> castPlayerControllerDisplay;

using Setting = std::variant<int*, bool*, QString*>;

// Maps a child's name to the address of the variable it sets, so a new setting needs an entry here
// as well as a reset in resetForTests. The variant's pointer type decides how assign converts the
// value.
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
      {"CAST_PLAYER_UPDATE_DELAY", &CAST_PLAYER_UPDATE_DELAY},
      {"DEVICE_TYPE_UNKNOWN", &CastDeviceUtils::DEVICE_TYPE_UNKNOWN},
  };
  return table;
}

// The decoded value takes the setting's type; a number setting keeps its
// value when the element gives no whole number of int range.
void assign(const Setting& setting, const QVariant& value) {
  // get_if returns a pointer to the stored pointer, hence the double dereference: the first step
  // reaches the address in the table, the second the variable itself.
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

// Repeats the initial values above, so a changed default must be changed in both places. The
// selected device, the handler and the display callback are left as they are; a test that set them
// has to clear them itself.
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
  CAST_PLAYER_UPDATE_DELAY = 1000;
  shouldIgnoreChromeCastRestriction = false;
  canConnect = false;
}

void CastDeviceUtils::loadCastDeviceConfig(const std::optional<QByteArray>& xml) {
  if (canConnect) throw std::logic_error(CONFIG_LOADED_TWICE);
  if (!xml) return;
  // Decoding finishes before the first assignment, which is why a decoding exception leaves the
  // settings as they were.
  const QVariant devices =
      XmlRecordDecoder::member(XmlRecordDecoder::decode(*xml), QStringLiteral("devices"));
  // A value that is not a map converts to an empty one, so the loop then copies nothing and the
  // earlier settings stand.
  const QVariantMap pairs = devices.toMap();
  for (auto pair = pairs.cbegin(); pair != pairs.cend(); ++pair) {
    const auto found = settings().find(pair.key());
    // With children chromeCastEnabled, other and samsungSmartTVEnabled, the first is applied,
    // "other" stops the loop and the third is not reached. QVariantMap sorts by key, so the order
    // in the document does not matter.
    if (found == settings().end()) break;
    assign(found->second, pair.value());
  }
  // Runs after an early end of the loop too, and uses the flags as they now stand, including one
  // left by an earlier load.
  canConnect = chromeCastEnabled_ || samsungSmartTVEnabled_;
  // Chromecast enabled without an id or a namespace still counts as usable casting, but no watch
  // is started.
  if (chromeCastEnabled_ && !APP_ID_CHROME_CAST.isEmpty() && !APP_NAMESPACE_CHROME_CAST.isEmpty()) {
    try {
      AndroidANEController::instance()->searchForChromeCast(APP_ID_CHROME_CAST, APP_NAMESPACE_CHROME_CAST);
    } catch (const NativeExtensionError& error) {
      qWarning().noquote() << "Chromecast devices are not watched:" << error.what();
    }
  }
}

bool CastDeviceUtils::canConnectToCastDevice() {
  return canConnect;
}

bool CastDeviceUtils::isConnected() {
  // Tests the handler pointer first, so callers such as stopCurrentMedia and loadMedia may use
  // currentHandler without a null check of their own.
  return currentHandler && currentHandler->isConnected();
}

void CastDeviceUtils::setCurrentDeviceHandler(std::shared_ptr<ICastDeviceHandler> handler) {
  currentHandler = std::move(handler);
}

std::shared_ptr<ICastDeviceHandler> CastDeviceUtils::currentDeviceHandler() {
  return currentHandler;
}

void CastDeviceUtils::setSelectedDevice(CastDeviceVOPtr device) {
  selectedDevice = std::move(device);
}

CastDeviceVOPtr CastDeviceUtils::getSelectedDevice() {
  return selectedDevice;
}

QString CastDeviceUtils::getSelectedCastDeviceName() {
  return selectedDevice ? selectedDevice->name : QString();
}

int CastDeviceUtils::getSelectedDeviceType() {
  // The -1 is fixed here and does not follow DEVICE_TYPE_UNKNOWN, which a document can change.
  return selectedDevice ? selectedDevice->type : -1;
}

void CastDeviceUtils::stopCurrentMedia() {
  if (isConnected()) currentHandler->stopCurrentMedia();
}

QString CastDeviceUtils::getConnectedDevicePlatformType() {
  // Needs a handler but no open connection, so it also answers while the handler is still
  // connecting.
  return currentHandler ? currentHandler->platformType() : QString();
}

bool CastDeviceUtils::loadMedia(const QString& link, const QString& imageUrl, const QString& title,
                                const QString& vendorId, const QString& definition, const QString& extra,
                                double startTimeMs, bool autoPlay) {
  if (!isConnected()) return false;
  return currentHandler->loadMedia(link, imageUrl, title, vendorId, definition, extra, startTimeMs, autoPlay);
}

void CastDeviceUtils::displayCastPlayerController() {
  // Calling an empty std::function throws std::bad_function_call, so an unset display is skipped.
  if (castPlayerControllerDisplay) castPlayerControllerDisplay();
}

void CastDeviceUtils::setCastPlayerControllerDisplay(std::function<void()> display) {
  castPlayerControllerDisplay = std::move(display);
}

void CastDeviceUtils::disconnectCurrentCastDevice() {
  // Both must be present; with only one of them, nothing is ended or forgotten.
  if (!selectedDevice || !currentHandler) return;
  // The handler stays current until it ends itself.
  const std::shared_ptr<ICastDeviceHandler> handler = currentHandler;
  // The local shared pointer keeps the handler alive through this call even if ending the session
  // makes someone replace currentHandler.
  handler->terminateCastApplication();
  selectedDevice.reset();
}

int CastDeviceUtils::deviceSearchWaitingTime() {
  // Gives 1000 until a load supplies another whole number.
  return DEVICE_SEARCH_WATING_TIME;
}
bool CastDeviceUtils::samsungSmartTVEnabled() {
  return samsungSmartTVEnabled_;
}
bool CastDeviceUtils::chromeCastEnabled() {
  return chromeCastEnabled_;
}
QString CastDeviceUtils::samsungSmartTVFilterType() {
  // The text getters return copies, so a text already handed out does not change with a later load
  // or reset.
  return DEVICE_SAMSUNG_SMART_TV_FILTER_TYPE;
}
QString CastDeviceUtils::appNameSamsungSmartTV() {
  return APP_NAME_SAMSUNG_SMART_TV;
}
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
