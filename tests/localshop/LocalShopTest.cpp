#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include "LocalShop.h"
#include "support/TestEnvironment.h"

TEST(TestEnvironment, EachProcessHasItsOwnEmptyHome) {
  const QString home = TestEnvironment::home();
  ASSERT_FALSE(home.isEmpty());
  EXPECT_EQ(qEnvironmentVariable("HOME"), home);
  EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(home));
  EXPECT_TRUE(QDir(home).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

TEST(LocalShop, ServesItsHomePageOnLoopback) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  ASSERT_NE(shop.port(), 0);
  QNetworkAccessManager nam;
  QNetworkReply* reply = nam.get(QNetworkRequest(QUrl(shop.baseUrl() + "/")));
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  ASSERT_TRUE(reply->isFinished());
  EXPECT_EQ(reply->error(), QNetworkReply::NoError);
  EXPECT_TRUE(reply->readAll().contains("Local shop"));
  reply->deleteLater();
}
