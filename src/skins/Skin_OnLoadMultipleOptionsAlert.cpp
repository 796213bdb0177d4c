#include "skins/Skin_OnLoadMultipleOptionsAlert.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ApplicationRoot.h"
#include "framework/SkinRegistry.h"
#include "kit/CustomAlertRules.h"
#include "kit/IconLabel.h"
#include "kit/OnLoadMultipleOptionsAlertView.h"

RYV_REGISTER_SKIN(Skin_OnLoadMultipleOptionsAlert)

Skin_OnLoadMultipleOptionsAlert::Skin_OnLoadMultipleOptionsAlert(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_OnLoadMultipleOptionsAlert::hostType() const {
  return &OnLoadMultipleOptionsAlertView::staticMetaObject;
}

void Skin_OnLoadMultipleOptionsAlert::createChildren() {
  auto* outer = new QGridLayout(this);
  outer->setContentsMargins(20, 20, 20, 20);

  contentWrapper_ = new QFrame(this);
  contentWrapper_->setObjectName(QStringLiteral("contentWrapper"));
  contentWrapper_->setStyleSheet(QStringLiteral(
      "#contentWrapper { background: #1f1f1f; border: 1px solid #3a3a3a; border-radius: 6px; }"
      "QLabel { color: #ffffff; background: transparent; }"
      "QLabel#titleLb { font-weight: bold; font-size: 17px; }"
      "QLabel#messageLb { color: #c8c8c8; font-size: 14px; }"
      "QPushButton { color: #ffffff; background: #2d2d2d; border: 1px solid #444444;"
      " border-radius: 4px; padding: 10px 16px; font-size: 14px; text-align: left; }"
      "QPushButton#cancelButton { background: #3a3a3a; text-align: center; }"));
  contentWrapper_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  contentWrapper_->setMinimumWidth(kBoxWidth);
  auto* box = new QVBoxLayout(contentWrapper_);
  box->setContentsMargins(24, 18, 24, 18);
  box->setSpacing(12);

  auto* title = new QLabel(contentWrapper_);
  title->setObjectName(QStringLiteral("titleLb"));
  title->setAlignment(Qt::AlignCenter);
  auto* message = new QLabel(contentWrapper_);
  message->setObjectName(QStringLiteral("messageLb"));
  message->setAlignment(Qt::AlignCenter);
  message->setWordWrap(true);
  auto* spinner = new IconLabel(contentWrapper_);
  spinner->setObjectName(QStringLiteral("messageIconLabel"));
  spinner->setStyleName(QStringLiteral("extendedIconLabel"));
  auto* buttons = new QWidget(contentWrapper_);
  buttons->setObjectName(QStringLiteral("buttonWrapper"));
  auto* cancel = new QPushButton(CANCEL_LABEL, contentWrapper_);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  box->addWidget(title);
  box->addWidget(message);
  box->addWidget(spinner, 0, Qt::AlignHCenter);
  box->addWidget(buttons);
  box->addWidget(cancel);

  glowShadow_ = new QGraphicsDropShadowEffect(this);
  glowShadow_->setObjectName(QStringLiteral("glowShadow"));
  glowShadow_->setOffset(0, 0);
  glowShadow_->setBlurRadius(18);
  glowShadow_->setColor(QColor(0, 0, 0, 200));
  contentWrapper_->setGraphicsEffect(glowShadow_);

  outer->addWidget(contentWrapper_, 0, 0, Qt::AlignCenter);
  addPart(QStringLiteral("titleLb"), title);
  addPart(QStringLiteral("messageLb"), message);
  addPart(QStringLiteral("messageIconLabel"), spinner);
  addPart(QStringLiteral("buttonWrapper"), buttons);
  addPart(QStringLiteral("cancelButton"), cancel);
}

void Skin_OnLoadMultipleOptionsAlert::childrenCreated() {
  Skin::childrenCreated();
  const QWidget* app = ApplicationRoot::instance();
  const int appWidth = app ? app->width() : (parentWidget() ? parentWidget()->width() : width());
  if (const auto max = CustomAlertRules::contentMaxWidth(appWidth)) {
    contentWrapper_->setMaximumWidth(*max);
    contentWrapper_->setMinimumWidth(std::min(kBoxWidth, *max));
  }
}

void Skin_OnLoadMultipleOptionsAlert::paintEvent(QPaintEvent* event) {
  Skin::paintEvent(event);
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, 150));
}
