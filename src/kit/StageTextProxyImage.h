#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

#include "framework/Scheduler.h"

// The picture that stands in for a native text field: a bitmap of the field's
// viewport in device pixels, drawn as a child of the text input at its origin.
// At a density scale of 1 it is shown at its own size; otherwise it is
// smoothed and scaled by 1 / density scale, so that it covers the input's
// rectangle in application units. It can fade out on the Scheduler.
class StageTextProxyImage : public QWidget {
  Q_OBJECT

 public:
  StageTextProxyImage(const QImage& bitmap, double densityScale, QWidget* parent);
  ~StageTextProxyImage() override;

  const QImage& bitmap() const { return m_bitmap; }
  // Replaces the bitmap (the old one is freed).
  void setBitmap(const QImage& bitmap);
  double opacity() const { return m_opacity; }

  // Fades to full transparency over ms milliseconds, then calls done (once).
  // A second call while fading keeps the running fade.
  void fadeOut(int ms, std::function<void()> done);
  bool isFading() const { return m_fadeTimer != 0; }
  // Stops a running fade and shows the picture fully opaque again.
  void stopFadeAndShow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void resizeToBitmap();
  void stopFade();

  QImage m_bitmap;
  double m_densityScale;
  double m_opacity = 1.0;
  Scheduler::TimerId m_fadeTimer = 0;
  Scheduler::TimerId m_fadeEnd = 0;
  qint64 m_fadeStart = 0;
  int m_fadeDuration = 0;
  std::function<void()> m_fadeDone;
};
