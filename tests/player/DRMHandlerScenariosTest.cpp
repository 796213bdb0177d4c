#include <functional>

#include <gtest/gtest.h>

#include "player/DRMHandlerFixture.h"
#include "platform/DRMAnswerTable.h"
#include "player/DRMMetadataUtils.h"

namespace {

const QString kOfflineText = "Your offline period has expired, please connect to Internet and try again.";

class DRMHandlerScenarios : public DRMHandlerFixture {};

// The roads of protected playback, each from a fresh player component. A
// file's success signals: at once, after its licence or authentication, and
// once more when the licence the media side asks for itself reaches the
// handler's status listener (every answer reaches every listener).
TEST_F(DRMHandlerScenarios, ProtectedPlaybackRoads) {
  LocalShop other;  // a licence server that is not on the allow-list
  ASSERT_TRUE(other.listen(0));
  struct Row {
    const char* name;
    std::function<QString()> setUp;  // makes the content, returns the address to load
    QList<bool> expectSuccesses;
    bool expectPlays;
    int expectAuthentications;  // requests to the licence server's "authenticate"
    bool expectAuthenticating;  // "Authenticating user..." shown
    QString expectError;        // the first error shown; "" none
    int expectDowngrades;
  };
  auto storeLicence = [this](const DRMPackager::Package& p) {
    DRMManager& drm = DRMManager::instance();
    drm.setViewer(drmUser());
    bool done = false;
    auto a = QObject::connect(&drm, &DRMManager::authenticationComplete, [&] { done = true; });
    drm.authenticate(shop.licenseServerUrl(), ConfigData::domainName, drmUser(), kPassword);
    waitUntil([&] { return done; });
    QObject::disconnect(a);
    bool stored = false;
    auto b = QObject::connect(&drm, &DRMManager::licenseStatus, [&](const DRMLicenseStatus& s) { stored = s.usableOffline; });
    drm.loadLicense(drm.createContentData(p.metadata), DRMManager::LoadSetting::ForceRefresh);
    waitUntil([&] { return stored; });
    QObject::disconnect(b);
    EXPECT_TRUE(stored);
  };
  auto serverDown = [this] {
    shop.script("/drm/authenticate", ShopReply::drop());
    shop.script("/drm/license", ShopReply::drop());
  };
  const Row rows[] = {
      {"a stream authenticates and plays",
       [&] {
         const auto lo = protectedClip("STREAM-LO", "stream/lo.webm");
         const auto hi = protectedClip("STREAM-HI", "stream/hi.webm");
         QFile f(work.filePath("stream/title.f4m"));
         f.open(QIODevice::WriteOnly);
         f.write(DRMPackager::manifest({{"lo.webm", "sd480", 400, lo.metadata}, {"hi.webm", "hd720", 900, hi.metadata}}));
         return mediaUrl("stream/title.f4m");
       },
       {true}, true, 1, true, "", 0},
      {"a downloaded file with an offline licence starts with the licence server down",
       [&] {
         const auto p = protectedClip("OFFLINE-1", "offline.webm");
         storeLicence(p);
         // The next run of the application: nothing held but the store.
         DRMManager::instance().setViewer(QString());
         serverDown();
         shop.clearRequests();
         return QUrl::fromLocalFile(p.videoPath).toString();
       },
       {true, true}, true, 0, false, "", 0},
      {"3301 online authenticates, then plays",
       [&] { return QUrl::fromLocalFile(protectedClip("ONLINE-1", "online.webm").videoPath).toString(); },
       {true, true, true}, true, 1, true, "", 0},
      {"3301 offline tells the offline period",
       [&] {
         goOffline();
         return QUrl::fromLocalFile(protectedClip("EXPIRED-1", "expired.webm").videoPath).toString();
       },
       {true}, false, 0, false, kOfflineText, 0},
      {"3305 tells the offline period",
       [&] {
         const auto p = protectedClip("DOWN-1", "down.webm");
         DRMManager::instance().setViewer(drmUser());
         bool done = false;
         auto a = QObject::connect(&DRMManager::instance(), &DRMManager::authenticationComplete, [&] { done = true; });
         DRMManager::instance().authenticate(shop.licenseServerUrl(), ConfigData::domainName, drmUser(), kPassword);
         waitUntil([&] { return done; });
         QObject::disconnect(a);
         serverDown();
         shop.clearRequests();
         return QUrl::fromLocalFile(p.videoPath).toString();
       },
       {true}, false, 0, false, kOfflineText, 0},
      {"a server off the allow-list gets nothing",
       [&] {
         DRMPackager::Package p;
         QString error;
         DRMPackager::package(clip, work.filePath("elsewhere.webm"), "ELSEWHERE-1", ConfigData::domainName,
                              other.licenseServerUrl(), &p, &error);
         return QUrl::fromLocalFile(p.videoPath).toString();
       },
       {true}, false, 0, true, "3305: Error #3305: The licence server", 0},
      {"an output-protection demand asks for a lower stream, without a word",
       [&] { return QUrl::fromLocalFile(protectedClip("HDCP-1", "hdcp.webm", "digital").videoPath).toString(); },
       {true, true, true}, false, 1, true, "", 1},
      {"a trailer without a .metadata file plays unprotected",
       [&] { return mediaUrl("clip.webm"); }, {true}, true, 0, false, "", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fresh();
    DRMManager::instance().resetLicenses();
    shop.clearScripts();
    NetworkUtils::resetForTests();
    const QString url = row.setUp();
    start(url);
    EXPECT_EQ(plays(row.expectPlays ? 8000 : 1500), row.expectPlays);
    settle();
    EXPECT_EQ(successes, row.expectSuccesses);
    EXPECT_EQ(shop.requestsTo("/drm/authenticate").size(), row.expectAuthentications);
    EXPECT_EQ(progressShown("Authenticating user..."), row.expectAuthenticating);
    const QStringList shown = errors();
    if (row.expectError.isEmpty()) EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
    else EXPECT_TRUE(!shown.isEmpty() && shown.first().contains(row.expectError)) << shown.join("\n").toStdString();
    EXPECT_EQ(downgrades, row.expectDowngrades);
    if (row.expectDowngrades) { EXPECT_EQ(mediaErrors, QList<int>{DRMAnswerTable::NO_DIGITAL_PROTECTION_AVAILABLE}); }
    EXPECT_TRUE(other.requests().isEmpty());
  }
}

// A stream manifest's DRM data comes out of its element by the walk.
TEST_F(DRMHandlerScenarios, AManifestYieldsItsDataByTheWalk) {
  const auto lo = protectedClip("WALK-LO", "walk/lo.webm");
  const auto hi = protectedClip("WALK-HI", "walk/hi.webm");
  QFile f(work.filePath("walk/title.f4m"));
  f.open(QIODevice::WriteOnly);
  f.write(DRMPackager::manifest({{"hi.webm", "hd720", 900, hi.metadata}, {"lo.webm", "sd480", 400, lo.metadata}}));
  f.close();
  start(mediaUrl("walk/title.f4m"));
  ASSERT_TRUE(plays()) << indicatorLog.join("\n").toStdString() << " successes " << successes.size();
  MediaElement* inner = DRMMetadataUtils::getActualMediaElementFromStreamingUrl(element);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->resource().streamNames, (QStringList{"sd480", "hd720"}));
  EXPECT_EQ(DRMMetadataUtils::getDRMContentDataFromStreamingUrl(inner->resource()), lo.metadata);
  EXPECT_EQ(DRMMetadataUtils::getActualMediaElementFromStreamingUrl(inner), nullptr);  // wraps nothing
  // The licence of the stream played came with the stream, after the authentication.
  EXPECT_EQ(successes, QList<bool>{true});
  EXPECT_TRUE(DRMManager::instance().heldLicense("WALK-LO"));
  // Another rendition reopens with its own licence at the position.
  ASSERT_EQ(player->maxAllowedDynamicStreamIndex(), 1);
  const quint64 frames = element->frameNumber();
  player->switchDynamicStreamIndex(1);
  EXPECT_TRUE(waitUntil([&] { return DRMManager::instance().heldLicense("WALK-HI").has_value(); }));
  EXPECT_EQ(player->currentDynamicStreamIndex(), 1);
  EXPECT_TRUE(waitUntil([&] { return element->frameNumber() > frames; }));
}

TEST_F(DRMHandlerScenarios, AfterDisposeNothingReachesTheHandler) {
  const auto p = protectedClip("DISPOSED-1", "disposed.webm");
  start(mediaUrl("disposed.webm"));
  handler->dispose();  // before the ".metadata" answer and the ready state
  settle(800);
  // Answers that others cause reach no listener of the handler either.
  DRMManager& drm = DRMManager::instance();
  drm.setViewer(drmUser());
  const DRMContentData content = drm.createContentData(p.metadata);
  drm.loadLicense(content, DRMManager::LoadSetting::AllowServer);  // 3301
  bool done = false;
  QObject::connect(&drm, &DRMManager::authenticationComplete, [&] { done = true; });
  drm.authenticate(shop.licenseServerUrl(), ConfigData::domainName, drmUser(), kPassword);
  ASSERT_TRUE(waitUntil([&] { return done; }));
  drm.loadLicense(content, DRMManager::LoadSetting::AllowServer);
  settle();
  EXPECT_TRUE(successes.isEmpty());
  EXPECT_TRUE(indicatorLog.isEmpty()) << indicatorLog.join("\n").toStdString();
  EXPECT_EQ(shop.requestsTo("/drm/authenticate").size(), 1);  // only the test's own
}

}  // namespace
