/*
 * Turns handler calls into numbered commands on the native bridge and turns the bridge's events
 * back into button, player and media state. Commands go through execute, which makes a bridge
 * failure look like an empty answer, so callers test the type of the answer before using it. A
 * successful launch only shows "connecting"; the session counts as open when the CONNECTED event
 * arrives and is cleared up on TERMINATED. Position and duration come either from INFO_UPDATED
 * events or from asking through getCurrentMediaInfo, and both write to the same shared record.
 */
#include "cast/ChromeCastHandler.h"

#include <QDebug>

#include "cast/ActionString.h"
#include "cast/AndroidANEController.h"
#include "cast/CastButtonState.h"
#include "cast/CastPlayerState.h"
#include "cast/ChromeCastDeviceEvent.h"
#include "cast/ChromeCastDeviceState.h"
#include "platform/NativeExtensionError.h"
#include "services/ConfigData.h"
#include "services/MobileMessageUtils.h"
#include "services/ModelLocator.h"
#include "services/SupportedPlatform.h"
#include "services/VideoUtils.h"

namespace {
// A list answer of the bridge; anything else is no list.
bool isList(const QVariant& answer) {
  // Both list types are accepted because toList() converts a QStringList as well.
  return answer.metaType().id() == QMetaType::QVariantList || answer.metaType().id() == QMetaType::QStringList;
}

// Takes out the first mark only and joins what stood around it: "News --- Live --- HD" becomes
// "NewsLive --- HD". A text without the mark comes back unchanged.
QString withoutFirstMark(QString text) {
  const qsizetype at = text.indexOf(ChromeCastHandler::METADATA_MARK);
  if (at >= 0) text.remove(at, ChromeCastHandler::METADATA_MARK.size());
  return text;
}
}  // namespace

ChromeCastHandler::ChromeCastHandler(CastDeviceVOPtr device, IMultipleStateButton* castButton,
                                     const QString& receiverAppId, const QString& messageNamespace,
                                     EndFunction onTerminateComplete)
    : CastDeviceHandler(std::move(device), castButton, receiverAppId, messageNamespace,
                        std::move(onTerminateComplete)) {}

ChromeCastHandler::~ChromeCastHandler() {
  QObject::disconnect(m_eventConnection);
}

bool ChromeCastHandler::isConnected() const {
  // Both parts matter: TERMINATED drops the device but leaves m_isConnected set, so the missing
  // device is what makes this false afterwards.
  return m_selectedDevice && m_isConnected;
}

QString ChromeCastHandler::platformType() const {
  return SupportedPlatform::GOOGLE_CHROME_CAST;
}

// A null dispatcher returns before the disconnect, so an existing connection stays in place.
void ChromeCastHandler::attachCastEvent(AndroidANEController* dispatcher) {
  if (!dispatcher) return;
  // Drops the earlier connection first; otherwise attaching twice would deliver each event twice.
  QObject::disconnect(m_eventConnection);
  // The handler must already be owned by a shared_ptr, or this weak pointer is empty and no event
  // gets through. A weak pointer also keeps the connection from prolonging the handler's life.
  const std::weak_ptr<CastDeviceHandler> weak = weak_from_this();
  m_eventConnection = QObject::connect(dispatcher, &AndroidANEController::chromeCastDeviceEvent, dispatcher,
                                       [weak](const ChromeCastDeviceEvent& event) {
                                         // The locked pointer holds the handler until onCastEvent
                                         // returns, even if the end function called there releases
                                         // the last other owner.
                                         if (const auto self = weak.lock())
                                           static_cast<ChromeCastHandler*>(self.get())->onCastEvent(event);
                                       });
}

void ChromeCastHandler::dettachCastEvent(AndroidANEController*) {
  // Ends the stored connection whichever dispatcher is passed in.
  QObject::disconnect(m_eventConnection);
}

