/*
 * Sorts a Qt player error into a MediaError kind, using the error code, the source's scheme and
 * words found in the message text. The code picks the branch; for resource and network errors the
 * text then refines it, and the first match wins, so the order of the tests matters. The backend's
 * own text goes along in every result.
 */
#include "platform/media/QtMediaErrors.h"

#include <QRegularExpression>

// An empty scheme passes, so an address without one is left to the backend to judge. Upper-case
// schemes match too.
bool QtMediaErrors::isReadableScheme(const QString& scheme) {
  static const QStringList kSchemes = {QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https"),
                                       QStringLiteral("qrc"),  QStringLiteral("rtsp"), QStringLiteral("data")};
  return scheme.isEmpty() || kSchemes.contains(scheme.toLower());
}

MediaError QtMediaErrors::fromQt(QMediaPlayer::Error error, const QString& text, const QUrl& source) {
  const QString lower = text.toLower();
  const bool network = source.scheme() == QLatin1String("http") || source.scheme() == QLatin1String("https");
  switch (error) {
    case QMediaPlayer::NoError:
      return MediaError(MediaError::Unknown, text);
    case QMediaPlayer::ResourceError:
      // Tested before the text, since an unreadable scheme explains the failure whatever the
      // message says. QtMediaPlayer relies on this when it reports an unsupported scheme as a
      // ResourceError.
      if (!isReadableScheme(source.scheme()))
        return MediaError(MediaError::UrlSchemeInvalid, QStringLiteral("The address's scheme cannot be read"), text);
      if (network) {
        // The specific causes come before the general status test below: "404" would match that
        // pattern too and end as HttpGetFailed instead of StreamNotFound.
        if (lower.contains(QLatin1String("not found")) || lower.contains(QLatin1String("404")))
          return MediaError(MediaError::StreamNotFound, QStringLiteral("The stream was not found"), text);
        if (lower.contains(QLatin1String("refused")) || lower.contains(QLatin1String("could not establish")))
          return MediaError(MediaError::NetConnectionRejected, QStringLiteral("The connection was refused"), text);
        if (lower.contains(QLatin1String("timed out")) || lower.contains(QLatin1String("timeout")))
          return MediaError(MediaError::NetConnectionTimeout, QStringLiteral("The connection timed out"), text);
        // Any other 4xx or 5xx status standing as a word of its own: "503" matches, "5031" does
        // not. A text with both "timed out" and "504" has already been taken as a timeout.
        if (lower.contains(QRegularExpression(QStringLiteral("\\b[45]\\d\\d\\b"))))
          return MediaError(MediaError::HttpGetFailed, QStringLiteral("The HTTP request failed"), text);
        return MediaError(MediaError::NetConnectionFailed, QStringLiteral("The connection failed"), text);
      }
      // GStreamer finds no container format it knows in what it read.
      if (lower.contains(QLatin1String("determine type")) || lower.contains(QLatin1String("demux")) ||
          lower.contains(QLatin1String("text file")))
        return MediaError(MediaError::FileStructureInvalid, QStringLiteral("The file's structure is not valid"), text);
      // Reached only for sources other than http and https, when the text names no format problem.
      return MediaError(MediaError::MediaLoadFailed, QStringLiteral("The media could not be loaded"), text);
    case QMediaPlayer::FormatError:
      return MediaError(MediaError::NoSupportedTrackFound, QStringLiteral("The media has no track that can be played"),
                        text);
    // The scheme is not looked at here, so rtsp and other sources get the same two kinds.
    case QMediaPlayer::NetworkError:
      if (lower.contains(QLatin1String("timed out")) || lower.contains(QLatin1String("timeout")))
        return MediaError(MediaError::NetConnectionTimeout, QStringLiteral("The connection timed out"), text);
      return MediaError(MediaError::NetConnectionFailed, QStringLiteral("The connection failed"), text);
    case QMediaPlayer::AccessDeniedError:
      return MediaError(MediaError::SecurityError, QStringLiteral("Access to the media was denied"), text);
  }
  // Catches error values that the switch does not list.
  return MediaError(MediaError::Unknown, text);
}
