/*
 * Checks the loader that fetches a licence for each downloaded file by running it against a local
 * shop whose replies can be scripted. The helper run turns the loader's callbacks into one ordered
 * list of words, so a test compares a whole run in a single step. Beside that list the tests look
 * at the requests the shop received and at the licence store, which show what the loader did
 * rather than what it reported. The DRM manager, the model and the shop's scripts keep their state
 * between runs, so the table test resets them for each row.
 */
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

#include "downloads/LocalDRMLoader.h"
#include "platform/DRMAnswerTable.h"
#include "platform/DRMLicenseStore.h"
#include "services/AIRMessageUtils.h"
#include "services/AppStorageUtils.h"
#include "services/DRMErrorMessageUtils.h"
#include "support/DRMShopFixture.h"

namespace {

class Loader : public DRMShopFixture {
 protected:
  void SetUp() override {
    DRMShopFixture::SetUp();
    signInModel();
  }
  // Runs the loader over the sources and records its callbacks in order.
  QStringList run(const QStringList& sources, std::function<void(bool)> onComplete = {}) {
    QStringList events;
    bool ended = false;
    LocalDRMLoader::loadVoucherForLocalDevice(
        sources,
        [&events, onComplete](bool last) {
          events.append(last ? "complete:true" : "complete:false");
          // Called inside the loader's own callback, after the word is recorded, so a test can
          // change the shop's replies before the next source is handled.
          if (onComplete) onComplete(last);
        },
        [&events](const QString& text) { events.append("error:" + text); },
        [&events, &ended] {
          events.append("end");
          ended = true;
        });
    EXPECT_TRUE(waitUntil([&] { return ended; }, 20000));
    return events;
  }
  static QString source(const DRMPackager::Package& p) { return QUrl::fromLocalFile(p.videoPath).toString(); }
  int sent(const char* path) const { return shop.requestsTo(path).size(); }
  bool stored(const QString& contentId) {
    return DRMManager::instance()
        .store()
        .find(drmUser(kUser, AppStorageUtils::uniqueDeviceId()), contentId)
        .has_value();
  }
};

TEST_F(Loader, AnEmptyListIsRefused) {
  EXPECT_THROW(LocalDRMLoader::loadVoucherForLocalDevice({}, {}, {}), std::invalid_argument);
  EXPECT_FALSE(LocalDRMLoader::isRunning());
}

// Every source gets its word; a failed one does not stop the rest; the last
// success says so.
TEST_F(Loader, ThreeSourcesTheSecondRefusedAtAuthentication) {
  const QStringList sources{source(packageContent("LD-A")), source(packageContent("LD-B")),
                            source(packageContent("LD-C"))};
  int completions = 0;
  const QStringList events = run(sources, [&](bool) {
    // Armed once the first source is done and good for one reply, it hits the second source's
    // authentication; the third gets the shop's normal answer again.
    if (++completions == 1) shop.script("/drm/authenticate", ShopReply::error(3301, "Authentication Failed"), 1);
  });
  EXPECT_EQ(events, (QStringList{"complete:false", "error:" + DRMErrorMessageUtils::getErrorMessage(3301),
                                 "complete:true", "end"}));
  EXPECT_TRUE(stored("LD-A"));
  EXPECT_FALSE(stored("LD-B"));
  EXPECT_TRUE(stored("LD-C"));
  // Each source was asked for afresh from the server (never from the store alone).
  EXPECT_EQ(sent("/drm/license"), 2);
}

// One source against each answer of the licence server, and what the run does.
TEST_F(Loader, EachAnswerOfTheServiceForOneSource) {
  const DRMPackager::Package package = packageContent("LD-ONE");
  QFile damaged(work.filePath("damaged.webm.metadata"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // The JSON stops after a key, with no value and no closing brace, so it cannot be parsed.
  damaged.write("{\"drm\": \"ryv-drm\", \"version\"");
  damaged.close();
  const QString text3301 = DRMErrorMessageUtils::getErrorMessage(DRMAnswerTable::AUTHENTICATION_FAILED);
  struct Row {
    const char* name;
    std::function<void()> arrange;
    QString source;  // "" the package's
    QStringList events;
    int authentications;
    bool stored;
  };
  // A script ending in 1 answers one request and then gives way; one without a count answers until
  // the scripts are cleared. So error 3323 sent once costs two authentications, one for the
  // refused try and one for the try that gets the licence, while error 3325 sent every time stops
  // at MAX_AUTHENTICATION_ATTEMPTS. Errors 3328 and 3350 are not tried again: one authentication,
  // one error.
  const Row rows[] = {
      {"a licence usable offline", [] {}, "", {"complete:true", "end"}, 1, true},
      {"server error, try again: no licence, no success",
       [this] { this->shop.script("/drm/license", ShopReply::json(QJsonObject{{"error", 3328}}), 1); }, "",
       {"error:" + DRMErrorMessageUtils::getErrorMessage(3328), "end"}, 1, false},
      {"authentication refused at every licence request: bounded",
       [this] { this->shop.script("/drm/license", ShopReply::json(QJsonObject{{"error", 3301}})); }, "",
       {"error:" + text3301, "end"}, LocalDRMLoader::MAX_AUTHENTICATION_ATTEMPTS, false},
      {"a corrupt store at every request: bounded with its text",
       [this] { this->shop.script("/drm/license", ShopReply::json(QJsonObject{{"error", 3325}})); }, "",
       {"error:" + DRMErrorMessageUtils::getErrorMessage(3325), "end"}, LocalDRMLoader::MAX_AUTHENTICATION_ATTEMPTS,
       false},
      {"a corrupt store once, then a licence",
       [this] { this->shop.script("/drm/license", ShopReply::json(QJsonObject{{"error", 3323}}), 1); }, "",
       {"complete:true", "end"}, 2, true},
      {"never a licence: bounded with the authentication text",
       [this] { this->shop.script("/drm/license", ShopReply::json(QJsonObject{{"license", QJsonValue::Null}})); },
       "", {"error:" + text3301, "end"}, LocalDRMLoader::MAX_AUTHENTICATION_ATTEMPTS, false},
      {"another id ends the run with the service's text",
       [this] {
         // The expected text comes from the reply's message field, not from the table of error
         // texts.
         this->shop.script("/drm/license", ShopReply::json(QJsonObject{{"error", 3350}, {"message", "Broken store"}}), 1);
       },
       "", {"error:Broken store", "end"}, 1, false},
      {"a missing file: no word at all", [] {}, "file:///nowhere/missing.webm", {"end"}, 0, false},
      {"a licence server off the allow-list: nothing is sent",
       [] { DRMManager::instance().setAllowedLicenseServers({"https://licences.example.test/"}); }, "",
       {"error:" + DRMErrorMessageUtils::getErrorMessage(DRMAnswerTable::SERVER_CONNECTION_FAILED), "end"}, 0, false},
      {"no password: nothing is sent", [] { ModelLocator::getInstance()->setPassword({}); }, "",
       {"error:" + AIRMessageUtils::INVALID_USER, "end"}, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows that reach the shop share one content id, so a licence stored by an earlier row
    // would otherwise still be found by stored.
    DRMManager::instance().resetLicenses();
    // Undoes the row that narrows the allow-list; signInModel below likewise brings back the
    // password another row empties.
    DRMManager::instance().setAllowedLicenseServers(ConfigData::drmLicenseServers);
    signInModel();
    shop.clearRequests();
    row.arrange();
    const QStringList events = run({row.source.isEmpty() ? source(package) : row.source});
    EXPECT_EQ(events, row.events);
    EXPECT_EQ(sent("/drm/authenticate"), row.authentications);
    EXPECT_EQ(stored("LD-ONE"), row.stored);
    EXPECT_FALSE(LocalDRMLoader::isRunning());
    // A script without a count would otherwise answer the next row's requests too.
    shop.clearScripts();
  }
  // Damaged metadata ends the run with the file's name in the text.
  signInModel();
  // Only the .metadata file was written, not damaged.webm itself, so the error comes from reading
  // the file beside the video.
  const QStringList events = run({QUrl::fromLocalFile(work.filePath("damaged.webm")).toString()});
  ASSERT_EQ(events.size(), 2);
  EXPECT_TRUE(events[0].startsWith("error:Error Loading file: file://")) << events[0].toStdString();
  EXPECT_EQ(events[1], "end");
}

// After a run the loader hears nothing of the DRM service: the player's
// answers reach none of its callbacks.
TEST_F(Loader, AfterARunTheServicesAnswersReachNoCallback) {
  const DRMPackager::Package package = packageContent("LD-AFTER");
  int calls = 0;
  bool ended = false;
  LocalDRMLoader::loadVoucherForLocalDevice(
      {package.videoPath + ".metadata"}, [&](bool) { ++calls; }, [&](const QString&) { ++calls; },
      [&] { ended = true; });
  ASSERT_TRUE(waitUntil([&] { return ended; }, 20000));
  ASSERT_EQ(calls, 1);
  // This signal and the next carry the id just loaded, so a callback still attached could not pass
  // them over as another title's.
  emit DRMManager::instance().licenseError(3301, "for the player", "LD-AFTER");
  emit DRMManager::instance().licenseStatus(DRMLicenseStatus{"LD-AFTER", true, true, 1});
  emit DRMManager::instance().authenticationError(3301, "for the player");
  QTest::qWait(50);
  EXPECT_EQ(calls, 1);
  // A loader still listening could answer error 3301 with a new authentication, so the count must
  // stay at the run's own one.
  EXPECT_EQ(sent("/drm/authenticate"), 1);
}

}  // namespace
