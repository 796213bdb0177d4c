#include "framework/VectorIcon.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {
int g_decoded = 0;
}  // namespace

VectorIcon::VectorIcon(QWidget* parent) : Component(parent) { setAttribute(Qt::WA_TranslucentBackground); }

VectorIcon::VectorIcon(const QString& source, QWidget* parent) : VectorIcon(parent) { setSource(source); }

void VectorIcon::setSource(const QString& source) {
  if (source == m_source) return;
  m_source = source;
  m_decoding = PictureJob();
  // A large bitmap is decoded on a worker from now on, while the screen that
  // shows it is still being built; the first paint takes it.
  if (isLargeBitmap(source)) {
    m_decoding = PictureJob([source] { return QImageReader(source).read(); });
  }
  updateGeometry();
  update();
}

bool VectorIcon::isVectorPath(const QString& path) { return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

bool VectorIcon::isValid() const { return naturalSizeOf(m_source).isValid(); }

QSize VectorIcon::naturalSize() const { return naturalSizeOf(m_source); }

namespace {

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

// Draws the file into rect (aspect kept, centred); false when it cannot be
// read. A bitmap already decoded is drawn as it is.
bool drawFile(QPainter& p, const QString& path, const QRectF& rect, const QImage& decoded = QImage()) {
  p.setRenderHint(QPainter::Antialiasing);
  if (VectorIcon::isVectorPath(path)) {
    QSvgRenderer r(path);
    if (!r.isValid()) return false;
    r.setAspectRatioMode(Qt::KeepAspectRatio);
    r.render(&p, fitted(r.viewBoxF().size(), rect));
    return true;
  }
  const QImage img = decoded.isNull() ? QImage(path) : decoded;
  if (img.isNull()) return false;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(fitted(img.size(), rect), img);
  return true;
}

// Reads the file (or takes the bitmap already decoded from it) and draws it
// into a transparent image of the size. A bitmap of exactly that size becomes
// the image itself: no second full-size copy (a splash picture is as large as
// the window). Null when the file cannot be read.
QImage drawImageFromFile(const QString& path, const QSize& size, qreal dpr, QImage decoded = QImage()) {
  if (decoded.isNull()) ++g_decoded;
  if (!VectorIcon::isVectorPath(path) && dpr == 1.0) {
    if (decoded.size() == size) return decoded;
    if (decoded.isNull()) {
      QImageReader reader(path);
      if (reader.size() == size) return reader.read();
    }
  }
  QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  QPainter p(&image);
  if (!drawFile(p, path, QRectF(QPointF(0, 0), QSizeF(size)), decoded)) return QImage();
  return image;
}

QPixmap drawFromFile(const QString& path, const QSize& size, qreal dpr, QImage decoded = QImage()) {
  return PictureJob::toPixmap(drawImageFromFile(path, size, dpr, std::move(decoded)));
}

// Pictures larger than this are not kept in the shared cache: the widget that
// shows one keeps it, and it goes with the widget.
constexpr int kLargestSharedKb = 1024;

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

bool VectorIcon::isLargeBitmap(const QString& path) {
  if (path.isEmpty() || isVectorPath(path)) return false;
  const QSize natural = naturalSizeOf(path);
  return natural.isValid() && qint64(natural.width()) * natural.height() * 4 / 1024 > kLargestSharedKb;
}

void VectorIcon::paint(QPainter* painter, const QString& path, const QRectF& rect) {
  if (path.isEmpty() || rect.isEmpty()) return;
  const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  drawPicture(painter, render(path, QSize(qCeil(rect.width()), qCeil(rect.height())), dpr), rect);
}

void VectorIcon::drawPicture(QPainter* painter, const QPixmap& picture, const QRectF& rect) {
  if (picture.isNull()) return;
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawPixmap(QRectF(rect.topLeft(), QSizeF(picture.size()) / picture.devicePixelRatio()), picture,
                      QRectF(QPointF(0, 0), QSizeF(picture.size())));
  painter->restore();
}

QPixmap VectorIcon::render(const QString& path, const QSize& size, qreal dpr) {
  return render(path, size, dpr, nullptr);
}

QPixmap VectorIcon::render(const QString& path, const QSize& size, qreal dpr, bool* drawn) {
  if (drawn) *drawn = false;
  if (path.isEmpty() || size.isEmpty()) {
    QPixmap empty(size * dpr);
    empty.setDevicePixelRatio(dpr);
    if (!empty.isNull()) empty.fill(Qt::transparent);
    return empty;
  }
  const QString key = QStringLiteral("%1|%2x%3@%4").arg(path).arg(size.width()).arg(size.height()).arg(dpr);
  if (const QPixmap* kept = pictures().object(key)) {
    if (drawn) *drawn = true;
    return *kept;
  }
  QPixmap picture = drawFromFile(path, size, dpr);
  if (picture.isNull()) {
    picture = QPixmap(size * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    return picture;  // an unreadable file is tried again next time
  }
  if (drawn) *drawn = true;
  const int costKb = std::max(1, int(qint64(picture.width()) * picture.height() * 4 / 1024));
  if (costKb <= kLargestSharedKb) pictures().insert(key, new QPixmap(picture), costKb);
  return picture;
}

void VectorIcon::draw(QPainter* painter, const QString& path, const QRectF& rect) {
  if (!painter || path.isEmpty() || rect.isEmpty()) return;
  painter->save();
  drawFile(*painter, path, rect);
  painter->restore();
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
  const QRectF area(rect());
  if (m_source.isEmpty() || area.isEmpty()) return;
  const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  const QSize size(qCeil(area.width()), qCeil(area.height()));
  // The widget keeps what it shows (a large picture is in no shared cache).
  if (m_picture.isNull() || m_pictureSource != m_source || m_pictureSize != size || m_pictureRatio != dpr) {
    bool drawn = false;
    QPixmap picture;
    if (m_decoding.isPending()) {
      QImage decoded = m_decoding.take();
      if (!decoded.isNull()) {
        ++g_decoded;  // read from its file by the worker
        picture = drawFromFile(m_source, size, dpr, std::move(decoded));
      }
      drawn = !picture.isNull();
    }
    if (!drawn) picture = render(m_source, size, dpr, &drawn);
    if (!drawn) return;  // an unreadable file is tried again next time
    m_picture = picture;
    m_pictureSource = m_source;
    m_pictureSize = size;
    m_pictureRatio = dpr;
  }
  drawPicture(&p, m_picture, area);
}

void VectorIcon::hideEvent(QHideEvent* e) {
  m_picture = QPixmap();
  // A picture still being decoded is not waited for here (a splash may go
  // before it was ever drawn, on the way to the first screen): it goes with
  // the icon or its next source.
  if (m_decoding.isReady()) m_decoding = PictureJob();
  Component::hideEvent(e);
}
