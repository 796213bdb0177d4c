/*
 * Adds to the cast button an offer to hand the playing title over to the connected device.
 * shownDisconnected_ picks the behaviour: until it is set, a press asks the question; afterwards a
 * press acts as on a plain cast button and the change to "connected" asks instead. A "yes" reads
 * the player's title and time and passes them to ViewController, whose callback runs the
 * registered hand-over function.
 */
#include "shell/LoadMediaCastButton.h"

#include "cast/CastButtonState.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlertEvent.h"
#include "player/IPlayerNotificator.h"
#include "services/MobileMessageUtils.h"
#include "shell/ViewController.h"

LoadMediaCastButton::LoadMediaCastButton(QWidget* parent) : CastButton(parent) {
  // Made while nothing is connected, it acts as every cast button from the start.
  if (getButtonState() == CastButtonState::DISCONNECTED) shownDisconnected_ = true;
}

// Set to "connected" on a button that has never been disconnected, it does not ask; after
// "disconnected", then "connected", it does. The flag is never cleared again.
void LoadMediaCastButton::setButtonState(const QString& state) {
  CastButton::setButtonState(state);
  if (state == CastButtonState::DISCONNECTED)
    shownDisconnected_ = true;
  else if (state == CastButtonState::CONNECTED && shownDisconnected_)
    askToContinue();
}

void LoadMediaCastButton::setPlayerNotificator(IPlayerNotificator* player) {
  // The flag is tested, not the pointer, so a first call with null also counts and blocks later
  // ones.
  if (playerSet_) return;
  playerSet_ = true;
  player_ = player;
  // Cross-cast to the QObject side, since only a QObject can be watched by a QPointer. For any
  // other player this is null, and playerNotificator() then returns null.
  playerObject_ = dynamic_cast<QObject*>(player);
}

IPlayerNotificator* LoadMediaCastButton::playerNotificator() const {
  return playerObject_ ? player_ : nullptr;
}

void LoadMediaCastButton::registerOnStartPlayingBackOnCastDeviceFunction(std::function<void()> function) {
  onHandedOver_ = std::move(function);
}

void LoadMediaCastButton::onPress() {
  if (shownDisconnected_)
    actAsCastButton();
  else
    askToContinue();
}

void LoadMediaCastButton::askToContinue() {
  QPointer<LoadMediaCastButton> self(this);
  CustomAlert::show(MobileMessageUtils::ASK_IF_USER_WANT_TO_CONTINUE_TO_CAST_CURRENT_PLAYING_CONTENT,
                    CustomAlert::TITLE_CONFIRMATION,
                    {CustomAlertButton{CustomAlert::BUTTON_YES_LABEL, true, {}},
                     CustomAlertButton{CustomAlert::BUTTON_NO_LABEL, false, {}}},
                    [self](const CustomAlertEvent& event) {
                      // The answer comes later, when the button may be gone; "no" carries false
                      // and ends here too.
                      if (!self || !event.value().toBool()) return;
                      IPlayerNotificator* player = self->playerNotificator();
                      if (!player) return;
                      // The device may accept after the player (and this button) have gone.
                      QPointer<QObject> playerObject = self->playerObject_;
                      // Copied out of the button, so the callback below does not need it to be
                      // alive.
                      std::function<void()> handedOver = self->onHandedOver_;
                      // Title and time are read at the answer, not when the question appeared. A
                      // playing time of 90 is passed on as 90000.
                      ViewController::startPlayingOnCastDeviceWithData(
                          player->getCurrentPlayingMediaMetadata(), player->getCurrentPlayingTime() * 1000,
                          [playerObject, handedOver] {
                            // Calling an empty std::function would throw, so it is checked along
                            // with the player.
                            if (playerObject && handedOver) handedOver();
                          },
                          REMOTE_PLAYER_DELAY_MS);
                    });
}
