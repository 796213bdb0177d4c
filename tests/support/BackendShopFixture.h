#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonValue>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "LocalShop.h"
#include "framework/FakeScheduler.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "services/ServiceError.h"
#include "services/XmlRecordDecoder.h"
#include "kit/ProcessIndicator.h"
#include "support/WaitUntil.h"

// What one backend call delivered.
struct CallRecord {
  int successes = 0;
  int errors = 0;
  int silent = 0;
  QJsonValue data;
  ServiceError error;
  int total() const { return successes + errors + silent; }
};

// The local shop on loopback with the demo settings pointed at it, a fake
// clock, and the busy indicator's texts captured.
class BackendShopFixture : public ::testing::Test {
 protected:
  static constexpr const char* kUser = "viewer@localshop.test";
  static constexpr const char* kPassword = "demo-password-1";

  void SetUp() override {
    ConfigData::setConfigData(XmlRecordDecoder::readDocument(":/config/config.xml"));
    ASSERT_TRUE(shop.listen(0));
    ConfigData::baseApiUrl = shop.baseUrl();
    shop.setApiCredentials(ConfigData::apiKey, ConfigData::apiSecretKey);
    ConfigData::deviceInfo = QStringLiteral("Maker - 13");
    ProcessIndicator::setLogView([this](const QString& text) { indicatorLog.append(text); });
  }

  void signInModel(const QString& user = kUser, const QString& password = kPassword) {
    ModelLocator::getInstance()->setUsername(user);
    ModelLocator::getInstance()->setPassword(password);
    ModelLocator::getInstance()->setDeviceId("0F0E0D0C-0B0A-0908-0706-050403020100");
  }

  // Callbacks that record into rec.
  static std::function<void(const QJsonValue&)> onSuccess(std::shared_ptr<CallRecord> rec) {
    return [rec](const QJsonValue& v) {
      ++rec->successes;
      rec->data = v;
    };
  }
  static std::function<void(const ServiceError&)> onError(std::shared_ptr<CallRecord> rec) {
    return [rec](const ServiceError& e) {
      ++rec->errors;
      rec->error = e;
    };
  }
  static std::function<void()> onSilent(std::shared_ptr<CallRecord> rec) {
    return [rec] { ++rec->silent; };
  }

  bool progressShown(const QString& text) const {
    for (const QString& entry : indicatorLog)
      if (entry.contains("PROGRESS") && entry.contains(text)) return true;
    return false;
  }
  bool errorShown(const QString& text) const {
    for (const QString& entry : indicatorLog)
      if (entry.contains("ERROR") && entry.contains(text)) return true;
    return false;
  }
  // Waits until the shop has seen n requests in all, then a little more for their answers.
  bool waitForRequests(int n) { return waitUntil([&] { return shop.requests().size() >= n; }); }

  FakeScheduler clock;
  LocalShop shop;
  QStringList indicatorLog;
};

#include <QNetworkAccessManager>

#include "services/ServiceRequestEngine.h"

// Counts the replies the engine has finished (their callbacks have run by the
// time the event loop sees the count change).
class FinishedReplies {
 public:
  FinishedReplies() {
    connection_ = QObject::connect(&ServiceRequestEngine::instance().network(), &QNetworkAccessManager::finished,
                                   &ServiceRequestEngine::instance(), [this] { ++count_; });
  }
  ~FinishedReplies() { QObject::disconnect(connection_); }
  FinishedReplies(const FinishedReplies&) = delete;
  FinishedReplies& operator=(const FinishedReplies&) = delete;
  int count() const { return count_; }
  bool waitFor(int n) { return waitUntil([&] { return count_ >= n; }); }

 private:
  int count_ = 0;
  QMetaObject::Connection connection_;
};
