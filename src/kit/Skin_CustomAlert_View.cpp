#include "kit/Skin_CustomAlert_View.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "framework/ApplicationRoot.h"
#include "framework/SkinRegistry.h"
#include "kit/CustomAlertRules.h"
#include "kit/CustomAlert_View.h"

RYV_REGISTER_SKIN(Skin_CustomAlert_View)

Skin_CustomAlert_View::Skin_CustomAlert_View(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_CustomAlert_View::hostType() const { return &CustomAlert_View::staticMetaObject; }

void Skin_CustomAlert_View::createChildren() {
  auto* outer = new QGridLayout(this);
  outer->setContentsMargins(20, 20, 20, 20);

  m_contentWrapper = new QFrame(this);
  m_contentWrapper->setObjectName(QStringLiteral("contentWrapper"));
  m_contentWrapper->setStyleSheet(QStringLiteral(
      "#contentWrapper { background: #ffffff; border: 1px solid #c8c8c8; border-radius: 6px; }"
      "QLabel#titleLb { color: #202020; font-weight: bold; font-size: 16px; }"
      "QLabel#messageLb { color: #303030; font-size: 14px; }"));
  m_contentWrapper->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* box = new QVBoxLayout(m_contentWrapper);
  box->setContentsMargins(24, 18, 24, 18);
  box->setSpacing(14);

  auto* title = new QLabel(m_contentWrapper);
  title->setObjectName(QStringLiteral("titleLb"));
  title->setAlignment(Qt::AlignCenter);
  auto* message = new QLabel(m_contentWrapper);
  message->setObjectName(QStringLiteral("messageLb"));
  message->setAlignment(Qt::AlignCenter);
  message->setWordWrap(true);
  auto* buttons = new QWidget(m_contentWrapper);
  buttons->setObjectName(QStringLiteral("buttonWrapper"));
  box->addWidget(title);
  box->addWidget(message);
  box->addWidget(buttons);

  m_glowShadow = new QGraphicsDropShadowEffect(this);
  m_glowShadow->setObjectName(QStringLiteral("glowShadow"));
  m_glowShadow->setOffset(0, 0);
  m_glowShadow->setBlurRadius(18);
  m_glowShadow->setColor(QColor(0, 0, 0, 160));
  m_contentWrapper->setGraphicsEffect(m_glowShadow);

  outer->addWidget(m_contentWrapper, 0, 0, Qt::AlignCenter);
  addPart(QStringLiteral("titleLb"), title);
  addPart(QStringLiteral("messageLb"), message);
  addPart(QStringLiteral("buttonWrapper"), buttons);
}

void Skin_CustomAlert_View::childrenCreated() {
  Skin::childrenCreated();
  const QWidget* app = ApplicationRoot::instance();
  const int appWidth = app ? app->width() : (parentWidget() ? parentWidget()->width() : width());
  if (const auto max = CustomAlertRules::contentMaxWidth(appWidth)) m_contentWrapper->setMaximumWidth(*max);
}

void Skin_CustomAlert_View::paintEvent(QPaintEvent* e) {
  Skin::paintEvent(e);
  QPainter p(this);
  p.fillRect(rect(), QColor(0, 0, 0, 128));
}
