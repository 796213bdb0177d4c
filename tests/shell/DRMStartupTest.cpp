/*
 * Feeds a settings document through the start-up step that takes in the configuration, then checks
 * which licence server URLs the DRM service accepts. The parsed setting and the allow list are
 * checked apart because they can differ: an http server off loopback stays in the first and is
 * refused by the second.
 */
#include <gtest/gtest.h>

#include "platform/DRMManager.h"
#include "services/ConfigData.h"
#include "shell/CustomViewNavigatorApplication.h"

namespace {

QByteArray settingsWith(const QByteArray& drl) {
  return "<config><appInfo><domainName>d</domainName></appInfo><debug><value>false</value></debug>"
         "<drl_service><streamDetection>false</streamDetection>" + drl + "</drl_service></config>";
}

// Start-up hands the settings' licence servers to the DRM service.
TEST(DRMStartup, TheLicenceServersSettingBecomesTheServicesAllowList) {
  const struct {
    const char* name;
    QByteArray drl;
    QStringList expectSetting;
    QStringList allowed, refused;
  } rows[] = {
      {"blanks and commas", "<licenseServers> https://licence.test, http://127.0.0.1:9\n http://localhost:7 </licenseServers>",
       {"https://licence.test", "http://127.0.0.1:9", "http://localhost:7"},
       {"https://licence.test/drm/", "http://127.0.0.1:9/x", "http://localhost:7/"},
       {"http://licence.test/drm/", "https://licence.test:444/", "http://127.0.0.1:10/"}},
      {"http off loopback is left out", "<licenseServers>http://licence.test</licenseServers>", {"http://licence.test"},
       {}, {"http://licence.test/"}},
      {"no setting, no server", "", {}, {}, {"http://127.0.0.1:8088/drm/"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // ConfigData and the DRMManager singleton outlive a row, so without the reset a row could
    // still see the servers of the one before.
    ConfigData::resetToDefaults();
    CustomViewNavigatorApplication::defaultSteps().setConfigData(settingsWith(row.drl));
    EXPECT_EQ(ConfigData::drmLicenseServers, row.expectSetting);
    // An entry covers paths below it but not another port or scheme: the one for port 9 admits /x,
    // while port 10 is refused.
    for (const QString& url : row.allowed) EXPECT_TRUE(DRMManager::instance().allowList().allows(QUrl(url))) << url.toStdString();
    for (const QString& url : row.refused) EXPECT_FALSE(DRMManager::instance().allowList().allows(QUrl(url))) << url.toStdString();
  }
}

}  // namespace
