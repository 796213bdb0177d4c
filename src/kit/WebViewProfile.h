#pragma once

class QWebEngineProfile;

// The one browser profile of the application's web views: off the record
// (nothing of the shop's pages is written to disk), made when the first web
// view needs it and kept for the rest of the run.
class WebViewProfile {
 public:
  WebViewProfile() = delete;

  static QWebEngineProfile* shared();
  // Whether shared() has made the profile; until then no web engine is loaded.
  static bool isMade();
  // Deletes every cookie of the shared profile; nothing (and no web engine
  // loaded) when it was never made.
  static void deleteAllCookies();
};
