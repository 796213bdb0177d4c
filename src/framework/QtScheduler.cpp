/*
 * Keeps one QTimer per id in m_timers; an entry there means the id is active. after() and every()
 * clamp the interval and share start(); cancel() takes the entry out.
 */
#include "framework/QtScheduler.h"

#include <QDateTime>
#include <QTimer>

QtScheduler::QtScheduler(QObject* parent) : Scheduler(parent) {}

QtScheduler::~QtScheduler() {
  for (QTimer* t : std::as_const(m_timers)) delete t;
}

Scheduler::TimerId QtScheduler::after(int ms, Work work, QObject* context) {
  return start(qMax(0, ms), false, std::move(work), context);
}

Scheduler::TimerId QtScheduler::every(int ms, Work work, QObject* context) {
  return start(qMax(1, ms), true, std::move(work), context);
}

Scheduler::TimerId QtScheduler::start(int ms, bool repeat, Work work, QObject* context) {
  const TimerId id = m_nextId++;
  auto* timer = new QTimer;
  timer->setTimerType(Qt::PreciseTimer);
  timer->setSingleShot(!repeat);
  timer->setInterval(ms);
  // Remembered apart from the QPointer, which is null both without a context and after the context
  // is destroyed.
  const bool guarded = context != nullptr;
  QPointer<QObject> guard(context);
  connect(timer, &QTimer::timeout, this, [this, id, repeat, guarded, guard, work = std::move(work)]() {
    if (guarded && !guard) {
      cancel(id);
      return;
    }
    // Cancelled before the work runs, so the work sees its own id as inactive and may start a new
    // delay.
    if (!repeat) cancel(id);
    work();
  });
  m_timers.insert(id, timer);
  timer->start();
  return id;
}

void QtScheduler::cancel(TimerId id) {
  QTimer* timer = m_timers.take(id);
  if (!timer) return;
  timer->stop();
  timer->deleteLater();  // may be cancelled from inside its own timeout
}

bool QtScheduler::isActive(TimerId id) const { return m_timers.contains(id); }

qint64 QtScheduler::now() const { return QDateTime::currentMSecsSinceEpoch(); }
