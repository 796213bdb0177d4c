/*
 * Checks a digital item record from three sides: its state when created, its Qt property table,
 * and the change signals its setters emit. Two tests walk the meta-object rather than naming
 * accessors, so a property added to the record shows up here by itself. Each test creates its own
 * records, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include "services/QtPrinters.h"

#include "services/DigitalItemVO.h"

namespace {

// -1 marks a video type not yet set, because 0 is a real value: setting it to 0 later in this file
// counts as a change.
TEST(DigitalItemVO, FreshRecordDefaults) {
  const DigitalItemPtr item = DigitalItemVO::create();
  EXPECT_EQ(item->videoType(), -1);
  EXPECT_EQ(item->totalFileSize(), 0);
  EXPECT_EQ(item->requestedLinkDefinition(), "sd480");
  EXPECT_EQ(item->id(), 0);
  EXPECT_EQ(item->tvShowId(), 0);
  EXPECT_EQ(item->productId(), 0);
  EXPECT_FALSE(item->purchaseOptions().isValid());
  EXPECT_TRUE(item->dataCache().isEmpty());

  // Every flag false, every text without value.
  const QMetaObject* meta = item->metaObject();
  int fields = 0;
  // Starting at propertyOffset() skips what the base class declares, such as QObject's objectName.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    const QMetaProperty p = meta->property(i);
    ++fields;
    SCOPED_TRACE(p.name());
    const QVariant v = p.read(item.get());
    if (p.typeId() == QMetaType::Bool) { EXPECT_FALSE(v.toBool()); }
    // isNull() is stricter than isEmpty(): a default of "" would fail. The one text with a
    // default, "sd480", is left out, and the QByteArray makes the name compare by content, not by
    // pointer.
    if (p.typeId() == QMetaType::QString && QByteArray(p.name()) != "requestedLinkDefinition") {
      EXPECT_TRUE(v.toString().isNull());
    }
  }
  // Proves the loop ran over the full table. A new property changes this count and the name list
  // in the next test.
  EXPECT_EQ(fields, 33);
}

// Property indexes follow declaration order, so moving a declaration fails this test even when no
// name changes.
TEST(DigitalItemVO, FieldsInTheirOrder) {
  const QStringList expected = {"id",
                                "vendorId",
                                "tvShowId",
                                "videoType",
                                "title",
                                "fileName",
                                "fileLocation",
                                "downloadLink",
                                "totalFileSize",
                                "posterFileName",
                                "isComplete",
                                "completeDeletedFlag",
                                "isDownloadingItem",
                                "requestedLinkDefinition",
                                "videoSynopsis",
                                "videoBrowserLink",
                                "isRentalItem",
                                "rentalRemainingTime",
                                "imageUrl",
                                "productId",
                                "isPurchasedItem",
                                "trailerUrl",
                                "synopsis",
                                "subInfo_rating",
                                "subInfo_genre",
                                "subInfo_runTime",
                                "subInfo_directors",
                                "subInfo_actors",
                                "purchaseOptions",
                                "productPrice",
                                "playerLink",
                                "dataCache",
                                "supportedPlatforms"};
  const QMetaObject* meta = &DigitalItemVO::staticMetaObject;
  QStringList names;
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) names << meta->property(i).name();
  EXPECT_EQ(names, expected);
}

TEST(DigitalItemVO, EachRecordAnnouncesItsOwnChanges) {
  const DigitalItemPtr a = DigitalItemVO::create();
  const DigitalItemPtr b = DigitalItemVO::create();
  QSignalSpy anyA(a.get(), &DigitalItemVO::propertyChange);
  QSignalSpy anyB(b.get(), &DigitalItemVO::propertyChange);
  QSignalSpy link(a.get(), &DigitalItemVO::playerLinkChanged);

  a->setPlayerLink("http://127.0.0.1:8088/stream/1.f4m");
  // Setting an equal value emits nothing, which keeps both counts at 1 after two calls.
  a->setPlayerLink("http://127.0.0.1:8088/stream/1.f4m");
  EXPECT_EQ(link.count(), 1);
  // ASSERT stops here on an empty spy, since at(0) below needs an entry. The signal's first
  // argument is the property's name.
  ASSERT_EQ(anyA.count(), 1);
  EXPECT_EQ(anyA.at(0).at(0).toString(), "playerLink");
  EXPECT_EQ(anyB.count(), 0);

  a->setRequestedLinkDefinition("sd480");  // the default: no change
  EXPECT_EQ(anyA.count(), 1);
  a->setVideoType(0);
  a->setTotalFileSize(1.5e9);
  a->setIsComplete(true);
  a->setPurchaseOptions(QVariantList{QVariantMap{{"type", "rent"}}});
  // One from the player link plus four from the setters above gives 5.
  EXPECT_EQ(anyA.count(), 5);
}

TEST(DigitalItemVO, ObserversCanBeTestedFor) {
  const DigitalItemPtr item = DigitalItemVO::create();
  EXPECT_FALSE(item->hasObservers());
  const auto connection = QObject::connect(item.get(), &DigitalItemVO::titleChanged, [] {});
  EXPECT_TRUE(item->hasObservers());
  QObject::disconnect(connection);
  EXPECT_FALSE(item->hasObservers());
}

TEST(DigitalItemVO, SharedRecordCarriesFieldsToTheNextHolder) {
  const DigitalItemPtr item = DigitalItemVO::create();
  const DigitalItemPtr handedOn = item;  // the detail screen hands the same record on
  // This map is a local copy, so the insert reaches the record only through setDataCache().
  QVariantMap cache = item->dataCache();
  cache.insert("deleteMode", true);
  item->setDataCache(cache);
  item->setRequestedLinkDefinition("hd720");
  EXPECT_EQ(handedOn->dataCache().value("deleteMode"), QVariant(true));
  EXPECT_EQ(handedOn->requestedLinkDefinition(), "hd720");
}

}  // namespace
