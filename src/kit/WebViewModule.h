#pragma once

#include <QString>

class NativeWebView;
class QObject;
class QWebEngineProfile;
class QWebEngineView;

// The web view module: the one part of the application that links Qt
// WebEngine, a library of its own ("ryvwebview") loaded through
// ModuleLoader when the first web page is needed. It exports one function,
// ryvCreateWebViewModule, that makes the module's single instance of this
// interface; MobileWebViewComponent reaches the engine only through it.
class WebViewModule {
 public:
  static constexpr const char* LIBRARY = "ryvwebview";
  static constexpr const char* FACTORY = "ryvCreateWebViewModule";

  virtual ~WebViewModule() = default;
  // A new native view whose page tells navigations ahead, on profile (the
  // shared profile when null).
  virtual NativeWebView* createView(QWebEngineProfile* profile) = 0;
  // The native view of a view made elsewhere (the one it already has, if any).
  virtual NativeWebView* adoptView(QWebEngineView* view) = 0;
  // The one browser profile of the application's web views: off the record
  // (nothing of the shop's pages is written to disk), made on the first call
  // and kept for the rest of the run.
  virtual QWebEngineProfile* sharedProfile() = 0;
  virtual bool isSharedProfileMade() const = 0;
  // Deletes every cookie of the shared profile; nothing when it was never made.
  virtual void deleteSharedCookies() = 0;
  // The profile as an object, to watch its lifetime.
  virtual QObject* profileObject(QWebEngineProfile* profile) = 0;

  // The module, loaded on the first call; nullptr when it cannot be loaded
  // (loadError() says why).
  static WebViewModule* instance();
  static bool isLoaded();
  static QString loadError();
};

extern "C" {
using RyvCreateWebViewModule = WebViewModule* (*)();
}
