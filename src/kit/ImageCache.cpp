/*
 * Creates one ContentCache for the process on first use; preloading or clearing may be that first
 * use, and then the default maximum applies.
 */
#include "kit/ImageCache.h"

ImageCache::ImageCache(Token, int maxEntries) : cache(new ContentCache(maxEntries)) {}

ImageCache* ImageCache::getInstance(int maxEntries) {
  // Lives for the run, like the application.
  static ImageCache* instance = new ImageCache(Token(), maxEntries);
  return instance;
}

void ImageCache::preloadWithUrls(const QStringList& urls) {
  for (const QString& url : urls) getInstance()->cache->preload(url);
}

void ImageCache::clearCache() { getInstance()->cache->clear(); }
