#pragma once

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/ApplicationRoot.h"
#include "framework/ScrubBar.h"
#include "framework/VectorIcon.h"
#include "kit/ImageButton.h"
#include "platform/MediaElement.h"
#include "platform/MediaFactory.h"
#include "platform/MediaPlayer.h"
#include "player/OptimisedVideoPlayerControlBar.h"
#include "player/VideoPlayerControlBar_Core.h"
#include "support/MediaClip.h"

// A control bar of the given class along the bottom of a shown root, and,
// when asked, a real player of a generated clip (dynamic when asked).
template <typename Bar>
struct BarStage {
  ApplicationRoot root;
  Bar* bar;
  QTemporaryDir dir;
  MediaPlayer* player = nullptr;
  MediaElement* element = nullptr;
  QList<StreamDetectionEvent> detections;
  int seeks = 0;
  int loads = 0;

  explicit BarStage(int width = 1280, bool manual = true) {
    root.resize(width, 200);
    bar = new Bar(&root);
    if (manual) {
      bar->setIsVisibleOnMouseMove(false);
      bar->setWillListenToMouseEvent(false);
    }
    bar->setGeometry(0, 200 - 56, width, 56);
    QObject::connect(bar, &VideoPlayerControlBar_Core::streamDetection, &root,
                     [this](const StreamDetectionEvent& e) { detections << e; });
    QObject::connect(bar, &VideoPlayerControlBar_Core::seekEvent, &root, [this] { ++seeks; });
    QObject::connect(bar, &VideoPlayerControlBar_Core::load, &root, [this] { ++loads; });
    root.show();
    bar->initialize();
    bar->validateNow();
  }
  ~BarStage() { bar->dispose(); }

  // Plays a clip to the playing state.
  void play(double seconds = 3.0, bool dynamic = false, bool audio = true) {
    MediaClip spec;
    spec.seconds = seconds;
    spec.audio = audio;
    QString error;
    const QString path = spec.make(dir.path(), QStringLiteral("clip.webm"), &error);
    ASSERT_FALSE(path.isEmpty()) << error.toStdString();
    player = MediaFactory::createMediaPlayer(&root);
    ASSERT_NE(player, nullptr);
    bar->setPlayer(player);
    MediaResource r(QUrl::fromLocalFile(path));
    r.dynamicStream = dynamic;
    element = MediaFactory::createMediaElement(r, &root);
    player->setMedia(element);
    ASSERT_TRUE(waitFor([&] { return player->state() == MediaPlayerState::Playing && player->canSeek(); }));
  }
  bool waitFor(const std::function<bool()>& c, int ms = 8000) { return QTest::qWaitFor(c, ms); }
  int count(const QString& type) const {
    int n = 0;
    for (const auto& e : detections) n += e.type() == type;
    return n;
  }
  template <typename T>
  T* part(const char* name) const { return bar->template findChild<T*>(QString::fromLatin1(name)); }
  bool shown(const char* name) const {
    QWidget* w = part<QWidget>(name);
    return w && w->isVisibleTo(bar);
  }
};
