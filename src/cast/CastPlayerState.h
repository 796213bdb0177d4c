#pragma once

#include <QString>

// The player states of a cast device as casting sees them; each handler maps
// its device's own states onto these.
class CastPlayerState {
 public:
  inline static const QString CAST_PLAYER_BUFFERING = QStringLiteral("CAST_PLAYER_BUFFERING");
  inline static const QString CAST_PLAYER_IDLE = QStringLiteral("CAST_PLAYER_IDLE");
  inline static const QString CAST_PLAYER_STOPPED = QStringLiteral("CAST_PLAYER_STOPPED");
  inline static const QString CAST_PLAYER_PLAYING = QStringLiteral("CAST_PLAYER_PLAYING");
  inline static const QString CAST_PLAYER_PAUSED = QStringLiteral("CAST_PLAYER_PAUSED");
  inline static const QString CAST_PLAYER_UNKNOWN = QStringLiteral("CAST_PLAYER_UNKNOWN");
};
