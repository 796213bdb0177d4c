#pragma once

#include <QPointer>

#include "screens/Core_WebView.h"

class ButtonBar;
class IconLabel;

// The payment details: two tabs over the web view, the billing address and
// the credit card pages of the shop, after the session hand-over. The tab
// bar is disabled until the hand-over page has completed; a tab page loads
// under the cover with a spinner in its tab. A saved card reloads the card
// page; a saved billing address leads to the card tab.
class Core_WebView_CreditCardAndBillingView : public Core_WebView {
  Q_OBJECT
 public:
  static constexpr int INDEX_BILLING_ADDRESS_PAGE = 0;
  static constexpr int INDEX_PAYMENT_PAGE = 1;
  static inline const QString BILLING_TAB_LABEL = QStringLiteral("1. Billing Address Details");
  static inline const QString PAYMENT_TAB_LABEL = QStringLiteral("2. Credit Card Details");
  static constexpr int SPINNER_SIZE = 24;
  static constexpr int SPINNER_RIGHT_GAP = 20;
  // Between the bar's bottom and the web view.
  static constexpr int WEB_VIEW_GAP = 2;

  explicit Core_WebView_CreditCardAndBillingView(QWidget* parent = nullptr);

  ButtonBar* siteButtonBar() const { return m_siteButtonBar; }
  IconLabel* tabSpinner() const { return m_spinner; }

 protected:
  void createWebviewWithUrl(const QString& url) override;
  void onStageWebviewComplete() override;
  void onStageWebviewLocationChange(const QString& location) override;
  void onViewDeActiveHandler() override;
  void updateDisplayList(int width, int height) override;
  QRect webViewArea(int width, int height) const override;

 private:
  void onTabChange(int index);
  void removeSpinner();
  void placeBar(int width);
  void confirmThen(const QString& message, std::function<void()> afterClose);

  QPointer<ButtonBar> m_siteButtonBar;
  QPointer<IconLabel> m_spinner;
};
