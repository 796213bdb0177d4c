/*
 * Paints a bitmap, scaled by the density, at an opacity that two Scheduler timers drive during a
 * fade. The repeating timer lowers the opacity; the single one ends the fade and runs the
 * callback. stopFade cancels both together, and a nonzero m_fadeTimer marks a running fade.
 */
#include "kit/StageTextProxyImage.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr int kFadeStepMs = 16;
}

// Sizing and painting divide by the scale, so a value of 0 or less becomes 1.0.
StageTextProxyImage::StageTextProxyImage(const QImage& bitmap, double densityScale, QWidget* parent)
    : QWidget(parent), m_bitmap(bitmap), m_densityScale(densityScale > 0 ? densityScale : 1.0) {
  setObjectName(QStringLiteral("proxyImage"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  move(0, 0);
  resizeToBitmap();
}

StageTextProxyImage::~StageTextProxyImage() { stopFade(); }

void StageTextProxyImage::setBitmap(const QImage& bitmap) {
  m_bitmap = bitmap;
  resizeToBitmap();
  update();
}

void StageTextProxyImage::fadeOut(int ms, std::function<void()> done) {
  if (m_fadeTimer) return;
  m_fadeDone = std::move(done);
  m_fadeStart = Scheduler::currentTime();
  // The duration is a divisor below, so it is at least 1.
  m_fadeDuration = std::max(1, ms);
  m_fadeTimer = Scheduler::instance().every(kFadeStepMs, [this] {
    const qint64 elapsed = Scheduler::currentTime() - m_fadeStart;
    // Taken from the clock and not from a count of ticks, so late ticks do not stretch the fade:
    // 50 ms into 200 ms gives 0.75.
    m_opacity = std::max(0.0, 1.0 - static_cast<double>(elapsed) / m_fadeDuration);
    update();
  }, this);
  m_fadeEnd = Scheduler::instance().after(m_fadeDuration, [this] {
    m_opacity = 0;
    // The timers are cleared and the callback is moved out before it runs, so it can start another
    // fade without being turned away by the guard.
    stopFade();
    if (auto finished = std::move(m_fadeDone)) finished();
  }, this);
}

void StageTextProxyImage::paintEvent(QPaintEvent*) {
  if (m_bitmap.isNull() || m_opacity <= 0) return;
  QPainter painter(this);
  painter.setOpacity(m_opacity);
  if (m_densityScale == 1.0) {
    painter.drawImage(QPoint(0, 0), m_bitmap);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, m_bitmap.width() / m_densityScale, m_bitmap.height() / m_densityScale),
                      m_bitmap);
  }
}

void StageTextProxyImage::resizeToBitmap() {
  // Rounded up so that a partial pixel is not cut off: 101 device pixels at scale 2 give 50.5,
  // hence a width of 51.
  resize(static_cast<int>(std::ceil(m_bitmap.width() / m_densityScale)),
         static_cast<int>(std::ceil(m_bitmap.height() / m_densityScale)));
}

void StageTextProxyImage::stopFade() {
  Scheduler::instance().cancel(m_fadeTimer);
  Scheduler::instance().cancel(m_fadeEnd);
  m_fadeTimer = m_fadeEnd = 0;
}

void StageTextProxyImage::stopFadeAndShow() {
  stopFade();
  // The callback of an interrupted fade is dropped without being called.
  m_fadeDone = nullptr;
  m_opacity = 1.0;
  update();
}
