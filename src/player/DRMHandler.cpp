/*
 * Takes a newly loaded element from its first Ready state to a go or no-go for playback. The DRM
 * data is fetched or read from the manifest, turned into content data and used to authenticate
 * through the shared DRMManager; the answer leaves as drmAuthenticationSuccessEvent, which the
 * view turns into play or stop. setPlayer has to come before the media is set, or the Ready change
 * can be missed. A null manager pointer marks a disposed handler, and late answers and new
 * authentications check it.
 */
#include "player/DRMHandler.h"

#include <memory>

#include "kit/ProcessIndicator.h"
#include "platform/DRMAnswerTable.h"
#include "platform/DRMError.h"
#include "platform/DRMManager.h"
#include "platform/MediaElement.h"
#include "platform/MediaPlayer.h"
#include "player/DRMMetadataUtils.h"
#include "services/ConfigData.h"
#include "services/DRMErrorEventRef.h"
#include "services/DRMErrorMessageUtils.h"
#include "services/UrlResourceLoader.h"

// The owner is only remembered, not made the QObject parent, so whoever creates the handler also
// has to delete it, as DRMMediaPlayerView::dispose does.
DRMHandler::DRMHandler(QObject* owner) : _parent(owner), _drmManager(&DRMManager::instance()) {}

DRMHandler::~DRMHandler() { dispose(); }

void DRMHandler::setPlayer(MediaPlayer* player) {
  if (!player || player == _player) return;
  for (const auto& c : playerConnections_) disconnect(c);
  playerConnections_.clear();
  // The buffer watch listens to the old player, so it ends before _player changes;
  // startPlayingContent sets it up again.
  unregisterTimeChangeDetectBufferEvent();
  _player = player;
  playerConnections_ << connect(player, &MediaPlayer::stateChanged, this, &DRMHandler::onMediaPlayerStateChangeEvent)
                     << connect(player, &MediaPlayer::drmError, this, &DRMHandler::onDRMErrorEvent)
                     << connect(player, &MediaPlayer::drmStateChanged, this, &DRMHandler::onDRMStateChangeEvent)
                     << connect(player, &MediaPlayer::traitChanged, this, [this](MediaTrait trait, bool gained) {
                          if (trait == MediaTrait::Drm) onHasDRMChange(gained);
                        });
}

void DRMHandler::setUsernamePassword(const QString& username, const QString& password) {
  _username = username;
  _password = password;
  if (_drmManager) _drmManager->setViewer(username);
}

// 1. A new element: a manifest's DRM data, or the ".metadata" file beside it.
void DRMHandler::onMediaPlayerStateChangeEvent(MediaPlayerState state) {
  // currentMedia lets an element through once: a later Ready of the same element must not start
  // the authentication over.
  if (state != MediaPlayerState::Ready || !_player || !_player->media() || _player->media() == currentMedia) return;
  currentMedia = _player->media();
  const QString url = currentMedia->resource().url.toString();
  // DRMMediaPlayerView wraps an element by the same suffix test, which is why there is an inner
  // element to take out here; the two tests have to stay alike.
  if (url.endsWith(QLatin1String(".f4m"))) {
    MediaElement* inner = DRMMetadataUtils::getActualMediaElementFromStreamingUrl(currentMedia);
    const std::optional<QByteArray> data =
        inner ? DRMMetadataUtils::getDRMContentDataFromStreamingUrl(inner->resource()) : std::nullopt;
    // Without data the viewer is told instead of waiting behind the busy indicator.
    initDRMContentDataAndStartAuthentication(data.value_or(QByteArray()));
    return;
  }
  loadMetadataFile(currentMedia);
}

void DRMHandler::loadMetadataFile(MediaElement* element) {
  // Presumed found while the fetch runs, so onHasDRMChange stays quiet until the outcome.
  // Whichever comes second, the failed fetch or the DRM trait, then refuses playback: here through
  // _hasDRM, there through _metadataFound.
  _metadataFound = true;
  QPointer<DRMHandler> self(this);
  QPointer<MediaElement> forElement(element);
  auto loader = std::make_shared<UrlResourceLoader>(
      [self, forElement](const QByteArray& bytes) {
        // The loader lives to its outcome: nothing reaches a disposed handler
        // or one that has moved on to another element.
        if (!self || self->isDisposed() || !forElement || forElement != self->currentMedia) return;
        self->initDRMContentDataAndStartAuthentication(bytes);
      },
      [self, forElement](const QString&) {
        if (!self || self->isDisposed() || !forElement || forElement != self->currentMedia) return;
        self->_metadataFound = false;
        // Playback is refused first and the text shown afterwards, because the view closes the
        // indicator when it is told false. onHasDRMChange keeps the same order.
        if (self->_hasDRM) {
          // Protection was known before the fetch failed.
          self->startPlayingContent(false);
          ProcessIndicator::error(QStringLiteral("No Metadata found"));
        } else if (self->_player && self->_player->canPlay()) {
          self->startPlayingContent(true);
        }
      });
  loader->setMaxBytes(DRMContentData::kMaxMetadataBytes);
  loader->load(element->resource().url.toString() + QStringLiteral(".metadata"));
}

