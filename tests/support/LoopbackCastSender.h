#pragma once

#include <QHostAddress>

#include "TestCastReceiver.h"
#include "platform/chromecast/ChromeCastDiscovery.h"
#include "platform/chromecast/ChromeCastSession.h"

// The desktop's Chromecast sender against a receiver on loopback: short
// heartbeats and time-outs, and its discovery asking that receiver only.
struct LoopbackCastSender {
  static ChromeCastSession::Timings shortTimings() {
    ChromeCastSession::Timings timings;
    timings.heartbeatMs = 200;
    timings.silenceMs = 2000;
    timings.launchMs = 5000;
    timings.reconnectDelayMs = 50;
    return timings;
  }
  // Starts the receiver's service and discovery; false when either cannot listen.
  static bool start(TestCastReceiver& receiver, const ChromeCastSession::Timings& timings = shortTimings()) {
    ChromeCastSession::setTimings(timings);
    if (!receiver.listen() || !receiver.listenDiscovery()) return false;
    ChromeCastDiscovery::setQueryTarget(ChromeCastDiscovery::Target{QHostAddress::LocalHost, receiver.discoveryPort()});
    return true;
  }
  // The sender's own timings and discovery again.
  static void stop() {
    ChromeCastDiscovery::setQueryTarget(std::nullopt);
    ChromeCastSession::setTimings({});
  }
};
