#pragma once

#include <QColor>
#include <QString>

// Makes a short WebM clip for the media tests with gst-launch-1.0: VP8
// pictures of one colour and, when asked, a Vorbis tone. Returns the
// file's path ("" when the clip could not be made; why goes to error).
struct MediaClip {
  QColor colour = QColor(0x20, 0xc0, 0x40);
  int width = 160;
  int height = 120;
  int fps = 30;
  double seconds = 1.0;
  bool audio = true;

  QString make(const QString& folder, const QString& name = QStringLiteral("clip.webm"), QString* error = nullptr) const;
};
