#pragma once

#include "screens/Core_WebView.h"

// The web checkout: after the session hand-over, the shop's cart (action
// "view") or the address that adds orderData's product to it (action "add").
// The loading cover stays until a cart page completes; the cart is shown in
// its mobile form; the library or order pages lead to My Movies, the shop's
// home page to home.
class Core_WebView_PaymentView : public Core_WebView {
  Q_OBJECT
 public:
  static inline const QString ACTION_ADD = QStringLiteral("add");
  static inline const QString ADD_PRODUCT_PATH = QStringLiteral("add/product/");
  static inline const QString MOBILE_VIEW_QUERY = QStringLiteral("?mobileview=true");

  explicit Core_WebView_PaymentView(QWidget* parent = nullptr);

  // The page that follows the hand-over: webUrl, with the product's
  // add-to-cart path and its id as one percent-encoded segment for "add".
  QString pageAfterHandOver() const;

 protected:
  void createWebviewWithUrl(const QString& url) override;
  void onStageWebviewComplete() override;
  void onStageWebviewLocationChange(const QString& location) override;
};
