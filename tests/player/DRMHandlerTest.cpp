/*
 * Runs a DRMHandler against a scripted shop and checks the requests it sends, the texts it shows
 * and the buffer times it sets. The DRMHandlerBehaviour tests write clips, metadata and manifests
 * into the work folder, script the shop's replies before start, then wait and settle, so that
 * surplus requests or messages are counted too. The buffer watch needs no shop: ScriptedPlayer
 * reports invented times to a WatchingHandler, which is started by a direct call.
 */
#include <vector>
#include <functional>

#include <gtest/gtest.h>

#include "platform/DRMAnswerTable.h"
#include "player/DRMHandlerFixture.h"

namespace {

const QString k3301Text = "[3301] - DRM Authentication Failed.";

class DRMHandlerBehaviour : public DRMHandlerFixture {
 protected:
  // Makes a protected stream with a single rendition and returns its manifest's address. The clip
  // comes first because its metadata goes into the manifest, and because QFile::open creates no
  // directories: the folder has to exist before title.f4m is opened.
  QString protectedStream(const QString& folder) {
    const auto lo = protectedClip(folder + "-LO", folder + "/lo.webm");
    QFile f(work.filePath(folder + "/title.f4m"));
    f.open(QIODevice::WriteOnly);
    f.write(DRMPackager::manifest({{"lo.webm", "sd480", 400, lo.metadata}}));
    f.close();
    return mediaUrl(folder + "/title.f4m");
  }
};

// Three attempts for a run of 3301 on a fresh handler, then the counter is 0
// and the next run gets a fourth.
TEST_F(DRMHandlerBehaviour, RetriesAuthenticationAsCounted) {
  // Scripted without a count, unlike in the next test, so the handler alone decides when to stop.
  shop.script("/drm/authenticate", ShopReply::error(3301, "refused"));
  start(protectedStream("retry"));
  ASSERT_TRUE(waitUntil([&] { return shop.requestsTo("/drm/authenticate").size() >= 3; }));
  settle();
  EXPECT_EQ(shop.requestsTo("/drm/authenticate").size(), 3);
  EXPECT_EQ(errors().size(), 3);
  for (const QString& e : errors()) EXPECT_TRUE(e.contains(k3301Text)) << e.toStdString();
  EXPECT_EQ(handler->retryCountForTests(), 0);
  EXPECT_TRUE(successes.isEmpty());

  start(protectedStream("retry2"));  // the same handler, a new element
  // The shop counts over both runs: 3 from the first and 4 from the second make 7.
  ASSERT_TRUE(waitUntil([&] { return shop.requestsTo("/drm/authenticate").size() >= 7; }));
  settle();
  EXPECT_EQ(shop.requestsTo("/drm/authenticate").size(), 7);
  EXPECT_EQ(handler->retryCountForTests(), 0);
}

// On the media player's path a 3301 with the retries used up shows
// "Authentication failed!", replaced at once by the error's own text.
TEST_F(DRMHandlerBehaviour, UsedUpRetriesOnTheMediaPathAreReplacedByTheErrorText) {
  // The refusal is served twice, so the third authentication succeeds and gives the single true in
  // successes; only then does the license request fail.
  shop.script("/drm/authenticate", ShopReply::error(3301, "refused"), 2);
  shop.script("/drm/license", ShopReply::error(3301, "no token"));
  start(protectedStream("mediapath"));
  ASSERT_TRUE(waitUntil([&] { return shop.requestsTo("/drm/license").size() >= 1; }));
  settle();
  EXPECT_EQ(successes, QList<bool>{true});
  const QStringList shown = errors();
  // Indexes 0 and 1 are the two refused authentications, 2 and 3 the license failure. Another size
  // must stop the test before the list is indexed.
  ASSERT_EQ(shown.size(), 4) << shown.join("\n").toStdString();
  EXPECT_TRUE(shown[2].contains("Authentication failed!"));
  EXPECT_TRUE(shown[3].contains(k3301Text));
  EXPECT_EQ(handler->retryCountForTests(), 0);
  EXPECT_EQ(shop.requestsTo("/drm/authenticate").size(), 3);
}

// What the viewer reads for the DRM data of each kind of content. A file or
// progressive link signals success as its bytes arrive, before its content
// data is made; a stream only after authentication.
TEST_F(DRMHandlerBehaviour, DRMDataFailuresAreToldInWords) {
  const auto p = protectedClip("TEXTS-1", "texts.webm");
  // Starts from the untouched bytes in p each time, so the damage done for one row does not carry
  // over into the next call.
  auto metadataWith = [&](const QByteArray& from, const QByteArray& to) {
    QFile f(p.metadataPath);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(p.metadata).replace(from, to));
  };
  // setUp prepares the files and returns the address to start. It runs inside the loop, not when
  // the table is built, because the rows share one metadata file and would overwrite each other.
  struct Row {
    const char* name;
    std::function<QString()> setUp;
    QString expectError;     // the one error shown; "" none
    QString expectProgress;  // the last progress text; "" any
    // Empty when success is signalled neither way, as for the manifest without DRM data.
    QList<bool> expectSuccesses;
  };
  const Row rows[] = {
      {"the DRM module must be updated",
       [&] {
         metadataWith("\"version\":1", "\"version\":7");
         return mediaUrl("texts.webm");
       },
       "", "Updating DRM Module...", {true}},
      {"the DRM module is missing",
       [&] {
         metadataWith("ryv-drm", "their-drm");
         return mediaUrl("texts.webm");
       },
       "Metadata Error ID 3344: DRM module is missing! Please contact us for more information.", "", {true}},
      {"damaged metadata",
       [&] {
         metadataWith("{", "<");
         return mediaUrl("texts.webm");
       },
       "Error 3307 Stack Trace:DRMContentDataError\nDetails:The content metadata is damaged: it is not a JSON object", "",
       {true}},
      {"oversized metadata",
       [&] {
         // Adds more than 40000 bytes before the closing brace. The outcome equals that of a file
         // that is not there, not that of damaged JSON.
         metadataWith("}", QByteArray(",\"pad\":\"") + QByteArray(40000, 'x') + "\"}");
         return mediaUrl("texts.webm");
       },
       "No Metadata found", "", {false}},  // not read past its bound
      {"binary metadata",
       [&] {
         QFile f(p.metadataPath);
         f.open(QIODevice::WriteOnly);
         // The length is given because the first byte is a NUL: built from the literal alone, the
         // array would end there and the file would be empty.
         f.write(QByteArray("\x00\xff\xfe{\"drm\"", 9));
         return mediaUrl("texts.webm");
       },
       "Error 3307 Stack Trace:DRMContentDataError", "", {true}},
      {"no .metadata, protected media",
       [&] {
         QFile::remove(p.metadataPath);
         return mediaUrl("texts.webm");
       },
       "No Metadata found", "", {false}},
      {"a manifest without DRM data",
       [&] {
         QFile f(work.filePath("clear.f4m"));
         f.open(QIODevice::WriteOnly);
         f.write(DRMPackager::manifest({{"clip.webm", "sd480", 400, QByteArray()}}));
         return mediaUrl("clear.f4m");
       },
       "Error retrieving DRM data", "", {}},
      {"a query behind .f4m is no manifest",
       [&] {
         QFile f(work.filePath("query.f4m"));
         f.open(QIODevice::WriteOnly);
         f.write(DRMPackager::manifest({{"clip.webm", "sd480", 400, p.metadata}}));
         return mediaUrl("query.f4m?x");
       },
       "Error 3307 Stack Trace:", "", {true}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fresh();
    const QString url = row.setUp();
    start(url);
    // The result is not asserted, as the expectations below judge what was shown. A row without a
    // progress text waits for a control character instead, since an empty string is contained in
    // any text and could end the wait too early.
    waitUntil([&] { return !errors().isEmpty() || progressShown(row.expectProgress.isEmpty() ? "\x01" : row.expectProgress); }, 5000);
    settle();
    const QStringList shown = errors();
    if (row.expectError.isEmpty()) EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
    else {
      ASSERT_FALSE(shown.isEmpty());
      EXPECT_TRUE(shown.first().contains(row.expectError)) << shown.first().toStdString();
    }
    if (!row.expectProgress.isEmpty()) {
      ASSERT_FALSE(indicatorLog.isEmpty());
      EXPECT_TRUE(indicatorLog.last().contains(row.expectProgress)) << indicatorLog.last().toStdString();
    }
    // Compared as standard vectors: Qt's own comparison of two empty lists of
    // bool hands a null pointer to memcmp.
    EXPECT_EQ(std::vector<bool>(successes.begin(), successes.end()),
              std::vector<bool>(row.expectSuccesses.begin(), row.expectSuccesses.end()));
    EXPECT_TRUE(shop.requestsTo("/drm/authenticate").isEmpty());
    // The suffix is appended to the whole address, behind the query, and not to the path.
    if (QString(row.name).contains("query")) { EXPECT_EQ(requestsContaining("query.f4m?x.metadata"), 1); }
  }
}

TEST_F(DRMHandlerBehaviour, ASecondReadyStateOfTheSameElementStartsNothing) {
  start(mediaUrl("clip.webm"));  // a trailer: no ".metadata", plays unprotected
  ASSERT_TRUE(plays());
  EXPECT_EQ(successes, QList<bool>{true});
  // stop brings the same element back to Ready. Success must stay at one entry and the metadata at
  // one request.
  player->stop();
  ASSERT_TRUE(waitUntil([&] { return player->state() == MediaPlayerState::Ready; }));
  player->play();
  settle();
  EXPECT_EQ(successes, QList<bool>{true});
  EXPECT_EQ(requestsContaining("clip.webm.metadata"), 1);
}

// A media player whose buffered length and times the test sets: the platform
// edge under the buffer watch.
class ScriptedPlayer : public MediaPlayer {
 public:
  void makeDynamic(bool on) { setTrait(MediaTrait::DynamicStream, on); }
  // Stores the length before emitting, because a directly connected slot runs inside the emit and
  // reads bufferLength() there.
  void report(double time, double buffered) {
    buffered_ = buffered;
    emit currentTimeChanged(time);
  }
  void play() override {}
  void pause() override {}
  void stop() override {}
  void seek(double) override {}
  double duration() const override { return 60; }
  double currentTime() const override { return 0; }
  double bufferLength() const override { return buffered_; }
  int currentDynamicStreamIndex() const override { return 0; }
  int maxAllowedDynamicStreamIndex() const override { return 0; }
  void switchDynamicStreamIndex(int) override {}

