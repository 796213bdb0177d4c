#pragma once

#include <QMap>

#include "framework/Scheduler.h"

// A scheduler for tests: nothing runs until advance(ms) moves its clock.
// advance runs every due piece of work in time order (equal times in the order
// they were scheduled), including work scheduled by work that falls due within
// the advanced span; now() during a piece of work is that work's due time.
// Installs itself as the global scheduler on construction and restores the
// previous one on destruction.
class FakeScheduler : public Scheduler {
  Q_OBJECT
 public:
  explicit FakeScheduler(qint64 startTime = 1'000'000'000'000LL, bool install = true);
  ~FakeScheduler() override;

  TimerId after(int ms, Work work, QObject* context = nullptr) override;
  TimerId every(int ms, Work work, QObject* context = nullptr) override;
  void cancel(TimerId id) override;
  bool isActive(TimerId id) const override;
  qint64 now() const override { return m_now; }

  // Moves the clock by ms, running the work that falls due. Returns how many
  // pieces of work ran.
  int advance(qint64 ms);
  // Runs everything pending now (delays of 0), without moving the clock.
  int runDue() { return advance(0); }
  // Sets the clock (only forwards; earlier times are ignored) running due work.
  int advanceTo(qint64 time);
  // Number of pending delays and running repeating timers.
  int pendingCount() const { return m_entries.size(); }
  // Due time of the next pending work, or -1 when none.
  qint64 nextDueTime() const;

 private:
  struct Entry {
    qint64 due = 0;
    quint64 seq = 0;
    int interval = 0;  // > 0 for repeating timers
    bool guarded = false;
    QPointer<QObject> context;
    Work work;
  };
  TimerId add(int ms, int interval, Work work, QObject* context);

  qint64 m_now;
  quint64 m_seq = 0;
  TimerId m_nextId = 1;
  QMap<TimerId, Entry> m_entries;
  Scheduler* m_previous = nullptr;
  bool m_installed = false;
};
