#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DRMPackager.h"
#include "platform/DRMManager.h"
#include "support/BackendShopFixture.h"
#include "support/TestEnvironment.h"

// The local shop with its licence server on the DRM service's allow-list, and
// protected contents packaged into the test's folder with their keys given to
// the shop.
class DRMShopFixture : public BackendShopFixture {
 protected:
  static constexpr const char* kDevice = "0F0E0D0C-0B0A-0908-0706-050403020100";

  void SetUp() override {
    BackendShopFixture::SetUp();
    ASSERT_TRUE(work.isValid());
    ConfigData::drmLicenseServers = {shop.baseUrl()};
    DRMManager::instance().setAllowedLicenseServers(ConfigData::drmLicenseServers);
  }

  // The DRM user name of the viewer, as the player and the offline licence loader form it.
  static QString drmUser(const QString& user = kUser, const QString& device = kDevice) {
    return ConfigData::domainName + "/" + user + "/" + device;
  }

  // Packages clear (bytes, or the file at clearPath) as contentId into the work folder.
  DRMPackager::Package packageContent(const QString& contentId, const QString& clearPath = QString(),
                                      int offlineSeconds = 24 * 3600, const QString& outputProtection = QString(),
                                      const QString& name = QString()) {
    QString source = clearPath;
    if (source.isEmpty()) {
      source = work.filePath(contentId + ".clear");
      QFile f(source);
      f.open(QIODevice::WriteOnly);
      QByteArray bytes(100000, '\0');
      for (int i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7 + i / 251) & 0xff);
      f.write(bytes);
    }
    DRMPackager::Package package;
    QString error;
    const QString out = work.filePath(name.isEmpty() ? contentId + ".webm" : name);
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(DRMPackager::package(source, out, contentId, ConfigData::domainName, shop.licenseServerUrl(),
                                     &package, &error))
        << error.toStdString();
    shop.addContentKey(contentId, LocalShop::ContentKey{package.keyId, package.key, offlineSeconds, outputProtection});
    return package;
  }

  QTemporaryDir work;
};
