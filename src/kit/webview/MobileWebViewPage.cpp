#include "kit/webview/MobileWebViewPage.h"

MobileWebViewPage::MobileWebViewPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {}

bool MobileWebViewPage::acceptNavigationRequest(const QUrl& url, NavigationType type,
                                                bool isMainFrame) {
  if (isMainFrame) emit locationChanging(url);
  return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void MobileWebViewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                                 const QString&) {}
