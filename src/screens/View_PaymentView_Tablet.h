#pragma once

#include <QPointer>

#include "kit/StepLabel.h"
#include "screens/Core_PaymentView.h"

// The tablet's checkout: title "Checkout", three numbered columns side by
// side (the order with its poster; the voucher; the card and the security
// code with the order button). The row's gap is the style "gap", the
// columns' gap "detailGap".
class View_PaymentView_Tablet : public Core_PaymentView {
  Q_OBJECT
 public:
  inline static const QString TITLE = QStringLiteral("Checkout");

  explicit View_PaymentView_Tablet(QWidget* parent = nullptr);

  StepLabel* orderStep() const { return m_orderStep; }
  StepLabel* voucherStep() const { return m_voucherStep; }
  StepLabel* paymentStep() const { return m_paymentStep; }

 protected:
  void createLayoutParts() override;
  void commitState(const QString& state) override;

 private:
  QPointer<StepLabel> m_orderStep;
  QPointer<StepLabel> m_voucherStep;
  QPointer<StepLabel> m_paymentStep;
};
