#include <QSignalSpy>

#include <gtest/gtest.h>

#include "platform/DRMAnswerTable.h"
#include "platform/DRMError.h"
#include "platform/DRMLicenseStore.h"
#include "platform/EncryptedStore.h"
#include "platform/DRMManager.h"
#include "shell/AIRAppUtils.h"
#include "support/DRMShopFixture.h"

namespace {

// What one licence load answered.
struct LicenceAnswer {
  bool answered = false;
  int errorID = 0;
  DRMLicenseStatus status;
};

class DRMService : public DRMShopFixture {
 protected:
  // Authenticates the viewer with the shop's licence server; true on completion.
  bool authenticate(DRMManager& drm, const QString& password = kPassword) {
    bool complete = false, failed = false;
    auto a = QObject::connect(&drm, &DRMManager::authenticationComplete, [&] { complete = true; });
    auto b = QObject::connect(&drm, &DRMManager::authenticationError, [&] { failed = true; });
    drm.authenticate(shop.licenseServerUrl(), ConfigData::domainName, drmUser(), password);
    waitUntil([&] { return complete || failed; });
    QObject::disconnect(a);
    QObject::disconnect(b);
    return complete;
  }

  LicenceAnswer load(DRMManager& drm, const DRMContentData& content, DRMManager::LoadSetting setting) {
    LicenceAnswer answer;
    auto a = QObject::connect(&drm, &DRMManager::licenseStatus, [&](const DRMLicenseStatus& s) {
      answer.answered = true;
      answer.status = s;
    });
    auto b = QObject::connect(&drm, &DRMManager::licenseError, [&](int id, const QString&, const QString&) {
      answer.answered = true;
      answer.errorID = id;
    });
    drm.loadLicense(content, setting);
    waitUntil([&] { return answer.answered; });
    QObject::disconnect(a);
    QObject::disconnect(b);
    return answer;
  }
};

// Each row: what is held before the load, then the answer of DRMAnswerTable.
TEST_F(DRMService, LicenceAnswersFollowTheTable) {
  using S = DRMManager::LoadSetting;
  struct Row {
    const char* name;
    bool storedBefore;     // a licence usable offline was loaded (and stored) earlier
    qint64 clockAdvanceMs;  // then the clock moves on
    bool authenticated;    // the viewer is authenticated for this load
    bool serverDown;
    QByteArray scripted;   // a scripted licence error id
    S setting;
    int offlineSeconds;
    int expectError;
    bool expectLicence, expectOffline;
  };
  const qint64 day = 24 * 3600 * 1000LL;
  const Row rows[] = {
      {"stored, usable, server down", true, day / 2, false, true, "", S::AllowServer, 86400, 0, true, true},
      {"stored, local only", true, 0, false, true, "", S::LocalOnly, 86400, 0, true, true},
      {"stored but expired, not authenticated", true, day + 1, false, false, "", S::AllowServer, 86400, 3301, false, false},
      {"none, not authenticated", false, 0, false, false, "", S::AllowServer, 86400, 3301, false, false},
      {"none, local only", false, 0, false, false, "", S::LocalOnly, 86400, 0, false, false},
      {"none, authenticated, server down", false, 0, true, true, "", S::AllowServer, 86400, 3305, false, false},
      {"none, authenticated", false, 0, true, false, "", S::AllowServer, 86400, 0, true, true},
      {"online-only licence", false, 0, true, false, "", S::AllowServer, 0, 0, true, false},
      {"forced refresh passes the store", true, 0, true, false, "3323", S::ForceRefresh, 86400, 3323, false, false},
      {"scripted 3325", false, 0, true, false, "3325", S::AllowServer, 86400, 3325, false, false},
      {"scripted 3328", false, 0, true, false, "3328", S::AllowServer, 86400, 3328, false, false},
      {"server forgets the token", false, 0, true, false, "3301", S::AllowServer, 86400, 3301, false, false},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString contentId = QStringLiteral("TABLE-%1").arg(++n);
    const DRMPackager::Package package = packageContent(contentId, QString(), row.offlineSeconds);
    DRMManager drm(work.filePath(QStringLiteral("licences-%1").arg(n)));
    drm.setAllowedLicenseServers({shop.baseUrl()});
    drm.setViewer(drmUser());
    const DRMContentData content = drm.createContentData(package.metadata);
    if (row.storedBefore) {
      ASSERT_TRUE(authenticate(drm));
      ASSERT_TRUE(load(drm, content, S::AllowServer).status.usableOffline);
    }
    // A fresh service on the same folder: what the next run of the application holds.
    DRMManager next(work.filePath(QStringLiteral("licences-%1").arg(n)));
    next.setAllowedLicenseServers({shop.baseUrl()});
    next.setViewer(drmUser());
    clock.advance(row.clockAdvanceMs);
    if (row.authenticated) { ASSERT_TRUE(authenticate(next)); }
    if (!row.scripted.isEmpty())
      shop.script("/drm/license", ShopReply::error(row.scripted.toInt(), "scripted"), 1);
    if (row.serverDown) shop.close();
    const int before = shop.requestsTo("/drm/license").size();
    QSignalSpy held(&next, &DRMManager::licenseHeld);
    const LicenceAnswer answer = load(next, content, row.setting);
    ASSERT_TRUE(answer.answered);
    EXPECT_EQ(answer.errorID, row.expectError);
    EXPECT_EQ(answer.status.hasLicense, row.expectLicence);
    EXPECT_EQ(answer.status.usableOffline, row.expectOffline);
    EXPECT_EQ(held.size(), row.expectLicence ? 1 : 0);
    EXPECT_EQ(next.heldLicense(contentId).has_value(), row.expectLicence);
    if (row.expectLicence) { EXPECT_EQ(next.heldLicense(contentId)->key, package.key); }
    // The store answers without the server; nothing is asked when no token is held.
    const bool askedServer = shop.requestsTo("/drm/license").size() > before;
    EXPECT_EQ(askedServer, row.authenticated && !row.serverDown && !(row.storedBefore && row.setting != S::ForceRefresh &&
                                                                      row.clockAdvanceMs < day));
    if (row.serverDown) { ASSERT_TRUE(shop.listen(0)); }
  }
}

TEST_F(DRMService, StoredLicencesAreBoundToViewerAndDeviceAndCanBeDropped) {
  const DRMPackager::Package package = packageContent("BOUND-1");
  DRMManager& drm = DRMManager::instance();
  drm.setViewer(drmUser());
  const DRMContentData content = drm.createContentData(package.metadata);
  ASSERT_TRUE(authenticate(drm));
  ASSERT_TRUE(load(drm, content, DRMManager::LoadSetting::AllowServer).status.usableOffline);
  EXPECT_TRUE(load(drm, content, DRMManager::LoadSetting::LocalOnly).status.usableOffline);

  // The same content for another device or another user finds nothing.
  drm.setViewer(drmUser(kUser, "11111111-2222-3333-4444-555555555555"));
  EXPECT_FALSE(load(drm, content, DRMManager::LoadSetting::LocalOnly).status.hasLicense);
  EXPECT_FALSE(drm.heldLicense("BOUND-1").has_value());
  drm.setViewer(drmUser("registered@localshop.test"));
  EXPECT_FALSE(load(drm, content, DRMManager::LoadSetting::LocalOnly).status.hasLicense);

  // The store sits in a folder of its own, sealed: no key in the clear.
  drm.setViewer(drmUser());
  const QString folder = drm.store().folder();
  EXPECT_TRUE(folder.startsWith(TestEnvironment::home()));
  EXPECT_NE(folder, EncryptedStore::application().folder());
  for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) {
    QFile f(info.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains(package.key.toBase64())) << info.fileName().toStdString();
    EXPECT_FALSE(bytes.contains("BOUND-1"));
  }

