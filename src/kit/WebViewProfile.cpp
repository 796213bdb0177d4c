#include "kit/WebViewProfile.h"

#include "kit/WebViewModule.h"

QWebEngineProfile* WebViewProfile::shared() {
  WebViewModule* module = WebViewModule::instance();
  return module ? module->sharedProfile() : nullptr;
}

bool WebViewProfile::isMade() {
  return WebViewModule::isLoaded() && WebViewModule::instance()->isSharedProfileMade();
}

void WebViewProfile::deleteAllCookies() {
  if (WebViewModule::isLoaded()) WebViewModule::instance()->deleteSharedCookies();
}
