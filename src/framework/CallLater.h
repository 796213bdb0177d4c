#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// "After the next screen update": work queued here runs once, after the
// framework has laid the screen out again (the pending commit/layout pass of
// the components, Qt's pending layout requests and the pending paint). It is
// posted to the event loop behind those, never put on a timer.
//
//   CallLater::run([this] { showSplash(); }, this);
//
// Tests call CallLater::flush() to run the pass at once.
class CallLater : public QObject {
  Q_OBJECT
 public:
  using Work = std::function<void()>;

  // Queues work for after the next screen update. With a context, the work is
  // dropped when the context is destroyed first.
  static void run(Work work, QObject* context = nullptr);
  // Runs one pass now: the components' pending validation, then every call
  // queued before this flush (calls queued by them wait for the next pass).
  // Returns how many calls ran.
  static int flush();
  // Runs passes until nothing is queued (at most 100 passes). Returns the calls run.
  static int flushAll();
  // Number of queued calls.
  static int pendingCount();

 protected:
  bool event(QEvent* e) override;

 private:
  CallLater() = default;
  static CallLater& self();
  void post();

  struct Call {
    bool guarded = false;
    QPointer<QObject> context;
    Work work;
  };
  QList<Call> m_queue;
  bool m_posted = false;
};
