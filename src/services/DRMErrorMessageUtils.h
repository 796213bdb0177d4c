#pragma once

#include <QString>

// What the viewer reads for a DRM error: "[" + id + "] - " + the text of the
// id, or the default text for an id without one of its own.
class DRMErrorMessageUtils {
 public:
  inline static const QString ERROR_3301 = QStringLiteral("DRM Authentication Failed.");
  inline static const QString ERROR_3305 = QStringLiteral("Server Connection Failed. Please try again later.");
  inline static const QString ERROR_3325 = QStringLiteral("Server Connection Failed. Please try again later.");
  inline static const QString ERROR_3333 =
      QStringLiteral("Your Rental Grant Period has ended, you can not access the media's content");
  inline static const QString ERROR_3347 = QStringLiteral(
      "We have detected that your device has been rooted. Due to the studio's requirement, playback on rooted "
      "device is not allowed.");
  inline static const QString DEFAULT_ERROR =
      QStringLiteral("Server failed to process your request! Please try again later");

  static QString getErrorMessage(int id);
};
