/*
 * Drives an OptimisedDRMMobilePlayer through the delayed start seek, media errors, a repeated
 * stream request and the cast button. The fixture makes a clip and signs in; a test builds a
 * player with make, waits for ready and then emits signals itself or reads the player's state.
 * Loading and playback run in real time, while the start-seek delay runs on a clock the test
 * advances.
 */
#include <QJsonObject>
#include <QSignalSpy>

#include "framework/ApplicationRoot.h"
#include "kit/CustomAlert.h"
#include "kit/ProcessIndicator.h"
#include "platform/ScreenIdleMode.h"
#include "player/OptimisedDRMMobilePlayer.h"
#include "shell/CastDeviceUtils.h"
#include "shell/LoadMediaCastButton.h"
#include "services/AIRErrorUtils.h"
#include "services/ErrorTranslator.h"
#include "support/BackendShopFixture.h"
#include "support/MediaClip.h"

namespace {
// One mobile player on a shown root, playing an unprotected clip the shop
// serves (the backend's link answers come from the shop too).
class MobilePlayer : public BackendShopFixture {
 protected:
  void SetUp() override {
    BackendShopFixture::SetUp();
    ASSERT_TRUE(work.isValid());
    shop.setMediaDir(work.path());
    signInModel();
    QString error;
    clip = MediaClip{QColor(0x30, 0x60, 0xd0), 160, 100, 25, 8.0, false}.make(work.path(), "clip.webm", &error);
    ASSERT_FALSE(clip.isEmpty()) << error.toStdString();
    root.resize(800, 480);
    root.show();
  }
  // Also runs after a failed SetUp, when player is still null. The player is deleted here, before
  // the root that is its parent is destroyed.
  void TearDown() override {
    if (CustomAlert::isShowing()) CustomAlert::cancel();
    if (player) player->dispose();
    delete player;
    ProcessIndicator::close();
  }
  // Overwrites the player pointer, so a caller must have disposed of and deleted an earlier
  // player. The item stays in the fixture so that a test can read its link afterwards.
  void make(double startTime, const QString& link) {
    item = DigitalItemVO::create();
    item->setVendorId("CLIP-1");
    item->setPlayerLink(link);
    player = new OptimisedDRMMobilePlayer;
    player->resize(root.size());
    player->startLoadingMedia(item, startTime);
    player->setParent(&root);
    player->show();
  }
  QString link() const { return QUrl::fromLocalFile(clip).toString(); }
  // Being ready to play is not enough for the start seek; the media must be seekable as well.
  bool ready() {
    return waitUntil([&] { return player->isReadyToPlay() && player->mediaPlayer()->canSeek(); }, 10000);
  }

