#pragma once

#include <QPointer>

#include <functional>

#include "shell/CastButton.h"

class IPlayerNotificator;

// The cast button of the player's control bar. Beside what every cast button
// does, it offers to move the title that plays here to the connected device:
// at its presses until it has once shown "disconnected", and every time it is
// set to "connected" after that. The player and the hand-over function are
// held weakly: once the player has gone, an accepted hand-over calls nothing.
class LoadMediaCastButton : public CastButton {
  Q_OBJECT
 public:
  static constexpr int REMOTE_PLAYER_DELAY_MS = 2000;

  explicit LoadMediaCastButton(QWidget* parent = nullptr);

  void setButtonState(const QString& state) override;
  // Only the first call counts. The player must be a QObject (it is held while it lives).
  void setPlayerNotificator(IPlayerNotificator* player);
  IPlayerNotificator* playerNotificator() const;
  // What runs once the device has taken the title: the player leaving local playback.
  void registerOnStartPlayingBackOnCastDeviceFunction(std::function<void()> function);
  bool hasShownDisconnected() const { return shownDisconnected_; }

 protected:
  void onPress() override;

 private:
  void askToContinue();

  QPointer<QObject> playerObject_;
  IPlayerNotificator* player_ = nullptr;
  bool playerSet_ = false;
  std::function<void()> onHandedOver_;
  bool shownDisconnected_ = false;
};
