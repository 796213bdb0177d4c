/*
 * Keeps pending work in a map by timer id and runs it synchronously inside advance(). Each turn of
 * that loop searches the map afresh, so work may add or cancel entries while it runs.
 */
#include "framework/FakeScheduler.h"

FakeScheduler::FakeScheduler(qint64 startTime, bool install) : m_now(startTime) {
  if (install) {
    m_previous = &Scheduler::instance();
    Scheduler::setInstance(this);
    m_installed = true;
  }
}

FakeScheduler::~FakeScheduler() {
  // If another scheduler has been installed since, it stays in place.
  if (m_installed && &Scheduler::instance() == this) Scheduler::setInstance(m_previous);
}

Scheduler::TimerId FakeScheduler::after(int ms, Work work, QObject* context) {
  return add(qMax(0, ms), 0, std::move(work), context);
}

Scheduler::TimerId FakeScheduler::every(int ms, Work work, QObject* context) {
  // At least 1 ms, because an interval of 0 would keep the entry due and advance() would never
  // end.
  const int interval = qMax(1, ms);
  return add(interval, interval, std::move(work), context);
}

Scheduler::TimerId FakeScheduler::add(int ms, int interval, Work work, QObject* context) {
  const TimerId id = m_nextId++;
  Entry e;
  e.due = m_now + ms;
  e.seq = m_seq++;
  e.interval = interval;
  // Tells an entry whose context has been destroyed, which must be dropped, from one that never
  // had a context.
  e.guarded = context != nullptr;
  e.context = context;
  e.work = std::move(work);
  m_entries.insert(id, std::move(e));
  return id;
}

void FakeScheduler::cancel(TimerId id) { m_entries.remove(id); }

bool FakeScheduler::isActive(TimerId id) const { return m_entries.contains(id); }

qint64 FakeScheduler::nextDueTime() const {
  qint64 best = -1;
  for (const Entry& e : m_entries)
    if (best < 0 || e.due < best) best = e.due;
  return best;
}

int FakeScheduler::advanceTo(qint64 time) { return time < m_now ? 0 : advance(time - m_now); }

int FakeScheduler::advance(qint64 ms) {
  const qint64 end = m_now + qMax<qint64>(0, ms);
  int ran = 0;
  for (;;) {
    // The earliest due entry (ties: first scheduled).
    TimerId pick = 0;
    const Entry* best = nullptr;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
      const Entry& e = it.value();
      if (e.due > end) continue;
      if (!best || e.due < best->due || (e.due == best->due && e.seq < best->seq)) {
        best = &e;
        pick = it.key();
      }
    }
    if (!best) break;
    Entry& entry = m_entries[pick];
    m_now = qMax(m_now, entry.due);
    if (entry.guarded && !entry.context) {
      m_entries.remove(pick);
      continue;
    }
    Work work = entry.work;  // a copy: the work may cancel itself
    // Rescheduled before the work runs, so the work can cancel its own timer. With every(100),
    // advance(250) from 0 runs at 100 and 200, returns 2 and leaves the next run due at 300.
    if (entry.interval > 0) {
      entry.due += entry.interval;
      entry.seq = m_seq++;
    } else {
      m_entries.remove(pick);
    }
    work();
    ++ran;
  }
  m_now = end;
  return ran;
}