  QTemporaryDir work;
  QString clip;
  ApplicationRoot root;
  DigitalItemPtr item;
  OptimisedDRMMobilePlayer* player = nullptr;
};

// A start of 0 arms nothing, 3 is armed and sought. 500 is armed too, but lies past the end and is
// dropped when the delay runs out. The seek-back reload leaves nothing armed although 3 was asked
// for.
TEST_F(MobilePlayer, TheStartPositionIsSoughtTwoSecondsAfterReadinessWithoutRetry) {
  struct Row {
    const char* name;
    double startTime;
    bool seekBackLoad;
    bool expectArmed;
    bool expectSought;
  };
  const Row rows[] = {
      {"no start position", 0, false, false, false},
      {"a position within the title", 3, false, true, true},
      {"a position past its end: no seek, no retry", 500, false, true, false},
      {"a seek-back reload restores its own position", 3, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (player) player->dispose();
    delete player;
    player = nullptr;
    make(row.startTime, link());
    if (row.seekBackLoad) player->loadMedia(link(), true);
    ASSERT_TRUE(ready());
    ASSERT_TRUE(waitUntil([&] { return player->mediaPlayer()->duration() > 7; }));
    EXPECT_EQ(player->isStartTimeSeekPending(), row.expectArmed);
    // Brackets the delay: still as expected 10 ms before its end, no longer pending 10 ms after
    // it.
    clock.advance(OptimisedDRMMobilePlayer::START_TIME_SEEK_DELAY - 10);
    EXPECT_EQ(player->isStartTimeSeekPending(), row.expectArmed);
    clock.advance(20);
    EXPECT_FALSE(player->isStartTimeSeekPending());
    // The position moves in real time, so it is polled for up to 1500 ms; 2.5 lies just below the
    // 3 that was asked for.
    const bool sought = waitUntil([&] { return player->getCurrentPlayingTime() >= 2.5; }, 1500);
    EXPECT_EQ(sought, row.expectSought) << player->getCurrentPlayingTime();
    clock.advance(10000);
    EXPECT_FALSE(player->isStartTimeSeekPending());
  }
}

TEST_F(MobilePlayer, MediaErrorsAreToldInWords) {
  const MediaError network(MediaError::HttpGetFailed, "GET failed", "404");
  struct Row {
    const char* name;
    MediaError error;
    bool expectCleared;
    QString expectMessage;  // "" none
    int expectDowngrades;
  };
  // Of the numbered errors, 3338 leaves the media in place and 3342 clears it and asks for a
  // downgrade, both without a message. With id 0 the general sentence is followed by the error's
  // message and, if there is one, the detail on its own line.
  const Row rows[] = {
      {"3338 changes nothing", MediaError(3338, MediaError::Unknown, "x", ""), false, "", 0},
      {"3342 asks for a lower stream without a word", MediaError(3342, MediaError::Unknown, "x", ""), true, "", 1},
      {"an id gives the id form", network, true,
       "Media Error ID13 - Details: " + ErrorTranslator::translate(&network).message, 0},
      {"id 0 with a detail", MediaError(0, MediaError::Unknown, "Broken", "at 3 s"), true,
       "We are having problems with playback. We apologize for the inconvenience.\nBroken\nat 3 s", 0},
      {"id 0 without one", MediaError(0, MediaError::Unknown, "Broken", ""), true,
       "We are having problems with playback. We apologize for the inconvenience.\nBroken", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (player) player->dispose();
    delete player;
    make(0, link());
    ASSERT_TRUE(ready());
    // The spy and the cleared log come after readiness, so that only the error emitted below
    // counts.
    QSignalSpy downgrades(player, &DRMMediaPlayerView::streamDowngradeRequired);
    indicatorLog.clear();
    emit player->mediaPlayer()->mediaError(row.error);
    EXPECT_EQ(player->mediaPlayer()->media() == nullptr, row.expectCleared);
    if (row.expectMessage.isEmpty()) EXPECT_FALSE(errorShown(""));
    else EXPECT_TRUE(errorShown(row.expectMessage)) << indicatorLog.join("\n").toStdString();
    EXPECT_EQ(downgrades.size(), row.expectDowngrades);
  }
}

// The re-request: a reply without the definition tells the viewer; a reply
// that comes after the player was left touches nothing.
TEST_F(MobilePlayer, AStreamReRequestReplyIsReadByItsDefinitionAndIgnoredOnceLeft) {
  make(0, link());
  ASSERT_TRUE(ready());
  const auto reRequest = [&] {
    emit player->streamRequestRequired(
        StreamDetectionEvent(StreamDetectionEvent::STREAM_REQUEST_REQUIRED, true));
  };
  // The reply has a link, but for hd720 and not for sd480, which the second reply uses. The viewer
  // is told and the loaded address stays.
  shop.script("/orvoMageApi/index/getLink/", ShopReply::data(QJsonObject{{"hd720", QJsonObject{{"HDS", "x"}}}}));
  reRequest();
  EXPECT_TRUE(progressShown("Loading..."));
  ASSERT_TRUE(waitUntil([&] { return errorShown(AIRErrorUtils::STREAM_NOT_FOUND); }))
      << indicatorLog.join("\n").toStdString();
  EXPECT_EQ(player->loadedUrl(), link());

  if (CustomAlert::isShowing()) CustomAlert::cancel();
  indicatorLog.clear();
  shop.clearScripts();
  const QString later = shop.baseUrl() + "/media/later.webm";
  shop.script("/orvoMageApi/index/getLink/", ShopReply::data(QJsonObject{{"sd480", QJsonObject{{"HDS", later}}}}));
  const int before = shop.requestsTo("/orvoMageApi/index/getLink/").size();
  reRequest();
  // The player is left while the request is under way. The reply holds a usable sd480 link, so
  // only the leaving keeps it from being loaded.
  player->clickGoBackButton();
  EXPECT_FALSE(ScreenIdleMode::isKeptAwake());
  EXPECT_EQ(player->mediaContainer(), nullptr);
  // TearDown disposes of this player again, so dispose has to bear a second call.
  player->dispose();
  ASSERT_TRUE(waitUntil([&] { return shop.requestsTo("/orvoMageApi/index/getLink/").size() > before; }));
  // A condition that is never true makes this a plain wait of 500 ms, in which a late reply could
  // still do its damage.
  waitUntil([] { return false; }, 500);
  EXPECT_NE(item->playerLink(), later);
  EXPECT_TRUE(player->loadedUrl().isEmpty());
  EXPECT_FALSE(errorShown(""));
}
}  // namespace

// With casting possible the bar carries one cast button, registered with
// casting and reading this player; with casting off there is none.
TEST_F(MobilePlayer, TheBarCarriesACastButtonWiredToThePlayerOnlyWhenCastingCanConnect) {
  // Casting off has to come first, because nothing in the loop takes back the configuration loaded
  // for the second pass.
  for (const bool castingOn : {false, true}) {
    SCOPED_TRACE(castingOn ? "casting on" : "casting off");
    if (castingOn)
      CastDeviceUtils::loadCastDeviceConfig(
          QByteArray("<devices><samsungSmartTVEnabled>true</samsungSmartTVEnabled></devices>"));
    make(0, link());
    ASSERT_TRUE(ready());
    // findChildren searches the whole tree below the player, so a second button at any depth would
    // be counted.
    const auto buttons = player->findChildren<LoadMediaCastButton*>();
    if (!castingOn) {
      EXPECT_TRUE(buttons.isEmpty());
    } else {
      ASSERT_EQ(buttons.size(), 1);
      EXPECT_EQ(CastDeviceUtils::castButton(), buttons.first());
      EXPECT_EQ(buttons.first()->playerNotificator(), static_cast<IPlayerNotificator*>(player));
    }
    player->dispose();
    delete player;
    // Keeps TearDown from deleting the player a second time.
    player = nullptr;
  }
}
