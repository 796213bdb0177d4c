/*
 * Queues closures and runs them from one low-priority event posted to a single shared object. Each
 * pass validates the components first, then takes the whole queue and runs it in order; what the
 * work queues meanwhile waits for the next pass.
 */
#include "framework/CallLater.h"

#include <QCoreApplication>
#include <QEvent>

#include "framework/Component.h"

namespace {
const QEvent::Type kDispatchEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
}

CallLater& CallLater::self() {
  static CallLater* instance = new CallLater;  // lives for the run
  return *instance;
}

void CallLater::run(Work work, QObject* context) {
  CallLater& s = self();
  Call c;
  // Kept apart, since a null pointer alone cannot tell a call without a context from one whose
  // context has died.
  c.guarded = context != nullptr;
  c.context = context;
  c.work = std::move(work);
  s.m_queue.append(std::move(c));
  s.post();
}

void CallLater::post() {
  if (m_posted) return;
  m_posted = true;
  // Low priority: behind the pending layout requests and, like Qt's own
  // update requests, after the paint already queued.
  QCoreApplication::postEvent(this, new QEvent(kDispatchEvent), Qt::LowEventPriority);
}

bool CallLater::event(QEvent* e) {
  if (e->type() == kDispatchEvent) {
    m_posted = false;
    flush();
    return true;
  }
  return QObject::event(e);
}

int CallLater::flush() {
  CallLater& s = self();
  Component::validateAllNow();
  QList<Call> batch;
  batch.swap(s.m_queue);
  int ran = 0;
  for (Call& c : batch) {
    if (c.guarded && !c.context) continue;
    c.work();
    ++ran;
  }
  if (!s.m_queue.isEmpty()) s.post();
  return ran;
}

int CallLater::flushAll() {
  int ran = 0;
  // The i == 0 case runs one pass for an empty queue too, so pending validation still happens.
  for (int i = 0; i < 100 && (pendingCount() > 0 || i == 0); ++i) ran += flush();
  return ran;
}

int CallLater::pendingCount() { return self().m_queue.size(); }
