#include <gtest/gtest.h>

#include "services/QtPrinters.h"

#include "services/ConfigData.h"
#include "services/ConfigError.h"
#include "services/XmlRecordDecoder.h"

namespace {

// A settings document with the three required sections; the contents of
// `appInfo`, `debug` and `drl_service` and further sections are spliced in.
QByteArray settings(const QString& appInfo = "<soap>production</soap>", const QString& extra = {},
                    const QString& debug = "<value>false</value>",
                    const QString& drl =
                        "<streamDetection>true</streamDetection>"
                        "<streamReRequestDelay>140000</streamReRequestDelay>") {
  return QStringLiteral(
             "<config><appInfo>%1</appInfo>%2<debug>%3</debug><drl_service>%4</drl_service></config>")
      .arg(appInfo, extra, debug, drl)
      .toUtf8();
}

class ConfigDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ConfigData::resetToDefaults(); }
  void TearDown() override { ConfigData::resetToDefaults(); }
};

void expectDefaults() {
  EXPECT_TRUE(ConfigData::appName.isNull());
  EXPECT_TRUE(ConfigData::domainName.isNull());
  EXPECT_TRUE(ConfigData::supportLink.isNull());
  EXPECT_EQ(ConfigData::defaultDownloadFolderStorage, "userDirectory");
  EXPECT_EQ(ConfigData::defaultDownloadFolderName, "ZiDadarAzeredUrarodid");
  EXPECT_EQ(ConfigData::numberOfActiveDownload, 1);
  EXPECT_FALSE(ConfigData::checkoutWebviewEnabled);
  EXPECT_TRUE(ConfigData::baseApiUrl.isNull());
  EXPECT_TRUE(ConfigData::apiKey.isNull());
  EXPECT_TRUE(ConfigData::apiSecretKey.isNull());
  EXPECT_FALSE(ConfigData::deviceValidation);
  EXPECT_EQ(ConfigData::apiTimeOutValue, 1000);
  EXPECT_EQ(ConfigData::userSessionIdTimeOut, 30);
  EXPECT_FALSE(ConfigData::debugMode);
  EXPECT_TRUE(ConfigData::debugMode_SSLUsername.isNull());
  EXPECT_EQ(ConfigData::player_minBuffer, 16);
  EXPECT_EQ(ConfigData::player_maxBuffer, 3000);
  EXPECT_EQ(ConfigData::player_criticalBuffer, 12);
  EXPECT_FALSE(ConfigData::player_restrictToOnlySD);
  EXPECT_FALSE(ConfigData::drl_streamDetection);
  EXPECT_EQ(ConfigData::drl_streamReRequestDelay, 30000);
  EXPECT_TRUE(ConfigData::deviceInfo.isNull());
}

TEST_F(ConfigDataTest, DefaultsHoldBeforeAnyLoad) {
  expectDefaults();
}

TEST_F(ConfigDataTest, TheEmbeddedDemoDocumentLoads) {
  ConfigData::setConfigData(XmlRecordDecoder::readDocument(":/config/config.xml"));
  EXPECT_EQ(ConfigData::baseApiUrl, "http://127.0.0.1:8088");
  EXPECT_EQ(ConfigData::domainName, "demo.localshop");
  EXPECT_EQ(ConfigData::apiKey.size(), 15);
  EXPECT_EQ(ConfigData::apiSecretKey.size(), 20);
  EXPECT_TRUE(ConfigData::apiKey.startsWith("demo"));
  EXPECT_TRUE(ConfigData::apiSecretKey.startsWith("demo"));
  EXPECT_TRUE(ConfigData::deviceValidation);
  EXPECT_EQ(ConfigData::apiTimeOutValue, 20000);
  EXPECT_EQ(ConfigData::userSessionIdTimeOut, 25);
  EXPECT_EQ(ConfigData::soap, "production");
  EXPECT_EQ(ConfigData::defaultDownloadFolderStorage, "applicationStorageDirectory");
  EXPECT_TRUE(ConfigData::checkoutWebviewEnabled);
  EXPECT_EQ(ConfigData::player_minBuffer, 8);
  EXPECT_EQ(ConfigData::player_maxBuffer, 300);
  EXPECT_EQ(ConfigData::player_criticalBuffer, 15);
  EXPECT_TRUE(ConfigData::player_restrictToOnlySD);
  EXPECT_TRUE(ConfigData::drl_streamDetection);
  EXPECT_EQ(ConfigData::drl_streamReRequestDelay, 140000);
  // The shipped layout: supportLink sits directly in appInfo and is not read;
  // debug mode is off, so the demo credentials stay unread.
  EXPECT_TRUE(ConfigData::supportLink.isNull());
  EXPECT_FALSE(ConfigData::debugMode);
  EXPECT_TRUE(ConfigData::debugMode_username.isNull());
  EXPECT_TRUE(ConfigData::debugMode_SSLPassword.isNull());
}

