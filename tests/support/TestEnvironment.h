#pragma once

#include <QString>

// Sets up the process environment a test runs in: the offscreen platform, a
// fresh temporary HOME with its own XDG folders, and the web engine sandbox
// switch when running as root.
class TestEnvironment {
 public:
  // Must run before the QApplication is made.
  static void prepareProcess();
  // Removes the temporary HOME.
  static void cleanUp();
  // The temporary HOME of this process.
  static QString home();
  // Where tests put screenshots for review: <build>/screenshots.
  static QString screenshotDir();
};
