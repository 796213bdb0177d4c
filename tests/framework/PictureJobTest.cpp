#include <QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/PictureJob.h"

namespace {

QImage filled(QColor colour) {
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The picture is made on another thread while the caller goes on, and taken
// once; an empty job gives a null picture.
TEST(PictureJob, MakesThePictureOnAWorkerAndGivesItOnce) {
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<bool> elsewhere = false;
  PictureJob job([&elsewhere, caller] {
    elsewhere = std::this_thread::get_id() != caller;
    return filled(Qt::red);
  });
  EXPECT_TRUE(job.isPending());
  const QImage image = job.take();
  EXPECT_FALSE(job.isReady());
  EXPECT_TRUE(elsewhere);
  EXPECT_EQ(image.size(), QSize(8, 4));
  EXPECT_EQ(image.pixelColor(3, 2), QColor(Qt::red));
  EXPECT_FALSE(job.isPending());
  EXPECT_TRUE(job.take().isNull());

  // Once made, it waits to be taken without keeping the caller waiting.
  PictureJob quick([] { return filled(Qt::white); });
  for (int i = 0; i < 200 && !quick.isReady(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(quick.isReady());
  EXPECT_EQ(quick.take().pixelColor(0, 0), QColor(Qt::white));

  PictureJob none;
  EXPECT_FALSE(none.isPending());
  EXPECT_FALSE(none.isReady());
  EXPECT_TRUE(none.take().isNull());
  PictureJob nothingToDo{std::function<QImage()>()};
  EXPECT_FALSE(nothingToDo.isPending());
}

// A job dropped or replaced before its picture is taken ends its work first:
// nothing the worker touches may be gone while it still runs.
TEST(PictureJob, AJobDroppedUntakenEndsItsWorkBeforeItGoes) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced" : "dropped");
    std::atomic<bool> done = false;
    {
      PictureJob job([&done] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        done = true;
        return filled(Qt::blue);
      });
      EXPECT_FALSE(job.isReady());  // still asleep
      if (replaced) {
        job = PictureJob([] { return filled(Qt::green); });
        EXPECT_TRUE(done);
        EXPECT_EQ(job.take().pixelColor(0, 0), QColor(Qt::green));
      }
    }
    EXPECT_TRUE(done);
  }
}

}  // namespace
