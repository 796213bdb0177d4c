#include "screens/View_PaymentView_Mobile.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "screens/PaymentViewParts.h"
#include "shell/MobileUtils.h"
#include "shell/ScreenRegistry.h"

View_PaymentView_Mobile::View_PaymentView_Mobile(QWidget* parent) : Core_PaymentView(parent) {}

void View_PaymentView_Mobile::createLayoutParts() {
  using P = PaymentViewParts;
  const StyleReader s = styles();
  Parts parts;
  Scroller* scroller = nullptr;
  QBoxLayout* column = P::scrolledPage(this, s, QBoxLayout::TopToBottom, &scroller);
  QWidget* page = scroller->content();
  parts.scroller = scroller;
  auto* header = new QHBoxLayout;
  header->setSpacing(12);
  parts.image = P::poster(page);
  header->addWidget(parts.image, 0, Qt::AlignTop);
  parts.orderDetail = P::label(page, s, QStringLiteral("orderDetail"), QStringLiteral("order"));
  header->addWidget(parts.orderDetail, 1, Qt::AlignVCenter);
  column->addLayout(header);

  auto* voucherGroup = new QWidget(page);
  voucherGroup->setObjectName(QStringLiteral("voucherGroup"));
  QVBoxLayout* voucher = P::group(voucherGroup, s);
  m_voucherHeading = P::label(voucherGroup, s, QStringLiteral("voucherHeading"), QStringLiteral("heading"));
  m_voucherHeading->setText(P::VOUCHER_STEP);
  voucher->addWidget(m_voucherHeading);
  TextInput* voucherInput = nullptr;
  Button* redeem = nullptr;
  QLabel* appliedCode = nullptr;
  P::addVoucherControls(voucher, s, &voucherInput, &redeem, &appliedCode);
  parts.voucherTextInput = voucherInput;
  parts.redeemVoucherButton = redeem;
  parts.promotionVoucherLabel = appliedCode;
  column->addWidget(voucherGroup);

  m_paymentHeading = P::label(page, s, QStringLiteral("paymentHeading"), QStringLiteral("heading"));
  m_paymentHeading->setText(P::PAYMENT_STEP);
  column->addWidget(m_paymentHeading);
  parts.updateCreditCardButton = P::button(page, QStringLiteral("updateCreditCardButton"), P::UPDATE_CARD_LABEL,
                                           QStringLiteral("accountSecondaryButton"));
  column->addWidget(parts.updateCreditCardButton);
  m_openPanelButton =
      P::button(page, QStringLiteral("openPanelButton"), OPEN_PANEL_LABEL, QStringLiteral("accountButton"));
  connect(m_openPanelButton, &Button::clicked, this, &View_PaymentView_Mobile::onOpenPanelButtonClick);
  column->addWidget(m_openPanelButton);

  m_panel = new SkinnableContainer(page);
  m_panel->setObjectName(QStringLiteral("completePaymentPopup"));
  m_panel->setStyleName(QStringLiteral("completePaymentPopup"));
  m_panel->setContentMargins(16, 16, 16, 16);
  if (s.has(QStringLiteral("detailGap"))) m_panel->setGap(s.integer(QStringLiteral("detailGap")));
  m_panelHeading = P::label(m_panel, s, QStringLiteral("panelHeading"), QStringLiteral("heading"));
  m_panelHeading->setText(PANEL_HEADING);
  m_panel->addElement(m_panelHeading);
  parts.ccvTextInput = P::input(m_panel, QStringLiteral("ccvTextInput"), P::CCV_PROMPT);
  m_panel->addElement(parts.ccvTextInput);
  parts.checkoutButton =
      P::button(m_panel, QStringLiteral("checkoutButton"), P::CHECKOUT_LABEL, QStringLiteral("accountButton"));
  m_panel->addElement(parts.checkoutButton);
  m_closePanelButton = P::button(m_panel, QStringLiteral("closePanelButton"), CLOSE_PANEL_LABEL,
                                 QStringLiteral("accountSecondaryButton"));
  connect(m_closePanelButton, &Button::clicked, this, &View_PaymentView_Mobile::onClosePanelButtonClick);
  m_panel->addElement(m_closePanelButton);
  m_panel->hide();
  column->addWidget(m_panel);
  column->addStretch(1);

  setParts(parts);
}

void View_PaymentView_Mobile::onOpenPanelButtonClick() {
  if (currentState() == STATE_NO_CVV_REQUIRED) {
    onCheckoutButtonClickEvent();
    return;
  }
  MobileUtils::removeAppFocus();
  if (voucherTextInput()) voucherTextInput()->setEnabled(false);
  if (ccvTextInput()) {
    ccvTextInput()->setText(QString());
    ccvTextInput()->setEnabled(true);
  }
  if (m_panel) m_panel->show();
}

void View_PaymentView_Mobile::onClosePanelButtonClick() {
  MobileUtils::removeAppFocus();
  if (ccvTextInput()) ccvTextInput()->setEnabled(false);
  if (voucherTextInput()) voucherTextInput()->setEnabled(true);
  if (m_panel) m_panel->hide();
}

void View_PaymentView_Mobile::commitState(const QString& state) {
  if (m_voucherHeading)
    m_voucherHeading->setText(state == STATE_NORMAL ? PaymentViewParts::VOUCHER_STEP
                                                    : PaymentViewParts::VOUCHER_APPLIED_STEP);
  const bool free = state == STATE_NO_CVV_REQUIRED;
  if (m_openPanelButton) m_openPanelButton->setLabel(free ? PaymentViewParts::CHECKOUT_LABEL : OPEN_PANEL_LABEL);
  if (m_paymentHeading) m_paymentHeading->setText(free ? PaymentViewParts::COMPLETE_STEP : PaymentViewParts::PAYMENT_STEP);
  if (free && m_panel) m_panel->hide();
}

void View_PaymentView_Mobile::onViewDeActiveHandler() {
  if (m_openPanelButton) disconnect(m_openPanelButton, &Button::clicked, this, nullptr);
  if (m_closePanelButton) disconnect(m_closePanelButton, &Button::clicked, this, nullptr);
  Core_PaymentView::onViewDeActiveHandler();
}

RYV_REGISTER_SCREEN(View_PaymentView_Mobile)