TEST_F(ConfigDataTest, ReplacedSettingsLoseTheirDefaultWhenMissing) {
  // No defaultDownloadFolderStorage element: the replaced setting has no value.
  ConfigData::setConfigData(settings("<appName>Demo</appName>"));
  EXPECT_EQ(ConfigData::appName, "Demo");
  EXPECT_TRUE(ConfigData::defaultDownloadFolderStorage.isNull());
  EXPECT_TRUE(ConfigData::version.isNull());
}

TEST_F(ConfigDataTest, WithoutApiSectionTheApiSettingsKeepTheirDefaults) {
  ConfigData::setConfigData(settings("<appName>Demo</appName>"));
  EXPECT_TRUE(ConfigData::baseApiUrl.isNull());
  EXPECT_TRUE(ConfigData::apiKey.isNull());
  EXPECT_TRUE(ConfigData::apiSecretKey.isNull());
  EXPECT_FALSE(ConfigData::deviceValidation);
  EXPECT_EQ(ConfigData::apiTimeOutValue, 1000);
  EXPECT_EQ(ConfigData::userSessionIdTimeOut, 30);
  // Nor does a missing player section touch the buffers.
  EXPECT_EQ(ConfigData::player_minBuffer, 16);
}

TEST_F(ConfigDataTest, ApiSectionWithoutOptionalElements) {
  ConfigData::setConfigData(
      settings("<soap>production</soap>", "<api><baseApiUrl>http://127.0.0.1:8088</baseApiUrl></api>"));
  EXPECT_EQ(ConfigData::baseApiUrl, "http://127.0.0.1:8088");
  EXPECT_FALSE(ConfigData::deviceValidation);
  EXPECT_EQ(ConfigData::apiTimeOutValue, 1000);
  EXPECT_EQ(ConfigData::userSessionIdTimeOut, 30);
}

struct AppliedCase {
  const char* element;  // the element inside appInfo
  bool webview;
  int downloads;
  const char* folder;
};

