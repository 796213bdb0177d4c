#pragma once

#include <QMetaType>

// What the media of a player can do; a player reports each trait that it
// gains or loses. Qt's counterparts: DisplayObject = hasVideo(); Audio =
// hasAudio(); Load = a source is set; Play and Pause = the media is loaded
// and valid; Buffer = a loaded network or file source; Seek = isSeekable();
// Temporal = a known duration above 0. DynamicStream: the element's resource
// says it is one, or the media has more than one video track (the stream
// index is the active video track). Drm: the element's resource carries DRM
// content data (protected playback decides it; Qt has no DRM of its own).
enum class MediaTrait { DisplayObject, Audio, Buffer, Load, Play, Pause, Seek, Temporal, DynamicStream, Drm };

Q_DECLARE_METATYPE(MediaTrait)