  AIRAppUtils::flushAllLocallyLicense();
  EXPECT_FALSE(load(drm, content, DRMManager::LoadSetting::LocalOnly).status.hasLicense);
  EXPECT_EQ(load(drm, content, DRMManager::LoadSetting::AllowServer).errorID, DRMAnswerTable::AUTHENTICATION_FAILED);
  ASSERT_TRUE(authenticate(drm));
  ASSERT_TRUE(load(drm, content, DRMManager::LoadSetting::AllowServer).status.usableOffline);
  AIRAppUtils::resetCachedDRMVoucher();
  EXPECT_FALSE(load(drm, content, DRMManager::LoadSetting::LocalOnly).status.hasLicense);
}

TEST_F(DRMService, PasswordGoesOnlyToAllowedServers) {
  struct Row {
    const char* name;
    QStringList allowList;
    QString server;  // empty: the shop's licence server
    QString password;
    bool refusedAtOnce;
    int expectError;  // 0: completes
  };
  const QString shopServer = shop.licenseServerUrl();
  const QString port = QString::number(shop.port());
  const Row rows[] = {
      {"allowed, right password", {shop.baseUrl()}, "", kPassword, false, 0},
      {"allowed, wrong password", {shop.baseUrl()}, "", "not-it", false, 3301},
      {"trailing path on the list entry", {shop.baseUrl() + "/other/"}, "", kPassword, false, 0},
      {"empty list", {}, "", kPassword, true, 0},
      {"other port", {"http://127.0.0.1:1"}, "", kPassword, true, 0},
      {"other scheme", {"https://127.0.0.1:" + port}, "", kPassword, true, 0},
      {"http off loopback is never listed", {"http://192.0.2.1:" + port}, "http://192.0.2.1:" + port + "/drm/",
       kPassword, true, 0},
      {"user info smuggled into the address", {shop.baseUrl()}, "http://x@127.0.0.1:" + port + "/drm/", kPassword,
       true, 0},
      {"no password", {shop.baseUrl()}, "", "", true, 0},
  };
  QStringList logged;
  static QStringList* sink = &logged;
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DRMManager drm(work.filePath("licences"));
    drm.setAllowedLicenseServers(row.allowList);
    shop.clearRequests();
    bool complete = false;
    int errorID = 0;
    QObject::connect(&drm, &DRMManager::authenticationComplete, [&] { complete = true; });
    QObject::connect(&drm, &DRMManager::authenticationError, [&](int id) { errorID = id; });
    bool threw = false;
    try {
      drm.authenticate(row.server.isEmpty() ? shopServer : row.server, ConfigData::domainName, drmUser(), row.password);
    } catch (const DRMError& e) {
      threw = true;
      EXPECT_EQ(e.errorID(), DRMAnswerTable::SERVER_CONNECTION_FAILED);
      EXPECT_TRUE(e.toString().startsWith("Error #3305: "));
    }
    EXPECT_EQ(threw, row.refusedAtOnce);
    if (!row.refusedAtOnce) {
      waitUntil([&] { return complete || errorID != 0; });
      EXPECT_EQ(errorID, row.expectError);
      EXPECT_EQ(complete, row.expectError == 0);
    } else {
      QCoreApplication::processEvents();
      EXPECT_TRUE(shop.requests().isEmpty());
      EXPECT_FALSE(complete);
      EXPECT_EQ(errorID, 0);
    }
  }
  qInstallMessageHandler(previous);
  for (const QString& line : logged) EXPECT_FALSE(line.contains(kPassword)) << line.toStdString();
}

