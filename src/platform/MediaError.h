#pragma once

#include <QMetaType>
#include <QString>

// An error of the media layer: an id, the kind of failure, a message and a
// detail (the backend's own words). Our ids are the kinds' numbers below; 0
// and the DRM service's ids (33xx) are left to protected playback.
//
// Qt's errors map to kinds as follows (MediaError::fromQt in the module):
// ResourceError -> MediaLoadFailed (UrlSchemeInvalid for a scheme the
// backend does not read, FileStructureInvalid when GStreamer cannot tell
// the container's type; over HTTP: StreamNotFound for a missing resource,
// NetConnectionRejected for a refused connection, NetConnectionTimeout,
// HttpGetFailed for another HTTP status, else NetConnectionFailed);
// FormatError -> NoSupportedTrackFound; NetworkError -> NetConnectionFailed
// (NetConnectionTimeout for a time-out);
// AccessDeniedError -> SecurityError; no backend, or the module missing ->
// PluginImplementationInvalid. An empty address -> InvalidArgument.
struct MediaError {
  enum Kind {
    Unknown = 0,
    // Playback
    InvalidArgument = 1,
    SoundPlaybackFailed = 2,
    StreamPlaybackFailed = 3,
    NoSupportedTrackFound = 4,
    DrmSystemUpdateError = 5,
    // Network
    IoError = 10,
    SecurityError = 11,
    AsyncError = 12,
    HttpGetFailed = 13,
    NetConnectionRejected = 14,
    NetConnectionInvalidApp = 15,
    NetConnectionTimeout = 16,
    NetConnectionFailed = 17,
    DvrCannotAppend = 18,
    DvrGetStreamInfoFailed = 19,
    // Not found
    UrlSchemeInvalid = 20,
    MediaLoadFailed = 21,
    StreamNotFound = 22,
    FileStructureInvalid = 23,
    DvrContentOffline = 24,
    // The player itself
    PluginVersionInvalid = 30,
    PluginImplementationInvalid = 31,
  };

  int id = 0;
  Kind kind = Unknown;
  QString message;
  QString detail;

  MediaError() = default;
  MediaError(Kind k, QString msg, QString det = {}) : id(int(k)), kind(k), message(std::move(msg)), detail(std::move(det)) {}
  MediaError(int errorId, Kind k, QString msg, QString det)
      : id(errorId), kind(k), message(std::move(msg)), detail(std::move(det)) {}
};

Q_DECLARE_METATYPE(MediaError)
