/*
 * Lets content that is not a dynamic stream start first and looks for its licence afterwards.
 * loadDRMOfflineVoucher asks the manager for a licence; the answer either confirms playback or
 * falls back on the base class's authentication, and errors are sorted by id. Dynamic streams take
 * the base route from the start.
 */
#include "player/DRMHandler_AIR.h"

#include "kit/ProcessIndicator.h"
#include "platform/DRMAnswerTable.h"
#include "platform/DRMManager.h"
#include "platform/MediaPlayer.h"
#include "services/NetworkUtils.h"

void DRMHandler_AIR::initDRMContentDataAndStartAuthentication(const QByteArray& bytes) {
  if (_player && _player->isDynamicStream()) {
    DRMHandler::initDRMContentDataAndStartAuthentication(bytes);
    return;
  }
  _hasValidLicense = false;
  if (bytes.isEmpty()) {
    ProcessIndicator::error(QStringLiteral("Error retrieving DRM data"));
    return;
  }
  if (!_drmManager) return;
  // Given before the licence is held: the player itself keeps a protected file buffering until
  // then.
  startPlayingContent(true);
  if (!makeContentDataGuarded(bytes)) return;
  loadDRMOfflineVoucher();
}

void DRMHandler_AIR::loadDRMOfflineVoucher() {
  if (!_drmManager) return;
  // A repeated load replaces the status listener, while the error listener is connected once;
  // otherwise one signal would be handled several times.
  if (statusConnection_) disconnect(statusConnection_);
  statusConnection_ = connect(_drmManager, &DRMManager::licenseStatus, this,
                              [this](const DRMLicenseStatus& status) { onLoadLocalVoucherDRMStatus(status); });
  licenseConnections_ << statusConnection_;
  if (!errorListening_) {
    // Stays until the handler is disposed.
    errorListening_ = true;
    licenseConnections_ << connect(_drmManager, &DRMManager::licenseError, this,
                                   [this](int id, const QString&, const QString&) { onLoadLocalVoucherDRMError(id); });
  }
  _drmManager->loadLicense(_drmContentData, DRMManager::LoadSetting::AllowServer);
}

void DRMHandler_AIR::onLoadLocalVoucherDRMStatus(const DRMLicenseStatus& status) {
  // One answer serves one load, so later status signals of the shared manager are not taken for
  // this one.
  disconnect(statusConnection_);
  statusConnection_ = {};
  if (status.hasLicense && status.usableOffline) {
    _hasValidLicense = true;
    startPlayingContent(true);
    return;
  }
  _hasValidLicense = false;
  startAuthenticationProcess();
}

void DRMHandler_AIR::onLoadLocalVoucherDRMError(int errorID) {
  if (errorID == DRMAnswerTable::AUTHENTICATION_FAILED) {
    if (_hasValidLicense) return;
    if (NetworkUtils::isOnline()) startAuthenticationProcess();
    else ProcessIndicator::error(QString::fromLatin1(OFFLINE_PERIOD_EXPIRED));
    return;
  }
  if (errorID == DRMAnswerTable::SERVER_CONNECTION_FAILED)
    ProcessIndicator::error(QString::fromLatin1(OFFLINE_PERIOD_EXPIRED));
}
