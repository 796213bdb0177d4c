#include "kit/webview/QtWebViewModule.h"

#include <QWebEngineProfile>
#include <QWebEngineView>

#include "kit/webview/MobileWebViewPage.h"
#include "kit/webview/QtNativeWebView.h"

NativeWebView* QtWebViewModule::createView(QWebEngineProfile* profile) {
  auto* view = new QWebEngineView();
  view->setPage(new MobileWebViewPage(profile ? profile : defaultProfile(), view));
  return QtNativeWebView::of(view);
}

NativeWebView* QtWebViewModule::adoptView(QWebEngineView* view) { return QtNativeWebView::of(view); }

QWebEngineProfile* QtWebViewModule::defaultProfile() { return QWebEngineProfile::defaultProfile(); }

QObject* QtWebViewModule::profileObject(QWebEngineProfile* profile) { return profile; }

extern "C" Q_DECL_EXPORT WebViewModule* ryvCreateWebViewModule() {
  static QtWebViewModule module;
  return &module;
}
