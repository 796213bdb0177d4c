#pragma once

#include <QStringList>

#include "kit/ContentCache.h"

// The one shared cache of poster and banner images. The list renderers load
// their icons through `cache`; the home screen preloads its banners; the view
// controller empties it whenever it replaces the whole screen stack, so images
// live as long as the viewer stays within one section.
class ImageCache {
  // Only ImageCache can make the token its constructor needs.
  class Token {
    friend class ImageCache;
    Token() = default;
  };

 public:
  static constexpr int DEFAULT_MAX_ENTRIES = 100;

  ImageCache(Token, int maxEntries);
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // The first call creates the instance with maxEntries; later calls return
  // it and ignore their argument.
  static ImageCache* getInstance(int maxEntries = DEFAULT_MAX_ENTRIES);
  // Loads each address in order into the cache; nothing for an empty list.
  static void preloadWithUrls(const QStringList& urls);
  // Removes every entry and every waiting load; the instance and its maximum stay.
  static void clearCache();

  ContentCache* const cache;
};
