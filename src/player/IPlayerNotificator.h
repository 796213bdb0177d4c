#pragma once

#include "services/DigitalItemVO.h"

// What a playing player tells whoever takes playback over (the cast button):
// the title being played and where it is, in seconds.
class IPlayerNotificator {
 public:
  virtual ~IPlayerNotificator() = default;
  virtual DigitalItemPtr getCurrentPlayingMediaMetadata() const = 0;
  // The playing position in seconds; 0 without a media player.
  virtual double getCurrentPlayingTime() const = 0;
};
