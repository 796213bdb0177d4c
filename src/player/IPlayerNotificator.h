#pragma once

#include "services/DigitalItemVO.h"

// What a playing player tells the one who moves its title elsewhere (the
// player's cast button): the title being played and where it is, in seconds.
class IPlayerNotificator {
 public:
  virtual ~IPlayerNotificator() = default;
  virtual DigitalItemPtr getCurrentPlayingMediaMetadata() const = 0;
  // The current time in seconds; 0 without a media player.
  virtual double getCurrentPlayingTime() const = 0;
};
