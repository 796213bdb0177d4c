#pragma once

// The screen's idle behaviour: kept awake while a video plays or a cast
// session is controlled, normal otherwise. On the desktop the session's screen
// saver is inhibited over D-Bus (org.freedesktop.ScreenSaver) when a session
// bus offers it; without one only the state is kept.
class ScreenIdleMode {
 public:
  ScreenIdleMode() = delete;
  static void keepAwake();
  static void normal();
  static bool isKeptAwake();
};
