/*
 * Draws a ring of fading dots once for each step of the turn, keeps the frames in a function-local
 * static and gives the same list to every caller, while a counter records how often the drawing
 * ran.
 */
#include "kit/Skin_ProcessIndicatorView_Default_imgCls.h"

#include <QPainter>
#include <QtMath>

#include "framework/SkinRegistry.h"

RYV_REGISTER_CLASS(Skin_ProcessIndicatorView_Default_imgCls)

namespace {
int g_made = 0;

QList<QImage> makeFrames() {
  ++g_made;
  QList<QImage> frames;
  const int n = Skin_ProcessIndicatorView_Default_imgCls::kFrameCount;
  for (int f = 0; f < n; ++f) {
    QImage img(50, 50, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
      // The brightest dot leads; the others fade behind it.
      const int age = (f - i + n) % n;
      QColor c(255, 255, 255);
      // Age 0 gives alpha 1.0 and age 11 gives 1.0 - 0.8 * 11 / 11 = 0.2, so the oldest dot stays
      // visible.
      c.setAlphaF(float(1.0 - 0.8 * age / (n - 1)));
      p.setBrush(c);
      // The -90 degrees put dot 0 at the top, at (25, 7).
      const double a = qDegreesToRadians(i * 360.0 / n - 90.0);
      p.drawEllipse(QPointF(25 + 18 * std::cos(a), 25 + 18 * std::sin(a)), 4.0, 4.0);
    }
    frames.append(img);
  }
  return frames;
}
}  // namespace

QList<QImage> Skin_ProcessIndicatorView_Default_imgCls::frames() const {
  static const QList<QImage> shared = makeFrames();
  return shared;
}

int Skin_ProcessIndicatorView_Default_imgCls::framesMade() { return g_made; }
