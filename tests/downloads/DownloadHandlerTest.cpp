/*
 * Downloads generated files from a local test shop and checks the requests sent, the events raised
 * and the bytes that end up on disk. Some tests drive a DownloadHandler directly, others go
 * through a queue that creates the handler. The shop can be told to spoil the n-th request for a
 * path, which places a fault at a known byte. Contents are generated from a seed and a length, so
 * a finished file is checked by its hash. The last test kills a child process during a download
 * and resumes from the file it left.
 */
#include <QDir>
#include <QProcess>

#include <csignal>
#include <memory>

#include "DownloadTestFixture.h"
#include "downloads/AIR_DownloadManager.h"
#include "platform/NetworkMonitor.h"
#include "services/NetworkUtils.h"

namespace {

using Kind = MediaFault::Kind;

class DownloadHandlerTest : public DownloadFixture {
 protected:
  // A handler on its own, its record in the folder.
  std::unique_ptr<DownloadHandler> start(const DownloadItemPtr& r, HandlerLog* log, bool autoStart = true) {
    auto handler = std::make_unique<DownloadHandler>();
    // The log must watch before initializeDownload() is called, because some errors, such as the
    // one for a bad file name, are raised during that call and would be missed.
    log->watch(handler.get());
    r->saveFolder = folder.path();
    if (r->currentMode == QLatin1String(DownloadMode::INITIAL))
      r->currentMode = DownloadMode::PREPARE_TO_DOWNLOAD;
    handler->initializeDownload(r, autoStart);
    return handler;
  }
};

// Describes what lies on disk before the start and the exact Range headers expected, in order; an
// empty list means that the shop gets no request.
struct SizeCase {
  const char* name;
  qint64 total;
  qint64 already;  // bytes in the file before the start (-1: a file larger than the total)
  QList<QByteArray> ranges;
  bool completes;
};

// Each range spans 10485761 bytes, as both ends count, and its end is the smaller of start +
// 10485760 and the total. With a total of 20971527 the third range starts at 20971522 and ends at
// 20971527, one past the last byte. A file of 10485768 bytes resumes at exactly that offset.
TEST_F(DownloadHandlerTest, AsksInclusiveRangesFromTheFilesSizeAndCompletesAtTheTotal) {
  const SizeCase cases[] = {
      {"one range of 10485760", 10485760, 0, {"bytes=0-10485760"}, true},
      {"one range of 10485761", 10485761, 0, {"bytes=0-10485760"}, true},
      {"three ranges",
       2 * kRange + 5,
       0,
       {"bytes=0-10485760", "bytes=10485761-20971521", "bytes=20971522-20971527"},
       true},
      {"resumes at the file's size", 2 * kRange + 5, kRange + 7, {"bytes=10485768-20971527"}, true},
      {"file whole", 4000, 4000, {}, true},
      {"file larger", 4000, -1, {}, false},
  };
  // A new seed for each case gives it its own content, path and file name, so no case finds the
  // file or the requests of another.
  quint64 seed = 100;
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ++seed;
    const QByteArray path = mediaPath(c.total, seed, QString::number(seed) + ".mp4");
    const QString target = file(QString::number(seed) + ".mp4");
    if (c.already > 0) writeFile(QFileInfo(target).fileName(), GeneratedMedia::bytes(seed, 0, c.already));
    if (c.already < 0) writeFile(QFileInfo(target).fileName(), GeneratedMedia::bytes(seed, 0, c.total + 1));
    HandlerLog log;
    auto r = record(path, c.total);
    r->currentFileSize = 3;  // a stored number never counts: the file's size does
    auto handler = start(r, &log);
    if (c.completes) {
      ASSERT_TRUE(waitFor([&] { return log.completions == 1; }));
      EXPECT_EQ(sha256Of(target), GeneratedMedia::sha256(seed, c.total));
      EXPECT_EQ(r->currentMode, DownloadMode::COMPLETE);
      EXPECT_EQ(r->onGoingLoadedFileSize, c.total);
    } else {
      // There is no event to wait for: a file one byte too long neither completes nor sends a
      // request, so the test allows time for an unwanted one and then checks that the file is
      // untouched.
      QTest::qWait(200);
      EXPECT_EQ(log.completions, 0);
      EXPECT_EQ(sizeOf(target), c.total + 1);
    }
    EXPECT_EQ(ranges(path), c.ranges);
    EXPECT_EQ(log.statusEvents, c.ranges.size());
    EXPECT_TRUE(log.errors.isEmpty()) << log.errors.join(", ").toStdString();
  }
}

