#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "framework/CallLater.h"
#include "framework/DataGroup.h"
#include "framework/ListLayout.h"
#include "kit/DynamicContentList.h"
#include "kit/ImageCache.h"
#include "screens/AccessEvent.h"
#include "screens/Core_DefaultWebsite_ItemRender.h"

namespace {

using Rules = Core_ImageItemRenderer::SizeRules;

// A list of poster tiles with the application's tile styles.
struct PosterList : ::testing::Test {
  DynamicContentList list;
  QTemporaryDir dir;
  void SetUp() override {
    list.setListLayout(std::make_shared<TileLayout>());
    list.setStyle("columnWidth", 316);
    ASSERT_TRUE(list.setItemRendererClass("Core_DefaultWebsite_ItemRender"));
    list.resize(1000, 800);
    list.initialize();
    list.show();
  }
  QString poster(const QString& name) {
    QImage image(20, 28, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(name);
    image.save(path);
    return QUrl::fromLocalFile(path).toString();
  }
  static bool waitUntilLoaded(Core_DefaultWebsite_ItemRender* t) {
    QElapsedTimer timer;
    timer.start();
    while (!t->posterLoaded() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return t->posterLoaded();
  }
  Core_DefaultWebsite_ItemRender* tile(int index) {
    CallLater::flushAll();
    QCoreApplication::processEvents();
    return dynamic_cast<Core_DefaultWebsite_ItemRender*>(list.dataGroup()->getElementAt(index));
  }
};

}  // namespace

TEST(PosterTileSize, SizeRules) {
  struct Case {
    const char* name;
    Rules rules;
    QSize size;
  };
  const Case cases[] = {
      {"column width and ratio", {true, -1, -1, 1.42, 0, 316}, QSize(316, 449)},  // ceil(448.72)
      {"image width wins, no height", {true, -1, -1, 1.42, 200, 316}, QSize(200, 0)},
      {"no column width", {true, -1, -1, 1.42, 0, 0}, QSize(0, 0)},
      {"own width and height", {false, 150, 90, 1.42, 0, 316}, QSize(150, 90)},
      {"own width and ratio", {false, 150, -1, 1.5, 0, 316}, QSize(150, 225)},
      {"own width only", {false, 150, -1, 0, 0, 316}, QSize(150, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Core_ImageItemRenderer::sizeFor(c.rules), c.size);
  }
}

TEST_F(PosterList, TileTakesTheColumnWidthShowsThePosterAndLoadsTheSameItemOnce) {
  DigitalItemPtr item = DigitalItemVO::create();
  item->setImageUrl(poster("a.png"));
  list.setDataProvider({QVariant::fromValue(item)});
  Core_DefaultWebsite_ItemRender* t = tile(0);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->size(), QSize(316, 449));
  EXPECT_EQ(list.dataGroup()->itemRect(0).size(), QSize(316, 449));
  EXPECT_EQ(t->contentData(), item);
  EXPECT_EQ(t->parentItemList(), &list);
  EXPECT_EQ(t->renderHitArea()->geometry(), QRect(0, 0, 316, 449));
  ASSERT_TRUE(waitUntilLoaded(t));
  const int loads = t->iconLoads();
  t->setData(QVariant::fromValue(item));  // the same record again
  EXPECT_EQ(t->iconLoads(), loads);
  EXPECT_TRUE(t->posterLoaded());
  EXPECT_TRUE(t->findChildren<QLabel*>().isEmpty());  // never a label
}

TEST_F(PosterList, ARecordOfAnotherKindShowsItsImageWithoutContentData) {
  list.setDataProvider({QVariantMap{{"imageUrl", poster("b.png")}, {"name", "Not a title"}}});
  Core_DefaultWebsite_ItemRender* t = tile(0);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->contentData().isNull());
  EXPECT_TRUE(t->iconUrl().endsWith("b.png"));
  // An invalid record (the typical-size measure) shows the placeholder.
  t->setData(QVariant());
  EXPECT_TRUE(t->iconUrl().isEmpty());
  EXPECT_FALSE(t->posterLoaded());
}

TEST_F(PosterList, ATapOnTheHitAreaAsksForTheDetailsOnTheList) {
  DigitalItemPtr item = DigitalItemVO::create();
  item->setProductId(1007);
  list.setDataProvider({QVariant::fromValue(item)});
  Core_DefaultWebsite_ItemRender* t = tile(0);
  ASSERT_NE(t, nullptr);
  QSignalSpy actions(&list, &ListBase::itemAction);
  QTest::mouseClick(t->renderHitArea(), Qt::LeftButton, {}, QPoint(30, 40));
  ASSERT_EQ(actions.count(), 1);
  EXPECT_EQ(actions[0][0].toString(), "getDetailsAccessEvent");
  const AccessEvent event = AccessEvent::fromPayload(actions[0][1]);
  EXPECT_EQ(event.type(), AccessEvent::GET_DETAILS);
  EXPECT_EQ(event.itemData(), item);
  EXPECT_EQ(event.eventTarget(), t);
}
