/*
 * Disables a set of text inputs and enables them again through a deferred check, which both
 * release() and alert removals ask for. m_locked spans the whole cycle, and requests made outside
 * it are ignored.
 */
#include "kit/StageInputLock.h"

#include "framework/CallLater.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlertEvent.h"
#include "kit/CustomAlertNotifier.h"

StageInputLock::StageInputLock(View* owner) : QObject(owner), m_owner(owner) {}

StageInputLock::~StageInputLock() { disconnect(m_alertConnection); }

// Only swaps the list, dropping nulls; it changes no input's enabled state, so it belongs before
// lock().
void StageInputLock::setInputs(const QList<TextInput*>& inputs) {
  m_inputs.clear();
  for (TextInput* input : inputs)
    if (input) m_inputs << input;
}

void StageInputLock::lock() {
  for (const QPointer<TextInput>& input : m_inputs)
    if (input) input->setEnabled(false);
  m_locked = true;
  // A repeated lock() keeps the existing connection, so one removal is not handled twice.
  if (!m_alertConnection) {
    auto* notifier = qobject_cast<CustomAlertNotifier*>(CustomAlert::notifier());
    m_alertConnection = connect(notifier, &CustomAlertNotifier::stageEvent, this,
                                [this](const CustomAlertEvent& e) { onAlertStageEvent(e); });
  }
}

void StageInputLock::release() { lookAgainNextFrame(); }

void StageInputLock::onAlertStageEvent(const CustomAlertEvent& event) {
  if (event.type() == CustomAlertEvent::HAS_BEEN_REMOVED_FROM_STAGE) lookAgainNextFrame();
}

void StageInputLock::lookAgainNextFrame() {
  if (!m_locked) return;
  CallLater::run([this] { enableWhenNoAlertShows(); }, this);
}

void StageInputLock::enableWhenNoAlertShows() {
  if (!m_locked || CustomAlert::isShowing()) return;  // the next "removed" looks again
  // With an inactive owner the lock and its connection stay, so a later removal or release() tries
  // again.
  if (!m_owner || !m_owner->isActive()) return;
  m_locked = false;
  disconnect(m_alertConnection);
  m_alertConnection = {};
  for (const QPointer<TextInput>& input : m_inputs)
    if (input) input->setEnabled(true);
}