QVariant ChromeCastHandler::execute(int action, const QVariantList& arguments) {
  try {
    return AndroidANEController::instance()->executeChromeCastFunction(action, arguments);
  } catch (const NativeExtensionError& error) {
    qWarning().noquote() << "Chromecast command" << action << "not sent:" << error.what();
    return {};
  }
}

void ChromeCastHandler::launchCastApplication() {
  // Without a device, an application id or a namespace the launch ends quietly: no command, no
  // button change and no error message.
  if (!m_selectedDevice || m_applicationId.isEmpty() || m_secondText.isEmpty()) return;
  const QVariant answer = execute(ActionString::LAUNCH_RECEIVER_APP, {m_selectedDevice->routeId});
  // The type is checked as well because toBool() would also accept other values, such as a
  // non-zero number. A null answer from execute therefore counts as a failed launch.
  if (answer.metaType().id() == QMetaType::Bool && answer.toBool()) {
    setButtonState(CastButtonState::IS_CONNECTING);
    return;
  }
  setButtonState(CastButtonState::DISCONNECTED);
  showError(MobileMessageUtils::CHROME_CAST_FAILED_TO_LAUNCH_APP);
}

void ChromeCastHandler::terminateCastApplication() {
  execute(ActionString::TERMINATE_RECIVER_APP);
  // The button changes at once, whether or not the command was sent. The device and media record
  // are cleared later, by the TERMINATED event.
  setButtonState(CastButtonState::DISCONNECTED);
}

void ChromeCastHandler::cancelCurrentConnection() {
  terminateCastApplication();
}

QString ChromeCastHandler::drmCustomData(const QString& vendorId) {
  const QString user = ModelLocator::getInstance()->username();
  // The user name is read at each call, so the result follows the user who is logged in at that
  // moment.
  if (vendorId.isEmpty() || user.isEmpty()) return QString();
  const QString joined = QStringList{ConfigData::domainName, user, vendorId, QString::fromLatin1(VideoUtils::SD480)}
                             .join(QLatin1Char('/'));
  // For domain "d", user "u" and vendor id "v" the joined text is "d/u/v/sd480", 11 bytes, which
  // gives 16 Base64 characters ending in one "=".
  return QString::fromLatin1(joined.toUtf8().toBase64());
}

bool ChromeCastHandler::loadMedia(const QString& videoLink, const QString& imageLink, const QString& title,
                                  const QString& vendorId, const QString& definition, const QString& extra,
                                  double startTimeMs, bool autoPlay) {
  // The base class's result is dropped; what the bridge answers below decides the return value.
  CastDeviceHandler::loadMedia(videoLink, imageLink, title, vendorId, definition, extra, startTimeMs, autoPlay);
  const QString customData = drmCustomData(vendorId);
  // The bridge takes these by position, so their order must stay. Missing custom data travels as a
  // null variant rather than an empty text, which keeps the autoPlay flag in its place.
  const QVariant answer =
      execute(ActionString::LOAD_MEDIA, {videoLink, imageLink, title, vendorId, definition, startTimeMs,
                                         customData.isNull() ? QVariant() : QVariant(customData), autoPlay});
  return answer.metaType().id() == QMetaType::Bool && answer.toBool();
}

CastMediaInfoPtr ChromeCastHandler::getCurrentMediaInfo() {
  const QVariant answer = execute(ActionString::GET_INFO);
  const QVariantList info = isList(answer) ? answer.toList() : QVariantList();
  // Further entries are ignored. A shorter or missing list sets both values to 0, replacing any
  // figures known before.
  if (info.size() >= 2) {
    m_currentCastMediaInfo->mediaPosition = numberOf(info.at(0));
    m_currentCastMediaInfo->mediaDuration = numberOf(info.at(1));
  } else {
    m_currentCastMediaInfo->mediaPosition = 0;
    m_currentCastMediaInfo->mediaDuration = 0;
  }
  return m_currentCastMediaInfo;
}

