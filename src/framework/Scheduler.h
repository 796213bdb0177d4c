#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// The one timer service of the application. Every delay and repeating timer
// (alert time-outs, picker time-outs, icon steps, fades, slides, session ages)
// goes through Scheduler::instance(), so that tests can replace it with a
// FakeScheduler and drive time with advance(ms). now() is the clock that goes
// with it (milliseconds; the real one is the wall clock since the epoch).
//
//   auto id = Scheduler::instance().after(2000, [this] { close(); }, this);
//   Scheduler::instance().cancel(id);
//
// A context object, when given, guards the work: once it is destroyed the
// work never runs (and a repeating timer stops).
class Scheduler : public QObject {
  Q_OBJECT
 public:
  using TimerId = quint64;  // 0 is never a valid id
  using Work = std::function<void()>;

  ~Scheduler() override;

  // The scheduler the whole application uses (the real one unless replaced).
  static Scheduler& instance();
  // Replaces the global scheduler; nullptr restores the real one. The caller
  // keeps ownership of what it installs.
  static void setInstance(Scheduler* scheduler);

  // Runs work once, ms milliseconds from now (ms < 0 counts as 0).
  virtual TimerId after(int ms, Work work, QObject* context = nullptr) = 0;
  // Runs work every ms milliseconds (ms < 1 counts as 1) until cancelled.
  virtual TimerId every(int ms, Work work, QObject* context = nullptr) = 0;
  // Cancels a pending delay or a repeating timer; unknown or 0 ids are ignored.
  // Safe to call from inside the work itself.
  virtual void cancel(TimerId id) = 0;
  // True while the delay is pending or the repeating timer runs.
  virtual bool isActive(TimerId id) const = 0;
  // The clock in milliseconds.
  virtual qint64 now() const = 0;

  // Shorthand for instance().now().
  static qint64 currentTime() { return instance().now(); }

 protected:
  explicit Scheduler(QObject* parent = nullptr);
};
