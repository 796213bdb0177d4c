#include "kit/webview/QtWebViewModule.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "kit/webview/MobileWebViewPage.h"
#include "kit/webview/QtNativeWebView.h"

NativeWebView* QtWebViewModule::createView(QWebEngineProfile* profile) {
  auto* view = new QWebEngineView();
  view->setPage(new MobileWebViewPage(profile ? profile : sharedProfile(), view));
  return QtNativeWebView::of(view);
}

NativeWebView* QtWebViewModule::adoptView(QWebEngineView* view) { return QtNativeWebView::of(view); }

// Never deleted: pages still waiting for their deletion at the end of the run
// must not outlive their profile.
QWebEngineProfile* QtWebViewModule::sharedProfile() {
  if (!shared_) shared_ = new QWebEngineProfile();  // no storage name: off the record
  return shared_;
}

bool QtWebViewModule::isSharedProfileMade() const { return shared_ != nullptr; }

void QtWebViewModule::deleteSharedCookies() {
  if (shared_) shared_->cookieStore()->deleteAllCookies();
}

QObject* QtWebViewModule::profileObject(QWebEngineProfile* profile) { return profile; }

extern "C" Q_DECL_EXPORT WebViewModule* ryvCreateWebViewModule() {
  static QtWebViewModule module;
  return &module;
}
