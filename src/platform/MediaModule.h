#pragma once

#include <QString>

class MediaPlayer;
class QObject;

// The media module: the one part of the application that links Qt
// Multimedia, a library of its own ("ryvmedia") loaded on first use through
// ModuleLoader. It exports one function, ryvCreateMediaModule, that makes
// the module's single instance of this interface.
class MediaModule {
 public:
  static constexpr const char* LIBRARY = "ryvmedia";
  static constexpr const char* FACTORY = "ryvCreateMediaModule";

  virtual ~MediaModule() = default;
  // A new player over the backend (owned by parent).
  virtual MediaPlayer* createPlayer(QObject* parent) = 0;
  // The backend's name ("gstreamer"), for diagnostics.
  virtual QString backendName() const = 0;

  // The module, loaded on the first call; nullptr when it cannot be loaded
  // (loadError() says why).
  static MediaModule* instance();
  static bool isLoaded();
  static QString loadError();
};

extern "C" {
using RyvCreateMediaModule = MediaModule* (*)();
}