TEST_F(DownloadHandlerTest, RangeRequestsCarryALowerCaseRangeAndAskForNoEncoding) {
  const QByteArray path = mediaPath(5000, 1, "a.mp4");
  HandlerLog log;
  auto handler = start(record(path, 5000), &log);
  ASSERT_TRUE(waitFor([&] { return log.completions == 1; }));
  const ShopRequest request = shop.requestsTo(path).value(0);
  EXPECT_TRUE(request.headerNames().contains("range"));
  EXPECT_FALSE(request.headerNames().contains("Range"));
  EXPECT_EQ(request.header("Accept-Encoding"), "identity");
}

struct ProbeCase {
  const char* name;
  std::optional<MediaFault> fault;  // on the probe
  bool sizeLearned;
  int announcements;
  const char* error;  // start of the error text, nullptr: none
};

// A record with total 0 makes the handler ask for the size first, without a range. The number in
// the error text is the HTTP status if an answer came, such as 500, or Qt's network error
// otherwise: 5 is OperationCanceledError, raised when the answer stalls.
TEST_F(DownloadHandlerTest, TheProbeTakesTheSizeOnlyFromA200WithALength) {
  const ProbeCase cases[] = {
      {"exact Content-Length: silent", std::nullopt, true, 0, nullptr},
      {"another case: from the progress, announced", MediaFault::of(Kind::LowerCaseLength), true, 1, nullptr},
      {"no length", MediaFault::of(Kind::NoLength), false, 0, "Error ID : 200 - Details: "},
      {"server error", MediaFault::of(Kind::ServerError), false, 0, "Error ID : 500 - Details: "},
      {"stall", MediaFault::of(Kind::StallBeforeHeaders), false, 0,
       "Error ID : 5 - Details: OperationCanceledError"},
  };
  quint64 seed = 200;
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The total is 3145745 bytes, less than one range, so a single range request after the probe
    // fetches the whole file.
    const qint64 total = 3 * 1024 * 1024 + 17;
    ++seed;
    const QByteArray path = mediaPath(total, seed, QString::number(seed) + ".mp4");
    if (c.fault) shop.scriptMediaFault(path, 1, *c.fault);
    HandlerLog log;
    auto r = record(path, 0);
    auto handler = start(r, &log);
    // Waits for either outcome, so a case that ends the wrong way fails in the checks below
    // instead of running into the timeout.
    ASSERT_TRUE(waitFor([&] { return log.completions == 1 || !log.errors.isEmpty(); }));
    QTest::qWait(50);
    EXPECT_EQ(r->totalFileSize, c.sizeLearned ? total : 0);
    EXPECT_EQ(log.sizeAnnouncements, c.announcements);
    EXPECT_EQ(ranges(path).value(0), QByteArray());  // the probe asks for no range
    if (c.error) {
      ASSERT_EQ(log.errors.size(), 1);
      EXPECT_TRUE(log.errors[0].startsWith(c.error)) << log.errors[0].toStdString();
      EXPECT_FALSE(log.errors[0].contains("127.0.0.1"));
      EXPECT_EQ(shop.mediaRequestCount(path), 1);  // nothing is retried
      EXPECT_FALSE(QFileInfo::exists(file(QString::number(seed) + ".mp4")));
    } else {
      EXPECT_EQ(log.completions, 1);
      EXPECT_EQ(sha256Of(file(QString::number(seed) + ".mp4")), GeneratedMedia::sha256(seed, total));
    }
  }
}

// The two append limits bound how much of the faulty answer may be written. They are equal where
// the count is certain; a reset may discard bytes that were already delivered, so its lower limit
// is 0. A null error marks a variation that must not disturb the download.
struct FaultCase {
  const char* name;
  MediaFault fault;
  bool viaConnectivity;   // resumed by the connectivity reports, else by pause and resume
  const char* error;      // start of the error text
  qint64 appendedAtMost;  // bytes of the faulty answer that may reach the file
  qint64 appendedAtLeast;
};

