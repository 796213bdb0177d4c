/*
 * Checks the image cache, both as the shared instance behind ImageCache and as separate
 * ContentCache objects with limits of their own. load() answers from memory and returns true, or
 * starts a load, returns false and delivers the image later through the event loop. The file tests
 * write small pictures to a temporary directory and wait for loadFinished, while the shop tests
 * fetch posters from a local server and count or stall its replies. A consumer is identified by
 * its QObject, which decides whether a late image still reaches it.
 */
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

#include "LocalShop.h"
#include "ShopRequest.h"
#include "kit/ImageCache.h"

namespace {

class ImageCacheFiles : public testing::Test {
 protected:
  // Writes a 4x4 PNG of one colour and gives its file address.
  QString write(const QString& name, QColor colour) {
    // Four by four pixels of one colour, so reading any single pixel tells which version of a file
    // was loaded.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return QUrl::fromLocalFile(path).toString();
  }
  // Runs the event loop until the cache has finished loading url.
  static bool waitFor(ContentCache* cache, const QString& url) {
    // Records only what finishes after this point. A load already finished before the call is
    // never seen, and the result is then false.
    QSignalSpy spy(cache, &ContentCache::loadFinished);
    // At most 50 rounds of up to 100 ms, so about 5 seconds. Another address finishing uses up a
    // round early, and the whole record is searched again each time.
    for (int i = 0; i < 50; ++i) {
      for (const auto& args : spy)
        if (args.at(0).toString() == url) return true;
      spy.wait(100);
    }
    return false;
  }
  // A new directory for each test, removed with its files at the end. It also keeps the addresses
  // of different tests apart in the shared cache.
  QTemporaryDir dir_;
};

}  // namespace

TEST(ImageCache, OneInstanceWhoseMaximumTheFirstCallFixes) {
  ImageCache* first = ImageCache::getInstance();
  // The 50 has no effect, because the instance already exists with its limit of 100.
  ImageCache* second = ImageCache::getInstance(50);
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->cache->maxCacheEntries(), 100);
}

TEST(ImageCache, ClearBeforeAnythingElseMakesAnEmptyCacheOf100) {
  ImageCache::clearCache();
  // clearCache() works without an earlier getInstance() and leaves a limit of 100, so the 20 comes
  // too late.
  EXPECT_EQ(ImageCache::getInstance(20)->cache->maxCacheEntries(), 100);
  EXPECT_EQ(ImageCache::getInstance()->cache->size(), 0);
}

TEST_F(ImageCacheFiles, CachedByAddressUntilClearedThenLoadedAgain) {
  const QString url = write("poster.png", Qt::red);
  ContentCache* cache = ImageCache::getInstance()->cache;
  QObject renderer;
  QList<QRgb> shown;
  // Runs once for each answer, so the length of the list counts deliveries and its last entry
  // shows which picture came.
  auto show = [&shown](const QImage& image) { shown.append(image.pixel(0, 0)); };

  EXPECT_FALSE(cache->load(url, &renderer, show));  // not cached yet: loaded
  ASSERT_TRUE(waitFor(cache, url));
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.last(), QColor(Qt::red).rgb());

  // The file changes on disk; the cache answers from memory, at once.
  write("poster.png", Qt::blue);
  // True means the callback has already run when load() returns, so nothing is waited for. Red
  // proves the file was not read again.
  EXPECT_TRUE(cache->load(url, &renderer, show));
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown.last(), QColor(Qt::red).rgb());

  ImageCache::clearCache();
  EXPECT_FALSE(cache->contains(url));
  EXPECT_FALSE(cache->load(url, &renderer, show));
  ASSERT_TRUE(waitFor(cache, url));
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown.last(), QColor(Qt::blue).rgb());
}

// A poster larger than the cache's bound is a failed load: nothing kept, its
// consumer told with a null image; one of exactly the bound loads.
TEST_F(ImageCacheFiles, AnImageFileLargerThanTheBoundIsAFailedLoad) {
  const QString url = write("poster.png", Qt::green);
  // The bound applies to the file's size in bytes, not to the size of the decoded picture.
  const qint64 size = QFileInfo(QUrl(url).toLocalFile()).size();
  ASSERT_GT(size, 0);
  EXPECT_GE(ContentCache::kDefaultMaxImageBytes, 16 * 1024 * 1024);
  // One byte too small and exactly enough, the two sides of the limit.
  for (const qint64 bound : {size - 1, size}) {
    SCOPED_TRACE(bound);
    // A new cache for each bound, so the second pass cannot be answered from the first.
    ContentCache cache(4);
    cache.setMaxImageBytes(bound);
    QObject renderer;
    // Stays empty if the callback never runs, which a plain bool could not show.
    std::optional<bool> shownNull;
    cache.load(url, &renderer, [&](const QImage& image) { shownNull = image.isNull(); });
    ASSERT_TRUE(waitFor(&cache, url));
    ASSERT_TRUE(shownNull.has_value());
    EXPECT_EQ(*shownNull, bound < size);
    EXPECT_EQ(cache.contains(url), bound >= size);
  }
}

