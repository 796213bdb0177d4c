/*
 * Draws the alert as a dimmed backdrop with a centred box for the title, the message and the
 * buttons. The Look given to the protected constructor fixes colours and sizes, so a subclass can
 * change the appearance and keep the layout. createChildren() builds the box and registers its
 * three parts, and childrenCreated() then applies what depends on the host's style and the
 * application's width.
 */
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

Skin_CustomAlert_View::Skin_CustomAlert_View(QWidget* parent) : Skin_CustomAlert_View(Look(), parent) {}

Skin_CustomAlert_View::Skin_CustomAlert_View(const Look& look, QWidget* parent) : Skin(parent), m_look(look) {}

const QMetaObject* Skin_CustomAlert_View::hostType() const { return &CustomAlert_View::staticMetaObject; }

void Skin_CustomAlert_View::createChildren() {
  auto* outer = new QGridLayout(this);
  outer->setContentsMargins(20, 20, 20, 20);

  m_contentWrapper = new QFrame(this);
  m_contentWrapper->setObjectName(QStringLiteral("contentWrapper"));
  // The selectors match the object names set in this method, so a renamed widget loses its
  // styling. The markers are filled in order, from %1 for the box colour to %7 for the message
  // size. QColor::name() writes #rrggbb, so an alpha in these colours is not carried over.
  m_contentWrapper->setStyleSheet(
      QStringLiteral("#contentWrapper { background: %1; border: 1px solid %2; border-radius: %3px; }"
                     "QLabel#titleLb { color: %4; font-weight: bold; font-size: %5px; }"
                     "QLabel#messageLb { color: %6; font-size: %7px; }")
          .arg(m_look.box.name(), m_look.boxBorder.name())
          .arg(m_look.radius)
          .arg(m_look.title.name())
          .arg(m_look.titleSize)
          .arg(m_look.message.name())
          .arg(m_look.messageSize));
  // Maximum keeps the box from growing taller than its content asks for.
  m_contentWrapper->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* box = new QVBoxLayout(m_contentWrapper);
  box->setContentsMargins(m_look.padding);
  box->setSpacing(m_look.spacing);

  auto* title = new QLabel(m_contentWrapper);
  title->setObjectName(QStringLiteral("titleLb"));
  title->setAlignment(m_look.textAlign);
  auto* message = new QLabel(m_contentWrapper);
  message->setObjectName(QStringLiteral("messageLb"));
  message->setAlignment(m_look.textAlign);
  message->setWordWrap(true);
  auto* buttons = new QWidget(m_contentWrapper);
  buttons->setObjectName(QStringLiteral("buttonWrapper"));
  box->addWidget(title);
  box->addWidget(message);
  box->addWidget(buttons);

  m_glowShadow = new QGraphicsDropShadowEffect(this);
  m_glowShadow->setObjectName(QStringLiteral("glowShadow"));
  // With no offset the blur spreads evenly on all sides, which turns the drop shadow into a glow.
  m_glowShadow->setOffset(0, 0);
  m_glowShadow->setBlurRadius(m_look.glowBlur);
  m_glowShadow->setColor(m_look.glow);
  m_contentWrapper->setGraphicsEffect(m_glowShadow);

  outer->addWidget(m_contentWrapper, 0, 0, Qt::AlignCenter);
  addPart(QStringLiteral("titleLb"), title);
  addPart(QStringLiteral("messageLb"), message);
  addPart(QStringLiteral("buttonWrapper"), buttons);
}

void Skin_CustomAlert_View::childrenCreated() {
  Skin::childrenCreated();
  // The alert's textAlign style ("left", "center", "right"), when set, aligns
  // the title and the message.
  if (auto* alert = host<CustomAlert_View>()) {
    const QString align = alert->styles().text(QStringLiteral("textAlign"));
    const Qt::Alignment h = align == QLatin1String("left")    ? Qt::AlignLeft
                            : align == QLatin1String("right") ? Qt::AlignRight
                            : align == QLatin1String("center") ? Qt::AlignHCenter
                                                               : Qt::Alignment();
    // An unset or unknown textAlign gives an empty alignment, and the labels keep the one from the
    // Look.
    if (h) {
      // The search is recursive, so it also reaches a label that already exists inside the button
      // wrapper.
      for (QLabel* label : m_contentWrapper->findChildren<QLabel*>()) label->setAlignment(h | Qt::AlignVCenter);
    }
  }
  const QWidget* app = ApplicationRoot::instance();
  // Without an application the parent's width is used, and without a parent the skin's own.
  const int appWidth = app ? app->width() : (parentWidget() ? parentWidget()->width() : width());
  // No value from the rules means no limit, and the box keeps its natural width.
  if (const auto max = CustomAlertRules::contentMaxWidth(appWidth)) m_contentWrapper->setMaximumWidth(*max);
}

void Skin_CustomAlert_View::paintEvent(QPaintEvent* e) {
  Skin::paintEvent(e);
  QPainter p(this);
  // The dim is painted on the skin itself, so the box, being a child widget, appears above it
  // undimmed.
  p.fillRect(rect(), m_look.dim);
}