bool DRMHandler::makeContentDataGuarded(const QByteArray& bytes) {
  // _drmContentData changes only when createContentData returns; a DRMError leaves the earlier
  // data in place and ends in false, even where the text shown is mere progress.
  try {
    _drmContentData = _drmManager->createContentData(bytes);
    return true;
  } catch (const DRMError& e) {
    switch (e.errorID()) {
      case DRMAnswerTable::MODULE_UPDATE_REQUIRED:
        ProcessIndicator::showProgress(QStringLiteral("Updating DRM Module..."));
        break;
      case DRMAnswerTable::MODULE_MISSING:
        ProcessIndicator::error(QStringLiteral(
            "Metadata Error ID 3344: DRM module is missing! Please contact us for more information."));
        break;
      case DRMAnswerTable::INTERNAL_FAILURE:
        ProcessIndicator::error(QStringLiteral("Error 3307 Stack Trace:") + e.className() +
                                QStringLiteral("\nDetails:") + e.message());
        break;
      default:
        break;
    }
  }
  return false;
}

// 4. Content data and authentication.
void DRMHandler::initDRMContentDataAndStartAuthentication(const QByteArray& bytes) {
  _hasValidLicense = false;
  if (bytes.isEmpty()) {
    ProcessIndicator::error(QStringLiteral("Error retrieving DRM data"));
    return;
  }
  if (!_drmManager || !makeContentDataGuarded(bytes)) return;
  startAuthenticationProcess();
}

// 5. Authentication.
void DRMHandler::startAuthenticationProcess() {
  if (!_drmManager) return;
  ProcessIndicator::showProgress(QStringLiteral("Authenticating user..."));
  // Each retry comes through here again. If the earlier connections stayed, one answer would run
  // the handlers once per attempt made and use up the retries at a stroke.
  for (const auto& c : authConnections_) disconnect(c);
  authConnections_.clear();
  authConnections_ << connect(_drmManager, &DRMManager::authenticationComplete, this,
                              [this] { onAuthenticationComplete(); })
                   << connect(_drmManager, &DRMManager::authenticationError, this,
                              [this](int id, const QString&) { onAuthenticationError(id); });
  try {
    _drmManager->authenticate(_drmContentData.serverURL(), _drmContentData.domain(), _username, _password);
  } catch (const DRMError& e) {
    ProcessIndicator::error(QString::number(e.errorID()) + QStringLiteral(": ") + e.toString());
  }
}

void DRMHandler::onAuthenticationComplete() {
  ProcessIndicator::showProgress(QStringLiteral("Authentication complete"));
  // Closed before playback starts, so that a progress text raised by the start is not closed with
  // it.
  ProcessIndicator::close();
  startPlayingContent(true);
}

void DRMHandler::onAuthenticationError(int errorID) {
  ProcessIndicator::error(DRMErrorMessageUtils::getErrorMessage(errorID));
  // Only AUTHENTICATION_FAILED is tried again. In a fresh handler the count is 1: the first two
  // failures raise it to 2 and 3 and retry, the third finds 3 over MAX_RETRY_NUMBER (2) and sets
  // it to 0.
  if (errorID != DRMAnswerTable::AUTHENTICATION_FAILED) return;
  if (retryCount <= MAX_RETRY_NUMBER) retryStep();
  else retryCount = 0;
}

void DRMHandler::retryStep() {
  // onAuthenticationError tests the same bound before it calls, so the closing text is reached by
  // way of onDRMErrorEvent.
  if (retryCount <= MAX_RETRY_NUMBER) {
    ++retryCount;
    startAuthenticationProcess();
  } else {
    ProcessIndicator::error(QStringLiteral("Authentication failed!"));
    retryCount = 0;
  }
}

