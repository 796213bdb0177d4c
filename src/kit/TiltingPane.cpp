/*
 * Draws a hidden content widget as a tilted picture with an optional reflection and border.
 * Changes of the content arrive through the event filter or contentUpdated, which mark the picture
 * dirty and drop the reflection; updateDisplayList then renders the widget into m_picture, and
 * paintEvent draws from that image. Rendering stays out of paintEvent, while the reflection, made
 * from the image alone, is built there on demand. The explicit angle sets the measured width and
 * the actual angle the drawing, so turning by the actual angle needs neither a new measurement nor
 * a new picture.
 */
#include "kit/TiltingPane.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

// Pure arithmetic, without widget state. For angle 22.5, pane width 100 and content width 200: t =
// sqrt(0.25) = 0.5, scale 0.5, shear -0.075, e = -7.5, x0 = 0 and x1 = 100. The frame's left edge
// then runs from 7.5 to ch + 7.5 and its right edge from 22.5 to ch - 7.5, so the right side looks
// farther away. At 90 degrees the scale is 0 and the width vanishes.
TiltingPane::Geometry TiltingPane::geometryFor(double angle, double paneWidth, const QSizeF& content) {
  Geometry g;
  const double cw = content.width();
  const double ch = content.height();
  g.t = qSqrt(qAbs(angle) / 90.0);
  g.scale = 1.0 - g.t;
  g.shear = angle >= 0 ? -PERSPECTIVE * g.t : PERSPECTIVE * g.t;
  g.e = cw / 2.0 * g.shear;
  const double cx = paneWidth / 2.0;
  g.x0 = cx - cw / 2.0 * g.scale;
  g.x1 = g.x0 + cw * g.scale;
  // QTransform(m11, m12, m21, m22, dx, dy): x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
  g.content = QTransform(g.scale, g.shear, 0, 1, g.x0, -g.e);
  // The negative vertical factor flips the picture. At y = ch this gives the same height as the
  // content transform, shear * x + ch - e, so the two meet along the sloping bottom edge.
  g.reflection = QTransform(g.scale, g.shear, 0, -1, g.x0, 2 * ch - g.e);
  const double e = g.e;
  if (angle >= 0)
    g.frame << QPointF(g.x0, -e) << QPointF(g.x0, ch - e) << QPointF(g.x1, ch + e) << QPointF(g.x1, -3 * e);
  else
    g.frame << QPointF(g.x0, 3 * e) << QPointF(g.x0, ch - e) << QPointF(g.x1, ch + e) << QPointF(g.x1, e);
  return g;
}

QImage TiltingPane::buildReflection(const QImage& content) {
  // At least one pixel each way, since a painter cannot work on a null image; a null content gives
  // a transparent pixel.
  const int w = qMax(1, content.width());
  const int h = qMax(1, content.height());
  // The alpha map: the lower 40 %, white from alpha 0 at its top to 1 at its bottom.
  QImage map(w, h, QImage::Format_ARGB32_Premultiplied);
  map.fill(Qt::transparent);
  {
    QPainter p(&map);
    // For a height of 100 the gradient starts at row 60, and row 80 is about half opaque.
    const double top = (1.0 - REFLECTION_FALLOFF) * h;
    QLinearGradient gradient(0, top, 0, h);
    gradient.setColorAt(0, QColor(255, 255, 255, 0));
    gradient.setColorAt(1, QColor(255, 255, 255, 255));
    p.fillRect(QRectF(0, top, w, h - top), gradient);
  }
  // The content copied through the map onto a transparent ground.
  QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  if (!content.isNull()) p.drawImage(0, 0, content);
  // DestinationIn keeps the picture already drawn and multiplies it by the map's alpha; the map's
  // white never shows.
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.drawImage(0, 0, map);
  return out;
}

TiltingPane::TiltingPane(QWidget* parent) : Component(parent) {}

void TiltingPane::createChildren() {
  const StyleReader s = styles();
  // The value must be a real boolean: a number or a string leaves the reflection off, whatever it
  // says.
  m_reflectionEnabled = s.value(QStringLiteral("reflectionEnable")).typeId() == QMetaType::Bool &&
                        s.flag(QStringLiteral("reflectionEnable"));
  m_reflectionAlpha = s.alpha(QStringLiteral("reflectionAlpha"), DEFAULT_REFLECTION_ALPHA);
}

void TiltingPane::setContent(QWidget* content) {
  if (m_content == content) return;
  if (m_content) {
    m_content->removeEventFilter(this);
    // The previous content is detached, not deleted; from here on it has no parent to delete it.
    m_content->setParent(nullptr);
  }
  m_content = content;
  if (content) {
    content->setParent(this);
    // Drawn from its picture, never by itself.
    content->hide();
    content->installEventFilter(this);
  }
  m_picture = QImage();
  m_pictureDirty = true;
  invalidateDisplayList();
  // A null reflection is the signal for paintEvent to build a new one.
  m_reflection = QImage();
  invalidateSize();
  update();
}

