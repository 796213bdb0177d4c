#include "framework/VectorIcon.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

VectorIcon::VectorIcon(QWidget* parent) : Component(parent) { setAttribute(Qt::WA_TranslucentBackground); }

VectorIcon::VectorIcon(const QString& source, QWidget* parent) : VectorIcon(parent) { setSource(source); }

void VectorIcon::setSource(const QString& source) {
  if (source == m_source) return;
  m_source = source;
  updateGeometry();
  update();
}

bool VectorIcon::isVectorPath(const QString& path) { return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

bool VectorIcon::isValid() const { return naturalSizeOf(m_source).isValid(); }

QSize VectorIcon::naturalSize() const { return naturalSizeOf(m_source); }

QSize VectorIcon::naturalSizeOf(const QString& path) {
  if (path.isEmpty() || !QFile::exists(path)) return QSize();
  if (isVectorPath(path)) {
    QSvgRenderer r(path);
    return r.isValid() ? r.defaultSize() : QSize();
  }
  QImageReader reader(path);
  const QSize s = reader.size();
  return s.isValid() ? s : QSize();
}

static QRectF fitted(const QSizeF& natural, const QRectF& rect) {
  if (natural.isEmpty()) return rect;
  const QSizeF s = natural.scaled(rect.size(), Qt::KeepAspectRatio);
  return QRectF(rect.x() + (rect.width() - s.width()) / 2, rect.y() + (rect.height() - s.height()) / 2, s.width(),
                s.height());
}

void VectorIcon::paint(QPainter* painter, const QString& path, const QRectF& rect) {
  if (path.isEmpty() || rect.isEmpty()) return;
  if (isVectorPath(path)) {
    QSvgRenderer r(path);
    if (!r.isValid()) return;
    r.setAspectRatioMode(Qt::KeepAspectRatio);
    r.render(painter, fitted(r.viewBoxF().size(), rect));
    return;
  }
  QImage img(path);
  if (img.isNull()) return;
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(fitted(img.size(), rect), img);
  painter->restore();
}

QPixmap VectorIcon::render(const QString& path, const QSize& size, qreal dpr) {
  QPixmap pm(size * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  paint(&p, path, QRectF(QPointF(0, 0), QSizeF(size)));
  return pm;
}

QSize VectorIcon::sizeHint() const {
  const QSize n = naturalSize();
  return n.isValid() ? n : QSize(0, 0);
}

void VectorIcon::setRotation(double degrees) {
  if (degrees == m_rotation) return;
  m_rotation = degrees;
  update();
}

void VectorIcon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (m_rotation != 0) {
    const QPointF c = QRectF(rect()).center();
    p.translate(c);
    p.rotate(m_rotation);
    p.translate(-c);
  }
  paint(&p, m_source, QRectF(rect()));
}
