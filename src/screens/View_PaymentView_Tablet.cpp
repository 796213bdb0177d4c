#include "screens/View_PaymentView_Tablet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "screens/PaymentViewParts.h"
#include "shell/ScreenRegistry.h"

View_PaymentView_Tablet::View_PaymentView_Tablet(QWidget* parent) : Core_PaymentView(parent) { setTitle(TITLE); }

void View_PaymentView_Tablet::createLayoutParts() {
  using P = PaymentViewParts;
  const StyleReader s = styles();
  Parts parts;
  Scroller* scroller = nullptr;
  QBoxLayout* row = P::scrolledPage(this, s, QBoxLayout::LeftToRight, &scroller);
  QWidget* page = scroller->content();
  parts.scroller = scroller;
  auto* orderColumn = new QWidget(page);
  orderColumn->setObjectName(QStringLiteral("orderGroup"));
  QVBoxLayout* order = P::group(orderColumn, s);
  m_orderStep = P::step(orderColumn, s, 1, P::ORDER_STEP);
  order->addWidget(m_orderStep);
  parts.image = P::poster(orderColumn);
  order->addWidget(parts.image, 0, Qt::AlignLeft);
  parts.orderDetail = P::label(orderColumn, s, QStringLiteral("orderDetail"), QStringLiteral("order"));
  order->addWidget(parts.orderDetail);
  order->addStretch(1);

  auto* voucherColumn = new QWidget(page);
  voucherColumn->setObjectName(QStringLiteral("voucherGroup"));
  QVBoxLayout* voucher = P::group(voucherColumn, s);
  m_voucherStep = P::step(voucherColumn, s, 2, P::VOUCHER_STEP);
  voucher->addWidget(m_voucherStep);
  TextInput* voucherInput = nullptr;
  Button* redeem = nullptr;
  QLabel* appliedCode = nullptr;
  P::addVoucherControls(voucher, s, &voucherInput, &redeem, &appliedCode);
  parts.voucherTextInput = voucherInput;
  parts.redeemVoucherButton = redeem;
  parts.promotionVoucherLabel = appliedCode;
  voucher->addStretch(1);

  auto* paymentColumn = new QWidget(page);
  paymentColumn->setObjectName(QStringLiteral("paymentGroup"));
  QVBoxLayout* payment = P::group(paymentColumn, s);
  m_paymentStep = P::step(paymentColumn, s, 3, P::PAYMENT_STEP);
  payment->addWidget(m_paymentStep);
  parts.updateCreditCardButton = P::button(paymentColumn, QStringLiteral("updateCreditCardButton"),
                                           P::UPDATE_CARD_LABEL, QStringLiteral("accountSecondaryButton"));
  payment->addWidget(parts.updateCreditCardButton);
  parts.ccvTextInput = P::input(paymentColumn, QStringLiteral("ccvTextInput"), P::CCV_PROMPT);
  payment->addWidget(parts.ccvTextInput);
  parts.checkoutButton = P::button(paymentColumn, QStringLiteral("checkoutButton"), P::CHECKOUT_LABEL,
                                   QStringLiteral("accountButton"));
  payment->addWidget(parts.checkoutButton);
  payment->addStretch(1);

  for (QWidget* column : {orderColumn, voucherColumn, paymentColumn}) row->addWidget(column, 1);
  setParts(parts);
}

void View_PaymentView_Tablet::commitState(const QString& state) {
  if (m_voucherStep)
    m_voucherStep->setLabel(state == STATE_NORMAL ? PaymentViewParts::VOUCHER_STEP
                                                  : PaymentViewParts::VOUCHER_APPLIED_STEP);
  if (m_paymentStep)
    m_paymentStep->setLabel(state == STATE_NO_CVV_REQUIRED ? PaymentViewParts::COMPLETE_STEP
                                                           : PaymentViewParts::PAYMENT_STEP);
}

RYV_REGISTER_SCREEN(View_PaymentView_Tablet)
