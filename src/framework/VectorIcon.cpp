#include "framework/VectorIcon.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <algorithm>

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

namespace {

int g_decoded = 0;

// Pictures by file, size and pixel ratio; the cost is in kilobytes.
QCache<QString, QPixmap>& pictures() {
  static QCache<QString, QPixmap> cache(48 * 1024);
  return cache;
}

QHash<QString, QSize>& naturalSizes() {
  static QHash<QString, QSize> sizes;
  return sizes;
}

QRectF fitted(const QSizeF& natural, const QRectF& rect) {
  if (natural.isEmpty()) return rect;
  const QSizeF s = natural.scaled(rect.size(), Qt::KeepAspectRatio);
  return QRectF(rect.x() + (rect.width() - s.width()) / 2, rect.y() + (rect.height() - s.height()) / 2, s.width(),
                s.height());
}

// Reads the file and draws it into a transparent pixmap of the size.
QPixmap drawFromFile(const QString& path, const QSize& size, qreal dpr) {
  ++g_decoded;
  QPixmap pm(size * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF rect(QPointF(0, 0), QSizeF(size));
  if (VectorIcon::isVectorPath(path)) {
    QSvgRenderer r(path);
    if (!r.isValid()) return QPixmap();
    r.setAspectRatioMode(Qt::KeepAspectRatio);
    r.render(&p, fitted(r.viewBoxF().size(), rect));
    return pm;
  }
  const QImage img(path);
  if (img.isNull()) return QPixmap();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(fitted(img.size(), rect), img);
  return pm;
}

}  // namespace

QSize VectorIcon::naturalSizeOf(const QString& path) {
  if (path.isEmpty()) return QSize();
  const auto known = naturalSizes().constFind(path);
  if (known != naturalSizes().constEnd()) return *known;
  QSize size;
  if (QFile::exists(path)) {
    if (isVectorPath(path)) {
      QSvgRenderer r(path);
      if (r.isValid()) size = r.defaultSize();
    } else {
      size = QImageReader(path).size();
    }
  }
  if (!size.isValid()) size = QSize();
  // Only resources are kept: a file on disk may still change.
  if (path.startsWith(QLatin1Char(':'))) naturalSizes().insert(path, size);
  return size;
}

int VectorIcon::decodedPictures() { return g_decoded; }

void VectorIcon::paint(QPainter* painter, const QString& path, const QRectF& rect) {
  if (path.isEmpty() || rect.isEmpty()) return;
  const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  const QPixmap picture = render(path, QSize(qCeil(rect.width()), qCeil(rect.height())), dpr);
  if (picture.isNull()) return;
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawPixmap(QRectF(rect.topLeft(), QSizeF(picture.size()) / picture.devicePixelRatio()), picture,
                      QRectF(QPointF(0, 0), QSizeF(picture.size())));
  painter->restore();
}

QPixmap VectorIcon::render(const QString& path, const QSize& size, qreal dpr) {
  if (path.isEmpty() || size.isEmpty()) {
    QPixmap empty(size * dpr);
    empty.setDevicePixelRatio(dpr);
    if (!empty.isNull()) empty.fill(Qt::transparent);
    return empty;
  }
  const QString key = QStringLiteral("%1|%2x%3@%4").arg(path).arg(size.width()).arg(size.height()).arg(dpr);
  if (const QPixmap* kept = pictures().object(key)) return *kept;
  QPixmap picture = drawFromFile(path, size, dpr);
  if (picture.isNull()) {
    picture = QPixmap(size * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    return picture;  // an unreadable file is tried again next time
  }
  const int costKb = std::max(1, int(qint64(picture.width()) * picture.height() * 4 / 1024));
  pictures().insert(key, new QPixmap(picture), costKb);
  return picture;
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
