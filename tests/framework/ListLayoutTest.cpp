#include <gtest/gtest.h>

#include "framework/ListLayout.h"

namespace {

const QSize kTypical(100, 50);

TEST(ListLayoutTest, VerticalRowsWithGapAndPadding) {
  VerticalLayout v;
  v.gap = 10;
  v.padding = Padding{5, 7, 9, 11};  // top, right, bottom, left
  const QSize view(300, 200);
  EXPECT_EQ(v.itemRect(0, kTypical, view), QRect(11, 5, 282, 50));  // as wide as the view minus paddings
  EXPECT_EQ(v.itemRect(3, kTypical, view), QRect(11, 5 + 3 * 60, 282, 50));
  EXPECT_EQ(v.contentSize(4, kTypical, view), QSize(300, 5 + 4 * 50 + 3 * 10 + 9));
  EXPECT_EQ(v.contentSize(0, kTypical, view).height(), 14);
  v.rowHeight = 20;  // the layout's own height wins over the typical one
  EXPECT_EQ(v.itemRect(1, kTypical, view).height(), 20);
  EXPECT_EQ(v.itemRect(1, kTypical, view).y(), 5 + 30);
}

TEST(ListLayoutTest, HorizontalColumnsWithGapAndPadding) {
  HorizontalLayout h;
  h.gap = 20;
  h.padding = Padding{1, 2, 3, 4};
  const QSize view(250, 100);
  EXPECT_EQ(h.itemRect(0, kTypical, view), QRect(4, 1, 100, 96));
  EXPECT_EQ(h.itemRect(2, kTypical, view), QRect(4 + 240, 1, 100, 96));
  EXPECT_EQ(h.contentSize(3, kTypical, view), QSize(4 + 300 + 40 + 2, 100));
  h.columnWidth = 700;
  EXPECT_EQ(h.itemRect(1, kTypical, view).x(), 4 + 720);
}

TEST(ListLayoutTest, TilesFillRowsOfAsManyColumnsAsFit) {
  TileLayout t;
  t.horizontalGap = 10;
  t.verticalGap = 0;
  t.padding = Padding{0, 0, 0, 20};
  // 20 + 100 + 10 + 100 + 10 + 100 = 340 fits in 345, a fourth column does not.
  const QSize view(345, 120);
  EXPECT_EQ(t.columnCount(kTypical, view), 3);
  EXPECT_EQ(t.itemRect(4, kTypical, view), QRect(20 + 110, 50, 100, 50));
  EXPECT_EQ(t.contentSize(7, kTypical, view), QSize(20 + 320, 150));  // three rows, no vertical gap
  EXPECT_EQ(t.contentSize(2, kTypical, view).width(), 20 + 210);      // only the columns in use
  t.requestedColumnCount = 1;
  EXPECT_EQ(t.itemRect(2, kTypical, view).topLeft(), QPoint(20, 100));
  EXPECT_EQ(TileLayout().columnCount(kTypical, QSize(10, 10)), 1);    // never fewer than one column
}

TEST(ListLayoutTest, ItemsInViewSkipGapsAndStayInRange) {
  struct Case {
    int scrollY;
    int height;
    int first;
    int last;
  };
  VerticalLayout v;
  v.gap = 10;  // items at 0-49, 60-109, 120-169, ...
  const QSize view(100, 100);
  const Case cases[] = {
      {0, 100, 0, 1},    // 0..99 touches items 0 and 1
      {50, 10, 0, -1},   // only the gap between 0 and 1
      {55, 10, 1, 1},    // gap, then the top of item 1
      {109, 12, 1, 2},   // last row of item 1, first row of item 2
      {500, 200, 8, 9},  // past the end is cut to the last item
  };
  for (const Case& c : cases) {
    const auto r = v.indicesInView(10, kTypical, view, QRect(0, c.scrollY, 100, c.height));
    EXPECT_EQ(r.first, c.first) << c.scrollY;
    EXPECT_EQ(r.second, c.last) << c.scrollY;
  }
  EXPECT_EQ(v.indicesInView(0, kTypical, view, QRect(0, 0, 100, 100)).second, -1);

  TileLayout t;
  t.horizontalGap = t.verticalGap = 0;
  const auto tiles = t.indicesInView(20, kTypical, QSize(300, 100), QRect(0, 60, 300, 50));
  EXPECT_EQ(tiles.first, 3);  // row 1 (items 3-5) and row 2 (6-8)
  EXPECT_EQ(tiles.second, 8);
}

TEST(ListLayoutTest, DegenerateSizesAndGapsStayInRange) {
  // Negative gaps as large as the items, empty typical sizes and empty views
  // must neither divide by zero nor give indices outside the items.
  struct Case {
    const char* name;
    int gap;
    QSize typical;
    QSize view;
  };
  const Case cases[] = {
      {"gap cancels the item", -100, QSize(100, 100), QSize(300, 300)},
      {"gap larger than the item", -150, QSize(100, 100), QSize(300, 300)},
      {"gap cancels a one-unit item", -1, QSize(1, 1), QSize(50, 50)},
      {"empty typical size", 0, QSize(0, 0), QSize(300, 300)},
      {"empty view", 10, QSize(100, 100), QSize(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VerticalLayout v;
    v.gap = c.gap;
    HorizontalLayout h;
    h.gap = c.gap;
    TileLayout t;
    t.horizontalGap = t.verticalGap = c.gap;
    EXPECT_GE(t.columnCount(c.typical, c.view), 1);
    for (const ListLayout* l : std::initializer_list<const ListLayout*>{&v, &h, &t}) {
      for (const QRect visible : {QRect(0, 0, 300, 300), QRect(-50, -50, 20, 20), QRect(0, 5000, 300, 300)}) {
        const auto [first, last] = l->indicesInView(10, c.typical, c.view, visible);
        if (first > last) continue;  // none in view
        EXPECT_GE(first, 0);
        EXPECT_LE(last, 9);
      }
      l->contentSize(10, c.typical, c.view);
      l->itemRect(9, c.typical, c.view);
    }
  }
}

TEST(ListLayoutTest, ScrollPositionToShowMovesAsLittleAsNeeded) {
  HorizontalLayout h;
  h.gap = 0;
  const QSize view(250, 50);
  EXPECT_EQ(h.scrollPositionToShow(1, kTypical, view, QPoint(0, 0)), QPoint(0, 0));     // already whole
  EXPECT_EQ(h.scrollPositionToShow(3, kTypical, view, QPoint(0, 0)), QPoint(150, 0));   // right edge at 400
  EXPECT_EQ(h.scrollPositionToShow(0, kTypical, view, QPoint(150, 0)), QPoint(0, 0));   // back to its start
  EXPECT_EQ(ListLayout::create(ListLayout::Tile)->kind(), ListLayout::Tile);
  EXPECT_EQ(ListLayout::create(ListLayout::Horizontal)->kind(), ListLayout::Horizontal);
}

}  // namespace
