#include "platform/ScreenIdleMode.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

namespace {
bool g_awake = false;
uint g_cookie = 0;

QDBusInterface* screenSaver() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface() ||
      !bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.ScreenSaver")))
    return nullptr;
  static QDBusInterface* iface =
      new QDBusInterface(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                         QStringLiteral("org.freedesktop.ScreenSaver"), bus);
  return iface->isValid() ? iface : nullptr;
}
}  // namespace

void ScreenIdleMode::keepAwake() {
  if (g_awake) return;
  g_awake = true;
  if (QDBusInterface* iface = screenSaver()) {
    const QDBusReply<uint> reply = iface->call(QStringLiteral("Inhibit"), QCoreApplication::applicationName(),
                                               QStringLiteral("Playing video"));
    if (reply.isValid()) g_cookie = reply.value();
  }
}

void ScreenIdleMode::normal() {
  if (!g_awake) return;
  g_awake = false;
  if (g_cookie != 0) {
    if (QDBusInterface* iface = screenSaver()) iface->call(QStringLiteral("UnInhibit"), g_cookie);
    g_cookie = 0;
  }
}

bool ScreenIdleMode::isKeptAwake() { return g_awake; }
