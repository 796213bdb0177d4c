#include "kit/AlphaFade.h"

#include <algorithm>

#include "kit/EffectNotifier.h"

AlphaFade::AlphaFade(Component* target, double toAlpha, int durationMs, QObject* parent)
    : QObject(parent), m_target(target), m_to(std::clamp(toAlpha, 0.0, 1.0)), m_duration(std::max(1, durationMs)) {}

AlphaFade::~AlphaFade() { stop(); }

void AlphaFade::play() {
  if (isPlaying() || !m_target) return;
  m_from = m_target->alpha();
  m_startedAt = Scheduler::currentTime();
  EffectNotifier::instance().reportEffectStart(m_target);
  m_timer = Scheduler::instance().every(FRAME_MS, [this] { step(); }, this);
}

void AlphaFade::step() {
  if (!m_target) {
    Scheduler::instance().cancel(m_timer);
    m_timer = 0;
    return;
  }
  const double progress = std::min(1.0, double(Scheduler::currentTime() - m_startedAt) / m_duration);
  m_target->setAlpha(m_from + (m_to - m_from) * progress);
  if (progress < 1.0) return;
  end();
  emit finished();
}

void AlphaFade::stop() {
  if (isPlaying()) end();
}

void AlphaFade::end() {
  Scheduler::instance().cancel(m_timer);
  m_timer = 0;
  if (m_target) EffectNotifier::instance().reportEffectEnd(m_target);
}
