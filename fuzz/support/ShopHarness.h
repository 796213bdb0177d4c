#pragma once

// The local shop on loopback with the demo settings pointed at it, for the
// targets that go end to end; and the event loop run until every request the
// shop saw has been answered and read.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "LocalShop.h"
#include "kit/ProcessIndicator.h"
#include "services/ConfigData.h"
#include "services/ServiceRequestEngine.h"
#include "services/XmlRecordDecoder.h"
#include "support/FuzzSupport.h"

namespace fuzz {

struct ShopHarness {
  LocalShop shop;

  ShopHarness() {
    application();
    ConfigData::setConfigData(XmlRecordDecoder::readDocument(QStringLiteral(":/config/config.xml")));
    if (!shop.listen(0)) fail("the local shop does not listen");
    ConfigData::baseApiUrl = shop.baseUrl();
    shop.setApiCredentials(ConfigData::apiKey, ConfigData::apiSecretKey);
    ConfigData::deviceInfo = QStringLiteral("Maker - 13");
    ProcessIndicator::setLogView([](const QString&) {});
  }

  // Runs the loop until no request of the engine is left (its replies are
  // the network's children until they are read and deleted) for a few
  // rounds; false when some are still open after guardMs.
  static bool settle(int guardMs = 5000) {
    QNetworkAccessManager& network = ServiceRequestEngine::instance().network();
    QElapsedTimer guard;
    guard.start();
    int quiet = 0;
    while (quiet < 3) {
      if (guard.elapsed() > guardMs) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      quiet = network.findChildren<QNetworkReply*>().isEmpty() ? quiet + 1 : 0;
    }
    return true;
  }

  static ShopHarness& instance() {
    static ShopHarness* harness = new ShopHarness;
    return *harness;
  }
};

}  // namespace fuzz
