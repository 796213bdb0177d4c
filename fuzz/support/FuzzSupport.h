#pragma once

// What the fuzz targets share: the one application object, made on first use
// (offscreen, so a target never needs a display), and an oracle check that
// ends the process with a message.
#include <QApplication>
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline QApplication& application() {
  static int argc = 1;
  static char name[] = "ryvfuzz";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The fuzz loop runs millions of inputs: no console output per input.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    return new QApplication(argc, argv);
  }();
  return *app;
}

inline QByteArray bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A broken oracle: the input showed a fault that no sanitizer sees.
[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "Oracle failed: %s\n", what);
  std::abort();
}

inline void check(bool holds, const char* what) {
  if (!holds) fail(what);
}

}  // namespace fuzz
