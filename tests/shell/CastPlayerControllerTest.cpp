/*
 * Exercises the remote player screen of a connected receiver: its labels, seek bar and buttons,
 * the back key, and the move of playback to this device. The fixture prepares the answers of the
 * native part, connects and opens the screen. A test then changes an answer or sends a state,
 * advances the scheduler by one update delay, and checks what the screen shows or which native
 * actions were logged. The last test calls the static helpers directly and needs no screen.
 */
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

#include <limits>

#include "kit/IconLabel.h"
#include "services/MobileMessageUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/CastingFixture.h"
#include "shell/Core_CastPlayerController.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

namespace {
// The remote player of a receiver connected through the native part.
class RemotePlayer : public CastingFixture {
 public:
  // The order matters: the answers must be in place before the screen opens, because the first
  // test expects the title and times without any tick. Times are in milliseconds, so 5000 of
  // 100000 shows as 00:05 and 01:40.
  void SetUp() override {
    CastingFixture::SetUp();
    connectReceiver();
    log.actionAnswers[ActionString::GET_INFO] = QVariantList{5000, 100000};
    log.actionAnswers[ActionString::GET_METADATA] =
        QVariantList{QStringLiteral("V-9"), QStringLiteral("Night Train"), QStringLiteral("http://127.0.0.1:9/p.png"),
                     QStringLiteral("sd480")};
    notifyReceiver(QStringLiteral("ChromeCastInfoUpdated --- PLAYER_STATE_PLAYING :: 5000 :: 100000"));
    CastDeviceUtils::displayCastPlayerController();
    settle();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use the
    // controller at once.
    ASSERT_NE(controller(), nullptr);
  }
  // Asked for afresh each time, since the screen can close during a test and a stored pointer
  // would then dangle.
  Core_CastPlayerController* controller() const { return CastDeviceUtils::castPlayerController(); }
  template <typename T>
  T* part(const char* name) const {
    // Parts are found by object name and type. The result is null when the screen is closed or
    // nothing matches; shown() allows for that, but tests that use the pointer directly rely on
    // the name being right.
    return controller() ? controller()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }
  bool shown(const char* name) const {
    auto* w = part<QWidget>(name);
    // Asks whether the part itself is hidden. isVisible() would also depend on its parents being
    // on screen.
    return w && !w->isHidden();
  }
  // Fires one update and then lets queued work finish. The delay comes from CastDeviceUtils, not
  // from the screen, so this still works after the screen has closed.
  void tick() {
    scheduler.advance(CastDeviceUtils::castPlayerUpdateDelay());
    settle();
  }
};
}  // namespace

TEST_F(RemotePlayer, ShowsTheDeviceAndFollowsItsStateAtEachUpdate) {
  EXPECT_EQ(controller()->updateTimerDelay(), 1000);
  EXPECT_EQ(part<QLabel>("titleLabel")->text(), "Night Train");
  EXPECT_EQ(controller()->imageSource(), "http://127.0.0.1:9/p.png");
  EXPECT_EQ(part<QLabel>("positionLabel")->text(), "00:05");
  EXPECT_EQ(part<QLabel>("durationLabel")->text(), "01:40");
  EXPECT_EQ(part<QSlider>("seekBar")->maximum(), 100000);
  EXPECT_TRUE(shown("pauseButton"));
  EXPECT_FALSE(shown("resumeButton"));
  // At most one of the three parts is shown in a state, and none when idle. PLAYING comes last so
  // that the pause button has to come back after being hidden.
  const struct {
    const char* state;
    bool pause, resume, buffering;
  } rows[] = {
      {"PLAYER_STATE_PAUSED", false, true, false},
      {"PLAYER_STATE_BUFFERING", false, false, true},
      {"PLAYER_STATE_IDLE", false, false, false},
      {"PLAYER_STATE_PLAYING", true, false, false},
  };
  for (const auto& row : rows) {
    notifyReceiver(QStringLiteral("ChromeCastInfoUpdated --- %1 :: 0 :: 0").arg(row.state));
    tick();
    // Must stop here when the screen is gone: shown() returns false without a controller, and the
    // idle row would then pass for the wrong reason.
    ASSERT_NE(controller(), nullptr) << row.state;  // a receiver going idle leaves it open
    EXPECT_EQ(shown("pauseButton"), row.pause) << row.state;
    EXPECT_EQ(shown("resumeButton"), row.resume) << row.state;
    EXPECT_EQ(shown("bufferingIconLabel"), row.buffering) << row.state;
  }
  // Positions that are not numbers count as 0.
  log.actionAnswers[ActionString::GET_INFO] = QVariantList{QStringLiteral("soon"), QStringLiteral("later")};
  tick();
  EXPECT_EQ(part<QSlider>("seekBar")->maximum(), 0);
  EXPECT_EQ(part<QLabel>("positionLabel")->text(), "0:00");
}

