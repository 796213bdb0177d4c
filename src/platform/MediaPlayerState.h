#pragma once

#include <QMetaType>

// The play states of a media player. From Qt's playback state and media
// status (see MediaPlayer): no media -> Uninitialized; loading -> Loading;
// loaded or ended while stopped -> Ready; playing -> Playing, or Buffering
// while Qt reports buffering or stalled media; paused -> Paused; invalid
// media or an error -> PlaybackError.
enum class MediaPlayerState { Uninitialized, Loading, Ready, Playing, Paused, Buffering, PlaybackError };

Q_DECLARE_METATYPE(MediaPlayerState)
