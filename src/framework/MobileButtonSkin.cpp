/*
 * Paints a button's face over the base's optional fill, picking the released or the pressed one
 * from the current state. Each setter stores its value and schedules a repaint.
 */
#include "framework/MobileButtonSkin.h"

#include <QPainter>
#include <QSvgRenderer>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

MobileButtonSkin::MobileButtonSkin(QWidget* parent) : MobileButtonSkinBase(parent) {}

void MobileButtonSkin::setUpFace(const QString& source) {
  m_upFace = source;
  update();
}

void MobileButtonSkin::setDownFace(const QString& source) {
  m_downFace = source;
  update();
}

void MobileButtonSkin::setFillsBackground(bool on) {
  m_fill = on;
  update();
}

void MobileButtonSkin::drawBackground(QPainter& painter, int width, int height) {
  if (m_fill) MobileButtonSkinBase::drawBackground(painter, width, height);
  const QString face = currentFace();
  const QRectF whole(0, 0, width, height);
  if (!face.isEmpty()) {
    if (VectorIcon::isVectorPath(face)) {
      QSvgRenderer svg(face);
      svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
      svg.render(&painter, whole);
    } else {
      // The null source rectangle stands for the whole pixmap, which is stretched to the button.
      painter.drawPixmap(whole, QPixmap(face), QRectF());
    }
    return;
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(isDownState() ? QColor(0x555555) : QColor(0xBBBBBB), 1));
  // Half a pixel inwards on each side, so the 1 pixel pen stays whole inside the widget.
  painter.drawRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

RYV_REGISTER_SKIN(MobileButtonSkin)
