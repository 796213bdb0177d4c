#pragma once

#include <QObject>
#include <QPointer>

#include "framework/Component.h"
#include "framework/Scheduler.h"

// A fade of one component's alpha on the application's timer service: from
// the alpha it has when play() is called to a target, evenly over a duration,
// one step per frame. The start and the end (reached or stopped) are reported
// to EffectNotifier with the component as the target; finished() follows a
// fade that reached its target. A destroyed target ends the fade silently.
class AlphaFade : public QObject {
  Q_OBJECT
 public:
  static constexpr int FRAME_MS = 16;
  // The duration when none is given.
  static constexpr int DEFAULT_DURATION_MS = 500;

  AlphaFade(Component* target, double toAlpha, int durationMs = DEFAULT_DURATION_MS, QObject* parent = nullptr);
  ~AlphaFade() override;

  void play();
  // Ends a fade under way where it stands (no finished()).
  void stop();
  bool isPlaying() const { return m_timer != 0; }
  int duration() const { return m_duration; }
  double toAlpha() const { return m_to; }

 signals:
  void finished();

 private:
  void step();
  void end();

  QPointer<Component> m_target;
  double m_from = 0;
  double m_to = 1;
  int m_duration = DEFAULT_DURATION_MS;
  qint64 m_startedAt = 0;
  Scheduler::TimerId m_timer = 0;
};
