/*
 * Checks how a free-form operating system text is reduced to one of a few fixed names, and how a
 * platform token is looked up in a comma-separated list. The constants are compared with their
 * literal texts, so a changed spelling shows up here. Only the checks on the running machine
 * depend on where the tests run.
 */
#include <gtest/gtest.h>

#include "services/QtPrinters.h"

#include "platform/OSUtils.h"
#include "services/SupportedPlatform.h"

namespace {

TEST(OSUtils, NamesTheOperatingSystem) {
  // 10.5.7 is the lowest Mac version that passes: 10.5.6 gets the below-minimum name, while 11.2
  // passes although its second number is smaller than 5. A missing or unreadable part, as in "10"
  // or "10.x.9", also counts as below the minimum.
  const std::pair<const char*, const char*> cases[] = {
      {"Windows 7", "Windows 7"},
      {"Windows 8.1", "Windows 8"},
      {"Windows Vista", "Windows Vista"},
      {"Windows Server 2008 R2", "Windows Server"},
      {"Windows XP", "Windows XP"},
      {"Windows 10", "Unsupported OS"},
      {"Mac OS 10.6.8", "Mac OS"},
      {"Mac OS 10.5.7", "Mac OS"},
      {"Mac OS 10.5.6", "Mac OS 10.5.7"},
      {"Mac OS 10.5", "Mac OS 10.5.7"},
      {"Mac OS 11.2", "Mac OS"},
      {"Mac OS 10", "Mac OS 10.5.7"},
      {"Mac OS 10.x.9", "Mac OS 10.5.7"},
      {"Linux 3.4.0", "Unsupported OS"},
      {"", "Unsupported OS"},
  };
  for (const auto& [os, name] : cases) {
    SCOPED_TRACE(os);
    EXPECT_EQ(OSUtils::getCurrentOS(QString::fromUtf8(os)), name);
  }
}

TEST(OSUtils, NameTableAndThisMachine) {
  EXPECT_EQ(OSUtils::WINDOWS_8, "Windows 8");
  EXPECT_EQ(OSUtils::WINDOWS_7, "Windows 7");
  EXPECT_EQ(OSUtils::WINDOWS_VISTA, "Windows Vista");
  EXPECT_EQ(OSUtils::WINDOWS_SERVER, "Windows Server");
  EXPECT_EQ(OSUtils::WINDOWS_XP, "Windows XP");
  EXPECT_EQ(OSUtils::MAC_OS, "Mac OS");
  EXPECT_EQ(OSUtils::BELOW_MINIMUM_MAC_OS_REQUIREMENT, "Mac OS 10.5.7");
  EXPECT_EQ(OSUtils::UNSUPPORTED_OS, "Unsupported OS");
#ifdef Q_OS_LINUX
  EXPECT_TRUE(OSUtils::runtimeOSText().startsWith("Linux ")) << OSUtils::runtimeOSText().toStdString();
  // Without an argument the running machine's own text is used, and Linux is not among the
  // supported names.
  EXPECT_EQ(OSUtils::getCurrentOS(), "Unsupported OS");
#endif
  EXPECT_FALSE(OSUtils::getPlatformOS().isEmpty());
}

TEST(SupportedPlatform, TokensAndTheContainsTest) {
  EXPECT_EQ(SupportedPlatform::DESKTOP_BROWSER, "desktop-browser");
  EXPECT_EQ(SupportedPlatform::DESKTOP_APPLICATION, "desktop-player");
  EXPECT_EQ(SupportedPlatform::IOS, "ios");
  EXPECT_EQ(SupportedPlatform::ANDROID, "android");
  EXPECT_EQ(SupportedPlatform::SMART_TV_SAMSUNG, "samsung-smart-tv");
  EXPECT_EQ(SupportedPlatform::GOOGLE_CHROME_CAST, "google-chromecast");

  const QString platforms = "desktop-browser,android,google-chromecast";
  EXPECT_TRUE(SupportedPlatform::isAllowed(platforms, SupportedPlatform::GOOGLE_CHROME_CAST));
  EXPECT_FALSE(SupportedPlatform::isAllowed(platforms, SupportedPlatform::SMART_TV_SAMSUNG));
  // A null list allows nothing, and the next check shows that the comparison is case-sensitive.
  EXPECT_FALSE(SupportedPlatform::isAllowed(QString(), SupportedPlatform::GOOGLE_CHROME_CAST));
  EXPECT_FALSE(SupportedPlatform::isAllowed("GOOGLE-CHROMECAST", SupportedPlatform::GOOGLE_CHROME_CAST));
}

}  // namespace
