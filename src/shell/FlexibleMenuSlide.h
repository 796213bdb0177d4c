#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "framework/Scheduler.h"

// A move of several widgets together along x, on the application's timer
// service: from where each stands to one target x over a duration, eased in
// and out. play() signals started() at once; the end signals finished().
// reverse() plays the slide back from where it stands to where it began,
// taking as long as it has played so far.
class FlexibleMenuSlide : public QObject {
  Q_OBJECT
 public:
  static constexpr int FRAME_MS = 16;

  FlexibleMenuSlide(QList<QWidget*> targets, int toX, int durationMs, QObject* parent = nullptr);
  ~FlexibleMenuSlide() override;

  void play();
  void reverse();
  bool isPlaying() const { return m_timer != 0; }
  bool isReversed() const { return m_reversed; }
  int duration() const { return m_duration; }
  int toX() const { return m_reversed ? m_fromX : m_toX; }

 signals:
  void started();
  void finished();

 private:
  void step();
  void apply(double progress);

  QList<QPointer<QWidget>> m_targets;
  QList<int> m_startX;
  int m_fromX = 0;
  int m_toX = 0;
  int m_duration = 0;
  qint64 m_startedAt = 0;
  double m_progressAtReverse = 0;
  int m_reverseDuration = 0;
  bool m_reversed = false;
  Scheduler::TimerId m_timer = 0;
};
