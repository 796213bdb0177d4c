/*
 * Packages known clear bytes into an encrypted video and checks that DecryptingDevice gives them
 * back, whether its source is a QFile, a QBuffer or a ProgressiveDownloadDevice. DRMPackager
 * supplies the protected file and its key, DRMContentHeader reads the front of that file, and the
 * device turns the two into a seekable clear stream. Clear bytes come out after the same steps
 * each time: for a running download wait until the header is known, then open the device, set the
 * key and read. The HTTP tests serve their files from the fixture's shop, which can also break a
 * download on purpose.
 */
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "DRMPackager.h"
#include "platform/DRMContentHeader.h"
#include "platform/DRMStreamCipher.h"
#include "platform/DecryptingDevice.h"

namespace {

// The i / 97 term breaks the 256-byte period that i * 31 alone would have: byte 0 is 0, while byte
// 256 is 7936 + 2, which the mask turns into 2. A read that lands 256 bytes off therefore shows up
// as a mismatch.
QByteArray clearBytes(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = char((i * 31 + i / 97) & 0xff);
  return bytes;
}

// Writes the clear bytes into a temporary directory and packages them there. The directory is
// removed with the struct, so a device reading package.videoPath must not outlive it.
struct Packaged {
  QTemporaryDir dir;
  QByteArray clear;
  DRMPackager::Package package;
  explicit Packaged(int size) : clear(clearBytes(size)) {
    QFile f(dir.filePath("clear.webm"));
    f.open(QIODevice::WriteOnly);
    f.write(clear);
    f.close();
    QString error;
    // ASSERT_TRUE does not compile in a constructor, so a failure here is recorded and the test
    // body still runs.
    EXPECT_TRUE(DRMPackager::package(f.fileName(), dir.filePath("protected.webm"), "CONTENT-1", "domain",
                                     "http://127.0.0.1:1/drm/", &package, &error));
  }
  QByteArray protectedBytes() const {
    QFile f(package.videoPath);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
};

TEST(DRMContentFile, ReadsBackAnyRangeOnlyWithTheKey) {
  // 200003 bytes are 3125 whole 64-byte blocks and 3 bytes more, so the last block is a partial
  // one.
  Packaged p(200003);
  const QByteArray stored = p.protectedBytes();
  const auto header = DRMContentHeader::parse(stored);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->contentId, "CONTENT-1");
  EXPECT_EQ(header->keyId, p.package.keyId);
  EXPECT_EQ(header->clearSize, quint64(p.clear.size()));
  // Encrypted at rest: no run of the clear video survives.
  EXPECT_FALSE(stored.contains(p.clear.mid(1000, 32)));

  DecryptingDevice device(new QFile(p.package.videoPath));
  ASSERT_TRUE(device.isProtected());
  ASSERT_TRUE(device.open(QIODevice::ReadOnly));
  EXPECT_EQ(device.size(), p.clear.size());
  QByteArray buffer(100, '\0');
  // Without a key the device answers 0 rather than -1, which in a QIODevice stands for an error,
  // so a reader can try again once the key is set.
  EXPECT_EQ(device.read(buffer.data(), 100), 0);  // nothing before the key
  EXPECT_EQ(device.bytesAvailable(), 0);
  // A key one byte short is refused, and the refusal must not stop the device from taking the
  // right key next.
  EXPECT_FALSE(device.setKey(QByteArray(31, 'x')));
  ASSERT_TRUE(device.setKey(p.package.key));
  // Offsets inside, at and across the cipher's 64-byte blocks, and the end.
  const struct { qint64 at; qint64 size; } reads[] = {
      {0, 1}, {1, 63}, {63, 2}, {64, 64}, {100, 5000}, {131071, 1}, {199990, 100}, {200003, 10}, {5, 200003}};
  // {63, 2} takes the last byte of block 0 and the first of block 1. {199990, 100} can give just
  // 13 bytes and {200003, 10} none; mid() shortens the expected bytes in the same way.
  for (const auto& r : reads) {
    SCOPED_TRACE(r.at);
    ASSERT_TRUE(device.seek(r.at));
    const QByteArray got = device.read(r.size);
    EXPECT_EQ(got, p.clear.mid(r.at, r.size));
  }
  EXPECT_FALSE(device.seek(200004));

