// Fetches a generated body from the local shop, running in a process of its
// own, once with curl -o and once with our download queue (in a child process
// of its own, at 256 MiB and at 1 GiB, so that each peak RSS is that
// download's alone), prints each throughput and peak RSS, the ratio of ours to
// curl's at 1 GiB (target >= 0.95) and whether both files hash like the shop's
// body. Its last line:
//
//   download ratio <ours/curl> rss <MiB at 256 MiB> <MiB at 1 GiB> sha256 <ok|differ>
//
//   ./build/bench/download_throughput [MiB, default 1024]
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

#include "GeneratedMedia.h"
#include "downloads/DownloadManager_Core.h"

namespace {

// Runs one download of the large body through curl and two through the project's queue, then
// compares speed, memory and content. main starts the shop, reads its address from its output and
// builds one link per size. For each of its own downloads it starts this same binary again with
// --child, and runChild answers with one line on standard output that ours() parses into a Run.
// curl has to go first, because its memory figure comes from a counter covering all ended
// children. Hashing waits until every transfer is over, so it costs none of them time.
constexpr quint64 kSeed = 20260101;

// The peak resident size of this process, in MiB.
double peakRssMiB() {
  // The kernel gives this value in kB: "VmHWM: 51200 kB" loses its label, splits to "51200" and
  // returns 50. A result of 0 means that the value could not be read.
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

// Hashes from the open file, so a 1 GiB body is not first loaded whole. A file that cannot be
// opened gives an empty array, which equals no SHA-256 digest.
QByteArray sha256Of(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&f);
  return hash.result().toHex();
}

// The child: one download with our queue; prints "<seconds> <peak MiB>".
int runChild(const QString& link, qint64 size, const QString& folder) {
  DownloadManager_Core queue;
  queue.initialize(folder, 1);
  auto record = DownloadItemDataVO::withUrl(link);
  record->totalFileSize = size;
  QEventLoop loop;
  int errors = 0;
  QElapsedTimer clock;
  clock.start();
  queue.addItem(record);
  DownloadHandler* handler = queue.handlerFor(link);
  QObject::connect(handler, &DownloadHandler::downloadHandlerEvent, &loop,
                   [&](const DownloadHandlerEvent& e) {
                     if (e.type() == QLatin1String(DownloadHandlerEvent::COMPLETE)) loop.quit();
                   });
  QObject::connect(handler, &DownloadHandler::downloadHandlerErrorEvent, &loop,
                   [&](const DownloadHandlerErrorEvent& e) {
                     std::fprintf(stderr, "download error: %s\n", qPrintable(e.error().toString()));
                     ++errors;
                     loop.quit();
                   });
  // The record may already be complete when the handlers are connected; waiting then would be for
  // an event that has passed.
  if (record->currentMode != QLatin1String(DownloadMode::COMPLETE)) loop.exec();
  const double seconds = clock.elapsed() / 1000.0;
  // ours() splits this line at the space, so standard output must carry nothing else; errors go to
  // stderr.
  std::printf("%.3f %.1f\n", seconds, peakRssMiB());
  return errors ? 1 : 0;
}

// Starts out as a failure: an early return leaves ok false and the times at 0, which print() and
// the ratio both accept.
struct Run {
  double seconds = 0;
  double rssMiB = 0;
  QString file;
  bool ok = false;
};

Run ours(const QString& self, const QString& link, qint64 size, const QString& folder) {
  Run run;
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(self, {QStringLiteral("--child"), link, QString::number(size), folder});
  if (!child.waitForFinished(-1) || child.exitCode() != 0) return run;
  const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
  run.seconds = parts.value(0).toDouble();
  run.rssMiB = parts.value(1).toDouble();
  // Expects the queue to name the file after the last part of the link: ".../large.mp4" becomes
  // large.mp4 in folder.
  run.file = QDir(folder).filePath(link.section(QLatin1Char('/'), -1));
  run.ok = true;
  return run;
}

Run curl(const QString& link, const QString& file) {
  Run run;
  QElapsedTimer clock;
  clock.start();
  // Blocks until curl ends. Without -f curl also exits with 0 on an HTTP error reply, so only the
  // hash check in main shows that the right body arrived.
  const int rc =
      QProcess::execute(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), file, link});
  run.seconds = clock.elapsed() / 1000.0;
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);  // curl is the first child that ended
  run.rssMiB = usage.ru_maxrss / 1024.0;
  run.file = file;
  run.ok = rc == 0;
  return run;
}

