#pragma once

#include <QString>

// The platform tokens of a title's `supportedPlatforms` text: a platform is
// allowed when the text contains its token.
class SupportedPlatform {
 public:
  inline static const QString DESKTOP_BROWSER = QStringLiteral("desktop-browser");
  inline static const QString DESKTOP_APPLICATION = QStringLiteral("desktop-player");
  inline static const QString IOS = QStringLiteral("ios");
  inline static const QString ANDROID = QStringLiteral("android");
  inline static const QString SMART_TV_SAMSUNG = QStringLiteral("samsung-smart-tv");
  inline static const QString GOOGLE_CHROME_CAST = QStringLiteral("google-chromecast");

  // True when `supportedPlatforms` contains `token` (letter case counts);
  // false when either has no value.
  static bool isAllowed(const QString& supportedPlatforms, const QString& token) {
    return !supportedPlatforms.isEmpty() && !token.isEmpty() && supportedPlatforms.contains(token);
  }
};
