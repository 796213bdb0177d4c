#pragma once

#include <QWebEnginePage>

// The page of the embedded web view: tells its owner about a main-frame
// navigation before it happens (the web view's "locationChanging"). The
// page's console messages are not printed: pages may log addresses that carry
// the viewer's session.
class MobileWebViewPage : public QWebEnginePage {
  Q_OBJECT
 public:
  explicit MobileWebViewPage(QWebEngineProfile* profile, QObject* parent = nullptr);

 signals:
  void locationChanging(const QUrl& url);

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int lineNumber, const QString& sourceID) override;
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
