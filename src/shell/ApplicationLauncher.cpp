/*
 * Turns an exception thrown by start() into exit code 1 before any window is shown, and otherwise
 * returns the event loop's own exit code.
 */
#include "shell/ApplicationLauncher.h"

#include <QApplication>

#include <cstdio>
#include <exception>

#include "shell/CustomViewNavigatorApplication.h"

int ApplicationLauncher::launch(CustomViewNavigatorApplication& root, QSize windowSize) {
  try {
    root.start();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    std::fflush(stderr);
    return 1;
  }
  // The default QSize() is invalid, so without an explicit size the window keeps its own.
  if (windowSize.isValid()) root.resize(windowSize);
  root.show();
  return QApplication::exec();
}
