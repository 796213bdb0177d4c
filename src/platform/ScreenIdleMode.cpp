/*
 * Keeps a bit mask of the holders that need the screen awake and turns its changes into D-Bus
 * calls. The first bit set asks the screen saver service for an inhibition, the last one cleared
 * gives it back, and changes in between only touch the mask. The cookie from the first call ties
 * the two together.
 */
#include "platform/ScreenIdleMode.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

namespace {
unsigned g_holders = 0;  // one bit per holder
// The service's handle for the running inhibition; 0 stands for none, so there is nothing to give
// back.
uint g_cookie = 0;

QDBusInterface* screenSaver() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface() ||
      !bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.ScreenSaver")))
    return nullptr;
  // Made once, when the service is first found registered, and reused afterwards; the registration
  // is checked again before each use.
  static QDBusInterface* iface =
      new QDBusInterface(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                         QStringLiteral("org.freedesktop.ScreenSaver"), bus);
  return iface->isValid() ? iface : nullptr;
}
}  // namespace

void ScreenIdleMode::keepAwake(Holder holder) {
  // Read before the bit is set: with PlayerScreen (1) held, Casting makes the mask 3 but must not
  // inhibit a second time, which would overwrite the first cookie.
  const bool wasAwake = g_holders != 0;
  g_holders |= static_cast<unsigned>(holder);
  if (wasAwake) return;
  if (QDBusInterface* iface = screenSaver()) {
    const QDBusReply<uint> reply = iface->call(QStringLiteral("Inhibit"), QCoreApplication::applicationName(),
                                               QStringLiteral("Playing video"));
    if (reply.isValid()) g_cookie = reply.value();
  }
}

void ScreenIdleMode::normal(Holder holder) {
  if (g_holders == 0) return;
  g_holders &= ~static_cast<unsigned>(holder);
  if (g_holders != 0) return;
  if (g_cookie != 0) {
    if (QDBusInterface* iface = screenSaver()) iface->call(QStringLiteral("UnInhibit"), g_cookie);
    g_cookie = 0;
  }
}

bool ScreenIdleMode::isKeptAwake() { return g_holders != 0; }

bool ScreenIdleMode::isHeldBy(Holder holder) { return (g_holders & static_cast<unsigned>(holder)) != 0; }
