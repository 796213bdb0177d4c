/*
 * Moves a group of widgets along x with a repeating timer. Each step works out progress from the
 * time elapsed, not from a count of frames, so late ticks do not lengthen the slide. A non-zero
 * m_timer means playing, and reverse() works only in that state and only once.
 */
#include "shell/FlexibleMenuSlide.h"

#include <QtMath>

#include <algorithm>

FlexibleMenuSlide::FlexibleMenuSlide(QList<QWidget*> targets, int toX, int durationMs, QObject* parent)
    : QObject(parent), m_toX(toX), m_duration(std::max(0, durationMs)) {
  for (QWidget* target : targets) {
    // A null target still takes a place, so both lists keep matching indexes.
    m_targets << target;
    m_startX << (target ? target->x() : 0);
  }
  m_fromX = m_startX.isEmpty() ? 0 : m_startX.first();
}

FlexibleMenuSlide::~FlexibleMenuSlide() { Scheduler::instance().cancel(m_timer); }

void FlexibleMenuSlide::play() {
  if (m_timer) return;
  m_startedAt = Scheduler::instance().now();
  m_timer = Scheduler::instance().every(FRAME_MS, [this] { step(); }, this);
  emit started();
  // A duration of 0 finishes inside play(), right after started().
  if (m_duration == 0) step();
}

void FlexibleMenuSlide::reverse() {
  if (!m_timer || m_reversed) return;
  const qint64 elapsed = Scheduler::instance().now() - m_startedAt;
  m_progressAtReverse = m_duration > 0 ? std::clamp(double(elapsed) / m_duration, 0.0, 1.0) : 1.0;
  // Reversing a 300 ms slide after 100 ms stores a progress of 1/3 and 100 ms for the way back; 50
  // ms later the progress is 1/6.
  m_reverseDuration = int(std::min<qint64>(elapsed, m_duration));
  m_reversed = true;
  m_startedAt = Scheduler::instance().now();
  if (m_reverseDuration == 0) step();
}

void FlexibleMenuSlide::apply(double progress) {
  // The eased position: slow at both ends.
  const double eased = 0.5 - 0.5 * qCos(M_PI * progress);
  for (int i = 0; i < m_targets.size(); ++i) {
    QWidget* target = m_targets.at(i);
    if (!target) continue;
    const int x = qRound(m_startX.at(i) + (m_toX - m_startX.at(i)) * eased);
    target->move(x, target->y());
  }
}

void FlexibleMenuSlide::step() {
  const qint64 elapsed = Scheduler::instance().now() - m_startedAt;
  bool done = false;
  double progress = 1.0;
  if (m_reversed) {
    const double back = m_reverseDuration > 0 ? double(elapsed) / m_reverseDuration : 1.0;
    progress = m_progressAtReverse * (1.0 - std::min(1.0, back));
    done = back >= 1.0;
  } else {
    progress = m_duration > 0 ? std::min(1.0, double(elapsed) / m_duration) : 1.0;
    done = progress >= 1.0;
  }
  apply(done ? (m_reversed ? 0.0 : 1.0) : progress);
  if (!done) return;
  Scheduler::instance().cancel(m_timer);
  // Reset before finished(), so a handler sees isPlaying() as false.
  m_timer = 0;
  emit finished();
}