  DecryptingDevice wrongKey(new QFile(p.package.videoPath));
  ASSERT_TRUE(wrongKey.open(QIODevice::ReadOnly));
  wrongKey.setKey(DRMStreamCipher::randomBytes(32));
  EXPECT_NE(wrongKey.read(64), p.clear.left(64));
}

TEST(DRMContentFile, OnlyASoundHeaderMakesAFileProtected) {
  Packaged p(1000);
  const QByteArray stored = p.protectedBytes();
  const qsizetype headerSize = DRMContentHeader::parse(stored)->headerSize();
  // Overwrites the header size, stored at bytes 8 to 11 with the highest byte first, in a copy of
  // the packaged file: withSize(10) writes 00 00 00 0a. The rest stays intact, so the size field
  // alone decides those rows.
  auto withSize = [&](quint32 size) {
    QByteArray b = stored;
    b[8] = char(size >> 24), b[9] = char(size >> 16), b[10] = char(size >> 8), b[11] = char(size);
    return b;
  };
  struct Row {
    const char* name;
    QByteArray bytes;
    bool protectedFile;
  };
  const Row rows[] = {
      {"packaged", stored, true},
      {"a clear WebM", QByteArray("\x1a\x45\xdf\xa3", 4) + p.clear, false},
      {"magic only", QByteArray(DRMContentHeader::kMagic), false},
      {"header cut short", stored.left(headerSize - 1), false},
      {"body cut short", stored.left(stored.size() - 1), false},
      {"header size too small", withSize(10), false},
      {"header size huge", withSize(0xffffffffu), false},
      {"header size past the id", withSize(quint32(headerSize + 1)), false},
      {"empty", QByteArray(), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* buffer = new QBuffer;
    // QBuffer ignores setData() while it is open, so the bytes go in first.
    buffer->setData(row.bytes);
    buffer->open(QIODevice::ReadOnly);
    DecryptingDevice device(buffer);
    EXPECT_EQ(device.isProtected(), row.protectedFile);
    EXPECT_EQ(device.open(QIODevice::ReadOnly), row.protectedFile);
  }
}

}  // namespace

#include "platform/ProgressiveDownloadDevice.h"
#include "support/DRMShopFixture.h"

namespace {

class DRMContentOverHttp : public DRMShopFixture {};

TEST_F(DRMContentOverHttp, ALinkDecryptsWhileAndAfterItArrives) {
  shop.setMediaDir(work.path());
  const DRMPackager::Package package = packageContent("LINK-1");
  QFile clearFile(work.filePath("LINK-1.clear"));
  ASSERT_TRUE(clearFile.open(QIODevice::ReadOnly));
  const QByteArray clear = clearFile.readAll();

  auto* download = new ProgressiveDownloadDevice(QUrl(shop.baseUrl() + "/media/LINK-1.webm"));
  ASSERT_TRUE(download->open(QIODevice::ReadOnly));
  DecryptingDevice device(download);
  bool known = false, protectedFile = false;
  // The slot is connected after the device is built, so the test needs headerRead to come later,
  // when the bytes arrive, and not from the constructor.
  QObject::connect(&device, &DecryptingDevice::headerRead, [&](bool p) {
    known = true;
    protectedFile = p;
  });
  ASSERT_TRUE(waitUntil([&] { return device.headerKnown(); }));
  ASSERT_TRUE(device.isProtected());
  EXPECT_TRUE(known && protectedFile);  // told once the header had arrived
  ASSERT_TRUE(device.open(QIODevice::ReadOnly));
  ASSERT_TRUE(device.setKey(package.key));
  QByteArray got;
  // Each poll takes up to 4096 bytes and may get nothing while the download lags behind. Stopping
  // at >= lets surplus bytes through to the comparison below, where they fail the test.
  ASSERT_TRUE(waitUntil([&] {
    got += device.read(4096);
    return got.size() >= clear.size();
  }));
  EXPECT_EQ(got, clear);
  // Going back after the whole file was read shows that the downloaded bytes are still at hand.
  // 77777 is 17 bytes into block 1215, so decryption also has to start in mid-block.
  ASSERT_TRUE(device.seek(77777));
  EXPECT_EQ(device.read(1000), clear.mid(77777, 1000));

  // A clear file over the same road is not protected; a missing one fails.
  auto* plain = new ProgressiveDownloadDevice(QUrl(shop.baseUrl() + "/media/LINK-1.clear"));
  plain->open(QIODevice::ReadOnly);
  DecryptingDevice clearDevice(plain);
  // The header counts as known for an unprotected file too, so this wait ends either way and
  // isProtected() tells the cases apart.
  ASSERT_TRUE(waitUntil([&] { return clearDevice.headerKnown(); }));
  EXPECT_FALSE(clearDevice.isProtected());
  ProgressiveDownloadDevice missing(QUrl(shop.baseUrl() + "/media/none.webm"));
  missing.open(QIODevice::ReadOnly);
  ASSERT_TRUE(waitUntil([&] { return missing.isFinished(); }));
  EXPECT_TRUE(missing.failed());
  EXPECT_FALSE(ProgressiveDownloadDevice(QUrl("file:///etc/hostname")).open(QIODevice::ReadOnly));
}

}  // namespace

namespace {

// A link whose connection breaks off is taken up again where it stopped.
TEST_F(DRMContentOverHttp, ABrokenDownloadResumesWithARange) {
  shop.setMediaDir(work.path());
  const DRMPackager::Package package = packageContent("RESUME-1");
  QFile clearFile(work.filePath("RESUME-1.clear"));
  ASSERT_TRUE(clearFile.open(QIODevice::ReadOnly));
  const QByteArray clear = clearFile.readAll();
  struct Row {
    const char* name;
    QList<MediaFault> faults;  // for the first, second, ... request
    bool expectWhole;
  };
  MediaFault reset;
  reset.kind = MediaFault::Kind::ResetAfter;
  reset.bytes = 30000;
  MediaFault wrongStart;
  wrongStart.kind = MediaFault::Kind::WrongStart;
  const Row rows[] = {
      {"reset once", {reset}, true},
      {"reset twice", {reset, reset}, true},
      {"a resumed part that starts elsewhere is not taken", {reset, wrongStart, wrongStart, wrongStart, wrongStart,
                                                             wrongStart, wrongStart, wrongStart, wrongStart, wrongStart,
                                                             wrongStart, wrongStart}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    shop.clearMediaFaults();
    const QByteArray path = "/media/RESUME-1.webm";
    // The shop numbers requests per path and keeps counting from row to row, so the faults are
    // placed relative to the count so far. With 2 requests already made, the two resets belong to
    // requests 3 and 4.
    const int before = shop.mediaRequestCount(path);
    for (int i = 0; i < row.faults.size(); ++i) shop.scriptMediaFault(path, before + i + 1, row.faults[i]);
    auto* download = new ProgressiveDownloadDevice(QUrl(shop.baseUrl() + QString::fromLatin1(path)));
    ASSERT_TRUE(download->open(QIODevice::ReadOnly));
    ASSERT_TRUE(waitUntil([&] { return download->isFinished(); }, 20000));
    EXPECT_EQ(download->failed(), !row.expectWhole) << download->errorText().toStdString();
    if (!row.expectWhole) {
      // This download was not handed to a DecryptingDevice, so the test deletes it itself.
      delete download;
      continue;
    }
    DecryptingDevice device(download);
    ASSERT_TRUE(device.isProtected());
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    ASSERT_TRUE(device.setKey(package.key));
    EXPECT_EQ(device.readAll(), clear);
    // Each fault costs one request and one more completes the file: a single reset means 2
    // requests, two resets mean 3.
    EXPECT_EQ(shop.mediaRequestCount(path) - before, row.faults.size() + 1);
  }
}

}  // namespace
