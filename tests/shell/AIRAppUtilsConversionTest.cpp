#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "downloads/DatabaseUtils.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "shell/AIRAppUtils.h"

namespace {
QJsonArray parse(const char* json) { return QJsonDocument::fromJson(json).array(); }
}  // namespace

TEST(AIRAppUtilsConversion, ListElementsBecomeTitleRecords) {
  const QList<DigitalItemPtr> items = AIRAppUtils::convertToDigitalItemArray(parse(R"([
    {"id": "42.9", "image_url": "http://i/1.png", "image": "http://i/ignored.png", "name": "One",
     "synopsis": "S", "vendorId": "", "vendor_id": "ABC_OWN_HD", "time_left": "0", "price": 3.99,
     "definition": "HD", "purchased": false, "supported_platforms": "google-chromecast"},
    {"id": "x", "imageUrl": null, "image": "http://i/2.png", "vendorId": "X_RENT_SDY", "time_left": 3,
     "price": "Download", "purchased": 0, "definition": "1080"},
    {"vendorId": "Z", "purchased": "1", "definition": "sd"}
  ])"), AIRAppUtils::TYPE_TV_SHOWS);
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->productId(), 42);
  EXPECT_EQ(items[0]->imageUrl(), QStringLiteral("http://i/1.png"));
  EXPECT_EQ(items[0]->title(), QStringLiteral("One"));
  EXPECT_EQ(items[0]->vendorId(), QStringLiteral("ABC"));
  EXPECT_EQ(items[0]->rentalRemainingTime(), QStringLiteral("Expired"));
  EXPECT_EQ(items[0]->productPrice(), QStringLiteral("3.99"));
  EXPECT_EQ(items[0]->requestedLinkDefinition(), QStringLiteral("hd720"));
  EXPECT_FALSE(items[0]->isPurchasedItem());
  EXPECT_EQ(items[0]->videoType(), AIRAppUtils::TYPE_TV_SHOWS);
  EXPECT_EQ(items[0]->supportedPlatforms(), QStringLiteral("google-chromecast"));
  EXPECT_EQ(items[0]->id(), 0);

  EXPECT_EQ(items[1]->productId(), 0);
  EXPECT_EQ(items[1]->imageUrl(), QStringLiteral("http://i/2.png"));
  EXPECT_EQ(items[1]->vendorId(), QStringLiteral("XY"));
  EXPECT_EQ(items[1]->rentalRemainingTime(), QStringLiteral("3"));
  EXPECT_TRUE(items[1]->isPurchasedItem());  // "Download" counts as bought
  EXPECT_EQ(items[1]->requestedLinkDefinition(), QStringLiteral("sd480"));

  EXPECT_TRUE(items[2]->rentalRemainingTime().isNull());
  EXPECT_TRUE(items[2]->isPurchasedItem());
  EXPECT_TRUE(AIRAppUtils::convertToDigitalItemArray(QJsonArray()).isEmpty());

  ConfigData::player_restrictToOnlySD = true;
  EXPECT_EQ(AIRAppUtils::convertToDigitalItemArray(parse(R"([{"definition": "HD"}])"))[0]->requestedLinkDefinition(),
            QStringLiteral("sd480"));
  ConfigData::player_restrictToOnlySD = false;
}

TEST(AIRAppUtilsConversion, ProductDetailsPreferTheOtherVendorKeyAndTheProductType) {
  const QJsonObject o = QJsonDocument::fromJson(R"({
    "id": 7, "vendor_id": "V_OWN_SD", "vendorId": "OTHER", "name": "Show", "imageUrl": "http://i/s.png",
    "image_url": "http://i/no.png", "rating": "PG", "genre": "Drama", "runTime": "50", "director": "D",
    "actors": "A, B", "trailerURL": "http://t/1.mp4", "supported_platforms": "samsung-smart-tv",
    "product_type": "tvseries", "purchaseOptions": {"own": {"sd": "9.99"}}, "price": "1", "definition": "HD"
  })").object();
  const DigitalItemPtr item = AIRAppUtils::convertToDigitalItem(o, AIRAppUtils::TYPE_MOVIES);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->vendorId(), QStringLiteral("V"));
  EXPECT_EQ(item->videoType(), AIRAppUtils::TYPE_TV_SHOWS);
  EXPECT_EQ(item->imageUrl(), QStringLiteral("http://i/s.png"));
  EXPECT_EQ(item->subInfo_directors(), QStringLiteral("D"));
  EXPECT_EQ(item->trailerUrl(), QStringLiteral("http://t/1.mp4"));
  EXPECT_EQ(item->purchaseOptions().toMap().value("own").toMap().value("sd").toString(), QStringLiteral("9.99"));
  EXPECT_TRUE(item->productPrice().isNull());
  EXPECT_EQ(item->requestedLinkDefinition(), QStringLiteral("sd480"));
  EXPECT_FALSE(item->isPurchasedItem());

  const DigitalItemPtr unknown =
      AIRAppUtils::convertToDigitalItem(QJsonObject{{"vendorId", "Q"}, {"product_type", "game"}});
  EXPECT_EQ(unknown->vendorId(), QStringLiteral("Q"));
  EXPECT_EQ(unknown->videoType(), AIRAppUtils::TYPE_TRAILER);
  EXPECT_FALSE(AIRAppUtils::convertToDigitalItem(QJsonObject()));
}

TEST(AIRAppUtilsConversion, ProductDetailsTakeTheLocalRowIdForASignedInUser) {
  DatabaseUtils::setupDatabaseConnection();
  ModelLocator::getInstance()->setUsername("viewer@example.com");
  DigitalItemPtr row = DigitalItemVO::create();
  row->setVendorId("MV9");
  row->setVideoType(AIRAppUtils::TYPE_MOVIES);
  const int id = DatabaseUtils::insertNewMovie(row).first()->id();
  const QJsonObject answer{{"vendor_id", "MV9_OWN_HD"}, {"product_type", "movie"}};

  EXPECT_EQ(AIRAppUtils::convertToDigitalItem(answer)->id(), 0);  // nobody signed in: no password
  ModelLocator::getInstance()->setPassword("pw");
  ASSERT_TRUE(AIRAppUtils::isValidLoggedInUser());
  EXPECT_EQ(AIRAppUtils::convertToDigitalItem(answer)->id(), id);
}