 protected:
  void applyMedia(MediaElement*) override {}
  void applySound() override {}

 private:
  double buffered_ = 0;
};

class WatchingHandler : public DRMHandler {
 public:
  using DRMHandler::DRMHandler;
  // Calls startPlayingContent by hand, so the watch starts without metadata or license.
  void signal(bool flag) { startPlayingContent(flag); }
};

// The expected values follow three rules. A report less than a second after the last evaluated
// time changes nothing (1.5 after 1.0). At the minimum, a buffer of at least the minimum raises
// the buffer time to the maximum; at the maximum, one of the critical length or less lowers it
// again. With 8, 300 and 15 a buffer of 10 meets both conditions, so each evaluation flips the
// value; with 16, 3000 and 12 a buffer of 14 meets neither.
TEST(DRMHandlerBufferWatch, EvaluatesOncePerSecondOfMediaTime) {
  struct Step {
    double time, buffered, expectBufferTime;
  };
  struct Row {
    const char* name;
    double minimum, maximum, critical;
    bool dynamic;
    QList<Step> steps;
  };
  const Row rows[] = {
      {"the edition's values alternate between 8 and 300",
       8, 300, 15, true,
       {{0.5, 10, 8}, {1.0, 10, 300}, {1.5, 10, 300}, {2.0, 10, 8}, {2.99, 10, 8}, {3.0, 10, 300}, {4.2, 20, 300},
        {5.3, 15, 8}, {6.4, 3, 8}, {7.5, 8, 300}}},
      {"the code's values leave 12 to 16 alone", 16, 3000, 12, true,
       {{1, 14, 16}, {2, 16, 3000}, {3, 14, 3000}, {4, 12, 16}, {5, 13, 16}}},
      {"not a dynamic stream: no watch", 8, 300, 15, false, {{1, 10, 8}, {2, 20, 8}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ConfigData::player_minBuffer = row.minimum;
    ConfigData::player_maxBuffer = row.maximum;
    ConfigData::player_criticalBuffer = row.critical;
    ScriptedPlayer player;
    player.makeDynamic(row.dynamic);
    player.setBufferTime(row.minimum);
    // Declared after the player and so destroyed first, while the player still exists.
    WatchingHandler handler;
    handler.setPlayer(&player);
    handler.signal(true);
    for (const Step& s : row.steps) {
      SCOPED_TRACE(s.time);
      player.report(s.time, s.buffered);
      EXPECT_EQ(player.bufferTime(), s.expectBufferTime);
    }
    // A new start forgets the last evaluated time.
    if (row.dynamic) {
      handler.signal(true);
      const double before = player.bufferTime();
      // Picks a buffer that must flip the value: 3000 when it stands at 16, 0 when it stands at
      // 300. Media time 1.0 lies before the last evaluated 7.5 or 5, so a remembered time would
      // leave the value as it is.
      player.report(1.0, before == row.minimum ? row.maximum : 0);
      EXPECT_NE(player.bufferTime(), before);
    }
  }
  // These values are static and would otherwise reach later tests.
  ConfigData::resetToDefaults();
}

}  // namespace

namespace {

// A play of a stream while no authentication is held: the authentication-error
// state, told without a retry.
TEST_F(DRMHandlerBehaviour, PlayWithoutAuthenticationGivesTheAuthenticationErrorState) {
  // The stalled reply keeps the request open, so no authentication is held when play is called.
  shop.script("/drm/authenticate", ShopReply::stall());
  start(protectedStream("noauth"));
  ASSERT_TRUE(waitUntil([&] { return shop.requestsTo("/drm/authenticate").size() == 1; }));
  ASSERT_TRUE(waitUntil([&] { return player->hasTrait(MediaTrait::Drm); }));
  int stateErrors = 0;
  QObject::connect(player, &MediaPlayer::drmStateChanged, &owner, [&](DRMState s, int id) {
    if (s == DRMState::AuthenticationError && id == DRMAnswerTable::AUTHENTICATION_FAILED) ++stateErrors;
  });
  player->play();
  ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
  settle();
  EXPECT_EQ(stateErrors, 1);
  // Comparing the list with its own first entry asserts exactly one error; the wait above
  // guarantees that first() exists.
  EXPECT_EQ(errors(), QStringList{errors().first()});
  EXPECT_TRUE(errors().first().contains(k3301Text));
  EXPECT_EQ(shop.requestsTo("/drm/authenticate").size(), 1);  // no retry on this path
  EXPECT_TRUE(shop.requestsTo("/drm/license").isEmpty());
  EXPECT_EQ(handler->retryCountForTests(), 1);
}

}  // namespace