TEST_F(RemotePlayer, SeeksOnReleaseOnlyAndNotWhileTheDurationIsUnknown) {
  auto* bar = part<QSlider>("seekBar");
  ASSERT_NE(bar, nullptr);
  log.calls.clear();
  bar->setSliderDown(true);
  emit bar->sliderPressed();
  bar->setValue(42000);
  // Updates while dragging change the labels, not the thumb.
  log.actionAnswers[ActionString::GET_INFO] = QVariantList{7000, 100000};
  // The update brings 7000, which reaches the label as 00:07, while the bar stays where the drag
  // put it.
  tick();
  EXPECT_EQ(part<QLabel>("positionLabel")->text(), "00:07");
  EXPECT_EQ(bar->value(), 42000);
  EXPECT_FALSE(log.actions().contains(ActionString::SEEK));
  emit bar->sliderReleased();
  // The release sends the value of the bar, 42000, and not the position of 7000 last reported.
  EXPECT_EQ(log.argumentsOf(ActionString::SEEK), QVariantList{42000.0});
  EXPECT_FALSE(controller()->isDragging());

  log.actionAnswers[ActionString::GET_INFO] = QVariantList{0, 0};
  tick();
  // Cleared after the update, so that the log holds only what the press and release cause. With a
  // duration of 0 they must not send a seek.
  log.calls.clear();
  emit bar->sliderPressed();
  emit bar->sliderReleased();
  EXPECT_FALSE(log.actions().contains(ActionString::SEEK));
  // The data tip: empty at 0, else the clock text.
  EXPECT_EQ(Core_CastPlayerController::dataTipOf(0), "");
  // 61900 ms is 61.9 seconds; the fraction is dropped, which leaves 61 seconds, or 01:01.
  EXPECT_EQ(Core_CastPlayerController::dataTipOf(61900), "01:01");
}

TEST_F(RemotePlayer, PauseResumeAndAnUpdateDelayBelowASecondIsIgnored) {
  log.calls.clear();
  part<QAbstractButton>("pauseButton")->click();
  EXPECT_TRUE(log.actions().contains(ActionString::PAUSE));
  // No tick comes before this check: the buttons swap on the click itself, without waiting for the
  // next update.
  EXPECT_TRUE(shown("resumeButton"));
  EXPECT_FALSE(shown("pauseButton"));
  part<QAbstractButton>("resumeButton")->click();
  EXPECT_TRUE(log.actions().contains(ActionString::RESUME));
  EXPECT_TRUE(shown("pauseButton"));
  // 500 is refused and the 1000 stays, while 3000 is taken.
  controller()->setUpdateTimerDelay(500);
  EXPECT_EQ(controller()->updateTimerDelay(), 1000);
  controller()->setUpdateTimerDelay(3000);
  EXPECT_EQ(controller()->updateTimerDelay(), 3000);
}

TEST_F(RemotePlayer, TheBackKeyCancelsAnOpenAlertFirstThenCloses) {
  part<QAbstractButton>("disconnectButton")->click();
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(),
            MobileMessageUtils::ASK_IF_USER_WANT_TO_DISCONNECT_AND_CONTINUE_TO_PLAYBACK_ON_CURRENT_DEVICE);
  QStringList labels;
  for (QAbstractButton* b : CustomAlert::view()->buttonControls()) labels << b->text();
  EXPECT_EQ(labels, (QStringList{MobileMessageUtils::LABEL_DISCONNECT_DEVICE_ONLY,
                                 MobileMessageUtils::LABEL_DISCONNECT_THEN_PLAYBACK_ON_THIS_DEVICE,
                                 CustomAlert::BUTTON_CANCEL_LABEL}));
  // The first key press is used up by the alert and leaves the screen open; only the second one
  // closes the screen.
  EXPECT_TRUE(press(Qt::Key_Escape));
  settle();
  EXPECT_FALSE(CustomAlert::isShowing());
  ASSERT_NE(controller(), nullptr);
  EXPECT_TRUE(press(Qt::Key_Escape));
  settle();
  EXPECT_EQ(controller(), nullptr);
  // Closed: no timer of it runs on.
  log.calls.clear();
  tick();
  tick();
  EXPECT_FALSE(log.actions().contains(ActionString::GET_INFO));
}

