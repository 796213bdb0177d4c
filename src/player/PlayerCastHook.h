#pragma once

#include <QWidget>

#include <functional>

class IPlayerNotificator;

// The player's one tie to casting, which lives above it: whether a cast
// button belongs in the control bar, and the wiring of the button the bar
// made (registered with casting, reading title and position from the player,
// calling the player's going back once the device has taken the title). The
// application sets it at start-up; by default casting cannot connect and
// wiring does nothing.
class PlayerCastHook {
 public:
  struct Hook {
    std::function<bool()> canConnectToCastDevice;
    std::function<void(QWidget* castButton, IPlayerNotificator* player, std::function<void()> onHandedOver)> wire;
  };

  PlayerCastHook() = delete;
  static void set(Hook hook);
  static bool canConnectToCastDevice();
  static void wire(QWidget* castButton, IPlayerNotificator* player, std::function<void()> onHandedOver);
};
