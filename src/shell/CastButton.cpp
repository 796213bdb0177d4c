/*
 * Keeps the button's look, animation and connecting popup in step with the cast state, and chooses
 * the action of a press from that same state. Changes come in through setButtonState, which
 * CastDeviceUtils calls on the registered button. Entering the connecting state opens the popup,
 * success closes it after a delay and a disconnect closes it at once. popup_ is a QPointer, since
 * the popup can also go away by itself.
 */
#include "shell/CastButton.h"

#include <QSizePolicy>

#include "cast/CastButtonState.h"
#include "cast/CastPlayerState.h"
#include "framework/LayerHost.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlertEvent.h"
#include "kit/TransitionLoadingPopup.h"
#include "services/MobileMessageUtils.h"
#include "services/ModelLocator.h"
#include "shell/AIRAppUtils.h"
#include "shell/CastDeviceUtils.h"

CastButton::CastButton(QWidget* parent) : TransitionButton(parent) {
  setObjectName(QStringLiteral("castButton"));
  // A device may already be connected when a screen makes its button. During construction the call
  // runs this class's own setButtonState, not an override in a subclass.
  setButtonState(CastDeviceUtils::isConnected() ? CastButtonState::CONNECTED : CastButtonState::DISCONNECTED);
  connect(this, &QAbstractButton::clicked, this, [this] { onPress(); });
}

CastButton::~CastButton() {
  // The popup is not created as a child of the button, so it would otherwise stay open after the
  // button is gone.
  closeConnectingPopup();
}

void CastButton::setButtonState(const QString& state) {
  state_ = state;
  if (state == CastButtonState::CONNECTED) {
    setText(LABEL_CONNECTED);
    setStyleName(QStringLiteral("connected"));
    setIconStyle(QVariant());
    readStyles();  // each state has its own icons
    stopAnimating(true);
    // popup_ is not cleared here; the closed handler set in openConnectingPopup does that once the
    // popup has closed.
    if (popup_ && usesConnectingPopup()) popup_->closeWithDelay(POPUP_CLOSE_DELAY_MS);
  } else if (state == CastButtonState::DISCONNECTED) {
    setText(LABEL_DISCONNECTED);
    setStyleName(QString());
    setIconStyle(QVariant());
    readStyles();  // each state has its own icons
    stopAnimating(false);
    closeConnectingPopup();
  } else if (state == CastButtonState::IS_CONNECTING) {
    setText(LABEL_CONNECTING);
    setStyleName(QStringLiteral("isConnecting"));
    setIconStyle(QVariant());
    readStyles();  // each state has its own icons
    startAnimating();
    // The test of popup_ keeps a repeated connecting state from opening a second popup.
    if (!popup_ && usesConnectingPopup()) openConnectingPopup();
  }
}

void CastButton::openConnectingPopup() {
  auto* popup = new TransitionLoadingPopup;
  popup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  popup->setTitle(POPUP_TITLE);
  // chooseDevice stores the selected device before it launches the cast application, so the type
  // is known by the time this runs for a new connection.
  const CastDeviceVOPtr device = CastDeviceUtils::getSelectedDevice();
  if (device && device->type == CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV) popup->setMessage(POPUP_SAMSUNG_MESSAGE);
  popup->setCompleteTitle(POPUP_COMPLETE_TITLE);
  connect(popup, &TransitionLoadingPopup::closed, this, [this, popup] {
    // The comparison keeps a late signal of an old popup from clearing the pointer to a newer one.
    if (popup_ == popup) popup_ = nullptr;
    popup->deleteLater();
  });
  popup_ = popup;
  AIRAppUtils::addPopup(popup, LayerHost::PickerDepth);
}

void CastButton::closeConnectingPopup() {
  if (!popup_) return;
  TransitionLoadingPopup* popup = popup_;
  // Cleared before close(), so that a closed signal sent from within that call finds popup_
  // already empty.
  popup_ = nullptr;
  popup->close();
  popup->deleteLater();
}

void CastButton::onPress() {
  actAsCastButton();
}

void CastButton::actAsCastButton() {
  if (state_ == CastButtonState::CONNECTED) {
    // Buffering, paused and playing lead to the remote player; any other state, the empty one
    // included, leads to the device popup with its disconnect choice.
    const QString playerState = CastDeviceUtils::getCurrentCastPlayerState();
    if (playerState == CastPlayerState::CAST_PLAYER_BUFFERING || playerState == CastPlayerState::CAST_PLAYER_PAUSED ||
        playerState == CastPlayerState::CAST_PLAYER_PLAYING)
      CastDeviceUtils::displayCastPlayerController();
    else
      CastDeviceUtils::displayCastDeviceInfoPopup();
  } else if (state_ == CastButtonState::DISCONNECTED) {
    CastDeviceUtils::startSearchingDevicesWithUsername(ModelLocator::getInstance()->username());
  } else if (state_ == CastButtonState::IS_CONNECTING) {
    CustomAlert::show(MobileMessageUtils::ASK_IF_USER_WANT_TO_TERMINATE_CURRENT_TRYING_TO_CONNECT_CAST_APPLICATION,
                      CustomAlert::TITLE_INFORMATION,
                      {CustomAlertButton{CustomAlert::BUTTON_YES_LABEL, true, {}},
                       CustomAlertButton{CustomAlert::BUTTON_NO_LABEL, false, {}}},
                      [](const CustomAlertEvent& event) {
                        // The attempt may have ended by the time the viewer answers;
                        // cancelCurrentConnection returns early when no device or handler is left.
                        if (event.value().toBool()) CastDeviceUtils::cancelCurrentConnection();
                      });
  }
}
