/*
 * Tests the list screen through a real ViewNavigator 1000 pixels wide, with a screen that pushes
 * forty titles as its first load. The fixture's push() opens a screen from a factory and then
 * settles queued work, so a test looks at a finished layout. ViewData links the visits: leaving a
 * screen saves its state there, and coming back builds a new screen from it. The static load
 * counter, reset in SetUp(), tells a real load from a restored one.
 */
#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include "framework/CallLater.h"
#include "framework/DataGroup.h"
#include "framework/ListLayout.h"
#include "framework/StyleSheet.h"
#include "framework/ViewNavigator.h"
#include "kit/DynamicContentList.h"
#include "screens/Core_ItemList_View.h"
#include "services/DigitalItemVO.h"

namespace {

// Ids run on from firstId, and the title carries the same number: titles(2, 100) gives products
// 100 and 101.
QList<DigitalItemPtr> titles(int count, int firstId = 1) {
  QList<DigitalItemPtr> out;
  for (int i = 0; i < count; ++i) {
    DigitalItemPtr item = DigitalItemVO::create();
    item->setProductId(firstId + i);
    item->setTitle(QStringLiteral("Title %1").arg(firstId + i));
    out << item;
  }
  return out;
}

// A list screen whose first load is 40 titles at once.
class FortyTitles : public Core_ItemList_View {
 public:
  explicit FortyTitles(const QString& ownTitle = {}) {
    setStyleName(QStringLiteral("baseTestScreen"));
    // Left unset when empty, so that the screen can still take its title from the data's
    // "viewTitle".
    if (!ownTitle.isEmpty()) setTitle(ownTitle);
  }
  inline static int loads = 0;

