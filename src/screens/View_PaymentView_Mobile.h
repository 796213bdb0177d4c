#pragma once

#include <QLabel>
#include <QPointer>

#include "framework/SkinnableContainer.h"
#include "screens/Core_PaymentView.h"

// The phone's checkout: one column (the order, the voucher, the card button)
// and the button that opens the completion panel `completePaymentPopup`
// (hidden at first) with the security code and the order button. In the
// state "noCvvRequired" that button reads "Submit Order" and places the order
// at once. The column's gap is the style "gap", the groups' "detailGap".
class View_PaymentView_Mobile : public Core_PaymentView {
  Q_OBJECT
 public:
  inline static const QString OPEN_PANEL_LABEL = QStringLiteral("Continue to Payment");
  inline static const QString PANEL_HEADING = QStringLiteral("Enter Your Security Code");
  inline static const QString CLOSE_PANEL_LABEL = QStringLiteral("Cancel");

  explicit View_PaymentView_Mobile(QWidget* parent = nullptr);

  SkinnableContainer* completePaymentPopup() const { return m_panel; }
  Button* openPanelButton() const { return m_openPanelButton; }
  Button* closePanelButton() const { return m_closePanelButton; }
  QLabel* voucherHeading() const { return m_voucherHeading; }
  QLabel* panelHeading() const { return m_panelHeading; }
  // "Payment", in the state "noCvvRequired" "Complete Your Order".
  QLabel* paymentHeading() const { return m_paymentHeading; }

 protected:
  void createLayoutParts() override;
  void commitState(const QString& state) override;
  void onViewDeActiveHandler() override;

 private:
  void onOpenPanelButtonClick();
  void onClosePanelButtonClick();

  QPointer<SkinnableContainer> m_panel;
  QPointer<Button> m_openPanelButton;
  QPointer<Button> m_closePanelButton;
  QPointer<QLabel> m_voucherHeading;
  QPointer<QLabel> m_panelHeading;
  QPointer<QLabel> m_paymentHeading;
};