void print(const char* who, qint64 size, const Run& run) {
  const double mib = size / 1048576.0;
  std::printf("%-5s %6.0f MiB  %7.3f s  %8.1f MiB/s  peak RSS %7.1f MiB\n", who, mib, run.seconds,
              run.seconds > 0 ? mib / run.seconds : 0.0, run.rssMiB);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Must come before the shop is started, or each child would start a shop too. The positions
  // match the argument list in ours(): link, size, folder.
  if (args.value(1) == QLatin1String("--child"))
    return runChild(args.value(2), args.value(3).toLongLong(), args.value(4));

  const qint64 large = (args.size() > 1 ? args.value(1).toLongLong() : 1024) * 1048576;
  const qint64 small = 256 * 1048576ll;
  const QString self = QCoreApplication::applicationFilePath();
  const QString shopBinary =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tools/localshop/localshop"));

  QProcess shop;
  shop.start(shopBinary, {QStringLiteral("--port"), QStringLiteral("0")});
  if (!shop.waitForReadyRead(10000)) {
    std::fprintf(stderr, "the local shop did not start (%s)\n", qPrintable(shopBinary));
    return 1;
  }
  const QString base = QRegularExpression(QStringLiteral("http://127\\.0\\.0\\.1:\\d+"))
                           .match(QString::fromUtf8(shop.readAllStandardOutput()))
                           .captured(0);
  // Holds all three bodies until main returns: by default 1024 + 1024 + 256 = 2304 MiB in the
  // current directory.
  QTemporaryDir work(QDir::currentPath() + QStringLiteral("/download_throughput-XXXXXX"));
  const QString linkLarge =
      base + QString::fromUtf8(GeneratedMedia::path(large, kSeed, QStringLiteral("large.mp4")));
  const QString linkSmall =
      base + QString::fromUtf8(GeneratedMedia::path(small, kSeed, QStringLiteral("small.mp4")));

  const Run theirs = curl(linkLarge, work.filePath(QStringLiteral("curl.mp4")));
  print("curl", large, theirs);
  QDir().mkpath(work.filePath(QStringLiteral("small")));
  QDir().mkpath(work.filePath(QStringLiteral("large")));
  const Run oursSmall = ours(self, linkSmall, small, work.filePath(QStringLiteral("small")));
  print("ours", small, oursSmall);
  const Run oursLarge = ours(self, linkLarge, large, work.filePath(QStringLiteral("large")));
  print("ours", large, oursLarge);
  shop.kill();
  shop.waitForFinished();

  // sha256 takes the seed first and then the size, the reverse of path(); both must get the values
  // used for the links.
  const QByteArray expected = GeneratedMedia::sha256(kSeed, large);
  const bool same = theirs.ok && oursLarge.ok && oursSmall.ok && sha256Of(theirs.file) == expected &&
                    sha256Of(oursLarge.file) == expected &&
                    sha256Of(oursSmall.file) == GeneratedMedia::sha256(kSeed, small);
  // Both moved the same number of bytes, so the throughput ratio is the inverse time ratio: curl
  // 1.0 s and ours 1.25 s give 0.8. It is 0 if either has no time.
  const double ratio = theirs.seconds > 0 && oursLarge.seconds > 0 ? theirs.seconds / oursLarge.seconds : 0;
  std::printf("throughput ratio ours/curl %.3f (target >= 0.95)\n", ratio);
  std::printf("download ratio %.3f rss %.1f %.1f sha256 %s\n", ratio, oursSmall.rssMiB, oursLarge.rssMiB,
              same ? "ok" : "differ");
  // The exit code reflects downloads and hashes only; missing the throughput target does not fail
  // the run.
  return same ? 0 : 1;
}
