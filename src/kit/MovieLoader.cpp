/*
 * Copies the frames, interval and nominal size out of a short-lived movie object, then steps
 * m_frame on a scheduler timer and paints that frame. A nonzero m_timer means playing: showing
 * starts it, while hiding, a new source or destruction ends it.
 */
#include "kit/MovieLoader.h"

#include <QPainter>

#include "framework/SkinRegistry.h"
#include "kit/EmbeddedMovie.h"

MovieLoader::MovieLoader(QWidget* parent) : Component(parent) { setAttribute(Qt::WA_TranslucentBackground); }

MovieLoader::~MovieLoader() { stop(); }

void MovieLoader::setSource(const QString& source) {
  if (source == m_source) return;
  // Stops before the list is cleared, because the timer callback takes a remainder by the frame
  // count.
  stop();
  m_source = source;
  m_frames.clear();
  m_frame = 0;
  if (auto* movie = SkinRegistry::instance().create<EmbeddedMovie>(source)) {
    m_frames = movie->frames();
    m_interval = std::max(1, movie->frameInterval());
    m_nominal = movie->nominalSize();
    delete movie;
  }
  updateGeometry();
  update();
  if (isVisible()) play();
}

QSize MovieLoader::sizeHint() const { return m_nominal.isValid() ? m_nominal : QSize(0, 0); }

void MovieLoader::play() {
  if (m_timer || m_frames.size() < 2) return;
  m_timer = Scheduler::instance().every(m_interval, [this] {
    m_frame = (m_frame + 1) % int(m_frames.size());
    update();
  }, this);
}

void MovieLoader::stop() {
  if (!m_timer) return;
  Scheduler::instance().cancel(m_timer);
  m_timer = 0;
}

void MovieLoader::showEvent(QShowEvent* e) {
  Component::showEvent(e);
  play();
}

void MovieLoader::hideEvent(QHideEvent* e) {
  Component::hideEvent(e);
  stop();
}

void MovieLoader::paintEvent(QPaintEvent* e) {
  Component::paintEvent(e);
  if (m_frames.isEmpty()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QImage& img = m_frames.at(m_frame);
  // A 100x50 frame in a 200x200 widget scales to 200x100 and is drawn at (0, 50).
  const QSize s = img.size().scaled(size(), Qt::KeepAspectRatio);
  p.drawImage(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), img);
}