// Every fault hits the second range; the download is then resumed as the
// application resumes one, and ends byte for byte equal to the shop's body.
TEST_F(DownloadHandlerTest, EveryFaultEndsInTheWholeFileOnceResumed) {
  const FaultCase cases[] = {
      {"reset", MediaFault::of(Kind::ResetAfter, 1000000), false,
       "Error ID : 2 - Details: RemoteHostClosedError", 1000000, 0},
      {"clean close", MediaFault::of(Kind::CloseAfter, 1000000), false,
       "Error ID : 2 - Details: RemoteHostClosedError", 1000000, 1000000},
      {"stall before the headers", MediaFault::of(Kind::StallBeforeHeaders), false,
       "Error ID : 5 - Details: OperationCanceledError", 0, 0},
      {"stall after some bytes", MediaFault::of(Kind::StallAfter, 500000), true,
       "Error ID : 5 - Details: OperationCanceledError", 500000, 500000},
      {"server error", MediaFault::of(Kind::ServerError), false, "Error ID : 500 - Details: ", 0, 0},
      {"200 with the whole body", MediaFault::of(Kind::WholeBody), false, "Error ID : 200 - Details: ", 0, 0},
      {"wrong start", MediaFault::of(Kind::WrongStart), false, "Error ID : 206 - Details: ", 0, 0},
      {"wrong total", MediaFault::of(Kind::WrongTotal), true, "Error ID : 206 - Details: ", 0, 0},
      {"gzip", MediaFault::of(Kind::Gzip), false, "Error ID : 206 - Details: ", 0, 0},
      {"no length", MediaFault::of(Kind::NoLength), false, nullptr, 0, 0},
      {"lower-case length", MediaFault::of(Kind::LowerCaseLength), false, nullptr, 0, 0},
  };
  // Connectivity is judged by reaching the shop, so closing the shop counts as losing the network
  // and reopening it as getting it back.
  NetworkUtils::setProbeAddress(shop.baseUrl() + "/");
  NetworkUtils::initNetworkChangeDetection();
  quint64 seed = 300;
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    // This makes three ranges. The fault on the second leaves one whole range in the file, so any
    // byte wrongly appended shows up as a size above kRange.
    const qint64 total = 2 * kRange + 12345;
    ++seed;
    const QByteArray path = mediaPath(total, seed, QString::number(seed) + ".mp4");
    shop.scriptMediaFault(path, 2, c.fault);
    AIR_DownloadManager queue;
    queue.initialize(folder.path(), 1);
    auto r = record(path, total);
    queue.addItem(r);
    HandlerLog log;
    // The handler exists only once addItem() has been called, so the log is attached right after
    // it, before the event loop can deliver an answer.
    log.watch(queue.handlerFor(r->downloadUrl));
    const QString target = file(QString::number(seed) + ".mp4");
    if (!c.error) {
      // Harmless variations: no error, the whole file.
      ASSERT_TRUE(waitFor([&] { return log.completions == 1; }));
      EXPECT_TRUE(log.errors.isEmpty()) << log.errors.join(", ").toStdString();
      EXPECT_EQ(sha256Of(target), GeneratedMedia::sha256(seed, total));
      continue;
    }
    ASSERT_TRUE(waitFor([&] { return !log.errors.isEmpty(); }));
    EXPECT_TRUE(log.errors[0].startsWith(c.error)) << log.errors[0].toStdString();
    EXPECT_EQ(r->currentMode, DownloadMode::DOWNLOADING);  // keeps its slot, nothing retried
    QTest::qWait(100);
    EXPECT_EQ(shop.mediaRequestCount(path), 2);
    if (c.viaConnectivity) {
      // With the shop closed, the reported change finds no connection and the queue pauses the
      // download, which also writes the bytes held in memory.
      shop.close();
      NetworkMonitor::reportNetworkChange();
      ASSERT_TRUE(waitFor([&] { return r->currentMode == QLatin1String(DownloadMode::PAUSE); }));
    } else {
      queue.pauseItem(r->downloadUrl);
      EXPECT_EQ(r->currentMode, DownloadMode::PAUSE);
    }
    // What arrived of the faulty answer is in the file now, and nothing else.
    EXPECT_GE(sizeOf(target), kRange + c.appendedAtLeast);
    EXPECT_LE(sizeOf(target), kRange + c.appendedAtMost);
    if (c.viaConnectivity) {
      // The link contains the port, so the shop must listen on the same one again or the resumed
      // request would not reach it.
      const quint16 port = QUrl(r->downloadUrl).port();
      ASSERT_TRUE(shop.listen(port));
      NetworkMonitor::reportNetworkChange();
    } else {
      queue.resumeItem(r->downloadUrl);
    }
    ASSERT_TRUE(waitFor([&] { return log.completions == 1; }));
    EXPECT_EQ(sha256Of(target), GeneratedMedia::sha256(seed, total));
    // Pausing and resuming must not raise a second error; the one counted here is the scripted
    // fault.
    EXPECT_EQ(log.errors.size(), 1);
  }
}

