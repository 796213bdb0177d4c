#include "cast/SamsungSmartTVHandler.h"

#include <QJsonDocument>
#include <QUrl>
#include <QXmlStreamReader>

#include "cast/AndroidANEController.h"
#include "cast/CastButtonState.h"
#include "cast/CastPlayerState.h"
#include "framework/Scheduler.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlertEvent.h"
#include "platform/NativeExtensionError.h"
#include "services/MobileErrorUtils.h"
#include "services/MobileMessageUtils.h"
#include "services/ModelLocator.h"
#include "services/ServiceRequestEngine.h"
#include "services/SupportedPlatform.h"

namespace {
int g_receiveTimeoutMs = SamsungSmartTVHandler::DEFAULT_RECEIVE_TIMEOUT_MS;

const QString kStopped = QStringLiteral("stopped");
const QString kRunning = QStringLiteral("running");
const QString kInstallable = QStringLiteral("installable");

// This device's name or id from the native part; empty when it cannot answer.
QString askNativePart(QString (AndroidANEController::*call)()) {
  try {
    return (AndroidANEController::instance()->*call)();
  } catch (const NativeExtensionError&) {
    return QString();
  }
}

}  // namespace

QJsonObject SamsungSmartTVHandler::messageOf(const QByteArray& answer) {
  const ServiceRequestEngine::ParsedBody parsed = ServiceRequestEngine::parseBody(answer);
  return parsed.kind == ServiceRequestEngine::ParsedBody::Kind::Json ? parsed.value.toObject() : QJsonObject();
}

SamsungSmartTVHandler::SamsungSmartTVHandler(CastDeviceVOPtr device, IMultipleStateButton* castButton,
                                             const QString& applicationId, const QString& applicationName,
                                             EndFunction onTerminateComplete)
    : CastDeviceHandler(std::move(device), castButton, applicationId, applicationName,
                        std::move(onTerminateComplete)) {}

SamsungSmartTVHandler::~SamsungSmartTVHandler() {
  Scheduler::instance().cancel(m_retry);
}

void SamsungSmartTVHandler::setReceiveTimeoutMs(int ms) {
  g_receiveTimeoutMs = ms > 0 ? ms : DEFAULT_RECEIVE_TIMEOUT_MS;
}

int SamsungSmartTVHandler::receiveTimeoutMs() {
  return g_receiveTimeoutMs;
}

QString SamsungSmartTVHandler::platformType() const {
  return SupportedPlatform::SMART_TV_SAMSUNG;
}

QString SamsungSmartTVHandler::playerState() {
  const QString state = m_currentCastMediaInfo->state;
  // A stop is told once.
  if (state == CastPlayerState::CAST_PLAYER_STOPPED) m_currentCastMediaInfo->state = QString();
  return state;
}

// --- Decoders --------------------------------------------------------------------

QString SamsungSmartTVHandler::applicationStateOf(const QByteArray& answer) {
  QXmlStreamReader xml(answer);
  while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
  }
  if (!xml.hasError() && xml.isStartElement() && xml.name() == QLatin1String("service")) {
    while (xml.readNextStartElement()) {
      if (xml.name() == QLatin1String("state")) {
        const QString state = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (!xml.hasError()) return state.trimmed();
        break;
      }
      xml.skipCurrentElement();
    }
  }
  return QString::fromUtf8(answer).trimmed();
}

QString SamsungSmartTVHandler::castPlayerStateOf(const QString& tvState) {
  if (tvState == QLatin1String("initialized")) return CastPlayerState::CAST_PLAYER_IDLE;
  if (tvState == QLatin1String("stopped")) return CastPlayerState::CAST_PLAYER_STOPPED;
  if (tvState == QLatin1String("paused")) return CastPlayerState::CAST_PLAYER_PAUSED;
  if (tvState == QLatin1String("playing")) return CastPlayerState::CAST_PLAYER_PLAYING;
  if (tvState == QLatin1String("buffering")) return CastPlayerState::CAST_PLAYER_BUFFERING;
  return CastPlayerState::CAST_PLAYER_UNKNOWN;
}

