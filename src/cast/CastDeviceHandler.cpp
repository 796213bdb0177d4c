/*
 * Gives cast device handlers their common base: neutral answers for the device commands, and the
 * shared bookkeeping of media record, button and ending. Most commands do nothing here; loadMedia
 * and terminateCastApplication only change the record. The record is made once in the constructor
 * and then changed in place, so whoever holds the pointer sees each change. Button updates pass
 * through castButton(), which guards against a button that is gone.
 */
#include "cast/CastDeviceHandler.h"

#include "cast/IMultipleStateButton.h"
#include "kit/ProcessIndicator.h"

CastDeviceHandler::CastDeviceHandler(CastDeviceVOPtr device, IMultipleStateButton* castButton,
                                     const QString& applicationId, const QString& secondText,
                                     EndFunction onTerminateComplete)
    : m_selectedDevice(std::move(device)),
      m_currentCastMediaInfo(std::make_shared<CastMediaInfo>()),
      m_onTerminateCompleteFunction(std::move(onTerminateComplete)),
      m_applicationId(applicationId),
      m_secondText(secondText) {
  // While the constructor runs, this virtual call reaches the version of this class, not an
  // override in a subclass.
  setCastButton(castButton);
}

CastDeviceHandler::~CastDeviceHandler() = default;

bool CastDeviceHandler::isConnected() const {
  return m_isConnected;
}

QString CastDeviceHandler::playerState() {
  return m_currentCastMediaInfo->state;
}

QString CastDeviceHandler::platformType() const {
  return QString();
}

void CastDeviceHandler::attachCastEvent(AndroidANEController*) {}
void CastDeviceHandler::dettachCastEvent(AndroidANEController*) {}

void CastDeviceHandler::setCastButton(IMultipleStateButton* castButton) {
  m_castButton = castButton;
  // The interface pointer alone cannot show that the button was deleted, so its QObject side is
  // watched by a QPointer, which turns null on deletion. A button that is no QObject gives null at
  // once and counts as having no button.
  m_buttonObject = dynamic_cast<QObject*>(castButton);
}

IMultipleStateButton* CastDeviceHandler::castButton() const {
  return m_buttonObject ? m_castButton : nullptr;
}

void CastDeviceHandler::launchCastApplication() {}

void CastDeviceHandler::terminateCastApplication() {
  resetMediaInfo();
}

// Only fills the record and sends nothing; false says that no load was started. The unnamed
// parameters (extra text, start time, autoplay) are not stored.
bool CastDeviceHandler::loadMedia(const QString& videoLink, const QString& imageLink, const QString& title,
                                  const QString& vendorId, const QString& definition, const QString&, double,
                                  bool) {
  m_currentCastMediaInfo->videoLink = videoLink;
  m_currentCastMediaInfo->imageSource = imageLink;
  m_currentCastMediaInfo->title = title;
  m_currentCastMediaInfo->vendorId = vendorId;
  m_currentCastMediaInfo->definition = definition;
  return false;
}

CastMediaInfoPtr CastDeviceHandler::getCurrentMediaInfo() {
  return nullptr;
}

CastMediaInfoPtr CastDeviceHandler::getCurrentMediaMetadata() {
  return nullptr;
}

void CastDeviceHandler::resumeCurrentMedia() {}
void CastDeviceHandler::pauseCurrentMedia() {}
void CastDeviceHandler::stopCurrentMedia() {}
void CastDeviceHandler::seekToPosition(double) {}
void CastDeviceHandler::cancelCurrentConnection() {}

void CastDeviceHandler::resetMediaInfo() {
  m_currentCastMediaInfo->mediaPosition = 0;
  m_currentCastMediaInfo->mediaDuration = 0;
  m_currentCastMediaInfo->title = QString();
  m_currentCastMediaInfo->imageSource = QString();
}

void CastDeviceHandler::setPlayerState(const QString& state) {
  m_currentCastMediaInfo->state = state;
}

void CastDeviceHandler::setButtonState(const QString& state) {
  if (IMultipleStateButton* button = castButton()) button->setButtonState(state);
}

// Numbers of the three listed types convert directly, everything else goes through its text: "
// 12.5 " gives 12.5, while "12s", true and a null value give NaN. NaN is unequal even to itself,
// so callers have to test with std::isnan.
double CastDeviceHandler::numberOf(const QVariant& value) {
  if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Int ||
      value.metaType().id() == QMetaType::LongLong)
    return value.toDouble();
  bool ok = false;
  const double number = value.toString().trimmed().toDouble(&ok);
  return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

void CastDeviceHandler::callEndFunction() {
  // The call may drop the manager's hold of this handler: it lives until
  // this function returns, and the caller does nothing after it.
  const std::shared_ptr<CastDeviceHandler> keep = weak_from_this().lock();
  // The copy is what runs, so the function object outlasts a change of the member during the call.
  // An empty function is skipped, since calling it would throw.
  const EndFunction end = m_onTerminateCompleteFunction;
  if (end) end();
}

void CastDeviceHandler::showError(const QString& message) {
  ProcessIndicator::error(message);
}
