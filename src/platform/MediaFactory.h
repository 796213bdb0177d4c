#pragma once

#include <QString>

#include "platform/MediaResource.h"

class MediaElement;
class MediaPlayer;
class QObject;

// Makes the media layer's objects. The first element or player made loads
// the media module; without it (or for an empty address) nothing is made.
class MediaFactory {
 public:
  // An element for the resource, or nullptr (error() says why).
  static MediaElement* createMediaElement(const MediaResource& resource, QObject* parent = nullptr);
  // An element that wraps inner (a proxy; it takes inner as its child).
  static MediaElement* wrapMediaElement(MediaElement* inner, QObject* parent = nullptr);
  // A player, or nullptr when the module cannot be loaded.
  static MediaPlayer* createMediaPlayer(QObject* parent = nullptr);
  static QString error();
};