bool DRMHandler::isOutputProtectionError(int errorID) {
  return errorID == DRMAnswerTable::UNKNOWN_CONNECTION_TYPE || errorID == DRMAnswerTable::NO_ANALOG_PLAYBACK_ALLOWED ||
         errorID == DRMAnswerTable::NO_DIGITAL_PROTECTION_AVAILABLE;
}

void DRMHandler::showDRMError(int errorID, bool stateChange) {
  // An output protection refusal is answered with a request for a lower stream instead of a text;
  // the view passes the request on.
  if (isOutputProtectionError(errorID)) {
    ProcessIndicator::close();
    emit streamDowngradeRequired(true);
    return;
  }
  if (_isDebugMode)
    ProcessIndicator::error((stateChange ? QStringLiteral("DRM State Error ID") : QStringLiteral("Error ID")) +
                            QString::number(errorID) + QStringLiteral(" - Details: ") +
                            DRMErrorEventRef::getDRMErrorMnemonic(errorID));
  else
    ProcessIndicator::error(DRMErrorMessageUtils::getErrorMessage(errorID));
}

// 8. DRM errors that the media player reports.
void DRMHandler::onDRMErrorEvent(int errorID) {
  if (errorID == DRMAnswerTable::AUTHENTICATION_FAILED) retryStep();
  showDRMError(errorID, false);
}

void DRMHandler::onDRMStateChangeEvent(DRMState state, int mediaErrorID) {
  if (state != DRMState::AuthenticationError) return;
  showDRMError(mediaErrorID, true);
}

void DRMHandler::onHasDRMChange(bool hasDRM) {
  _hasDRM = hasDRM;
  if (hasDRM && !_metadataFound) {
    startPlayingContent(false);
    ProcessIndicator::error(QStringLiteral("No Metadata found"));
  }
}

// 9. The success signal, and the buffer watch of dynamic streams.
void DRMHandler::startPlayingContent(bool flag) {
  // The watch is in place before the signal goes out, as the view may start playing inside the
  // emit.
  if (_player && _player->isDynamicStream()) {
    resetUpdateTimeMemory();
    registerTimeChangeDetectBufferEvent();
  } else {
    unregisterTimeChangeDetectBufferEvent();
  }
  emit drmAuthenticationSuccessEvent(DRMHandlerEvent(QString::fromLatin1(DRMHandlerEvent::DRM_AUTHENTICATION_SUCCESS_EVENT), flag));
}

void DRMHandler::resetUpdateTimeMemory() { _lastUpdateTime = 0; }

void DRMHandler::registerTimeChangeDetectBufferEvent() {
  if (!_player || timeConnection_) return;
  timeConnection_ = connect(_player, &MediaPlayer::currentTimeChanged, this, &DRMHandler::onTimeChangeDetectBuffer);
}

void DRMHandler::unregisterTimeChangeDetectBufferEvent() {
  if (timeConnection_) disconnect(timeConnection_);
  timeConnection_ = {};
}

void DRMHandler::onTimeChangeDetectBuffer(double time) {
  // Limits the check to one per second of playing time: after a check at 12.0 the next one comes
  // at 13.0 or later.
  if (!_player || time < _lastUpdateTime + 1) return;
  _lastUpdateTime = time;
  const double length = _player->bufferLength();
  // Two thresholds keep the target from flapping: at or under player_criticalBuffer it drops to
  // player_minBuffer, from player_minBuffer up it rises to player_maxBuffer, and in between it
  // stays. The setter is called only for a real change.
  if (length <= ConfigData::player_criticalBuffer && _player->bufferTime() != ConfigData::player_minBuffer) {
    _player->setBufferTime(ConfigData::player_minBuffer);
    return;
  }
  if (length >= ConfigData::player_minBuffer && _player->bufferTime() != ConfigData::player_maxBuffer)
    _player->setBufferTime(ConfigData::player_maxBuffer);
}

void DRMHandler::clearDRMManagerListeners() {
  for (const auto& c : authConnections_) disconnect(c);
  for (const auto& c : licenseConnections_) disconnect(c);
  authConnections_.clear();
  licenseConnections_.clear();
}

// 10. Nothing reaches the handler afterwards, and no authentication can start.
void DRMHandler::dispose() {
  if (_player) {
    for (const auto& c : playerConnections_) disconnect(c);
    unregisterTimeChangeDetectBufferEvent();
  }
  playerConnections_.clear();
  // isDisposed and startAuthenticationProcess go by the null set here. The destructor calls
  // dispose again, which then finds nothing left to cut.
  if (_drmManager) {
    clearDRMManagerListeners();
    _drmManager = nullptr;
  }
}
