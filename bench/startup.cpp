// Start-up against a bare window: runs the application (to its first screen)
// and a bare Qt Widgets window of the same size (to its first paint) against
// the local shop, interleaved, each run in a fresh HOME whose folders exist,
// on the offscreen platform and, when xvfb-run is there, under a virtual X
// server. Both programs say when they painted (RYV_REPORT_FIRST_PAINT); the
// peak resident memory is the kernel's (the program's VmHWM).
//
//   bench/startup [--runs N] [--app PATH] [--form phone|tablet]
//
// Prints a table (milliseconds to the first screen or paint, peak RSS in MiB:
// minimum, median, maximum) and, last, the application's medians over the
// bare window's on the platform measured last:
//   startup ratio time <t> rss <r>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>
#include <poll.h>

#include "framework/DeviceProfile.h"
#include "framework/FirstPaintReport.h"

extern char** environ;

namespace {
constexpr int kTimeoutMs = 30000;

struct Run {
  double ms = 0;
  double rssMiB = 0;
};

struct Platform {
  QString name;
  // Set for the children: QT_QPA_PLATFORM and, under X, DISPLAY/XAUTHORITY.
  QStringList environment;
};

qint64 monotonicMicroseconds() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// A HOME with its folders made, as a first start of a new user finds it.
bool makeHome(const QString& home, QStringList* env) {
  const QString runtime = home + "/.runtime";
  for (const QString& d : {home + "/.config", home + "/.local/share", home + "/.cache", home + "/.local/state", runtime})
    if (!QDir().mkpath(d)) return false;
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  *env << "HOME=" + home << "XDG_CONFIG_HOME=" + home + "/.config" << "XDG_DATA_HOME=" + home + "/.local/share"
       << "XDG_CACHE_HOME=" + home + "/.cache" << "XDG_STATE_HOME=" + home + "/.local/state"
       << "XDG_RUNTIME_DIR=" + runtime;
  return true;
}

// This process's environment with the given names replaced.
std::vector<QByteArray> environmentWith(const QStringList& set) {
  std::vector<QByteArray> out;
  QStringList names;
  for (const QString& kv : set) names << kv.section('=', 0, 0);
  for (char** e = environ; *e; ++e) {
    const QString kv = QString::fromLocal8Bit(*e);
    if (!names.contains(kv.section('=', 0, 0))) out.push_back(QByteArray(*e));
  }
  for (const QString& kv : set) out.push_back(kv.toLocal8Bit());
  return out;
}

// The peak resident memory of the running process as the kernel counts it
// (VmHWM). Not the child's ru_maxrss: that also counts the memory the child
// shared with this process before its exec.
double peakResidentMiB(pid_t pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

// Starts program, waits for its "first-paint" line, then ends it; nullopt
// when it exits or stays silent first.
std::optional<Run> measure(const QString& program, const QStringList& args, const QStringList& env, QString* seen) {
  int out[2];
  if (::pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<QByteArray> argStore{program.toLocal8Bit()};
  for (const QString& a : args) argStore.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  QStringList withClock = env;
  const qint64 started = monotonicMicroseconds();
  withClock << QStringLiteral("%1=%2").arg(FirstPaintReport::VARIABLE).arg(started);
  std::vector<QByteArray> envStore = environmentWith(withClock);
  std::vector<char*> envp;
  for (QByteArray& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    return std::nullopt;
  }
  QByteArray text;
  std::optional<double> ms;
  while (!ms && (monotonicMicroseconds() - started) / 1000 < kTimeoutMs) {
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buf[512];
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;  // exited
    text.append(buf, n);
    for (const QByteArray& line : text.split('\n')) {
      const QList<QByteArray> f = line.trimmed().split(' ');
      if (f.size() == 3 && f[0] == "first-paint") {
        ms = f[2].toDouble();
        *seen = QString::fromUtf8(f[1]);
      }
    }
  }
  const double peak = peakResidentMiB(pid);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(out[0]);
  if (!ms || peak <= 0) return std::nullopt;
  return Run{*ms, peak};
}

double median(QList<double> v) {
  std::sort(v.begin(), v.end());
  const qsizetype n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString stats(const QList<double>& v) {
  return QStringLiteral("%1 %2 %3")
      .arg(*std::min_element(v.begin(), v.end()), 7, 'f', 1)
      .arg(median(v), 7, 'f', 1)
      .arg(*std::max_element(v.begin(), v.end()), 7, 'f', 1);
}

// A virtual X server for the rest of the run (xvfb-run keeps it while its
// command, a shell that says where the server is, reads its input).
std::optional<Platform> startXvfb(QProcess& holder, QSize size) {
  const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfbRun.isEmpty()) return std::nullopt;
  holder.start(xvfbRun, {"-a", "-s", QStringLiteral("-screen 0 %1x%2x24").arg(size.width()).arg(size.height()),
                         "sh", "-c", "echo \"$DISPLAY $XAUTHORITY\"; exec cat >/dev/null"});
  if (!holder.waitForStarted() || !holder.waitForReadyRead(15000)) return std::nullopt;
  const QStringList where = QString::fromLocal8Bit(holder.readLine()).trimmed().split(' ');
  if (where.size() != 2 || where[0].isEmpty()) return std::nullopt;
  return Platform{"xcb", {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + where[0], "XAUTHORITY=" + where[1]}};
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption runsOption("runs", "Runs of each program on each platform.", "n", "5");
  const QCommandLineOption appOption("app", "The application to measure.", "path",
                                     QCoreApplication::applicationDirPath() + "/../src/ryvmediaplayer");
  const QCommandLineOption formOption("form", "The device form: phone or tablet.", "form", "tablet");
  parser.addOptions({runsOption, appOption, formOption});
  parser.process(app);
  const int runs = std::max(1, parser.value(runsOption).toInt());
  const QString here = QCoreApplication::applicationDirPath();
  const QString application = QFileInfo(parser.value(appOption)).absoluteFilePath();
  const QString bare = here + "/bare_window";
  const QString shopProgram = here + "/../tools/localshop/localshop";
  const DeviceProfile::Form form = parser.value(formOption) == "phone" ? DeviceProfile::Phone : DeviceProfile::Tablet;
  const QSize size = DeviceProfile::defaultWindowSize(form);
  QTextStream out(stdout);

  // The shop, once, in its own process on a free port.
  QProcess shop;
  shop.setProcessChannelMode(QProcess::MergedChannels);
  shop.start(shopProgram, {"--port", "0"});
  QString shopPort;
  while (shopPort.isEmpty() && shop.waitForReadyRead(10000)) {
    const QString line = QString::fromLocal8Bit(shop.readLine()).trimmed();
    if (line.startsWith("localshop on ")) shopPort = line.section(':', -1);
  }
  if (shopPort.isEmpty()) {
    out << "startup: the local shop did not start (" << shopProgram << ")\n";
    return 1;
  }

  QList<Platform> platforms{{"offscreen", {"QT_QPA_PLATFORM=offscreen"}}};
  QProcess xvfb;
  if (std::optional<Platform> x = startXvfb(xvfb, size)) platforms << *x;
  else out << "(no xvfb-run: offscreen only)\n";

  out << QStringLiteral("%1 x %2 runs, window %3x%4, shop on port %5\n")
             .arg(runs).arg(platforms.size()).arg(size.width()).arg(size.height()).arg(shopPort);
  out << QStringLiteral("%1 %2 %3 %4\n").arg("program", -16).arg("platform", -10)
             .arg("first screen ms (min med max)", -26).arg("peak RSS MiB (min med max)");
  out.flush();
  double timeRatio = 0, rssRatio = 0;
  int failures = 0;
  for (const Platform& platform : platforms) {
    QList<double> ms[2], rss[2];
    QString screens[2];
    for (int i = 0; i < runs; ++i) {
      for (int which = 0; which < 2; ++which) {
        QTemporaryDir home(QDir::tempPath() + "/ryvbench-home-XXXXXX");
        QStringList env = platform.environment;
        env << "RYV_SHOP_PORT=" + shopPort << "RYV_SSDP_TARGET=127.0.0.1:9";
        if (!home.isValid() || !makeHome(home.path(), &env)) return 1;
        const std::optional<Run> run =
            which == 0 ? measure(bare, {QString::number(size.width()), QString::number(size.height())}, env, &screens[0])
                       : measure(application, {"--form", parser.value(formOption)}, env, &screens[1]);
        if (!run) {
          ++failures;
          continue;
        }
        ms[which] << run->ms;
        rss[which] << run->rssMiB;
      }
    }
    for (int which = 0; which < 2; ++which) {
      if (ms[which].isEmpty()) continue;
      const QString name = which == 0 ? QStringLiteral("bare") : QStringLiteral("app (%1)").arg(screens[1]);
      out << QStringLiteral("%1 %2 %3   %4\n").arg(name, -16).arg(platform.name, -10).arg(stats(ms[which]), -26)
                 .arg(stats(rss[which]));
    }
    if (!ms[0].isEmpty() && !ms[1].isEmpty()) {
      timeRatio = median(ms[1]) / median(ms[0]);
      rssRatio = median(rss[1]) / median(rss[0]);
    }
    out.flush();
  }
  xvfb.closeWriteChannel();
  xvfb.waitForFinished(5000);
  shop.kill();
  shop.waitForFinished();
  if (failures) out << failures << " run(s) showed no first paint within " << kTimeoutMs / 1000 << " s\n";
  out << QStringLiteral("startup ratio time %1 rss %2\n").arg(timeRatio, 0, 'f', 2).arg(rssRatio, 0, 'f', 2);
  return failures ? 1 : 0;
}
