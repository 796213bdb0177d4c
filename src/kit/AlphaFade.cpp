#include "kit/AlphaFade.h"

#include <algorithm>

#include "kit/EffectNotifier.h"

AlphaFade::AlphaFade(Component* target, double toAlpha, int durationMs, QObject* parent)
    : QObject(parent), m_target(target), m_to(toAlpha), m_duration(std::max(0, durationMs)) {}

// The target may be half destroyed by now: nothing is reported.
AlphaFade::~AlphaFade() { Scheduler::instance().cancel(m_timer); }

void AlphaFade::play() {
  if (!m_target) return;
  stop();
  ++m_plays;
  m_from = m_target->alpha();
  m_startedAt = Scheduler::instance().now();
  EffectNotifier::instance().reportEffectStart(m_target);
  m_timer = Scheduler::instance().every(FRAME_MS, [this] { step(); }, this);
  if (m_duration == 0) step();
}

void AlphaFade::stop() {
  if (!isPlaying()) return;
  Scheduler::instance().cancel(m_timer);
  m_timer = 0;
  if (m_target) EffectNotifier::instance().reportEffectEnd(m_target);
}

void AlphaFade::step() {
  if (!m_target) {
    Scheduler::instance().cancel(m_timer);
    m_timer = 0;
    return;
  }
  const qint64 elapsed = Scheduler::instance().now() - m_startedAt;
  const double f = m_duration > 0 ? std::min(1.0, double(elapsed) / m_duration) : 1.0;
  m_target->setAlpha(m_from + (m_to - m_from) * f);
  if (f < 1.0) return;
  stop();
  emit finished();
}
