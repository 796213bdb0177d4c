#pragma once

#include <QWebEnginePage>

// The page of the embedded web view: tells its owner about a main-frame
// navigation before it happens (the web view's "locationChanging").
class MobileWebViewPage : public QWebEnginePage {
  Q_OBJECT
 public:
  explicit MobileWebViewPage(QWebEngineProfile* profile, QObject* parent = nullptr);

 signals:
  void locationChanging(const QUrl& url);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