TEST_F(DownloadHandlerTest, ABadFileNameOrLinkWritesNothing) {
  const QByteArray path = mediaPath(5000, 1, "a.mp4");
  for (const QString& name :
       {QStringLiteral("../escape.mp4"), QStringLiteral(".."), QStringLiteral("a/b.mp4")}) {
    SCOPED_TRACE(name.toStdString());
    HandlerLog log;
    auto r = record(path, 5000);
    r->fileName = name;
    auto handler = start(r, &log);
    // Read directly after start() without waiting, so the name is refused during the call, before
    // a request is sent.
    EXPECT_EQ(log.errors, QStringList{"IO error: 5"});
    QTest::qWait(50);
    EXPECT_TRUE(shop.requestsTo(path).isEmpty());
    // destroy() deletes the download's file, so it is called here too: with a refused name it must
    // neither fail nor leave anything behind.
    handler->destroy();
  }
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder.path()).dir().filePath("escape.mp4")));
  for (const char* link : {"", "file:///etc/passwd", "ftp://127.0.0.1/a.mp4", "javascript:alert(1)"}) {
    SCOPED_TRACE(link);
    DownloadHandler handler;
    auto r = DownloadItemDataVO::withUrl(link);
    r->title = "T";
    try {
      handler.initializeDownload(r);
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Download Url for item [T] is not valid");
    }
    // The record is kept although the call threw, so a caller can still ask the handler which item
    // was refused.
    EXPECT_EQ(handler.currentDownloadDetail(), r);
  }
  DownloadHandler handler;
  EXPECT_THROW(handler.initializeDownload(nullptr), std::invalid_argument);
}

TEST_F(DownloadHandlerTest, AFailedWriteDropsTheBufferAndTheFileSaysWhereToGoOn) {
  const qint64 total = kRange + 5000;
  const QByteArray path = mediaPath(total, 11, "w.mp4");
  // The stall holds the download at a known point: 200000 bytes are in memory and nothing is on
  // disk yet.
  shop.scriptMediaFault(path, 1, MediaFault::of(Kind::StallAfter, 200000));
  HandlerLog log;
  auto r = record(path, total);
  auto handler = start(r, &log);
  ASSERT_TRUE(waitFor([&] { return handler->bytesLoaded() == 200000; }));
  // The file cannot be written: a folder stands in its place.
  ASSERT_TRUE(QDir(folder.path()).mkdir("w.mp4"));
  // Pausing is what writes the buffer, so the blocked file name is met here and the error is
  // raised within the call.
  handler->pause();
  EXPECT_EQ(log.errors, QStringList{"IO error: 5"});
  EXPECT_EQ(handler->bytesLoaded(), 0);
  EXPECT_EQ(r->currentFileSize, 0);
  ASSERT_TRUE(QDir(folder.path()).rmdir("w.mp4"));
  handler->resume();
  ASSERT_TRUE(waitFor([&] { return log.completions == 1; }));
  // Nothing of the dropped buffer counts: the download starts again from the (empty) file.
  EXPECT_EQ(ranges(path),
            (QList<QByteArray>{"bytes=0-10485760", "bytes=0-10485760", "bytes=10485761-10490761"}));
  EXPECT_EQ(sha256Of(file("w.mp4")), GeneratedMedia::sha256(11, total));
}