TEST_F(ImageCacheFiles, BoundedTheLeastRecentlyUsedGivesWay) {
  ContentCache cache(3);
  QStringList urls;
  for (int i = 0; i < 4; ++i) urls << write(QString("p%1.png").arg(i), QColor(10 * i, 0, 0));
  for (int i = 0; i < 3; ++i) {
    cache.preload(urls[i]);
    // Waiting for each load in turn fixes the order of use as 0, 1, 2.
    ASSERT_TRUE(waitFor(&cache, urls[i]));
  }
  // A hit counts as use even without a renderer or callback. The order becomes 1, 2, 0, so adding
  // 3 to the full cache pushes out 1.
  EXPECT_TRUE(cache.load(urls[0], nullptr, {}));  // used again: now the most recent
  cache.preload(urls[3]);
  ASSERT_TRUE(waitFor(&cache, urls[3]));
  EXPECT_EQ(cache.size(), 3);
  EXPECT_TRUE(cache.contains(urls[0]));
  EXPECT_FALSE(cache.contains(urls[1]));
  EXPECT_TRUE(cache.contains(urls[2]));
  EXPECT_TRUE(cache.contains(urls[3]));
}

TEST_F(ImageCacheFiles, LateImageForAReusedOrDestroyedRendererIsIgnored) {
  const QString a = write("a.png", Qt::red);
  const QString b = write("b.png", Qt::green);
  ContentCache cache(10);
  QObject renderer;
  QStringList shown;
  cache.load(a, &renderer, [&](const QImage&) { shown << "a"; });
  // The same renderer asks again before "a" has arrived, which gives up its claim on "a".
  cache.load(b, &renderer, [&](const QImage&) { shown << "b"; });  // reused for another item
  auto* gone = new QObject;
  bool goneShown = false;
  cache.load(a, gone, [&](const QImage&) { goneShown = true; });
  // Destroyed while its load is waiting, so its callback must not run even though the image
  // arrives.
  delete gone;
  ASSERT_TRUE(waitFor(&cache, a));
  // The two loads may finish in either order. If "b" came while "a" was awaited, a second wait
  // would miss its signal and fail.
  if (!cache.contains(b)) { ASSERT_TRUE(waitFor(&cache, b)); }
  EXPECT_EQ(shown, QStringList{"b"});
  EXPECT_FALSE(goneShown);
  EXPECT_TRUE(cache.contains(a));  // the image itself is still kept
}

TEST_F(ImageCacheFiles, OneLoadServesEveryWaitingRenderer) {
  const QString url = write("shared.png", Qt::red);
  ContentCache cache(10);
  QObject r1, r2;
  int delivered = 0;
  cache.load(url, &r1, [&](const QImage&) { ++delivered; });
  cache.load(url, &r2, [&](const QImage&) { ++delivered; });
  // The second request joins the running load, so one load is pending for two renderers.
  EXPECT_EQ(cache.pendingLoads(), 1);
  ASSERT_TRUE(waitFor(&cache, url));
  EXPECT_EQ(delivered, 2);
}

TEST_F(ImageCacheFiles, PreloadFillsTheCacheAndAnEmptyListLoadsNothing) {
  ContentCache* cache = ImageCache::getInstance()->cache;
  ImageCache::preloadWithUrls({});
  EXPECT_EQ(cache->pendingLoads(), 0);
  const QString a = write("b1.png", Qt::red);
  const QString b = write("b2.png", Qt::green);
  ImageCache::preloadWithUrls({a, b});
  // Both are still pending because the event loop has not run since the call.
  EXPECT_EQ(cache->pendingLoads(), 2);
  ASSERT_TRUE(waitFor(cache, b));
  if (!cache->contains(a)) { ASSERT_TRUE(waitFor(cache, a)); }
  EXPECT_EQ(cache->size(), 2);
}

TEST_F(ImageCacheFiles, ClearDropsLoadsStillWaiting) {
  const QString url = write("slow.png", Qt::red);
  ContentCache* cache = ImageCache::getInstance()->cache;
  QObject before, after;
  bool toldBefore = false, toldAfter = false;
  cache->load(url, &before, [&](const QImage&) { toldBefore = true; });
  ImageCache::clearCache();
  // The load is dropped at once, without waiting for its file. The shared instance itself stays,
  // so the pointer remains usable.
  EXPECT_EQ(cache->pendingLoads(), 0);
  // A new request after the clear loads again; the dropped one is never answered.
  cache->load(url, &after, [&](const QImage&) { toldAfter = true; });
  ASSERT_TRUE(waitFor(cache, url));
  EXPECT_TRUE(toldAfter);
  // The new load of the same address must not answer the renderer that waited before the clear.
  EXPECT_FALSE(toldBefore);
  EXPECT_EQ(ImageCache::getInstance()->cache->maxCacheEntries(), 100);
}

