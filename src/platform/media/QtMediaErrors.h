#pragma once

#include <QMediaPlayer>
#include <QUrl>

#include "platform/MediaError.h"

// Qt's and GStreamer's errors as the media layer's kinds (see MediaError).
class QtMediaErrors {
 public:
  static MediaError fromQt(QMediaPlayer::Error error, const QString& text, const QUrl& source);
  // The schemes the backend reads.
  static bool isReadableScheme(const QString& scheme);
};
