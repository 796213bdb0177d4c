/*
 * Compares each new web view address with two addresses from the view data and runs the callback
 * that belongs to the one reached. The addresses are read on activation, and finish sets
 * m_finished, so a screen instance reports one outcome at most.
 */
#include "screens/Core_WebView_PromotionView.h"

#include "kit/MobileWebViewComponent.h"
#include "shell/ScreenRegistry.h"

RYV_REGISTER_STARTUP_SCREEN(Core_WebView_PromotionView)

Core_WebView_PromotionView::Core_WebView_PromotionView(QWidget* parent) : Core_WebView(parent) {}

void Core_WebView_PromotionView::onViewActiveHandler() {
  if (data()) {
    m_endUrl = data()->value(QStringLiteral("endUrl")).toString();
    m_failUrl = data()->value(QStringLiteral("failUrl")).toString();
  }
  // Runs after the addresses are stored, so that location changes that follow from the base
  // handler already have them to compare with.
  Core_WebView::onViewActiveHandler();
}

// The promotion's session is its own: no sign-in, no session check.
void Core_WebView_PromotionView::loadPageAfterLoginUser() { embedSessionId(); }

void Core_WebView_PromotionView::onStageWebviewLocationChange(const QString& location) {
  if (m_finished) return;
  if (isSameAddress(location, m_endUrl)) finish(QStringLiteral("successCallback"));
  else if (isSameAddress(location, m_failUrl)) finish(QStringLiteral("failCallback"));
}

void Core_WebView_PromotionView::finish(const QString& callbackKey) {
  // Set before stop(), so that a location change during the shutdown cannot run a second callback.
  m_finished = true;
  if (webViewUI()) {
    webViewUI()->stop();
    webViewUI()->hideWebView();
  }
  // Last: the callback may leave this screen.
  if (data())
    if (const auto callback = data()->function(callbackKey)) callback();
}
