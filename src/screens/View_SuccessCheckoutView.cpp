#include "screens/View_SuccessCheckoutView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "screens/DetailViewParts.h"
#include "screens/PaymentViewParts.h"
#include "shell/ScreenRegistry.h"

View_SuccessCheckoutView::View_SuccessCheckoutView(QWidget* parent) : Core_SuccessCheckoutView(parent) {
  setTitle(TITLE);
}

void View_SuccessCheckoutView::createLayoutParts() {
  const StyleReader s = styles();
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(20, 20, 20, 20);
  auto* row = new QHBoxLayout;
  outer->addStretch(1);
  outer->addLayout(row);
  outer->addStretch(2);

  auto* background = new FilledRect(this);
  background->setObjectName(QStringLiteral("bgContainer"));
  auto* holder = new QVBoxLayout(background);
  holder->setContentsMargins(0, 0, 0, 0);
  auto* content = new QWidget(background);
  content->setObjectName(QStringLiteral("contentContainer"));
  content->setMaximumWidth(s.integerNonZero(QStringLiteral("contentWidth"), 560));
  auto* column = new QVBoxLayout(content);
  column->setSpacing(s.integerNonZero(QStringLiteral("contentGap"), 14));
  holder->addWidget(content);

  m_lbThankyou = DetailViewParts::label(content, s, QStringLiteral("heading"));
  m_lbThankyou->setObjectName(QStringLiteral("lbThankyou"));
  m_lbThankyou->setText(THANK_YOU);
  column->addWidget(m_lbThankyou);
  QLabel* caption = DetailViewParts::label(content, s, QStringLiteral("caption"));
  caption->setText(ORDER_NUMBER_CAPTION);
  column->addWidget(caption);
  QLabel* orderNumber = DetailViewParts::label(content, s, QStringLiteral("orderNumber"));
  orderNumber->setObjectName(QStringLiteral("lbOrderNo"));
  orderNumber->setText(QStringLiteral("-"));
  column->addWidget(orderNumber);
  m_lbEmailNotification = DetailViewParts::label(content, s, QStringLiteral("caption"));
  m_lbEmailNotification->setObjectName(QStringLiteral("lbEmailNotification"));
  m_lbEmailNotification->setText(EMAIL_NOTIFICATION);
  column->addWidget(m_lbEmailNotification);
  Button* watchNow = PaymentViewParts::button(content, QStringLiteral("buttonWatchNow"), QString(),
                                              QStringLiteral("accountButton"));
  column->addWidget(watchNow);

  row->addStretch(1);
  row->addWidget(background, 1000);
  row->addStretch(1);
  background->setMaximumWidth(content->maximumWidth());
  setParts(background, content, orderNumber, watchNow);
}

RYV_REGISTER_SCREEN(View_SuccessCheckoutView)