TEST_F(DRMService, ContentDataFailuresHaveTheirIds) {
  DRMContentData good;
  good.setContentId("C");
  good.setKeyId(QByteArray(16, 'k'));
  good.setDomain("d");
  good.setServerURL("http://127.0.0.1:1/drm/");
  const QByteArray metadata = good.toMetadata();
  auto edited = [&](const QByteArray& from, const QByteArray& to) { return QByteArray(metadata).replace(from, to); };
  struct Row {
    const char* name;
    QByteArray bytes;
    int expect;  // 0: reads
  };
  const Row rows[] = {
      {"as written", metadata, 0},
      {"newer version", edited("\"version\":1", "\"version\":2"), DRMAnswerTable::MODULE_UPDATE_REQUIRED},
      {"another DRM system", edited("ryv-drm", "other-drm"), DRMAnswerTable::MODULE_MISSING},
      {"no DRM system", edited("\"drm\":", "\"xdrm\":"), DRMAnswerTable::MODULE_MISSING},
      {"not JSON", "<xml/>", DRMAnswerTable::INTERNAL_FAILURE},
      {"empty", "", DRMAnswerTable::INTERNAL_FAILURE},
      {"JSON array", "[1,2]", DRMAnswerTable::INTERNAL_FAILURE},
      {"short key id", edited(QByteArray(16, 'k').toHex(), "6b6b"), DRMAnswerTable::INTERNAL_FAILURE},
      {"no server", edited("http://127.0.0.1:1/drm/", ""), DRMAnswerTable::INTERNAL_FAILURE},
      {"no version", edited("\"version\":1", "\"version\":\"1\""), DRMAnswerTable::INTERNAL_FAILURE},
      {"too large", metadata + QByteArray(DRMContentData::kMaxMetadataBytes, ' '), DRMAnswerTable::INTERNAL_FAILURE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int id = 0;
    QString kind;
    try {
      const DRMContentData data = DRMManager::instance().createContentData(row.bytes);
      EXPECT_EQ(data.contentId(), "C");
      EXPECT_EQ(data.serverURL(), "http://127.0.0.1:1/drm/");
    } catch (const DRMError& e) {
      id = e.errorID();
      kind = e.className();
    }
    EXPECT_EQ(id, row.expect);
    if (row.expect) { EXPECT_FALSE(kind.isEmpty()); }
  }
}

TEST_F(DRMService, EveryAnswerReachesEveryListenerConnectedAtThatMoment) {
  const DRMPackager::Package package = packageContent("LISTEN-1");
  DRMManager& drm = DRMManager::instance();
  drm.setViewer(drmUser());
  const DRMContentData content = drm.createContentData(package.metadata);
  int first = 0, second = 0, selfRemoving = 0;
  QObject a, b;
  QObject::connect(&drm, &DRMManager::licenseError, &a, [&] { ++first; });
  QObject::connect(&drm, &DRMManager::licenseError, &b, [&] { ++second; });
  QMetaObject::Connection self;
  self = QObject::connect(&drm, &DRMManager::licenseError, [&] {
    ++selfRemoving;
    QObject::disconnect(self);
  });
  drm.loadLicense(content, DRMManager::LoadSetting::AllowServer);  // 3301: nobody authenticated
  QObject::disconnect(&drm, nullptr, &b, nullptr);
  drm.loadLicense(content, DRMManager::LoadSetting::AllowServer);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(selfRemoving, 1);
}

}  // namespace
