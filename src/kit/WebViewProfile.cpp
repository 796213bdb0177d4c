#include "kit/WebViewProfile.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace {
QWebEngineProfile* g_profile = nullptr;
}  // namespace

// Never deleted: pages still waiting for their deletion at the end of the run
// must not outlive their profile.
QWebEngineProfile* WebViewProfile::shared() {
  if (!g_profile) g_profile = new QWebEngineProfile();  // no storage name: off the record
  return g_profile;
}

bool WebViewProfile::isMade() { return g_profile != nullptr; }

void WebViewProfile::deleteAllCookies() {
  if (g_profile) g_profile->cookieStore()->deleteAllCookies();
}
