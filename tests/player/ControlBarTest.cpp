#include <cmath>

#include "BarFixture.h"
#include "framework/FakeScheduler.h"

TEST(ControlBar, CreatedStateThenTheControlsFollowTheMediaPlayer) {
  BarStage<VideoPlayerControlBar_Core> s;
  // As the controls are created: play shown, seeking and the bar disabled.
  EXPECT_TRUE(s.shown("_play"));
  EXPECT_FALSE(s.shown("_pause"));
  EXPECT_FALSE(s.part<ScrubBar>("_seek")->isEnabled());
  EXPECT_FALSE(s.shown("_muteOn"));
  EXPECT_TRUE(s.shown("_muteOff"));
  EXPECT_FALSE(s.part<ScrubBar>("_volume")->isEnabled());
  EXPECT_TRUE(s.shown("_fullscreen"));
  EXPECT_FALSE(s.shown("_normalscreen"));
  EXPECT_FALSE(s.bar->isEnabled());
  s.bar->setFullscreen(true);
  EXPECT_TRUE(s.shown("_normalscreen"));
  EXPECT_FALSE(s.shown("_fullscreen"));
  s.bar->setFullscreen(false);

  s.play();
  s.bar->setEnabled(true);
  ASSERT_TRUE(s.waitFor([&] { return s.shown("_pause"); }));
  EXPECT_FALSE(s.shown("_play"));
  EXPECT_TRUE(s.part<ScrubBar>("_seek")->isEnabled());
  EXPECT_NEAR(s.part<ScrubBar>("_seek")->maximum(), 3.0, 0.1);
  EXPECT_EQ(s.part<QLabel>("_duration")->text(), QStringLiteral("00:03"));
  EXPECT_TRUE(s.part<QWidget>("_fullscreen")->isEnabled());
  // A picture: the media's scale mode follows the bar's full-screen mode.
  EXPECT_EQ(s.element->scaleMode(), MediaScaleMode::None);
  // The volume slider at 50: the player's volume 0.5, the tip "50 %".
  auto* volume = s.part<ScrubBar>("_volume");
  ASSERT_TRUE(volume->isEnabled());
  EXPECT_EQ(volume->maximum(), 100);
  volume->setValue(50);
  volume->pressThumb();
  volume->dragThumbTo(volume->thumbRect().left() + volume->thumbRect().width() / 2);
  EXPECT_DOUBLE_EQ(s.player->volume(), 0.5);
  ASSERT_NE(volume->dataTip(), nullptr);
  EXPECT_EQ(volume->dataTip()->findChild<QLabel*>("labelDisplay")->text(), QStringLiteral("50 %"));
  volume->releaseThumb();
  EXPECT_EQ(volume->dataTip(), nullptr);

  // Mute buttons, and the player's own muted changes.
  s.part<ImageButton>("_muteOff")->clicked();
  EXPECT_TRUE(s.player->muted());
  EXPECT_TRUE(s.shown("_muteOn"));
  EXPECT_FALSE(s.shown("_muteOff"));
  s.player->setMuted(false);
  EXPECT_FALSE(s.shown("_muteOn"));
  EXPECT_TRUE(s.shown("_muteOff"));

  // Time labels move with the player.
  ASSERT_TRUE(s.waitFor([&] { return s.part<QLabel>("_position")->text() == QStringLiteral("00:01"); }));
  EXPECT_GT(s.part<ScrubBar>("_seek")->value(), 0.9);

  // Pause and play through the bar's buttons.
  s.part<ImageButton>("_pause")->clicked();
  ASSERT_TRUE(s.waitFor([&] { return s.player->state() == MediaPlayerState::Paused; }));
  EXPECT_TRUE(s.shown("_play"));
  EXPECT_FALSE(s.shown("_pause"));
  // A seek the media cannot take is not made.
  s.part<ScrubBar>("_seek")->setMaximum(50);
  s.part<ScrubBar>("_seek")->pressTrack(s.part<ScrubBar>("_seek")->width() - 1);
  EXPECT_EQ(s.seeks, 0);
  s.part<ScrubBar>("_seek")->setMaximum(s.player->duration());
  s.part<ScrubBar>("_seek")->pressTrack(s.part<ScrubBar>("_seek")->width() / 2);
  EXPECT_EQ(s.seeks, 1);
  ASSERT_TRUE(s.waitFor([&] { return std::abs(s.player->currentTime() - 1.5) < 0.2; }));

  // With no media held, play asks its owner to load again, and nothing else.
  s.player->setMedia(nullptr);
  s.bar->play();
  EXPECT_EQ(s.loads, 1);
  EXPECT_EQ(s.player->state(), MediaPlayerState::Uninitialized);
  // A stop starts no idle period while detection is off; nothing is ever dispatched.
  EXPECT_TRUE(s.detections.isEmpty());
}

