/*
 * Moves a component's alpha linearly from its present value to a target on a repeating Scheduler
 * timer. play takes the start value and time, step sets the alpha from the elapsed time, and the
 * end or a vanished target stops the timer.
 */
#include "player/AlphaFade.h"

#include <algorithm>

#include "framework/Component.h"

AlphaFade::AlphaFade(Component* target, double toAlpha, int durationMs, QObject* parent)
    : QObject(parent), m_target(target), m_to(toAlpha), m_duration(std::max(0, durationMs)) {}

AlphaFade::~AlphaFade() { Scheduler::instance().cancel(m_timer); }

void AlphaFade::play() {
  if (!m_target) return;
  stop();
  ++m_plays;
  m_from = m_target->alpha();
  m_startedAt = Scheduler::instance().now();
  m_timer = Scheduler::instance().every(FRAME_MS, [this] { step(); }, this);
  if (m_duration == 0) step();
}

void AlphaFade::stop() {
  Scheduler::instance().cancel(m_timer);
  m_timer = 0;
}

void AlphaFade::step() {
  if (!m_target) {
    stop();
    return;
  }
  const qint64 elapsed = Scheduler::instance().now() - m_startedAt;
  const double f = m_duration > 0 ? std::min(1.0, double(elapsed) / m_duration) : 1.0;
  m_target->setAlpha(m_from + (m_to - m_from) * f);
  if (f < 1.0) return;
  // Stopped before the signal, so that a slot may call play again without its new timer being
  // cancelled.
  stop();
  emit finished();
}
