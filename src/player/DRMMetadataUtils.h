#pragma once

#include <QByteArray>
#include <optional>

class MediaElement;
struct MediaResource;

// Reads the DRM data of a stream manifest from the elements and resources the
// media factory makes for it.
class DRMMetadataUtils {
 public:
  DRMMetadataUtils() = delete;

  // Follows the wrapped elements down to the innermost; none for an element
  // that wraps nothing (or for none).
  static MediaElement* getActualMediaElementFromStreamingUrl(MediaElement* element);
  // The DRM metadata bytes of a streaming resource: its own content data,
  // replaced by the metadata of its initial stream's name when it has DRM
  // metadata and a stream name, else the first metadata value whose key is
  // no additional header; none for another resource or without data.
  static std::optional<QByteArray> getDRMContentDataFromStreamingUrl(const MediaResource& resource);
};
