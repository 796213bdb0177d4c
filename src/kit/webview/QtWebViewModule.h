#pragma once

#include "kit/WebViewModule.h"

// The module's instance: makes QWebEngineViews with a MobileWebViewPage.
class QtWebViewModule : public WebViewModule {
 public:
  NativeWebView* createView(QWebEngineProfile* profile) override;
  NativeWebView* adoptView(QWebEngineView* view) override;
  QWebEngineProfile* sharedProfile() override;
  bool isSharedProfileMade() const override;
  void deleteSharedCookies() override;
  QObject* profileObject(QWebEngineProfile* profile) override;

 private:
  QWebEngineProfile* shared_ = nullptr;
};