TEST_F(RemotePlayer, DisconnectThenPlaybackReadsTheRecordsFirstAndPlaysHereOnTheNextFrame) {
  // The position has to be in the record before the disconnect, because playback here starts from
  // it: 30000 ms becomes a start time of 30.0 seconds.
  log.actionAnswers[ActionString::GET_INFO] = QVariantList{30000, 100000};
  tick();
  // The receiver reports a trailer's link: it plays here straight from it.
  auto info = CastDeviceUtils::getCurrentCastMediaInfo();
  // This writes into the record the controller itself will read, not into a copy. The capital
  // letters in ".MP4" show that the ending is matched without regard to case.
  info->videoLink = QStringLiteral("http://trailers.test/night.MP4");
  part<QAbstractButton>("disconnectButton")->click();
  tap(MobileMessageUtils::LABEL_DISCONNECT_THEN_PLAYBACK_ON_THIS_DEVICE);
  EXPECT_EQ(controller(), nullptr);
  EXPECT_TRUE(log.actions().contains(ActionString::TERMINATE_RECIVER_APP));
  EXPECT_NE(ViewController::viewIdOf(active()), ViewsUtils::VIEW_PLAYER);  // not yet: next frame
  settle();
  ASSERT_EQ(ViewController::viewIdOf(active()), ViewsUtils::VIEW_PLAYER);
  const DigitalItemPtr played = qvariant_cast<DigitalItemPtr>(active()->data()->value(ViewController::KEY_VIDEO_DATA));
  // qvariant_cast returns a null pointer when the value is missing or of another type, so this is
  // checked before the title is read.
  ASSERT_TRUE(played);
  EXPECT_EQ(played->title(), "Night Train");
  EXPECT_EQ(played->vendorId(), "V-9");
  EXPECT_EQ(played->videoType(), AIRAppUtils::TYPE_TRAILER);
  EXPECT_EQ(active()->data()->value(ViewController::KEY_START_TIME).toDouble(), 30.0);
}

TEST(CastHandOverTitle, TheDevicesLinkAndPosterAreTakenOnlyAsWebAddresses) {
  auto metadata = std::make_shared<CastMediaInfo>();
  metadata->title = QStringLiteral("Night Train");
  metadata->imageSource = QStringLiteral("http://pictures.test/n.png");
  // The ending makes a title a trailer only when the link is a web address. The https stream is
  // kept but counts as a movie; "night.mp4" and the file and qrc links are dropped, and count as
  // movies in spite of their ending.
  const struct {
    const char* link;
    const char* played;  // the link the title keeps
    int type;
  } rows[] = {
      {"http://cdn.test/night.mp4", "http://cdn.test/night.mp4", AIRAppUtils::TYPE_TRAILER},
      {"https://cdn.test/stream.m3u8", "https://cdn.test/stream.m3u8", AIRAppUtils::TYPE_MOVIES},
      {"night.mp4", "", AIRAppUtils::TYPE_MOVIES},  // no address at all
      {"file:///etc/passwd.mp4", "", AIRAppUtils::TYPE_MOVIES},
      {"qrc:/icons/x.mp4", "", AIRAppUtils::TYPE_MOVIES},
      {"", "", AIRAppUtils::TYPE_MOVIES},
  };
  for (const auto& row : rows) {
    auto info = std::make_shared<CastMediaInfo>();
    info->videoLink = QString::fromLatin1(row.link);
    const DigitalItemPtr item = Core_CastPlayerController::handOverTitle(info, metadata);
    EXPECT_EQ(item->playerLink(), row.played) << row.link;
    EXPECT_EQ(item->videoType(), row.type) << row.link;
    // A refused link costs only the link: the title still comes from the metadata.
    EXPECT_EQ(item->title(), "Night Train");
  }
  // No metadata yet: the texts stay empty.
  const DigitalItemPtr bare = Core_CastPlayerController::handOverTitle(std::make_shared<CastMediaInfo>(), nullptr);
  EXPECT_TRUE(bare->title().isEmpty());
  EXPECT_TRUE(bare->vendorId().isEmpty());
  // Positions that are not numbers, or out of range, do not reach the bar as such.
  EXPECT_EQ(Core_CastPlayerController::barValueOf(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(Core_CastPlayerController::barValueOf(-5), 0);
  // 1e12 is far above the largest int, 2147483647, and is held at that limit. Converting such a
  // double, or NaN, straight to int is undefined in C++.
  EXPECT_EQ(Core_CastPlayerController::barValueOf(1e12), std::numeric_limits<int>::max());
}
