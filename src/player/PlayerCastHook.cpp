/*
 * Keeps one hook for the whole process in a function-local static, built on first use; an empty
 * member means no connection or no wiring.
 */
#include "player/PlayerCastHook.h"

namespace {
PlayerCastHook::Hook& hook() {
  static PlayerCastHook::Hook h;
  return h;
}
}  // namespace

void PlayerCastHook::set(Hook h) {
  hook() = std::move(h);
}

bool PlayerCastHook::canConnectToCastDevice() {
  return hook().canConnectToCastDevice && hook().canConnectToCastDevice();
}

void PlayerCastHook::wire(QWidget* castButton, IPlayerNotificator* player, std::function<void()> onHandedOver) {
  if (castButton && hook().wire) hook().wire(castButton, player, std::move(onHandedOver));
}
