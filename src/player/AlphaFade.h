#pragma once

#include <QObject>
#include <QPointer>

#include "framework/Scheduler.h"

#include "framework/Component.h"

// A fade of a component's alpha to a target on the application's timer
// service, from where the alpha stands, over a duration. play() starts it
// again from the present alpha; finished() comes at the end.
class AlphaFade : public QObject {
  Q_OBJECT
 public:
  static constexpr int FRAME_MS = 16;

  AlphaFade(Component* target, double toAlpha, int durationMs, QObject* parent = nullptr);
  ~AlphaFade() override;

  void play();
  void stop();
  bool isPlaying() const { return m_timer != 0; }
  double toAlpha() const { return m_to; }
  int duration() const { return m_duration; }
  int playCount() const { return m_plays; }

 signals:
  void finished();

 private:
  void step();

  QPointer<Component> m_target;
  double m_from = 1;
  double m_to = 1;
  int m_duration = 0;
  int m_plays = 0;
  qint64 m_startedAt = 0;
  Scheduler::TimerId m_timer = 0;
};
