#pragma once

// The screen's idle behaviour: kept awake while any holder needs it (a video
// playing on the player screen, a cast session), normal once none does. Each
// holder counts once, however often it asks. On the desktop the session's
// screen saver is inhibited over D-Bus (org.freedesktop.ScreenSaver) when a
// session bus offers it; without one only the state is kept.
class ScreenIdleMode {
 public:
  enum class Holder { PlayerScreen = 1, Casting = 2 };

  ScreenIdleMode() = delete;
  static void keepAwake(Holder holder = Holder::PlayerScreen);
  // The holder lets go; the screen may sleep again once no holder is left.
  static void normal(Holder holder = Holder::PlayerScreen);
  static bool isKeptAwake();
  static bool isHeldBy(Holder holder);
};
