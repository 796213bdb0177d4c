/*
 * Looks up a stream's DRM bytes in two independent steps: down the chain of wrapped elements, and
 * through a resource's content data and named metadata. Neither step stores or changes anything.
 */
#include "player/DRMMetadataUtils.h"

#include "platform/MediaElement.h"
#include "platform/MediaResource.h"

MediaElement* DRMMetadataUtils::getActualMediaElementFromStreamingUrl(MediaElement* element) {
  if (!element || !element->wrappedElement()) return nullptr;
  MediaElement* inner = element;
  while (inner->wrappedElement()) inner = inner->wrappedElement();
  return inner;
}

std::optional<QByteArray> DRMMetadataUtils::getDRMContentDataFromStreamingUrl(const MediaResource& resource) {
  if (!resource.streaming) return std::nullopt;
  std::optional<QByteArray> data;
  if (!resource.drmContentData.isEmpty()) data = resource.drmContentData;
  if (!resource.drmMetadata.isEmpty()) {
    QString streamName;
    if (resource.dynamicStream && resource.initialIndex >= 0 && resource.initialIndex < resource.streamNames.size())
      streamName = resource.streamNames.at(resource.initialIndex);
    if (!streamName.isEmpty()) {
      // The content data is dropped even if the name then finds no match: with names {a, b}, index
      // 1 and no key b, the loop below decides.
      data.reset();
      for (const auto& [key, value] : resource.drmMetadata)
        if (key == streamName) {
          data = value;
          break;
        }
    }
    // Does nothing once data is found, which includes content data kept for want of a stream name.
    for (qsizetype i = 0; !data && i < resource.drmMetadata.size(); ++i) {
      const auto& [key, value] = resource.drmMetadata.at(i);
      if (!key.startsWith(QLatin1String(MediaResource::ADDITIONAL_HEADER_KEY_PREFIX))) data = value;
    }
  }
  if (data && data->isEmpty()) return std::nullopt;
  return data;
}
