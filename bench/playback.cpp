// Playback through the media layer onto its surface, against the bare
// GStreamer pipeline, on one generated clip (1280x720, 30 fps, 20 s VP8).
// Prints the frames shown over the frames in the file and the process CPU
// time per frame of each; the last line:
//   playback shown <fraction> cpu ratio <ours/pipeline>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

#include "framework/ApplicationRoot.h"
#include "framework/DeviceProfile.h"
#include "framework/LayerHost.h"
#include "platform/MediaContainer.h"
#include "platform/MediaElement.h"
#include "platform/MediaFactory.h"
#include "platform/MediaPlayer.h"

namespace {
// Compares the CPU cost of playing a clip through the project's player with that of a plain
// gst-launch pipeline. main encodes the clip into a temporary folder, plays it in this process
// until the player reports completion, an error or the time limit, and then plays the same file in
// a child process. The two costs come from different counters, the process's own and that of its
// ended children, each taken as a difference around its run.
constexpr int kWidth = 1280, kHeight = 720, kFps = 30, kSeconds = 20;
// 30 x 20 = 600 frames: the length of the generated clip and the divisor of every per-frame
// figure, so the two must stay tied.
constexpr int kFrames = kFps * kSeconds;

// Adds user and system time over all threads. With RUSAGE_CHILDREN a child counts only once it has
// ended and been waited for.
double cpuSeconds(int who) {
  rusage u{};
  ::getrusage(who, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool makeClip(const QString& tool, const QString& path) {
  QProcess p;
  // Each pipeline word is an argument of its own and no shell is involved, so "!" needs no
  // quoting.
  p.start(tool, {"-q", "videotestsrc", "pattern=ball", QString("num-buffers=%1").arg(kFrames), "!",
                 QString("video/x-raw,width=%1,height=%2,framerate=%3/1").arg(kWidth).arg(kHeight).arg(kFps), "!",
                 "vp8enc", "deadline=1", "cpu-used=8", "!", "webmmux", "!", "filesink", "location=" + path});
  return p.waitForFinished(600000) && p.exitCode() == 0;
}
}  // namespace

int main(int argc, char** argv) {
  // All three variables are set before the QApplication and any media object exist, so that both
  // start with them.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  qputenv("RYV_MEDIA_AUDIO", "0");
  QApplication app(argc, argv);
  const QString tool = QStandardPaths::findExecutable("gst-launch-1.0");
  if (tool.isEmpty()) {
    std::fprintf(stderr, "gst-launch-1.0 is missing (gstreamer1.0-tools)\n");
    return 1;
  }
  QTemporaryDir dir;
  const QString clip = dir.filePath("clip.webm");
  std::printf("making a %dx%d %d fps %d s VP8 clip...\n", kWidth, kHeight, kFps, kSeconds);
  if (!makeClip(tool, clip)) {
    std::fprintf(stderr, "the clip could not be made\n");
    return 1;
  }

  // Ours: the media layer drawing onto its surface in a tablet-sized window.
  ApplicationRoot root;
  root.resize(DeviceProfile::defaultWindowSize(DeviceProfile::Tablet));
  auto* surface = new MediaContainer;
  root.layers()->addLayer(surface, LayerHost::MediaDepth, LayerHost::FullSize | LayerHost::ClickThrough);
  root.show();
  MediaPlayer* player = MediaFactory::createMediaPlayer(&root);
  if (!player) {
    std::fprintf(stderr, "%s\n", qPrintable(MediaFactory::error()));
    return 1;
  }
  MediaElement* element = MediaFactory::createMediaElement(MediaResource(QUrl::fromLocalFile(clip)), &root);
  surface->addMediaElement(element);
  bool failed = false;
  QObject::connect(player, &MediaPlayer::complete, &app, &QApplication::quit);
  QObject::connect(player, &MediaPlayer::mediaError, &app, [&](const MediaError& e) {
    std::fprintf(stderr, "media error %d: %s %s\n", e.id, qPrintable(e.message), qPrintable(e.detail));
    failed = true;
    app.quit();
  });
  // Bounds the event loop at (20 + 30) x 1000 = 50000 ms, in case neither signal arrives.
  QTimer::singleShot((kSeconds + 30) * 1000, &app, [&] {
    std::fprintf(stderr, "playback did not end in time\n");
    app.quit();
  });
  // Taken after the window, player and element exist, so their construction is not charged to
  // playback.
  const double ourStart = cpuSeconds(RUSAGE_SELF);
  QElapsedTimer wall;
  wall.start();
  // Comes after the connections, so an early completion or error is not missed.
  player->setMedia(element);
  app.exec();
  const double ourCpu = cpuSeconds(RUSAGE_SELF) - ourStart;
  const qint64 ourWall = wall.elapsed();
  if (failed) return 1;
  const quint64 decoded = element->frameNumber();
  const quint64 shown = surface->picturesShown();

  // The bare pipeline, in a child process.
  const double childStart = cpuSeconds(RUSAGE_CHILDREN);
  wall.restart();
  QProcess pipeline;
  // sync=true makes the sink keep to the clip's timestamps, so this run also lasts about 20 s
  // instead of decoding at full speed.
  pipeline.start(tool, {"-q", "filesrc", "location=" + clip, "!", "decodebin", "!", "videoconvert", "!",
                        "video/x-raw,format=BGRx", "!", "fakesink", "sync=true"});
  if (!pipeline.waitForFinished((kSeconds + 60) * 1000) || pipeline.exitCode() != 0) {
    std::fprintf(stderr, "the pipeline failed\n");
    return 1;
  }
  // The children's counter already holds the encoder's time from makeClip; subtracting the start
  // value removes it.
  const double pipeCpu = cpuSeconds(RUSAGE_CHILDREN) - childStart;
  const qint64 pipeWall = wall.elapsed();

  const double fraction = double(shown) / kFrames;
  // Divides by the frames in the file, not those shown: 3 s of CPU is 3000 / 600 = 5 ms, however
  // many were dropped.
  const double ourPerFrame = ourCpu * 1000.0 / kFrames;
  const double pipePerFrame = pipeCpu * 1000.0 / kFrames;
  std::printf("media layer: %llu frames decoded, %llu shown of %d, %.0f paints, %.3f ms CPU per frame, %lld ms\n",
              static_cast<unsigned long long>(decoded), static_cast<unsigned long long>(shown), kFrames,
              double(surface->paintCount()), ourPerFrame, static_cast<long long>(ourWall));
  std::printf("pipeline:    %.3f ms CPU per frame, %lld ms\n", pipePerFrame, static_cast<long long>(pipeWall));
  std::printf("playback shown %.3f cpu ratio %.2f\n", fraction, pipePerFrame > 0 ? ourPerFrame / pipePerFrame : 0.0);
  return 0;
}
