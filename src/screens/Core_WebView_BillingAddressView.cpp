#include "screens/Core_WebView_BillingAddressView.h"

#include "kit/CustomAlert.h"
#include "kit/MobileWebViewComponent.h"
#include "services/AIRMessageUtils.h"
#include "services/LinkListUtils.h"
#include "shell/ScreenRegistry.h"

RYV_REGISTER_STARTUP_SCREEN(Core_WebView_BillingAddressView)

Core_WebView_BillingAddressView::Core_WebView_BillingAddressView(QWidget* parent) : Core_WebView(parent) {}

void Core_WebView_BillingAddressView::onStageWebviewLocationChange(const QString& location) {
  if (!containsAddress(location, LinkListUtils::updateBillingAddressCompleteLink) || !webViewUI()) return;
  webViewUI()->stop();
  webViewUI()->setSnapshotMode(true);
  QPointer<Core_WebView_BillingAddressView> self(this);
  CustomAlert::show(AIRMessageUtils::UPDATE_BILLING_ADDRESS_COMPLETE, {}, {}, [self](const CustomAlertEvent&) {
    if (!self || !self->webViewUI()) return;
    self->webViewUI()->setSnapshotMode(false);
    self->loadUrl(LinkListUtils::updateBillingAddressLink);
  });
}
