#pragma once

#include <QHostAddress>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "services/NetworkEvent.h"
#include "services/NetworkUtils.h"
#include "support/BackendShopFixture.h"

// The connectivity probe finds the application offline (its probe address is
// a closed loopback port); the shop stays reachable.
inline void goOfflineByProbe() {
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  NetworkUtils::setProbeAddress(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
  closed.close();
  bool answered = false;
  NetworkUtils::initNetworkChangeDetection([&answered](const NetworkEvent&) { answered = true; });
  ASSERT_TRUE(waitUntil([&] { return answered; }));
  ASSERT_FALSE(NetworkUtils::isOnline());
}
