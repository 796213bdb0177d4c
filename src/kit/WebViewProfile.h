#pragma once

class QWebEngineProfile;

// The one browser profile of the application's web views, as the web view
// module keeps it (WebViewModule::sharedProfile). Asking whether it is made,
// or deleting its cookies, loads no web engine when no web view was made.
class WebViewProfile {
 public:
  WebViewProfile() = delete;

  // Loads the web view module when it is not yet loaded; nullptr when it
  // cannot be loaded.
  static QWebEngineProfile* shared();
  // Whether shared() has made the profile; until then no web engine is loaded.
  static bool isMade();
  // Deletes every cookie of the shared profile; nothing (and no web engine
  // loaded) when it was never made.
  static void deleteAllCookies();
};
