#pragma once

#include "screens/Core_WebView.h"

// The shop's billing address page, opened after the session hand-over. A
// saved address shows a still picture of the page under the confirmation;
// closing it opens the address page again.
class Core_WebView_BillingAddressView : public Core_WebView {
  Q_OBJECT
 public:
  explicit Core_WebView_BillingAddressView(QWidget* parent = nullptr);

 protected:
  void onStageWebviewLocationChange(const QString& location) override;
};
