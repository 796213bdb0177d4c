#pragma once

#include <QSize>

class CustomViewNavigatorApplication;

// Starts the application on this desktop: runs its start-up, opens its
// window and the event loop. A start-up that cannot begin (no main settings
// document, a malformed one) prints its error and gives a non-zero exit code,
// since the window would have no screens.
class ApplicationLauncher {
 public:
  static int launch(CustomViewNavigatorApplication& root, QSize windowSize = QSize());
};
