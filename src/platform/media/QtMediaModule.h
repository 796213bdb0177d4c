#pragma once

#include "platform/MediaModule.h"

// The module's instance: makes QtMediaPlayer objects.
class QtMediaModule : public MediaModule {
 public:
  MediaPlayer* createPlayer(QObject* parent) override;
  QString backendName() const override;
};
