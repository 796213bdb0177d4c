/*
 * Shows progress as a filled circle painted by the skin, with an arc and a percentage label as
 * children on top. The arc and label styles are read once in createChildren, while the circle's
 * colour and alpha are read again at each paint. Both children are registered as parts; the skin
 * itself sets just the starting text "0%".
 */
#include "skins/Skin_CircularProgressBar_Simple.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>

#include "framework/SkinRegistry.h"
#include "kit/Arc.h"
#include "kit/CircularProgressBar.h"

RYV_REGISTER_SKIN(Skin_CircularProgressBar_Simple)

Skin_CircularProgressBar_Simple::Skin_CircularProgressBar_Simple(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_CircularProgressBar_Simple::hostType() const { return &CircularProgressBar::staticMetaObject; }

void Skin_CircularProgressBar_Simple::createChildren() {
  setMinimumSize(25, 25);
  // Without a host the skin's own styles are used, here and in paintEvent.
  const StyleReader s = hostComponent() ? hostComponent()->styles() : styles();
  m_arc = new Arc(this);
  m_arc->setObjectName(QStringLiteral("arcBar"));
  m_arc->setStrokeColor(s.color(QStringLiteral("arcColor"), QColor(0x3FA9F5)));
  m_arc->setStrokeWeight(s.numberNonZero(QStringLiteral("arcWeight"), 3));
  m_label = new QLabel(this);
  m_label->setObjectName(QStringLiteral("percentLabel"));
  m_label->setAlignment(Qt::AlignCenter);
  m_label->setText(QStringLiteral("0%"));
  QPalette pal = m_label->palette();
  pal.setColor(QPalette::WindowText, s.color(QStringLiteral("color"), QColor(0xFFFFFF)));
  m_label->setPalette(pal);
  m_shadowGlow = new QGraphicsDropShadowEffect(this);
  // A zero offset puts the blur evenly around the digits, as a halo.
  m_shadowGlow->setOffset(0, 0);
  m_shadowGlow->setBlurRadius(6);
  m_shadowGlow->setColor(s.color(QStringLiteral("glowColor"), QColor(Qt::black)));
  m_label->setGraphicsEffect(m_shadowGlow);
  addPart(QStringLiteral("arcBar"), m_arc);
  addPart(QStringLiteral("percentLabel"), m_label);
}

void Skin_CircularProgressBar_Simple::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  if (m_label) m_label->setGeometry(0, 0, width, height);
  // The first update that counts is the one at the size the host gave.
  const bool placed = hostComponent() && size() == hostComponent()->size();
  // Passes at any other size are skipped for the arc and leave the flag unset, so a later pass can
  // still place it. Once placed, the arc keeps this geometry, while the label is resized at every
  // pass.
  if (!m_firstUpdateDone && m_arc && placed) {
    m_firstUpdateDone = true;
    m_arc->setGeometry(0, 0, width, height);
    // The centre is set before the quarter turn so that the arc turns about its middle: (40, 40)
    // for an 80 x 80 skin.
    m_arc->setTransformCenter(QPointF(m_arc->width() / 2.0, m_arc->width() / 2.0));
    m_arc->setRotation(-90);
  }
}

void Skin_CircularProgressBar_Simple::paintEvent(QPaintEvent*) {
  // The circle behind the ring.
  const StyleReader s = hostComponent() ? hostComponent()->styles() : styles();
  QColor fill = s.color(QStringLiteral("circleColor"), QColor(0x222222));
  fill.setAlphaF(float(s.alpha(QStringLiteral("circleAlpha"), 1.0)));
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  // The shorter side sets the diameter and the circle starts at the top left: a 120 x 90 skin gets
  // a circle 90 across, with 30 left free on the right.
  const int d = std::min(width(), height());
  p.drawEllipse(QRectF(0, 0, d, d));
}