 protected:
  void startLoadingData() override {
    ++loads;
    pushMoreDataToDataProvider(titles(40));
  }
};

struct ListScreenBase : ::testing::Test {
  ViewNavigator nav;
  void SetUp() override {
    // Rows of a fixed height so that forty of them scroll.
    StyleSheet::instance().loadString(
        ".baseTestScreen { itemListLayout: vertical; }"
        ".columnScreen { itemListLayout: tile; requestedColumnCount: 3; }"
        ".columnScreen DynamicContentList { horizontalGap: 15; padding: 0 10 0 10; }");
    FortyTitles::loads = 0;
    nav.resize(1000, 700);
    nav.initialize();
    nav.show();
  }
  void settle() {
    CallLater::flushAll();
    QCoreApplication::processEvents();
    // processEvents() called outside an event loop leaves deleteLater() requests waiting, so they
    // are sent by hand; otherwise closed views would linger into later checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Core_ItemList_View* screen() const { return dynamic_cast<Core_ItemList_View*>(nav.activeView()); }
  template <typename T, typename... Args>
  void push(ViewDataPtr data, Args... args) {
    // The factory captures its arguments by value because it outlives this call: the navigator
    // needs it again when it rebuilds the screen on popView().
    nav.pushView([=] { return static_cast<View*>(new T(args...)); }, data);
    settle();
  }
};

}  // namespace

TEST(ListScreenColumns, ColumnWidthByLayout) {
  auto tile = std::make_shared<TileLayout>();
  tile->padding.left = 10;
  tile->padding.right = 10;
  tile->horizontalGap = 15;
  auto row = std::make_shared<HorizontalLayout>();
  row->padding.left = 4;
  row->padding.right = 6;
  row->gap = 20;
  auto column = std::make_shared<VerticalLayout>();
  column->padding.left = 50;
  column->gap = 50;
  struct Case {
    const ListLayout* layout;
    int width;
    int columns;
    int expected;
  };
  // Fractions are cut off: 950 / 3 is 316.67 and gives 316, 930 / 4 is 232.5 and gives 232. Zero
  // columns must give 0 instead of dividing by zero.
  const Case cases[] = {
      {tile.get(), 1000, 3, 316},     // floor((1000 - 20 - 30) / 3)
      {tile.get(), 1000, 1, 980},     // one column: no gap
      {row.get(), 1000, 4, 232},      // floor((1000 - 10 - 60) / 4)
      {column.get(), 1000, 3, 333},   // other layouts: neither paddings nor gaps
      {tile.get(), 1000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    EXPECT_EQ(Core_ItemList_View::columnWidthFor(c.layout, c.width, c.columns), c.expected);
  }
}

TEST_F(ListScreenBase, FirstVisitLoadsAndAReturnShowsTheSameRecordsAtTheSameScroll) {
  auto data = ViewData::create({{"viewTitle", "All Movies"}});
  push<FortyTitles>(data);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(FortyTitles::loads, 1);
  EXPECT_EQ(screen()->title(), "All Movies");
  DynamicContentList* list = screen()->itemList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->objectName(), "itemList");
  EXPECT_EQ(list->geometry(), screen()->rect());
  EXPECT_EQ(list->dataProvider().size(), 40);
  const QVariantList shown = screen()->dataProvider();
  ASSERT_NE(list->dataGroup(), nullptr);
  // Without this much room to scroll, a position of 300 could not hold, and the later checks would
  // fail for the wrong reason.
  ASSERT_GT(list->dataGroup()->maxScrollPosition().y(), 300);
  list->dataGroup()->setVerticalScrollPosition(300);

  // Covering the first screen makes it write its scroll position into its own data, which the test
  // still holds.
  push<FortyTitles>(ViewData::create());
  ASSERT_TRUE(data->dataCache());
  EXPECT_EQ(data->dataCache()->value(Core_ItemList_View::CACHE_VERTICAL_SCROLL).toInt(), 300);
  EXPECT_EQ(data->dataCache()->value(Core_ItemList_View::CACHE_HORIZONTAL_SCROLL).toInt(), 0);

  ASSERT_TRUE(nav.popView());
  // The rebuilt screen loads nothing and shows the very records.
  EXPECT_EQ(FortyTitles::loads, 2);  // the second screen's own first visit only
  // Read before settle(): the records must be there as soon as popView() returns, while the scroll
  // position may wait for queued calls.
  const QVariantList restored = screen()->dataProvider();
  ASSERT_EQ(restored.size(), shown.size());
  for (int i = 0; i < shown.size(); ++i)
    EXPECT_EQ(restored[i].value<DigitalItemPtr>().data(), shown[i].value<DigitalItemPtr>().data());
  settle();
  EXPECT_EQ(screen()->itemList()->dataGroup()->verticalScrollPosition(), 300);
  EXPECT_EQ(screen()->title(), "All Movies");
}

TEST_F(ListScreenBase, AScreensOwnTitleStaysAndNoDataStillLoads) {
  push<FortyTitles>(ViewData::create({{"viewTitle", "From data"}}), QStringLiteral("Search for 'ab'"));
  EXPECT_EQ(screen()->title(), "Search for 'ab'");
  nav.popAll();
  settle();
  push<FortyTitles>(nullptr);
  EXPECT_TRUE(screen()->title().isEmpty());
  EXPECT_EQ(FortyTitles::loads, 2);
}

TEST_F(ListScreenBase, ColumnsSizedOnceTheListHasItsWidth) {
  class ColumnScreen : public FortyTitles {
   public:
    // The base constructor has already set "baseTestScreen"; this later call replaces it and so
    // selects the tile layout with three columns.
    ColumnScreen() { setStyleName(QStringLiteral("columnScreen")); }
  };
  push<ColumnScreen>(ViewData::create());
  DynamicContentList* list = screen()->itemList();
  // The expected column width rests on this: (1000 - 10 - 10 - 2 * 15) / 3 gives 316.
  ASSERT_EQ(list->width(), 1000);
  EXPECT_EQ(list->getStyle("columnWidth").toInt(), 316);
  auto* tile = dynamic_cast<TileLayout*>(list->listLayout().get());
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->requestedColumnCount, 3);

  // Without a column count the layout keeps its own columns and no width is set.
  push<FortyTitles>(ViewData::create());
  // An invalid variant means the style was not set at all, which a plain 0 would not show.
  EXPECT_FALSE(screen()->itemList()->getStyle("columnWidth").isValid());
}

TEST_F(ListScreenBase, NoListWhenTheDataAsksForNone) {
  auto data = ViewData::create({{"noItemListCreation", true}});
  push<FortyTitles>(data);
  EXPECT_EQ(screen()->itemList(), nullptr);
  EXPECT_EQ(screen()->findChild<DynamicContentList*>(), nullptr);
  push<FortyTitles>(ViewData::create());
  EXPECT_FALSE(data->dataCache());  // nothing saved
}

TEST_F(ListScreenBase, PagesAppendInOrder) {
  push<FortyTitles>(ViewData::create());
  screen()->pushMoreDataToDataProvider(titles(2, 100));
  // An empty page must change nothing: 40 + 2 + 0 leaves 42 records, with the second page at
  // indexes 40 and 41.
  screen()->pushMoreDataToDataProvider(QList<DigitalItemPtr>{});
  const QVariantList items = screen()->itemList()->dataProvider();
  ASSERT_EQ(items.size(), 42);
  EXPECT_EQ(items[0].value<DigitalItemPtr>()->productId(), 1);
  EXPECT_EQ(items[40].value<DigitalItemPtr>()->productId(), 100);
  EXPECT_EQ(items[41].value<DigitalItemPtr>()->productId(), 101);
}
