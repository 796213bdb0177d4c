#include <QDirIterator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "support/BackendShopFixture.h"
#include "platform/EncryptedStore.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"

namespace {

ModelLocator* model() { return ModelLocator::getInstance(); }

// The store as the next run of the application reads it from disk.
QByteArray nextRunItem(const QString& key) {
  return EncryptedStore(EncryptedStore::application().folder()).getItem(key);
}

void forgetModel() {
  model()->setUsername(QString());
  model()->setPassword(QString());
  model()->setDeviceId(QString());
  model()->setSessionID(QString());
}

TEST(AIRAppUtilsIdentity, DeviceIdIsMadeOnceAndSurvivesRestartsAndSignOut) {
  EXPECT_TRUE(AIRAppUtils::getLocalStoreItem("deviceid").isNull());
  const QString id = AIRAppUtils::uniqueDeviceId();
  EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$").match(id).hasMatch())
      << id.toStdString();
  EXPECT_EQ(AIRAppUtils::uniqueDeviceId(), id);
  EXPECT_EQ(nextRunItem("deviceid"), id.toUtf8());

  AIRAppUtils::saveUserAuthentication("someone@example.test", "pa55-word");
  EXPECT_EQ(model()->deviceId(), id);
  AIRAppUtils::clearApplicationLocalStore();
  EXPECT_EQ(AIRAppUtils::uniqueDeviceId(), id);
}

TEST(AIRAppUtilsIdentity, AnEmptyDeviceIdCountsAsAbsent) {
  EncryptedStore::application().setItem("deviceid", "");
  const QString id = AIRAppUtils::uniqueDeviceId();
  EXPECT_EQ(id.size(), 36);
  EXPECT_EQ(AIRAppUtils::getLocalStoreItem("deviceid"), id);
}

TEST(AIRAppUtilsIdentity, EmptyValuesAreNeverStored) {
  AIRAppUtils::saveToLocalStore("username", "kept");
  AIRAppUtils::saveToLocalStore("username", "");
  AIRAppUtils::saveToLocalStore("", "value");
  EXPECT_EQ(AIRAppUtils::getLocalStoreItem("username"), "kept");
  AIRAppUtils::saveUserAuthentication("", "pw");
  AIRAppUtils::saveUserAuthentication("name", "");
  EXPECT_TRUE(model()->username().isNull());
  EXPECT_EQ(AIRAppUtils::getLocalStoreItem("username"), "kept");
  EXPECT_TRUE(AIRAppUtils::getLocalStoreItem("password").isNull());
}

TEST(AIRAppUtilsIdentity, TheSignedInUserSurvivesARestartInTheStoreOnly) {
  AIRAppUtils::saveUserAuthentication("someone@example.test", "pa55-word");
  const QString id = model()->deviceId();
  ASSERT_FALSE(id.isEmpty());
  forgetModel();  // the next run starts with an empty model
  EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
  AIRAppUtils::retrieveLoggedInUserDetails();
  EXPECT_TRUE(AIRAppUtils::isValidLoggedInUser());
  EXPECT_EQ(model()->username(), "someone@example.test");
  EXPECT_EQ(model()->password(), "pa55-word");
  EXPECT_EQ(model()->deviceId(), id);

  // Nothing on disk holds the name or the password in the clear.
  QByteArray everything;
  QDirIterator it(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), QDir::Files | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (f.open(QIODevice::ReadOnly)) everything += f.readAll();
  }
  EXPECT_FALSE(everything.isEmpty());
  EXPECT_FALSE(everything.contains("pa55-word"));
  EXPECT_FALSE(everything.contains("someone@example.test"));
  const QString password = QStringLiteral("pa55-word");
  EXPECT_FALSE(everything.contains(QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)));
}

TEST(AIRAppUtilsIdentity, OnlyOneOfNameAndPasswordStoredMeansSignedOut) {
  AIRAppUtils::saveToLocalStore("username", "someone@example.test");
  AIRAppUtils::retrieveLoggedInUserDetails();
  EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
  EXPECT_TRUE(model()->deviceId().isNull());
}

TEST(AIRAppUtilsIdentity, BindingAndTheOfflineVoucherTime) {
  EXPECT_EQ(AIRAppUtils::updateOfflineVoucherTime(), 0);
  EXPECT_EQ(AIRAppUtils::getLocalStoreItem("updateOfflineVoucherTime"), "0");
  AIRAppUtils::saveToLocalStore("updateOfflineVoucherTime", "1234");
  EXPECT_EQ(AIRAppUtils::updateOfflineVoucherTime(), 1234);
  EXPECT_FALSE(AIRAppUtils::bindLocalStoredUserToModel());
  AIRAppUtils::saveToLocalStore("username", "u");
  AIRAppUtils::saveToLocalStore("password", "p");
  EXPECT_TRUE(AIRAppUtils::bindLocalStoredUserToModel());
  EXPECT_EQ(model()->domainID(), ConfigData::domainName.isNull() ? QString("") : ConfigData::domainName);
}

class SignOutShop : public BackendShopFixture {};

TEST_F(SignOutShop, SignOutClearsModelAndStoreKeepsTheDeviceIdAndLogsOutWhenOnline) {
  NetworkUtils::setProbeAddress(shop.baseUrl() + "/");
  AIRAppUtils::saveUserAuthentication(kUser, kPassword);
  for (const char* key : {"userid", "isRegisteredDevice"}) AIRAppUtils::saveToLocalStore(key, "1");
  const QString id = AIRAppUtils::uniqueDeviceId();
  model()->setSessionID("s");
  ASSERT_TRUE(NetworkUtils::isOnline());
  FinishedReplies online;
  AIRAppUtils::clearUserLoginData();
  EXPECT_TRUE(model()->username().isNull());
  EXPECT_TRUE(model()->password().isNull());
  EXPECT_TRUE(model()->sessionID().isNull());
  EXPECT_FALSE(model()->sessionObtainedDate().isValid());
  EXPECT_EQ(model()->deviceId(), id);
  for (const char* key : {"username", "password", "userid", "isRegisteredDevice"})
    EXPECT_TRUE(nextRunItem(key).isNull()) << key;
  EXPECT_EQ(nextRunItem("deviceid"), id.toUtf8());
  ASSERT_TRUE(waitForRequests(1));
  EXPECT_EQ(shop.requests().first().path(), "/orvoMageApi/index/logout/");
  // Its answer is read before the shop goes.
  ASSERT_TRUE(online.waitFor(1));

  // Offline, the logout request is not sent.
  shop.clearRequests();
  const quint16 port = shop.port();
  shop.close();
  bool answered = false;
  NetworkUtils::initNetworkChangeDetection([&](const NetworkEvent&) { answered = true; });
  ASSERT_TRUE(waitUntil([&] { return answered; }));
  ASSERT_FALSE(NetworkUtils::isOnline());
  ASSERT_TRUE(shop.listen(port));
  AIRAppUtils::clearUserLoginData();
  FinishedReplies finished;
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(shop.requests().isEmpty());
  EXPECT_EQ(finished.count(), 0);
}

}  // namespace
