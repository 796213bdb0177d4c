#pragma once

#include <QPointer>
#include <QString>

#include "kit/MobileWebViewComponent.h"
#include "shell/Core_View.h"
#include "shell/IMenuObserver.h"

class IApplicationMenu;

// The screen that shows one of the shop's pages in the embedded web view
// (the help page as it is; the account, sign-up, payment and promotion pages
// through the subclasses). Before a page of the viewer's account it opens the
// backend's hand-over address, which gives the shop's pages the
// application's session; before the sign-up page the address that clears
// the shop's cookie. The web view's loading cover stays until the first page
// completes; the web view is disposed when the screen is left.
//
// Data: webUrl, viewTitle, isRequiredLoginUrl, isRequiredCookieCleared,
// noBackButtonRequired, sessionId (handed over instead of the shared one).
class Core_WebView : public Core_View, public IMenuObserver {
  Q_OBJECT
 public:
  explicit Core_WebView(QWidget* parent = nullptr);
  ~Core_WebView() override;

  // The hand-over address of a session id: the base address, the API entry
  // point, "index/sessionService/" and the id as one percent-encoded path segment.
  static QString sessionHandOverAddress(const QString& sessionId);
  static QString cookieClearingAddress();
  // Whether two addresses are the same, both read in one form; an empty one
  // (a link that is not configured) matches nothing.
  static bool isSameAddress(const QString& a, const QString& b);
  // Whether the location holds the link anywhere; an empty link matches nothing.
  static bool containsAddress(const QString& location, const QString& link);

  MobileWebViewComponent* webViewUI() const { return m_webViewUI; }
  QString embedSessionIDurl() const { return m_embedSessionIDurl; }
  QString clearCookieUrl() const { return m_clearCookieUrl; }

  // The main menu's observer contract: "menuOpen" shows a still picture of
  // the page (so the menu can be drawn over it), anything else the live page.
  void updateDisplay(const QString& menuState) override;
  void destroy() override {}

 protected:
  void createChildren() override;
  void onViewActiveHandler() override;
  void onViewDeActiveHandler() override;
  void updateDisplayList(int width, int height) override;

  virtual void loadPageAfterLoginUser();
  virtual void embedSessionId();
  virtual void loadPageAfterClearingCookie();
  // Creates the web view once (cover on) and loads the address on the next frame.
  virtual void createWebviewWithUrl(const QString& url);
  virtual void loadUrl(const QString& url);
  virtual void onStageWebviewComplete();
  virtual void onStageWebviewLocationChange(const QString& location);

  // Makes the web view with its cover on and its notifications handed to
  // this screen; the caller places it.
  MobileWebViewComponent* makeWebView();
  // Where the web view lies on the screen.
  virtual QRect webViewArea(int width, int height) const;
  QString webUrl() const;
  bool flag(const char* key) const;
  IApplicationMenu* menu() const;

 private:
  QPointer<MobileWebViewComponent> m_webViewUI;
  QString m_embedSessionIDurl;
  QString m_clearCookieUrl;
  // The sign-in before the hand-over is waiting for its answer.
  bool m_signingIn = false;
};