TEST_F(DownloadHandlerTest, APauseWritesWhatArrivedOnceAndStoppingKeepsOrDeletesTheFile) {
  const qint64 total = kRange + 5000;
  const QByteArray path = mediaPath(total, 9, "p.mp4");
  shop.scriptMediaFault(path, 1, MediaFault::of(Kind::StallAfter, 300000));
  HandlerLog log;
  auto r = record(path, total);
  auto handler = start(r, &log);
  ASSERT_TRUE(waitFor([&] { return handler->bytesLoaded() == 300000; }));
  EXPECT_EQ(r->onGoingLoadedFileSize, 300000);
  EXPECT_FALSE(QFileInfo::exists(file("p.mp4")));  // a range is kept in memory until it ends
  // The first pause writes the 300000 bytes and empties the buffer. The second finds nothing to
  // write, so the size must not grow to 600000.
  handler->pause();
  handler->pause();
  EXPECT_EQ(sizeOf(file("p.mp4")), 300000);
  EXPECT_EQ(r->currentFileSize, 300000);
  EXPECT_EQ(handler->bytesLoaded(), 0);
  // A pause right after a request was sent adds nothing.
  handler->resume();
  handler->pause();
  EXPECT_EQ(sizeOf(file("p.mp4")), 300000);
  EXPECT_EQ(r->currentFileSize, 300000);
  EXPECT_EQ(r->currentMode, DownloadMode::PAUSE);
  // Terminating stops the transfer but keeps the partial file for a later resume, whereas
  // destroy() below removes it.
  handler->pauseAndTerminateDownload();
  EXPECT_FALSE(handler->isTransferring());
  EXPECT_EQ(sizeOf(file("p.mp4")), 300000);
  handler->destroy();
  EXPECT_FALSE(QFileInfo::exists(file("p.mp4")));
}

// ---- A download killed mid-way ---------------------------------------------------

// Run only as the child of the test below: downloads the link given in the
// environment into the folder given there, until it is killed.
TEST(DownloadChild, DownloadsUntilKilled) {
  const QString link = qEnvironmentVariable("RYV_CHILD_LINK");
  // An ordinary run of all tests has no link in the environment, so this test skips itself and
  // does work only when started by its parent.
  if (link.isEmpty()) GTEST_SKIP() << "the child of DownloadHandlerTest.AKilledDownloadResumesByteIdentical";
  DownloadManager_Core queue;
  queue.initialize(qEnvironmentVariable("RYV_CHILD_FOLDER"), 1);
  auto r = DownloadItemDataVO::withUrl(link);
  r->totalFileSize = qEnvironmentVariable("RYV_CHILD_TOTAL").toLongLong();
  queue.addItem(r);
  // Runs the event loop so that the download proceeds. The limit of 60 seconds keeps a child that
  // nobody kills from running on for ever.
  QTest::qWait(60000);
  FAIL() << "not killed";
}

TEST_F(DownloadHandlerTest, AKilledDownloadResumesByteIdentical) {
  const qint64 total = 3 * kRange + 999;
  const QByteArray path = mediaPath(total, 77, "k.mp4");
  // The third range stalls after some bytes: the child is killed there, with
  // two ranges in its file and the start of the third in its memory.
  shop.scriptMediaFault(path, 3, MediaFault::of(Kind::StallAfter, 4000000));
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("RYV_CHILD_LINK", link(path));
  env.insert("RYV_CHILD_FOLDER", folder.path());
  env.insert("RYV_CHILD_TOTAL", QString::number(total));
  child.setProcessEnvironment(env);
  // Starts this same test program again, with a filter that selects only the child test.
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DownloadChild.DownloadsUntilKilled"});
  ASSERT_TRUE(child.waitForStarted());
  // Both conditions are needed: the third request has been sent, and the first two ranges have
  // been written, since a range reaches the file only when it ends.
  ASSERT_TRUE(
      waitFor([&] { return shop.mediaRequestCount(path) == 3 && sizeOf(file("k.mp4")) == 2 * kRange; }));
  QTest::qWait(300);  // the stalled range's bytes reach the child
  ::kill(pid_t(child.processId()), SIGKILL);
  ASSERT_TRUE(child.waitForFinished());
  // SIGKILL cannot be handled, so the child writes nothing more: the bytes of the third range are
  // lost with its memory and the file holds 20971522.
  EXPECT_EQ(sizeOf(file("k.mp4")), 2 * kRange);

  DownloadManager_Core queue;
  queue.initialize(folder.path(), 1);
  auto r = record(path, total);
  queue.addItem(r);
  HandlerLog log;
  log.watch(queue.handlerFor(r->downloadUrl));
  ASSERT_TRUE(waitFor([&] { return log.completions == 1; }));
  // Index 3 is the fourth request, the first one after the child's three. It starts at 20971522,
  // the size of the file, so the lost third range is fetched again from its beginning and ends at
  // 20971522 + 10485760 = 31457282.
  EXPECT_EQ(ranges(path).value(3), "bytes=20971522-31457282");
  EXPECT_EQ(sha256Of(file("k.mp4")), GeneratedMedia::sha256(77, total));
}

}  // namespace
