/*
 * Creates the one shared notifier on first use and signals its switch only on a real change.
 */
#include "kit/EffectNotifier.h"

EffectNotifier& EffectNotifier::instance() {
  static EffectNotifier notifier;
  return notifier;
}

void EffectNotifier::setTransitionsSuspended(bool suspended) {
  if (m_suspended == suspended) return;
  m_suspended = suspended;
  emit transitionsSuspendedChanged(suspended);
}
