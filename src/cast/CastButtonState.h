#pragma once

#include <QString>

// The states of a cast button.
class CastButtonState {
 public:
  inline static const QString CONNECTED = QStringLiteral("connected");
  inline static const QString IS_CONNECTING = QStringLiteral("isConnecting");
  inline static const QString DISCONNECTED = QStringLiteral("disconnected");
};
