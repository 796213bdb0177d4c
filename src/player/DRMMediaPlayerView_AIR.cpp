/*
 * Adapts the player component to a device. The constructor picks the DRM handler, queues the
 * go-back button for creation complete and turns on stream detection if the settings ask for it. A
 * load has to pass an online check before the base class takes it, and a change of the ready state
 * also switches the busy indicator's modality. Leaving playback closes the indicator, resets the
 * sub events and then emits goBack, in that order.
 */
#include "player/DRMMediaPlayerView_AIR.h"

#include "kit/ProcessIndicator.h"
#include "player/DRMHandler_AIR.h"
#include "player/FadingButton.h"
#include "services/AIRMessageUtils.h"
#include "services/AppStorageUtils.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"

DRMMediaPlayerView_AIR::DRMMediaPlayerView_AIR(QWidget* parent) : DRMMediaPlayerView(parent) {
  setClassOfDRMHandler([](QObject* owner) -> DRMHandler* { return new DRMHandler_AIR(owner); });
  // After the configuration, which listens first.
  m_goBackConnection = connect(this, &Component::creationCompleted, this, [this] {
    disconnect(m_goBackConnection);
    addGoBackButton();
  });
  // Called from the constructor, this runs the version of this class even if a subclass overrides
  // it.
  addStreamDetection();
}

QString DRMMediaPlayerView_AIR::drmUsername() {
  // With domain d, user u and device id x the result is d/u/x; the fallback domain is kept for
  // later calls.
  if (_domainName.isEmpty()) _domainName = ConfigData::domainName;
  return _domainName + QStringLiteral("/") + ModelLocator::getInstance()->username() + QStringLiteral("/") +
         AppStorageUtils::uniqueDeviceId();
}

void DRMMediaPlayerView_AIR::addStreamDetection() {
  if (!ConfigData::drl_streamDetection) return;
  setStreamDetectionRequired(true);
  setStreamReRequestDelay(ConfigData::drl_streamReRequestDelay);
  connect(this, &DRMMediaPlayerView::streamRequestRequired, this,
          [this](const StreamDetectionEvent& event) { onTriggerStreamReRequestEvent(event); });
}

void DRMMediaPlayerView_AIR::addGoBackButton() {
  auto* button = new FadingButton;
  button->setObjectName(QStringLiteral("goBackButton"));
  button->setToolTip(GO_BACK);
  button->setLabel(GO_BACK);
  connect(button, &FadingButton::clicked, this, [this] { onGoBackButtonClick(); });
  prepareGoBackButton(button);
  m_goBackButton = button;
  button->setParent(this);
  button->move(0, 0);
  button->initialize();
  // A widget made without a parent and never sized reports Qt's 640x480, so that size counts as
  // not set.
  if (button->size().isEmpty() || button->size() == QSize(640, 480)) button->resize(button->sizeHint());
  button->show();
  button->raise();  // above the bar and everything else of the component
}

void DRMMediaPlayerView_AIR::onGoBackButtonClick() {
  ProcessIndicator::close();
  resetAllSubEvents();
  emit goBack();
}

void DRMMediaPlayerView_AIR::loadMedia(const QString& url, bool willSeekToLastValue) {
  const QString lower = url.toLower();
  if ((lower.contains(QLatin1String("http://")) || lower.contains(QLatin1String("https://"))) &&
      !NetworkUtils::isOnline()) {
    ProcessIndicator::error(AIRMessageUtils::NO_INTERNET);
    return;
  }
  DRMMediaPlayerView::loadMedia(url, willSeekToLastValue);
}

void DRMMediaPlayerView_AIR::setIsReadyToPlay(bool ready) {
  DRMMediaPlayerView::setIsReadyToPlay(ready);
  // While ready the controls take touches while the video buffers.
  ProcessIndicator::setModalMode(!ready);
}