CastMediaInfoPtr ChromeCastHandler::getCurrentMediaMetadata() {
  // Once title and image are both known the bridge is not asked again; if either is empty, each
  // call asks anew.
  if (!m_currentCastMediaInfo->title.isEmpty() && !m_currentCastMediaInfo->imageSource.isEmpty())
    return m_currentCastMediaInfo;
  const QVariant answer = execute(ActionString::GET_METADATA);
  if (isList(answer)) {
    const QVariantList metadata = answer.toList();
    // A list of fewer than four entries changes nothing, so the record is never filled in part.
    if (metadata.size() >= 4) {
      m_currentCastMediaInfo->vendorId = metadata.at(0).toString();
      m_currentCastMediaInfo->title = withoutFirstMark(metadata.at(1).toString());
      m_currentCastMediaInfo->imageSource = withoutFirstMark(metadata.at(2).toString());
      m_currentCastMediaInfo->definition = metadata.at(3).toString();
    }
  }
  return m_currentCastMediaInfo;
}

void ChromeCastHandler::resumeCurrentMedia() {
  execute(ActionString::RESUME);
}

void ChromeCastHandler::pauseCurrentMedia() {
  execute(ActionString::PAUSE);
}

void ChromeCastHandler::stopCurrentMedia() {
  execute(ActionString::STOP);
}

void ChromeCastHandler::seekToPosition(double positionMs) {
  execute(ActionString::SEEK, {positionMs});
}

QString ChromeCastHandler::castPlayerStateOf(const QString& receiverState) {
  if (receiverState == ChromeCastDeviceState::PLAYER_STATE_BUFFERING) return CastPlayerState::CAST_PLAYER_BUFFERING;
  if (receiverState == ChromeCastDeviceState::PLAYER_STATE_IDLE) return CastPlayerState::CAST_PLAYER_IDLE;
  if (receiverState == ChromeCastDeviceState::PLAYER_STATE_PLAYING) return CastPlayerState::CAST_PLAYER_PLAYING;
  if (receiverState == ChromeCastDeviceState::PLAYER_STATE_PAUSED) return CastPlayerState::CAST_PLAYER_PAUSED;
  // Catches PLAYER_STATE_UNKNOWN and any unlisted text. No receiver state leads to
  // CAST_PLAYER_STOPPED.
  return CastPlayerState::CAST_PLAYER_UNKNOWN;
}

// Types without a branch, LOAD_MEDIA_COMPLETE among them, have no effect.
void ChromeCastHandler::onCastEvent(const ChromeCastDeviceEvent& event) {
  if (event.type() == ChromeCastDeviceEvent::CONNECTED) {
    m_isConnected = true;
    setButtonState(CastButtonState::CONNECTED);
  } else if (event.type() == ChromeCastDeviceEvent::TERMINATED) {
    setButtonState(CastButtonState::DISCONNECTED);
    resetMediaInfo();
    m_selectedDevice.reset();
    m_currentCastMediaInfo->state = QString();
    // Comes last, so the owner's callback finds the device and the player state already cleared.
    callEndFunction();
  } else if (event.type() == ChromeCastDeviceEvent::INFO_UPDATED) {
    if (event.data().isEmpty()) return;
    QString state;
    double position = 0, duration = 0;
    // The pieces are read into locals first, so a line that is too short leaves the media record
    // untouched.
    if (!infoOf(event.data(), &state, &position, &duration)) return;
    setPlayerState(castPlayerStateOf(state));
    m_currentCastMediaInfo->mediaPosition = position;
    m_currentCastMediaInfo->mediaDuration = duration;
  }
}

bool ChromeCastHandler::infoOf(const QString& line, QString* state, double* position, double* duration) {
  const QStringList pieces = line.split(INFO_SEPARATOR);
  // "PLAYER_STATE_PLAYING :: 1500 :: 60000" gives three pieces: the state, then 1500 and 60000 for
  // position and duration. Pieces after the third are ignored, and on false the outputs are not
  // written.
  if (pieces.size() < 3) return false;
  *state = pieces.at(0);
  *position = numberOf(pieces.at(1));
  *duration = numberOf(pieces.at(2));
  return true;
}