TEST_F(ConfigDataTest, AppliedWhenGivenSettings) {
  const AppliedCase cases[] = {
      {"<checkoutWebviewEnabled>false</checkoutWebviewEnabled>", false, 1, "ZiDadarAzeredUrarodid"},
      {"<checkoutWebviewEnabled>TrUe</checkoutWebviewEnabled>", true, 1, "ZiDadarAzeredUrarodid"},
      {"<checkoutWebviewEnabled>0</checkoutWebviewEnabled>", false, 1, "ZiDadarAzeredUrarodid"},
      {"<checkoutWebviewEnabled>1</checkoutWebviewEnabled>", true, 1, "ZiDadarAzeredUrarodid"},
      {"<checkoutWebviewEnabled></checkoutWebviewEnabled>", false, 1, "ZiDadarAzeredUrarodid"},
      {"<numberOfActiveDownload>3</numberOfActiveDownload>", false, 3, "ZiDadarAzeredUrarodid"},
      {"<numberOfActiveDownload>2.9</numberOfActiveDownload>", false, 2, "ZiDadarAzeredUrarodid"},
      {"<numberOfActiveDownload>03</numberOfActiveDownload>", false, 3, "ZiDadarAzeredUrarodid"},
      {"<numberOfActiveDownload>0</numberOfActiveDownload>", false, 1, "ZiDadarAzeredUrarodid"},
      {"<numberOfActiveDownload>many</numberOfActiveDownload>", false, 1, "ZiDadarAzeredUrarodid"},
      {"<numberOfActiveDownload/>", false, 1, "ZiDadarAzeredUrarodid"},
      {"<defaultDownloadFolderName>Videos</defaultDownloadFolderName>", false, 1, "Videos"},
      {"<defaultDownloadFolderName></defaultDownloadFolderName>", false, 1, "ZiDadarAzeredUrarodid"},
      {"<defaultDownloadFolderName>2024</defaultDownloadFolderName>", false, 1, "2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    ConfigData::resetToDefaults();
    ConfigData::setConfigData(settings(QString::fromUtf8(c.element)));
    EXPECT_EQ(ConfigData::checkoutWebviewEnabled, c.webview);
    EXPECT_EQ(ConfigData::numberOfActiveDownload, c.downloads);
    EXPECT_EQ(ConfigData::defaultDownloadFolderName, c.folder);
  }
}

struct NumberCase {
  const char* text;
  double timeout;  // apiTimeOutValue (applied when given)
  double delay;    // drl_streamReRequestDelay (replaced)
};

TEST_F(ConfigDataTest, NumberSettingsReadLeadingZerosAndKeepDefaultsForUnusableText) {
  const NumberCase cases[] = {
      {"20000", 20000, 20000}, {"020000", 20000, 20000}, {"", 1000, 30000}, {"soon", 1000, 30000},
      {"12E", 1000, 30000},    {"0", 1000, 0},           {"0.5", 0.5, 0.5}, {"true", 1000, 30000},
      // Past int range: the time-out keeps its default, the delay (never a whole number) is taken.
      {"3000000000", 1000, 3e9}, {"-3000000000", 1000, -3e9}, {"1e300", 1000, 1e300},
      {"2147483647", 2147483647, 2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ConfigData::resetToDefaults();
    const QString text = QString::fromUtf8(c.text);
    ConfigData::setConfigData(settings(
        "<soap>production</soap>",
        QStringLiteral("<api><apiTimeOutValue>%1</apiTimeOutValue></api>").arg(text), "<value>false</value>",
        QStringLiteral("<streamReRequestDelay>%1</streamReRequestDelay>").arg(text)));
    EXPECT_EQ(ConfigData::apiTimeOutValue, c.timeout);
    EXPECT_EQ(ConfigData::drl_streamReRequestDelay, c.delay);
    EXPECT_FALSE(std::isnan(ConfigData::drl_streamReRequestDelay));
  }
}

TEST_F(ConfigDataTest, TheRequestTimeOutIsAWholeNumberOfIntRangeOrTheEnginesOwn) {
  const std::pair<double, int> cases[] = {
      {1000, 1000}, {20000.9, 20000}, {2147483647, 2147483647}, {2147483648.0, 0}, {3e9, 0}, {-5, 0}, {0, 0},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    ConfigData::apiTimeOutValue = value;
    EXPECT_EQ(ConfigData::apiIdleTimeoutMs(), expected);
  }
}

TEST_F(ConfigDataTest, ReplacedFlagsReadZeroAsFalse) {
  const std::pair<const char*, bool> cases[] = {
      {"true", true},   {"TRUE", true}, {"1", true},  {"0", false},
      {"false", false}, {"", false},    {"on", true}, {"00", false},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    ConfigData::resetToDefaults();
    ConfigData::setConfigData(
        settings("<soap>production</soap>",
                 QStringLiteral("<api><deviceValidation>%1</deviceValidation></api>").arg(text),
                 "<value>false</value>", QStringLiteral("<streamDetection>%1</streamDetection>").arg(text)));
    EXPECT_EQ(ConfigData::deviceValidation, expected);
    EXPECT_EQ(ConfigData::drl_streamDetection, expected);
  }
}

TEST_F(ConfigDataTest, SupportLinkIsReadOnlyInsideLinks) {
  ConfigData::setConfigData(settings("<supportLink>http://127.0.0.1:8088/help/</supportLink>"));
  EXPECT_TRUE(ConfigData::supportLink.isNull());

  ConfigData::resetToDefaults();
  ConfigData::setConfigData(
      settings("<links><supportLink>http://127.0.0.1:8088/help/</supportLink>"
               "<websiteLink>http://127.0.0.1:8088/</websiteLink></links>"));
  EXPECT_EQ(ConfigData::supportLink, "http://127.0.0.1:8088/help/");
  EXPECT_EQ(ConfigData::websiteLink, "http://127.0.0.1:8088/");
  EXPECT_TRUE(ConfigData::registerLink.isNull());
}

TEST_F(ConfigDataTest, DebugCredentialsAreReadOnlyInDebugMode) {
  const QString credentials =
      "<SSLUsername>demo</SSLUsername><SSLPassword>demo12</SSLPassword>"
      "<username>demo.viewer@example.invalid</username><password>demo1234</password>"
      "<vendorId>DEMO-1</vendorId><definition>hd720</definition><videoSource>x.mp4</videoSource>";
  ConfigData::setConfigData(settings("<soap>production</soap>", {}, "<value>false</value>" + credentials));
  EXPECT_FALSE(ConfigData::debugMode);
  EXPECT_TRUE(ConfigData::debugMode_SSLUsername.isNull());
  EXPECT_TRUE(ConfigData::debugMode_SSLPassword.isNull());
  EXPECT_TRUE(ConfigData::debugMode_username.isNull());
  EXPECT_TRUE(ConfigData::debugMode_password.isNull());

  ConfigData::resetToDefaults();
  ConfigData::setConfigData(settings("<soap>production</soap>", {}, "<value>0</value>" + credentials));
  EXPECT_FALSE(ConfigData::debugMode);
  EXPECT_TRUE(ConfigData::debugMode_SSLUsername.isNull());

  ConfigData::resetToDefaults();
  ConfigData::setConfigData(settings("<soap>production</soap>", {}, "<value>True</value>" + credentials));
  EXPECT_TRUE(ConfigData::debugMode);
  EXPECT_EQ(ConfigData::debugMode_SSLUsername, "demo");
  EXPECT_EQ(ConfigData::debugMode_SSLPassword, "demo12");
  EXPECT_EQ(ConfigData::debugMode_username, "demo.viewer@example.invalid");
  EXPECT_EQ(ConfigData::debugMode_password, "demo1234");
  EXPECT_EQ(ConfigData::debugMode_vendorId, "DEMO-1");
  EXPECT_EQ(ConfigData::debugMode_definition, "hd720");
  EXPECT_EQ(ConfigData::debugMode_videoSource, "x.mp4");
  EXPECT_EQ(ConfigData::debugMode_promotionDeviceId, "QQVKJES_TW_2398738168854");
  EXPECT_EQ(ConfigData::debugMode_promotionDeviceModel, "SAMSUNG SM-T700");

  ConfigData::resetToDefaults();
  ConfigData::setConfigData(settings("<soap>production</soap>", {},
                                     "<value>true</value><promotionDeviceId>DEV-9</promotionDeviceId>"
                                     "<promotionDeviceModel>Bench Tablet</promotionDeviceModel>"));
  EXPECT_EQ(ConfigData::debugMode_promotionDeviceId, "DEV-9");
  EXPECT_EQ(ConfigData::debugMode_promotionDeviceModel, "Bench Tablet");
}

TEST_F(ConfigDataTest, PlayerSectionReplacesBuffersAndKeepsDefaultsForMissingOnes) {
  ConfigData::setConfigData(settings("<soap>production</soap>",
                                     "<player><minBuffer>4</minBuffer><maxBuffer>100</maxBuffer></player>"));
  EXPECT_EQ(ConfigData::player_minBuffer, 4);
  EXPECT_EQ(ConfigData::player_maxBuffer, 100);
  EXPECT_EQ(ConfigData::player_criticalBuffer, 12);
  EXPECT_FALSE(ConfigData::player_restrictToOnlySD);
}

TEST_F(ConfigDataTest, TextSettingsTakeTheTextFormOfNumbers) {
  ConfigData::setConfigData(settings("<version>2</version><appName>1.5</appName>"));
  EXPECT_EQ(ConfigData::version, "2");
  EXPECT_EQ(ConfigData::appName, "1.5");
}

TEST_F(ConfigDataTest, CallWithoutDocumentDoesNotCountAsLoad) {
  ConfigData::setConfigData(std::nullopt);
  expectDefaults();
  ConfigData::setConfigData(settings("<appName>Later</appName>"));
  EXPECT_EQ(ConfigData::appName, "Later");
}

TEST_F(ConfigDataTest, SecondLoadRaisesAndKeepsTheFirstValues) {
  ConfigData::setConfigData(settings("<appName>First</appName>"));
  try {
    ConfigData::setConfigData(settings("<appName>Second</appName>"));
    FAIL() << "second load accepted";
  } catch (const ConfigError& e) {
    EXPECT_STREQ(e.what(), "Can not set Config Data from XML file again once Config has been loaded before");
  }
  EXPECT_EQ(ConfigData::appName, "First");
  // A call without a document after a completed load raises too.
  EXPECT_THROW(ConfigData::setConfigData(std::nullopt), ConfigError);
}

TEST_F(ConfigDataTest, BrokenDocumentsFailWithoutApplyingAnything) {
  const std::pair<QByteArray, const char*> cases[] = {
      {"<settings><appInfo/></settings>", "\"settings\", not \"config\""},
      {"<config><debug><value>true</value></debug><drl_service><streamDetection>true</streamDetection>"
       "</drl_service></config>",
       "lacks the section \"appInfo\""},
      {"<config><appInfo><appName>X</appName></appInfo><drl_service><streamDetection>true</streamDetection>"
       "</drl_service></config>",
       "lacks the section \"debug\""},
      {"<config><appInfo><appName>X</appName></appInfo><debug><value>true</value></debug></config>",
       "lacks the section \"drl_service\""},
      {"<config><appInfo><appName>X</appName></appInfo><api>text</api><debug><value>1</value></debug>"
       "<drl_service><streamDetection>1</streamDetection></drl_service></config>",
       "\"api\""},
      {"<config><appInfo><appName>X</appName><domainName>d</domainName></appInfo><debug><value>true"
       "</debug></config>",
       "config/debug/value"},
  };
  for (const auto& [doc, mentions] : cases) {
    SCOPED_TRACE(doc.constData());
    try {
      ConfigData::setConfigData(doc);
      ADD_FAILURE() << "accepted";
    } catch (const ConfigError& e) {
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(mentions))) << e.what();
    }
    expectDefaults();
  }
  // None of the failed loads counted.
  ConfigData::setConfigData(settings("<appName>After failures</appName>"));
  EXPECT_EQ(ConfigData::appName, "After failures");
}

TEST_F(ConfigDataTest, DeviceInfoKeepsTheLastText) {
  ConfigData::setDeviceInfo("Maker - 4.4");
  ConfigData::setDeviceInfo("UNKNOWN");
  EXPECT_EQ(ConfigData::deviceInfo, "UNKNOWN");
}

}  // namespace
