/*
 * Sets up what a test of a single download handler needs: a local shop, a temporary folder and a
 * log of the handler's signals. A test puts a file's address in a record, lets a log watch the
 * handler, and polls with waitFor, which keeps the event loop turning so that signals and network
 * replies are delivered. Afterwards the file on disk and the range headers the shop received can
 * be compared with what was expected.
 */
#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "GeneratedMedia.h"
#include "LocalShop.h"
#include "downloads/DownloadHandler.h"
#include "downloads/DownloadManager_Core.h"

// What one handler raised.
struct HandlerLog {
  QStringList errors;
  int completions = 0;
  int sizeAnnouncements = 0;
  int statusEvents = 0;

  // The handler is also the context object, so the connections end with it; the log is captured by
  // address and has to outlive the handler's last signal.
  void watch(DownloadHandler* handler) {
    QObject::connect(handler, &DownloadHandler::downloadHandlerErrorEvent, handler,
                     [this](const DownloadHandlerErrorEvent& e) { errors.append(e.error().toString()); });
    QObject::connect(handler, &DownloadHandler::downloadHandlerEvent, handler,
                     [this](const DownloadHandlerEvent& e) {
                       if (e.type() == QLatin1String(DownloadHandlerEvent::COMPLETE)) ++completions;
                       if (e.type() == QLatin1String(DownloadHandlerEvent::TOTAL_SIZE_UPDATE_COMPLETE))
                         ++sizeAnnouncements;
                     });
    QObject::connect(handler, &DownloadHandler::downloadHandlerStatusEvent, handler,
                     [this](const DownloadHandlerStatusEvent&) { ++statusEvents; });
  }
};

// A shop on port 0 serving generated bodies, and a download folder.
class DownloadFixture : public ::testing::Test {
 protected:
  // A range names its first and last byte and counts both, so one that ends at offset
  // kDefaultChunkSize holds one byte more, and the next begins at kRange.
  static constexpr qint64 kRange = DownloadHandler::kDefaultChunkSize + 1;

  void SetUp() override {
    ASSERT_TRUE(shop.listen(0));
    ASSERT_TRUE(folder.isValid());
    DownloadHandler::setIdleTimeoutMs(2500);
  }

  QByteArray mediaPath(qint64 size, quint64 seed, const QString& name) const {
    return GeneratedMedia::path(size, seed, name);
  }
  QString link(const QByteArray& path) const { return shop.mediaUrl(path); }

  DownloadItemPtr record(const QByteArray& path, qint64 knownSize = 0) const {
    auto r = DownloadItemDataVO::withUrl(link(path));
    r->totalFileSize = knownSize;
    return r;
  }

  static bool waitFor(const std::function<bool()>& done, int ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns true at once,
    // even with a limit of 0.
    while (!done()) {
      if (clock.elapsed() > ms) return false;
      QTest::qWait(5);
    }
    return true;
  }

  QString file(const QString& name) const { return folder.filePath(name); }
  static qint64 sizeOf(const QString& path) { return QFileInfo(path).size(); }
  static QByteArray sha256Of(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives an empty array, unlike an empty file, which has a hash of
    // its own.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result().toHex();
  }
  void writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The range headers the shop received for the path, in order ("" for none).
  QList<QByteArray> ranges(const QByteArray& path) const {
    QList<QByteArray> out;
    for (const ShopRequest& r : shop.requestsTo(path)) out.append(r.header("range"));
    return out;
  }

  LocalShop shop;
  QTemporaryDir folder;
};