TEST(ControlBar, IdlePeriodsOfAStreamAsCallsAndTimes) {
  struct Case {
    const char* name;
    bool detection;
    bool dynamic;
    char idleBy;  // 'p' pause, 's' stop
    qint64 idleMs;
    int starts, ends, requests;
  };
  const Case cases[] = {
      {"LongPauseOfADynamicStream", true, true, 'p', 5000, 1, 1, 1},
      {"ShortPause", true, true, 'p', 2000, 1, 1, 0},
      {"IdleEqualToTheDelay", true, true, 'p', 3000, 1, 1, 0},
      {"LongStopOfADynamicStream", true, true, 's', 5000, 1, 1, 1},
      {"DetectionOff", false, true, 'p', 9000, 0, 0, 0},
      {"NotDynamicPause", true, false, 'p', 9000, 0, 0, 0},
      {"NotDynamicStopStartsAPeriod", true, false, 's', 9000, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeScheduler clock;
    BarStage<OptimisedVideoPlayerControlBar> s;
    s.bar->setStreamDetectionRequired(c.detection);
    if (c.detection) s.bar->setStreamReRequestDelay(3000);
    s.play(4.0, c.dynamic, false);
    s.bar->registerStreamDetectionEvent();
    s.bar->setEnabled(true);
    ASSERT_TRUE(s.waitFor([&] { return s.player->currentTime() > 0.5; }));
    if (c.idleBy == 'p') s.bar->pause();
    else s.bar->stop();
    ASSERT_TRUE(s.waitFor([&] { return !s.player->isPlaying(); }));
    const double position = s.player->currentTime();
    clock.advance(c.idleMs);
    s.bar->play();
    EXPECT_EQ(s.count(StreamDetectionEvent::STREAM_DETECTION_START), c.starts);
    EXPECT_EQ(s.count(StreamDetectionEvent::STREAM_DETECTION_END), c.ends);
    EXPECT_EQ(s.count(StreamDetectionEvent::STREAM_REQUEST_REQUIRED), c.requests);
    EXPECT_EQ(s.bar->streamIdleStartTime(), c.idleBy == 's' && !c.dynamic && c.detection ? clock.now() - c.idleMs : -1);
    if (c.requests) {
      EXPECT_TRUE(s.detections.last().streamRequestRequired());
      // Paused again at once, the position remembered.
      ASSERT_TRUE(s.waitFor([&] { return s.player->state() == MediaPlayerState::Paused; }));
      const double remembered = s.bar->previouseStreamValue();
      if (c.idleBy == 'p') { EXPECT_NEAR(remembered, position, 0.3); }
      // The owner's reload: the bar seeks back at the first playing state.
      if (c.idleBy == 'p') {
        s.bar->seekToPreviousStreamValue();
        EXPECT_TRUE(s.bar->isWaitingForSeekBack());
        s.player->seek(0);
        s.player->play();
        ASSERT_TRUE(s.waitFor([&] { return !s.bar->isWaitingForSeekBack(); }));
        EXPECT_EQ(s.bar->previouseStreamValue(), 0);
        EXPECT_TRUE(s.waitFor([&] { return std::abs(s.player->currentTime() - remembered) < 0.4; }));
      }
    } else if (c.idleBy == 'p' || c.dynamic) {
      ASSERT_TRUE(s.waitFor([&] { return s.player->state() == MediaPlayerState::Playing; }));
    }
    // Unregistering forgets the idle start.
    s.bar->unRegisterStreamDetectionEvent();
    EXPECT_EQ(s.bar->streamIdleStartTime(), -1);
  }
}

TEST(ControlBar, TheBadgeComparesWithoutCase) {
  BarStage<VideoPlayerControlBar_Core> s;
  const struct {
    const char* definition;
    const char* icon;
  } cases[] = {{"HD720", "definition-hd720.svg"}, {"sd480", "definition-sd480.svg"}, {"Qc", "definition-qc.svg"},
               {"hd1080", ""}, {"", ""}};
  for (const auto& c : cases) {
    s.bar->setVideoDefinitionInfo(QString::fromLatin1(c.definition));
    const QString source = s.part<VectorIcon>("_videoDefinition")->source();
    if (*c.icon) EXPECT_TRUE(source.endsWith(QLatin1String(c.icon))) << c.definition << " " << source.toStdString();
    else EXPECT_TRUE(source.isEmpty()) << c.definition;
  }
}

TEST(ControlBar, TheMobileBarSeeksOnlyWhenTheThumbIsLetGoElsewhere) {
  BarStage<OptimisedVideoPlayerControlBar> s;
  s.play(4.0, false, false);
  s.bar->setEnabled(true);
  ScrubBar* seek = s.bar->seekBar();
  ASSERT_TRUE(s.waitFor([&] { return seek->value() > 0.3; }));
  // Pressed and let go where it was pressed: no seek.
  seek->pressThumb();
  EXPECT_TRUE(s.bar->isOnThumbPress());
  seek->releaseThumb();
  EXPECT_FALSE(s.bar->isOnThumbPress());
  EXPECT_EQ(s.seeks, 0);
  // A press on the track moves the thumb but does not seek; the next time update puts it back.
  seek->pressTrack(seek->width() - 2);
  EXPECT_GT(seek->value(), 3.5);
  EXPECT_EQ(s.seeks, 0);
  ASSERT_TRUE(s.waitFor([&] { return seek->value() < 3.0; }));
  // Held: time updates leave the thumb alone; let go elsewhere: one seek.
  seek->pressThumb();
  seek->dragThumbTo(seek->width() - 2);
  const double held = seek->value();
  QTest::qWait(400);
  EXPECT_DOUBLE_EQ(seek->value(), held);
  EXPECT_EQ(s.seeks, 0);
  seek->releaseThumb();
  EXPECT_EQ(s.seeks, 1);
  EXPECT_TRUE(s.waitFor([&] { return s.player->currentTime() > 3.0 || s.player->state() != MediaPlayerState::Playing; }));
}
