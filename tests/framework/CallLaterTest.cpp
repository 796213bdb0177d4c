/*
 * Checks when calls queued with CallLater run, relative to a component's deferred passes, Qt's
 * posted events and a requested paint. The lambdas and widgets write to a local log or counter, so
 * the order of entries or the final count shows what ran.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QCoreApplication>

#include "framework/CallLater.h"
#include "framework/Component.h"

namespace {
class PaintLogger : public QWidget {
 public:
  // Must be set before the first paint, since paintEvent() dereferences it unchecked.
  QStringList* log = nullptr;
 protected:
  void paintEvent(QPaintEvent*) override { *log << QStringLiteral("paint"); }
};

class CountingComponent : public Component {
 public:
  QStringList* log = nullptr;
 protected:
  void commitProperties() override { *log << QStringLiteral("commit"); }
  void updateDisplayList(int, int) override { *log << QStringLiteral("layout"); }
};
}  // namespace

TEST(CallLater, FlushRunsQueuedCallsOnceAfterThePendingLayoutPass) {
  QStringList log;
  CountingComponent c;
  c.log = &log;
  c.initialize();
  log.clear();
  c.invalidateProperties();
  c.invalidateDisplayList();
  c.invalidateProperties();  // several invalidations, one pass
  CallLater::run([&] {
    log << QStringLiteral("later");
    // Queued while a flush is running, so it waits for the next one: both flushes return 1.
    CallLater::run([&] { log << QStringLiteral("next pass"); });
  });
  EXPECT_EQ(CallLater::pendingCount(), 1);
  EXPECT_EQ(CallLater::flush(), 1);
  EXPECT_EQ(log, (QStringList{"commit", "layout", "later"}));
  EXPECT_EQ(CallLater::flush(), 1);
  EXPECT_EQ(log.last(), "next pass");
  EXPECT_EQ(CallLater::flush(), 0);  // each call runs once
}

TEST(CallLater, RunsFromTheEventLoopWithoutATimerAndDropsCallsOfDestroyedContexts) {
  int ran = 0;
  auto* context = new QObject;
  CallLater::run([&] { ran += 10; }, context);
  CallLater::run([&] { ++ran; });
  // Deleting the context drops its queued call, so ran ends at 1 and not 11.
  delete context;
  EXPECT_EQ(ran, 0);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(CallLater::pendingCount(), 0);
}

TEST(CallLater, RunsAfterThePaintAlreadyAskedFor) {
  QStringList log;
  PaintLogger w;
  w.log = &log;
  w.resize(100, 100);
  w.show();
  QCoreApplication::processEvents();
  log.clear();
  w.update();
  CallLater::run([&] { log << QStringLiteral("later"); });
  // The bound of 20 rounds makes a lost call fail the comparison below instead of looping forever.
  for (int i = 0; i < 20 && !log.contains("later"); ++i) QCoreApplication::processEvents();
  EXPECT_EQ(log, (QStringList{"paint", "later"}));
}
