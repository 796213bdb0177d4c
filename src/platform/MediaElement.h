#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include "platform/MediaResource.h"
#include "platform/MediaScaleMode.h"

// One piece of media: its resource, its layout metadata (the scale mode its
// container draws it with) and, while a player plays it, its current picture.
// An element may wrap another (a proxy: the streaming element inside an
// element that adds what protected playback needs); resource() and the
// picture are then the innermost element's. Elements are made by
// MediaFactory.
class MediaElement : public QObject {
  Q_OBJECT
 public:
  explicit MediaElement(MediaResource resource, QObject* parent = nullptr);
  // A proxy around inner (which it takes as its child).
  explicit MediaElement(MediaElement* inner, QObject* parent = nullptr);
  ~MediaElement() override;

  const MediaResource& resource() const;
  // Replaces the innermost element's resource (the media layer fills in what
  // a stream manifest says).
  void setResource(const MediaResource& resource);
  MediaElement* wrappedElement() const { return m_wrapped; }
  // The innermost element (this one when it wraps none).
  MediaElement* innermost();
  const MediaElement* innermost() const;

  MediaScaleMode scaleMode() const { return m_scaleMode; }
  void setScaleMode(MediaScaleMode mode);
  QVariantMap& metadata() { return m_metadata; }
  const QVariantMap& metadata() const { return m_metadata; }

  // The picture as last decoded (shared, never copied per paint) and how
  // many pictures came since the element was made.
  QImage currentFrame() const;
  quint64 frameNumber() const;
  // The player that plays the element sets these.
  void setCurrentFrame(const QImage& frame);
  // The picture's natural size (empty until known).
  QSize mediaSize() const;
  void setMediaSize(const QSize& size);

  // Lets go of what the element holds; its player drops it as its media.
  void unload();
  bool isUnloaded() const { return m_unloaded; }

 signals:
  void frameChanged();
  void scaleModeChanged();
  void mediaSizeChanged(const QSize& size);
  void unloaded();

 private:
  MediaResource m_resource;
  QPointer<MediaElement> m_wrapped;
  MediaScaleMode m_scaleMode = MediaScaleMode::Letterbox;
  QVariantMap m_metadata;
  QImage m_frame;
  quint64 m_frameNumber = 0;
  QSize m_mediaSize;
  bool m_unloaded = false;
};