bool SamsungSmartTVHandler::isUsableBase(const QString& routeId) {
  const QUrl url(routeId, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return false;
  return url.path().isEmpty() && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty();
}

QString SamsungSmartTVHandler::headerText(const QString& text) {
  QString clean;
  clean.reserve(text.size());
  for (const QChar c : text)
    if (c.category() != QChar::Other_Control && c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
      clean.append(c);
  return clean;
}

// --- Requests ----------------------------------------------------------------------

QString SamsungSmartTVHandler::applicationPath() const {
  return QStringLiteral("/ws/apps/") + m_secondText;
}

QString SamsungSmartTVHandler::deviceQueuePath(const char* step) const {
  return QStringLiteral("/ws/apps/") + m_applicationId + QLatin1Char('/') + QLatin1String(step);
}

SamsungSmartTVHandler::Headers SamsungSmartTVHandler::standardHeaders() const {
  return {{"User-Agent", USER_AGENT},
          {"Accept", "*/*"},
          {"Content-Type", "application/json"},
          {"SLDeviceID", headerText(askNativePart(&AndroidANEController::getAndroidDeviceUniqueId)).toUtf8()}};
}

void SamsungSmartTVHandler::sendRequest(const QByteArray& method, const QString& path, const Headers& headers,
                                        const QByteArray& body, int idleTimeoutMs, Completion onComplete,
                                        StatusHandling onStatus) {
  if (m_ended) return;
  const QString base = m_selectedDevice ? m_selectedDevice->routeId : QString();
  const std::weak_ptr<CastDeviceHandler> weak = weak_from_this();
  const auto self = [weak]() -> std::shared_ptr<SamsungSmartTVHandler> {
    const auto locked = weak.lock();
    auto* handler = static_cast<SamsungSmartTVHandler*>(locked.get());
    if (!handler || handler->m_ended) return nullptr;
    return std::shared_ptr<SamsungSmartTVHandler>(locked, handler);
  };
  if (!isUsableBase(base)) {
    // An address that is no TV's base fails as the network would: later.
    m_retry = Scheduler::instance().after(0, [self] {
      if (const auto handler = self()) handler->failTransport();
    });
    return;
  }
  const QUrl url(base + path);
  m_lastRequest = ServiceRequestEngine::instance().send(
      method, url, headers, body, idleTimeoutMs,
      [self, onComplete, onStatus](const ServiceRequestEngine::Outcome& outcome) {
        const auto handler = self();
        if (!handler) return;  // ended: late answers are dropped
        if (outcome.transportFailed) {
          handler->failTransport();
        } else if (outcome.httpStatus != 200 && outcome.httpStatus != 201) {
          if (onStatus) onStatus(*handler, outcome.httpStatus);
        } else if (onComplete) {
          onComplete(*handler, outcome.body);
        }
      });
}

void SamsungSmartTVHandler::schedule(int ms, std::function<void(SamsungSmartTVHandler& self)> work) {
  if (m_ended) return;
  Scheduler::instance().cancel(m_retry);
  const std::weak_ptr<CastDeviceHandler> weak = weak_from_this();
  m_retry = Scheduler::instance().after(ms, [weak, work] {
    const auto locked = weak.lock();
    auto* handler = static_cast<SamsungSmartTVHandler*>(locked.get());
    if (!handler || handler->m_ended) return;
    handler->m_retry = 0;
    work(*handler);
  });
}

// --- Connecting ---------------------------------------------------------------------

void SamsungSmartTVHandler::getCastApplicationInfo(StateHandler completeHandler, bool willSupressError) {
  sendRequest(
      "GET", applicationPath(), {}, {}, 0,
      [completeHandler](SamsungSmartTVHandler&, const QByteArray& body) {
        if (completeHandler) completeHandler(applicationStateOf(body));
      },
      [willSupressError](SamsungSmartTVHandler& self, int status) {
        if (status == 404)
          self.offerInstall();
        else if (!willSupressError)
          self.generalError(status);
      });
}

void SamsungSmartTVHandler::launchCastApplication() {
  setButtonState(CastButtonState::IS_CONNECTING);
  m_retryCount = 0;
  const std::weak_ptr<CastDeviceHandler> weak = weak_from_this();
  getCastApplicationInfo(
      [weak](const QString& state) {
        if (const auto locked = weak.lock()) static_cast<SamsungSmartTVHandler*>(locked.get())->onApplicationState(state);
      },
      false);
}

void SamsungSmartTVHandler::onApplicationState(const QString& state) {
  if (state == kStopped) {
    launchApplication();
  } else if (state == kRunning) {
    connectToApplication();
  } else if (state == kInstallable) {
    offerInstall();
  } else {
    showError(MobileErrorUtils::SAMSUNG_SMART_TV_UNKNOWN_STATUS);
    endWithoutButton();
  }
}

void SamsungSmartTVHandler::launchApplication() {
  sendRequest(
      "POST", applicationPath(), standardHeaders(), {}, 0,
      [](SamsungSmartTVHandler& self, const QByteArray&) { self.waitForApplication(); },
      [](SamsungSmartTVHandler& self, int status) { self.generalError(status); });
}

void SamsungSmartTVHandler::waitForApplication() {
  const std::weak_ptr<CastDeviceHandler> weak = weak_from_this();
  getCastApplicationInfo(
      [weak](const QString& state) {
        const auto locked = weak.lock();
        auto* self = static_cast<SamsungSmartTVHandler*>(locked.get());
        if (!self) return;
        if (state == kRunning)
          self->connectToApplication();
        else if (state == kStopped)
          self->waitForApplication();
        // Any other state: the button stays connecting until the viewer cancels.
      },
      true);
}

void SamsungSmartTVHandler::connectToApplication() {
  Headers headers = standardHeaders();
  headers.append({"DeviceName", headerText(askNativePart(&AndroidANEController::getAndroidDeviceName)).toUtf8()});
  headers.append({QByteArray("VendorID"), QByteArray(VENDOR_ID)});
  headers.append({QByteArray("ProductID"), QByteArray(PRODUCT_ID)});
  sendRequest(
      "POST", deviceQueuePath("connect"), headers, {}, 0,
      [](SamsungSmartTVHandler& self, const QByteArray&) { self.poll(); },
      [](SamsungSmartTVHandler& self, int status) { self.onConnectStatus(status); });
}

void SamsungSmartTVHandler::onConnectStatus(int status) {
  switch (status) {
    case 404:
      if (m_retryCount < MAX_CONNECT_RETRIES) {
        ++m_retryCount;
        schedule(CONNECT_NOT_FOUND_RETRY_MS, [](SamsungSmartTVHandler& self) { self.connectToApplication(); });
      } else {
        showError(MobileErrorUtils::SAMSUNG_SMART_TV_FAILED_TO_CONNECT_CAST_APP);
        endWithButton();
      }
      return;
    case 409:
      sendDisconnect();
      schedule(CONNECT_CONFLICT_RETRY_MS, [](SamsungSmartTVHandler& self) { self.connectToApplication(); });
      return;
    case 503:
      showError(MobileErrorUtils::SAMSUNG_SMART_TV_ERROR_MAXIMUM_CONNECTION);
      endWithButton();
      return;
    default:
      generalError(status);
  }
}

void SamsungSmartTVHandler::offerInstall() {
  const std::weak_ptr<CastDeviceHandler> weak = weak_from_this();
  CustomAlert::show(MobileMessageUtils::ASK_IF_USER_WANT_TO_INSTALL_SMART_TV_APP, CustomAlert::TITLE_CONFIRMATION,
                    {CustomAlertButton{CustomAlert::BUTTON_YES_LABEL, true, QString()},
                     CustomAlertButton{CustomAlert::BUTTON_NO_LABEL, false, QString()}},
                    [weak](const CustomAlertEvent& event) {
                      const auto locked = weak.lock();
                      auto* self = static_cast<SamsungSmartTVHandler*>(locked.get());
                      if (!self || self->m_ended) return;
                      if (event.value().toBool())
                        self->sendRequest("GET", self->applicationPath() + QStringLiteral("/install"),
                                          self->standardHeaders(), {}, 0, {}, {});
                      self->endWithButton();
                    });
}

// --- The receive loop ------------------------------------------------------------------

void SamsungSmartTVHandler::poll() {
  sendRequest(
      "GET", deviceQueuePath("queue/device/"),
      {{"SLDeviceID", headerText(askNativePart(&AndroidANEController::getAndroidDeviceUniqueId)).toUtf8()}}, {},
      g_receiveTimeoutMs, [](SamsungSmartTVHandler& self, const QByteArray& body) { self.onReceived(body); },
      [](SamsungSmartTVHandler& self, int status) { self.onReceiveStatus(status); });
}

void SamsungSmartTVHandler::onReceived(const QByteArray& answer) {
  if (answer.contains("widgetInfo")) {
    const QJsonValue status = messageOf(answer).value(QLatin1String("widgetInfo")).toObject().value(QLatin1String("Status"));
    if (status.toString() == QLatin1String("TERMINATED"))
      endWithoutButton();
    else
      poll();
    return;
  }
  if (answer.contains("SystemCommand") && answer.contains("DisconnectClient")) {
    endWithButton();
    return;
  }
  if (handleMessage(answer)) poll();
}

void SamsungSmartTVHandler::onReceiveStatus(int status) {
  switch (status) {
    case 401:
    case 404:
      endWithoutButton();
      return;
    case 500:
    case 503:
      schedule(POLL_RESTART_MS, [](SamsungSmartTVHandler& self) { self.poll(); });
      return;
    default:  // 408, the poll timed out on the TV, and every other status
      poll();
  }
}

bool SamsungSmartTVHandler::handleMessage(const QByteArray& answer) {
  const QJsonObject message = messageOf(answer);
  const QString action = message.value(QLatin1String("action")).toString();
  const QJsonValue dataValue = message.value(QLatin1String("data"));
  const QJsonObject data = dataValue.toObject();
  if (action == QLatin1String("postNServiceState")) {
    if (data.value(QLatin1String("state")).toString() == QLatin1String("ready"))
      sendMessage(QStringLiteral("validateUsersOnConnectedDevices"),
                  QJsonObject{{"username", ModelLocator::getInstance()->username()}});
  } else if (action == QLatin1String("deviceHasConnectedComplete")) {
    sendMessage(QStringLiteral("validateUsersOnConnectedDevices"),
                QJsonObject{{"username", ModelLocator::getInstance()->username()}});
  } else if (action == QLatin1String("sucessfullyValidateUsers")) {
    m_isConnected = true;
    setButtonState(CastButtonState::CONNECTED);
  } else if (action == QLatin1String("mediaMetadata")) {
    m_currentCastMediaInfo->title = data.value(QLatin1String("title")).toString();
    m_currentCastMediaInfo->imageSource = data.value(QLatin1String("imageUrl")).toString();
    m_currentCastMediaInfo->vendorId = data.value(QLatin1String("vendorId")).toString();
    m_currentCastMediaInfo->videoLink = data.value(QLatin1String("videoLink")).toString();
    m_currentCastMediaInfo->definition = data.value(QLatin1String("definition")).toString();
  } else if (action == QLatin1String("playbackInfo")) {
    if (dataValue.isObject()) {
      setPlayerState(castPlayerStateOf(data.value(QLatin1String("state")).toString()));
      m_currentCastMediaInfo->mediaPosition = numberOf(data.value(QLatin1String("currentPosition")).toVariant());
      m_currentCastMediaInfo->mediaDuration = numberOf(data.value(QLatin1String("duration")).toVariant());
    }
  } else if (action == QLatin1String("postNServiceError")) {
    const QString code = ServiceRequestEngine::textForm(data.value(QLatin1String("errorCode")));
    if (code == MobileErrorUtils::SAMSUNG_SMART_TV_ERROR_ID_USER_HAS_NOT_LOGGED_IN) {
      showError(MobileMessageUtils::SAMSUNG_ASK_USER_TO_LOGIN_ON_SMART_TV_APP);
      endWithButton();
      return false;
    }
    if (code == MobileErrorUtils::SAMSUNG_SMART_TV_ERROR_ID_UNMATCHED_USERS_ON_CONNECTED_DEVICES) {
      showError(MobileMessageUtils::SAMSUNG_ASK_USER_TO_USE_SAME_ACCOUNT_ON_BOTH_DEVICES);
      endWithButton();
      return false;
    }
  }
  return !m_ended;
}

void SamsungSmartTVHandler::sendMessage(const QString& action, const std::optional<QJsonObject>& data) {
  QJsonObject message{{"action", action}};
  if (data) message.insert(QStringLiteral("data"), *data);
  sendRequest("POST", deviceQueuePath("queue"), standardHeaders(),
              QJsonDocument(message).toJson(QJsonDocument::Compact), 0, {},
              [](SamsungSmartTVHandler& self, int status) { self.generalError(status); });
}

void SamsungSmartTVHandler::sendDisconnect() {
  sendRequest("POST", deviceQueuePath("disconnect"), standardHeaders(), {}, 0, {},
              [](SamsungSmartTVHandler& self, int status) { self.generalError(status); });
}

// --- Media commands ---------------------------------------------------------------------

void SamsungSmartTVHandler::terminateCastApplication() {
  sendDisconnect();
}

bool SamsungSmartTVHandler::loadMedia(const QString& videoLink, const QString& imageLink, const QString& title,
                                      const QString& vendorId, const QString& definition, const QString& extra,
                                      double startTimeMs, bool autoPlay) {
  CastDeviceHandler::loadMedia(videoLink, imageLink, title, vendorId, definition, extra, startTimeMs, autoPlay);
  if (!m_isConnected) return false;
  sendMessage(QStringLiteral("playVideo"), QJsonObject{{"videoLink", videoLink},
                                                       {"title", title},
                                                       {"imageUrl", imageLink},
                                                       {"vendorId", vendorId},
                                                       {"definition", definition},
                                                       {"startTime", startTimeMs}});
  return true;
}

CastMediaInfoPtr SamsungSmartTVHandler::getCurrentMediaInfo() {
  return m_currentCastMediaInfo;
}

CastMediaInfoPtr SamsungSmartTVHandler::getCurrentMediaMetadata() {
  if (!m_currentCastMediaInfo->title.isEmpty() && !m_currentCastMediaInfo->imageSource.isEmpty())
    return m_currentCastMediaInfo;
  sendMessage(QStringLiteral("getMediaMetadata"));
  return nullptr;
}

void SamsungSmartTVHandler::pauseCurrentMedia() {
  if (m_isConnected) sendMessage(QStringLiteral("pauseVideo"));
}

void SamsungSmartTVHandler::resumeCurrentMedia() {
  if (m_isConnected) sendMessage(QStringLiteral("resumeVideo"));
}

void SamsungSmartTVHandler::seekToPosition(double positionMs) {
  if (m_isConnected) sendMessage(QStringLiteral("seekVideo"), QJsonObject{{"position", positionMs}});
}

void SamsungSmartTVHandler::stopCurrentMedia() {
  if (!m_isConnected) return;
  sendMessage(QStringLiteral("stopVideo"));
  // A fresh record: whoever holds the old one keeps it as it was.
  m_currentCastMediaInfo = std::make_shared<CastMediaInfo>();
}

void SamsungSmartTVHandler::cancelCurrentConnection() {
  ServiceRequestEngine::cancel(m_lastRequest);
  endWithButton();
}

// --- Failures and the end ------------------------------------------------------------------

void SamsungSmartTVHandler::generalError(int status) {
  switch (status) {
    case 400: showError(MobileErrorUtils::SAMSUNG_SMART_TV_FAILED_TO_FULLFIL_REQUEST); break;
    case 401: showError(MobileErrorUtils::SAMSUNG_SMART_TV_ERROR_INVALID_REQUEST); break;
    case 404: showError(MobileErrorUtils::SAMSUNG_SMART_TV_FAILED_TO_CONNECT_CAST_APP); break;
    case 500: showError(MobileErrorUtils::SAMSUNG_SMART_TV_ERROR_SERVER_INTERNAL_ERROR); break;
    default: break;
  }
  endWithButton();
}

void SamsungSmartTVHandler::failTransport() {
  showError(MobileErrorUtils::SAMSUNG_SMART_TV_FAILED_TO_CONNECT_CAST_APP);
  endWithButton();
}

void SamsungSmartTVHandler::endWithButton() {
  if (m_ended) return;
  setButtonState(CastButtonState::DISCONNECTED);
  endWithoutButton();
}

void SamsungSmartTVHandler::endWithoutButton() {
  if (m_ended) return;
  m_ended = true;
  Scheduler::instance().cancel(m_retry);
  m_retry = 0;
  callEndFunction();
}
