/*
 * Lets a chain of wrapped elements act as one: the resource, picture, frame number and media size
 * live in the innermost element, while the scale mode and unloaded flag stay with the element
 * asked. Frame and size signals start at the innermost element and pass outward through the
 * connections the wrapping constructor makes.
 */
#include "platform/MediaElement.h"

MediaElement::MediaElement(MediaResource resource, QObject* parent)
    : QObject(parent), m_resource(std::move(resource)) {}

MediaElement::MediaElement(MediaElement* inner, QObject* parent) : QObject(parent), m_wrapped(inner) {
  if (!inner) return;
  inner->setParent(this);
  connect(inner, &MediaElement::frameChanged, this, &MediaElement::frameChanged);
  connect(inner, &MediaElement::mediaSizeChanged, this, &MediaElement::mediaSizeChanged);
}

MediaElement::~MediaElement() = default;

// Once the inner element is destroyed its QPointer is null, so the wrapper becomes its own
// innermost and answers from its own fields.
MediaElement* MediaElement::innermost() {
  MediaElement* e = this;
  while (e->m_wrapped) e = e->m_wrapped;
  return e;
}

const MediaElement* MediaElement::innermost() const {
  const MediaElement* e = this;
  while (e->m_wrapped) e = e->m_wrapped;
  return e;
}

const MediaResource& MediaElement::resource() const { return innermost()->m_resource; }

void MediaElement::setResource(const MediaResource& resource) { innermost()->m_resource = resource; }

void MediaElement::setScaleMode(MediaScaleMode mode) {
  if (m_scaleMode == mode) return;
  m_scaleMode = mode;
  emit scaleModeChanged();
}

QImage MediaElement::currentFrame() const { return innermost()->m_frame; }
quint64 MediaElement::frameNumber() const { return innermost()->m_frameNumber; }

void MediaElement::setCurrentFrame(const QImage& frame) {
  MediaElement* e = innermost();
  e->m_frame = frame;
  ++e->m_frameNumber;
  // Emitted from e so that every layer signals: with A around B around C, a call on A makes C, B
  // and A emit.
  emit e->frameChanged();
}

QSize MediaElement::mediaSize() const { return innermost()->m_mediaSize; }

void MediaElement::setMediaSize(const QSize& size) {
  MediaElement* e = innermost();
  if (e->m_mediaSize == size) return;
  e->m_mediaSize = size;
  emit e->mediaSizeChanged(size);
}

void MediaElement::unload() {
  if (m_unloaded) return;
  // Set before the signal, so a slot that calls unload() again returns at once.
  m_unloaded = true;
  MediaElement* e = innermost();
  e->m_frame = QImage();
  emit unloaded();
}