void TiltingPane::setAngle(double degrees) {
  m_explicitAngle = degrees;
  m_actualAngle = degrees;
  invalidateSize();
  update();
}

void TiltingPane::setActualAngle(double degrees) {
  m_actualAngle = degrees;
  update();
}

double TiltingPane::widthForAngle(double degrees) const {
  const double cw = m_content ? m_content->width() : 0;
  return cw * (1.0 - qSqrt(qAbs(degrees) / 90.0));
}

void TiltingPane::measure() {
  if (!m_content) return;
  // Uses the explicit angle, so an animation of the actual angle does not shift the neighbours in
  // a layout.
  setMeasuredSize(QSize(qRound(widthForAngle(m_explicitAngle)), m_content->height()));
}

TiltingPane::Geometry TiltingPane::currentGeometry() const {
  return geometryFor(m_actualAngle, width(), m_content ? QSizeF(m_content->size()) : QSizeF());
}

void TiltingPane::contentUpdated() {
  // Rendering can itself send layout or style events to the content, which come back through the
  // filter. Without this guard each picture would ask for the next one.
  if (m_renderingPicture) return;
  // A new picture in the next pass, before the next drawing.
  m_pictureDirty = true;
  invalidateDisplayList();
  m_reflection = QImage();
  invalidateSize();
  update();
}

bool TiltingPane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_content) {
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::ChildAdded:
      case QEvent::ChildRemoved:
      case QEvent::StyleChange:
      case QEvent::FontChange:
      case QEvent::PaletteChange:
      case QEvent::LayoutRequest:
        contentUpdated();
        break;
      default:
        break;
    }
  }
  // The events are only observed; the content still receives them unless the base class filters
  // them.
  return Component::eventFilter(watched, event);
}

void TiltingPane::updatePicture() {
  // Never from a paint event: a widget cannot be rendered while another paints.
  if (m_renderingPicture) return;
  m_renderingPicture = true;
  m_pictureDirty = false;
  m_picture = QImage();
  if (m_content) {
    const QSize size = m_content->size().expandedTo(QSize(1, 1));
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // The window background is not among the flags, so areas the content leaves unpainted stay
    // transparent.
    m_content->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    m_picture = picture;
  }
  m_renderingPicture = false;
}

void TiltingPane::updateDisplayList(int width, int height) {
  Component::updateDisplayList(width, height);
  // The size check also catches a picture that no longer fits. It applies the same 1 x 1 minimum
  // as updatePicture; otherwise an empty content would be rendered again at every pass.
  if (m_content && (m_pictureDirty || m_picture.size() != m_content->size().expandedTo(QSize(1, 1))))
    updatePicture();
}

void TiltingPane::paintEvent(QPaintEvent* event) {
  Component::paintEvent(event);
  if (!m_content) return;
  const QImage picture = m_picture;
  const Geometry g = currentGeometry();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The reflection under everything.
  if (m_reflectionEnabled) {
    if (m_reflection.isNull()) m_reflection = buildReflection(picture);
    p.save();
    p.setTransform(g.reflection);
    p.setOpacity(m_reflectionAlpha);
    p.drawImage(0, 0, m_reflection);
    p.restore();
  }
  // The content, masked by the frame.
  QPainterPath frame;
  frame.addPolygon(g.frame);
  frame.closeSubpath();
  p.save();
  // The clip is set before the transform because the frame is in pane coordinates; the other way
  // round it would be scaled and sheared too.
  p.setClipPath(frame);
  p.setTransform(g.content);
  p.drawImage(0, 0, picture);
  p.restore();
  // The border.
  const StyleReader s = styles();
  double colorValue = 0;
  double thickness = 0;
  const bool hasColor = StyleReader::toNumber(s.value(QStringLiteral("borderColor")), &colorValue);
  const bool hasThickness = StyleReader::toNumber(s.value(QStringLiteral("borderThickness")), &thickness);
  // Both styles must be numbers and the thickness positive, or no border is drawn.
  if (hasColor && hasThickness && thickness > 0) {
    QColor color = s.color(QStringLiteral("borderColor"));
    double alpha = s.number(QStringLiteral("borderAlpha"), 1.0);
    if (!s.has(QStringLiteral("borderAlpha")) || alpha < 0) alpha = 1.0;
    color.setAlphaF(qMin(1.0, alpha));
    QPen pen(color, thickness);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The stroke is centred on the frame, half of it outside; the clip was undone by restore(), so
    // that half is not cut off.
    p.drawPath(frame);
  }
}
