/*
 * Makes the clip by running a gst-launch-1.0 pipeline as a child process and waiting for it. The
 * video branch feeds a WebM muxer that writes the file, and an optional audio branch joins the
 * same muxer. Every failure returns an empty path and, if error is given, a reason.
 */
#include "support/MediaClip.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

QString MediaClip::make(const QString& folder, const QString& name, QString* error) const {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
  if (tool.isEmpty()) {
    if (error) *error = QStringLiteral("gst-launch-1.0 is not installed (gstreamer1.0-tools)");
    return {};
  }
  const QString path = QDir(folder).filePath(name);
  const int frames = int(std::lround(seconds * fps));
  // The mask drops the colour's own alpha and the 0xff prefix makes it opaque, so the default
  // colour becomes 0xff20c040.
  const QString argb = QStringLiteral("0xff%1").arg(colour.rgb() & 0xffffff, 6, 16, QLatin1Char('0'));
  QStringList args{QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("pattern=solid-color"),
                   QStringLiteral("foreground-color=%1").arg(argb), QStringLiteral("num-buffers=%1").arg(frames),
                   QStringLiteral("!"),
                   QStringLiteral("video/x-raw,width=%1,height=%2,framerate=%3/1").arg(width).arg(height).arg(fps),
                   QStringLiteral("!"), QStringLiteral("vp8enc"), QStringLiteral("deadline=1"), QStringLiteral("!"),
                   QStringLiteral("webmmux"), QStringLiteral("name=mux"), QStringLiteral("!"),
                   QStringLiteral("filesink"), QStringLiteral("location=%1").arg(path)};
  if (audio) {
    const int rate = 44100, perBuffer = 1024;
    // Rounded up so the tone is not shorter than asked: one second needs 43.07 buffers and gets
    // 44.
    const int buffers = int(std::ceil(seconds * rate / perBuffer));
    args << QStringLiteral("audiotestsrc") << QStringLiteral("num-buffers=%1").arg(buffers)
         << QStringLiteral("samplesperbuffer=%1").arg(perBuffer) << QStringLiteral("!")
         << QStringLiteral("audio/x-raw,rate=%1,channels=1").arg(rate) << QStringLiteral("!")
         << QStringLiteral("vorbisenc") << QStringLiteral("!") << QStringLiteral("mux.");
  }
  QProcess p;
  p.start(tool, args);
  // An empty or absent file counts as failure even when the tool exits with 0.
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 ||
      QFileInfo(path).size() == 0) {
    if (error) *error = QString::fromLocal8Bit(p.readAllStandardError());
    return {};
  }
  return path;
}
