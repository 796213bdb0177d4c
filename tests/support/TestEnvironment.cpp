#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {
std::string g_home;
bool g_ownHome = true;

void setEnv(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

std::string makeDir(const std::string& path) {
  QDir().mkpath(QString::fromStdString(path));
  return path;
}
}  // namespace

void TestEnvironment::prepareProcess() {
  if (!std::getenv("QT_QPA_PLATFORM")) setEnv("QT_QPA_PLATFORM", "offscreen");
  // Media plays through GStreamer, without a sound device.
  if (!std::getenv("QT_MEDIA_BACKEND")) setEnv("QT_MEDIA_BACKEND", "gstreamer");
  setEnv("RYV_MEDIA_AUDIO", "0");
  // A child process that a test starts may be given its parent's HOME
  // (RYV_TEST_HOME); the parent owns it and removes it.
  if (const char* given = std::getenv("RYV_TEST_HOME"); given && *given) {
    g_home = given;
    g_ownHome = false;
  } else {
    char tmpl[] = "/tmp/ryvtest-home-XXXXXX";
    const char* dir = ::mkdtemp(tmpl);
    if (!dir) std::abort();
    g_home = dir;
  }
  setEnv("HOME", g_home);
  setEnv("XDG_CONFIG_HOME", makeDir(g_home + "/.config"));
  setEnv("XDG_DATA_HOME", makeDir(g_home + "/.local/share"));
  setEnv("XDG_CACHE_HOME", makeDir(g_home + "/.cache"));
  setEnv("XDG_STATE_HOME", makeDir(g_home + "/.local/state"));
  const std::string runtime = makeDir(g_home + "/.runtime");
  QFile::setPermissions(QString::fromStdString(runtime),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  setEnv("XDG_RUNTIME_DIR", runtime);
  // A UPnP search of a test never reaches the network's multicast group: by
  // default it goes to the discard port of this machine.
  setEnv("RYV_SSDP_TARGET", "127.0.0.1:9");
  // Nor a Chromecast browse its multicast DNS group.
  setEnv("RYV_MDNS_TARGET", "127.0.0.1:9");
  // The web engine refuses to start as root unless its sandbox is off.
  if (::geteuid() == 0) {
    std::string flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS") ? std::getenv("QTWEBENGINE_CHROMIUM_FLAGS") : "";
    if (flags.find("--no-sandbox") == std::string::npos) flags += " --no-sandbox";
    setEnv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
  }
}

void TestEnvironment::cleanUp() {
  if (!g_home.empty() && g_ownHome) QDir(QString::fromStdString(g_home)).removeRecursively();
}

QString TestEnvironment::home() { return QString::fromStdString(g_home); }

QString TestEnvironment::screenshotDir() {
  const QString dir = QStringLiteral(RYV_BINARY_DIR "/screenshots");
  QDir().mkpath(dir);
  return dir;
}
