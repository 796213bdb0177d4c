#pragma once

#include <QObject>
#include <QPointer>

#include "framework/Component.h"
#include "framework/Scheduler.h"

// A fade of one component's alpha to a target on the application's timer
// service: from the alpha it has when play() is called, evenly over a
// duration, one step per frame (a duration of 0 sets the target at once).
// play() starts it again from the present alpha; finished() comes when the
// target is reached. Every start and every end (reached or stopped) is
// reported to EffectNotifier with the component as the target. A destroyed
// target ends the fade silently.
class AlphaFade : public QObject {
  Q_OBJECT
 public:
  static constexpr int FRAME_MS = 16;
  // The duration of the fades that take no other (the banner tile's).
  static constexpr int DEFAULT_DURATION_MS = 500;

  AlphaFade(Component* target, double toAlpha, int durationMs = DEFAULT_DURATION_MS, QObject* parent = nullptr);
  ~AlphaFade() override;

  void play();
  // Ends a fade under way where it stands (no finished()).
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
