/*
 * Checks the timer contract on a fake clock that moves only when told to, then a few basics on the
 * Qt-backed scheduler. A FakeScheduler makes itself the current instance while it lives, so code
 * calling Scheduler::instance() is driven by the test's advance calls. Work runs inside those
 * calls, which return how many pieces ran, so no test on the fake has to wait.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QObject>

#include "framework/FakeScheduler.h"
#include "framework/QtScheduler.h"
#include "framework/Scheduler.h"

TEST(FakeScheduler, RunsDueWorkInTimeOrderIncludingWorkScheduledByWork) {
  FakeScheduler fake(1000);
  ASSERT_EQ(&Scheduler::instance(), &fake);
  QStringList log;
  Scheduler& s = Scheduler::instance();
  s.after(300, [&] { log << QStringLiteral("c@%1").arg(s.now()); });
  s.after(100, [&] {
    log << QStringLiteral("a@%1").arg(s.now());
    // Scheduled by work, due inside the advanced span: runs in this advance, in order.
    s.after(50, [&] { log << QStringLiteral("b@%1").arg(s.now()); });
    s.after(500, [&] { log << QStringLiteral("late@%1").arg(s.now()); });
  });
  s.after(100, [&] { log << QStringLiteral("a2@%1").arg(s.now()); });  // same time: scheduling order

  // The clock goes from 1000 to 1299: a and a2 run at 1100, and b, scheduled by a, at 1150. The
  // work for c is due at 1300 and needs one more unit.
  EXPECT_EQ(fake.advance(299), 3);
  EXPECT_EQ(log, (QStringList{"a@1100", "a2@1100", "b@1150"}));
  EXPECT_EQ(fake.now(), 1299);
  fake.advance(1);
  EXPECT_EQ(log.last(), "c@1300");
  fake.advance(1000);
  // Scheduled at 1100 with a delay of 500, so now() inside the work reads 1600 although the
  // advance ends at 2300.
  EXPECT_EQ(log.last(), "late@1600");
  EXPECT_EQ(fake.pendingCount(), 0);
  EXPECT_EQ(fake.nextDueTime(), -1);
  s.after(40, [] {});
  EXPECT_EQ(fake.nextDueTime(), fake.now() + 40);
  EXPECT_EQ(fake.advanceTo(fake.now() - 5), 0);  // the clock never goes back
  // Work due exactly at the target time is included.
  EXPECT_EQ(fake.advanceTo(fake.now() + 40), 1);
}

TEST(FakeScheduler, RepeatingTimersCancelAndContextGuard) {
  FakeScheduler fake(0);
  int ticks = 0;
  Scheduler::TimerId id = 0;
  // The work captures id by reference because the value is known only after every() returns; it
  // first runs in advance(), when id is already set.
  id = Scheduler::instance().every(100, [&] {
    if (++ticks == 3) Scheduler::instance().cancel(id);  // cancelling from inside the work
  });
  EXPECT_TRUE(Scheduler::instance().isActive(id));
  fake.advance(1000);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(Scheduler::instance().isActive(id));

  int guarded = 0;
  auto* context = new QObject;
  Scheduler::instance().after(10, [&] { ++guarded; }, context);
  Scheduler::instance().every(10, [&] { ++guarded; }, context);
  // The context goes before either timer is due, so both the single and the repeating one must
  // stay silent.
  delete context;
  fake.advance(100);
  EXPECT_EQ(guarded, 0);

  int cancelled = 0;
  const auto c = Scheduler::instance().after(10, [&] { ++cancelled; });
  Scheduler::instance().cancel(c);
  // Cancelling ids that were never handed out here must do nothing.
  Scheduler::instance().cancel(0);
  Scheduler::instance().cancel(424242);
  fake.advance(100);
  EXPECT_EQ(cancelled, 0);
}

TEST(FakeScheduler, RestoresThePreviousSchedulerWhenDestroyed) {
  Scheduler* real = &Scheduler::instance();
  {
    FakeScheduler outer;
    {
      FakeScheduler inner;
      EXPECT_EQ(&Scheduler::instance(), &inner);
    }
    EXPECT_EQ(&Scheduler::instance(), &outer);
  }
  EXPECT_EQ(&Scheduler::instance(), real);
  EXPECT_NE(dynamic_cast<QtScheduler*>(real), nullptr);
}

TEST(QtScheduler, ZeroDelayRunsFromTheEventLoopAndCancelStopsIt) {
  QtScheduler real;
  int ran = 0;
  real.after(0, [&] { ++ran; });
  const auto cancelled = real.after(0, [&] { ran += 100; });
  real.cancel(cancelled);
  EXPECT_EQ(ran, 0);  // never synchronously
  for (int i = 0; i < 50 && ran == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // One more round gives the cancelled work a chance to run; if it did, ran would be 101 and not
  // 1.
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, 1);
  EXPECT_GT(real.now(), 1'600'000'000'000LL);
}