TEST_F(ImageCacheFiles, FailedLoadIsNotKeptAndTellsTheRenderer) {
  ContentCache cache(10);
  const QString missing = QUrl::fromLocalFile(dir_.filePath("none.png")).toString();
  const QString notAnImage = QUrl::fromLocalFile(dir_.filePath("text.png")).toString();
  QFile f(dir_.filePath("text.png"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Has an image's name but no image content, so it can be read and fails only in decoding. The
  // other address fails because no file exists.
  f.write("not a picture");
  f.close();
  for (const QString& url : {missing, notAnImage}) {
    QObject renderer;
    int nulls = 0;
    // Adds 1 for a null image and 0 otherwise.
    cache.load(url, &renderer, [&](const QImage& image) { nulls += image.isNull(); });
    ASSERT_TRUE(waitFor(&cache, url));
    EXPECT_EQ(nulls, 1) << url.toStdString();
    // A failure leaves no entry, so a later request can try again.
    EXPECT_FALSE(cache.contains(url));
  }
}

// Posters from the local shop over loopback, as the list renderers load them.
TEST(ImageCacheShop, OnePosterLoadedOncePerSectionOverHttp) {
  LocalShop shop;
  // Port 0 lets the system pick a free port, so baseUrl() must be read after this.
  ASSERT_TRUE(shop.listen(0));
  const QString url = shop.baseUrl() + "/images/posters/1001.png";
  auto posterRequests = [&shop] {
    int n = 0;
    for (const ShopRequest& r : shop.requests()) n += r.path().startsWith("/images/posters/");
    return n;
  };
  ContentCache* cache = ImageCache::getInstance()->cache;
  auto loadOnce = [&](QObject* renderer) {
    QImage shown;
    // Must exist before load(), so that no signal is missed. A true result comes from memory, with
    // nothing to wait for.
    QSignalSpy spy(cache, &ContentCache::loadFinished);
    if (!cache->load(url, renderer, [&shown](const QImage& image) { shown = image; })) {
      EXPECT_TRUE(spy.wait(5000));
    }
    return shown;
  };
  QObject first, recycled;
  EXPECT_FALSE(loadOnce(&first).isNull());
  EXPECT_FALSE(loadOnce(&recycled).isNull());  // a recycled renderer asks again: from memory
  EXPECT_EQ(posterRequests(), 1);
  ImageCache::clearCache();  // the viewer changed section
  EXPECT_FALSE(loadOnce(&first).isNull());
  // One request before the clear and one after it. The recycled renderer caused none.
  EXPECT_EQ(posterRequests(), 2);
}

namespace {

// Six stalled posters would hold every connection to their host: with the
// idle time-out they fail, free their places, and the next poster arrives.
TEST(ImageCacheShop, StalledLoadsTimeOutAndFreeTheirPlaces) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  const auto poster = [&shop](int id) { return shop.baseUrl() + QStringLiteral("/images/posters/%1.png").arg(id); };
  // Scripted before any request is made. Poster 1007 is left out, so it is answered normally.
  for (int id = 1001; id <= 1006; ++id)
    shop.script(QStringLiteral("/images/posters/%1.png").arg(id).toUtf8(), ShopReply::stall());
  ContentCache cache(100);
  EXPECT_EQ(cache.idleTimeoutMs(), ContentCache::DEFAULT_IDLE_TIMEOUT_MS);
  // Shortened so that the six failures come quickly. It must be set before the loads start.
  cache.setIdleTimeoutMs(300);
  // One renderer for each poster, since a second request from the same one would replace its first
  // and lose a callback.
  QObject renderers[7];
  int failed = 0;
  QImage shown;
  for (int i = 0; i < 6; ++i)
    cache.load(poster(1001 + i), &renderers[i], [&failed](const QImage& image) { failed += image.isNull(); });
  cache.load(poster(1007), &renderers[6], [&shown](const QImage& image) { shown = image; });
  EXPECT_EQ(cache.runningLoads(), ContentCache::MAX_LOADS_PER_HOST);  // the seventh waits its turn
  // Pending counts the six running loads and the one that waits: 6 + 1 = 7.
  EXPECT_EQ(cache.pendingLoads(), 7);
  // Returns as soon as the seventh poster is shown, which needs a place freed by a failed load.
  // The 5 seconds are only the upper limit.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isNull(); }, 5000)) << "the seventh poster never came";
  EXPECT_EQ(failed, 6);
  EXPECT_EQ(cache.pendingLoads(), 0);
  EXPECT_FALSE(cache.contains(poster(1001)));
}

}  // namespace
