/*
 * Waits for the web view to reach registerCompleteLink, then replaces the page with an alert whose
 * closing returns to the previous view.
 */
#include "screens/Core_WebView_RegistrationView.h"

#include "kit/CustomAlert.h"
#include "kit/MobileWebViewComponent.h"
#include "services/AIRMessageUtils.h"
#include "services/LinkListUtils.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewController.h"

RYV_REGISTER_STARTUP_SCREEN(Core_WebView_RegistrationView)

Core_WebView_RegistrationView::Core_WebView_RegistrationView(QWidget* parent) : Core_WebView(parent) {}

void Core_WebView_RegistrationView::onStageWebviewLocationChange(const QString& location) {
  if (!isSameAddress(location, LinkListUtils::registerCompleteLink) || !webViewUI()) return;
  webViewUI()->stop();
  webViewUI()->hideWebView();
  // The alert may close after this screen is gone; the QPointer is null then and nothing is
  // popped, which would otherwise remove some other view.
  QPointer<Core_WebView_RegistrationView> self(this);
  CustomAlert::warning(AIRMessageUtils::REGISTRATION_COMPLETE, {{QStringLiteral("Login Now"), {}, {}}},
                       [self](const CustomAlertEvent&) {
                         if (self) ViewController::popToPreviousView();
                       });
}
