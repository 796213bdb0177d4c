#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QCoreApplication>

#include "framework/CallLater.h"
#include "framework/Component.h"

namespace {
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
  delete context;
  EXPECT_EQ(ran, 0);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(CallLater::pendingCount(), 0);
}
