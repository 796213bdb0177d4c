#pragma once

#include <QHash>

#include "framework/Scheduler.h"

class QTimer;

// The real scheduler: one QTimer per delay or repeating timer, the wall clock.
class QtScheduler : public Scheduler {
  Q_OBJECT
 public:
  explicit QtScheduler(QObject* parent = nullptr);
  ~QtScheduler() override;

  TimerId after(int ms, Work work, QObject* context = nullptr) override;
  TimerId every(int ms, Work work, QObject* context = nullptr) override;
  void cancel(TimerId id) override;
  bool isActive(TimerId id) const override;
  qint64 now() const override;

 private:
  TimerId start(int ms, bool repeat, Work work, QObject* context);

  TimerId m_nextId = 1;
  QHash<TimerId, QTimer*> m_timers;
};
