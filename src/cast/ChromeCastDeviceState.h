/*
 * Gives the texts that ChromeCastHandler::castPlayerStateOf compares with a reported state; a text
 * that matches none of them is treated like PLAYER_STATE_UNKNOWN.
 */
#pragma once

#include <QString>

// The player states that a Chromecast receiver reports.
class ChromeCastDeviceState {
 public:
  inline static const QString PLAYER_STATE_BUFFERING = QStringLiteral("PLAYER_STATE_BUFFERING");
  inline static const QString PLAYER_STATE_IDLE = QStringLiteral("PLAYER_STATE_IDLE");
  inline static const QString PLAYER_STATE_PAUSED = QStringLiteral("PLAYER_STATE_PAUSED");
  inline static const QString PLAYER_STATE_PLAYING = QStringLiteral("PLAYER_STATE_PLAYING");
  inline static const QString PLAYER_STATE_UNKNOWN = QStringLiteral("PLAYER_STATE_UNKNOWN");
};
