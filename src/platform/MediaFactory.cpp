/*
 * Checks what an element or player needs before making it, and keeps the reason for a refusal in
 * one text shared by all callers, to be read right after a nullptr.
 */
#include "platform/MediaFactory.h"

#include "platform/MediaElement.h"
#include "platform/MediaModule.h"

namespace {
QString g_error;
}

MediaElement* MediaFactory::createMediaElement(const MediaResource& resource, QObject* parent) {
  // The device is a QPointer, so a resource with an empty address is also refused once its device
  // has been destroyed.
  if (resource.url.isEmpty() && !resource.device) {
    g_error = QStringLiteral("The media has no address");
    return nullptr;
  }
  if (!MediaModule::instance()) {
    g_error = QStringLiteral("The media module cannot be loaded: %1").arg(MediaModule::loadError());
    return nullptr;
  }
  g_error.clear();
  return new MediaElement(resource, parent);
}

// Neither loads the module nor sets error(), even when a null inner gives nullptr.
MediaElement* MediaFactory::wrapMediaElement(MediaElement* inner, QObject* parent) {
  return inner ? new MediaElement(inner, parent) : nullptr;
}

MediaPlayer* MediaFactory::createMediaPlayer(QObject* parent) {
  MediaModule* module = MediaModule::instance();
  if (!module) {
    g_error = QStringLiteral("The media module cannot be loaded: %1").arg(MediaModule::loadError());
    return nullptr;
  }
  return module->createPlayer(parent);
}

QString MediaFactory::error() { return g_error; }
