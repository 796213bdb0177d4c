#pragma once

#include "screens/Core_WebView.h"

// The shop's sign-up page, opened after clearing the shop's cookie. Reaching
// the registration's completion address takes the page away, thanks the
// viewer ("Login Now") and goes back to the screen that opened it.
class Core_WebView_RegistrationView : public Core_WebView {
  Q_OBJECT
 public:
  explicit Core_WebView_RegistrationView(QWidget* parent = nullptr);

 protected:
  void onStageWebviewLocationChange(const QString& location) override;
};
