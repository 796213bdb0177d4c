/*
 * Checks that TileButtonLayout gives the buttons one common width, taken from the widest size
 * hint, and centres as many columns as fit.
 */
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "kit/TileButtonLayout.h"

TEST(TileButtonLayout, EqualCellsAsManyColumnsAsFitWithTheGapBothWays) {
  QWidget wrapper;
  auto* layout = new TileButtonLayout(&wrapper);
  layout->setGap(10);
  QList<QPushButton*> buttons;
  for (int i = 0; i < 5; ++i) {
    auto* b = new QPushButton(QString(i == 2 ? "A much longer label" : "B%1").arg(i), &wrapper);
    b->setMinimumWidth(80);
    layout->addWidget(b);
    buttons << b;
  }
  const int cell = buttons[2]->sizeHint().width();
  // Two columns need 2 * cell + 10 and a third needs cell + 10 more, but only half a cell is left.
  const int width = 2 * cell + 10 + cell / 2;  // room for two columns, not three
  EXPECT_EQ(layout->columnsFor(width), 2);
  // Even a width below one cell gives one column, and a huge one gives no more columns than there
  // are buttons.
  EXPECT_EQ(layout->columnsFor(cell - 1), 1);
  EXPECT_EQ(layout->columnsFor(100000), 5);
  wrapper.resize(width, layout->heightForWidth(width));
  layout->activate();
  layout->setGeometry(wrapper.rect());
  for (QPushButton* b : buttons) EXPECT_EQ(b->width(), cell);
  const QRect a = buttons[0]->geometry(), b = buttons[1]->geometry(), c = buttons[2]->geometry();
  EXPECT_EQ(b.left() - a.right() - 1, 10);   // between columns
  EXPECT_EQ(c.top() - a.bottom() - 1, 10);   // between rows
  EXPECT_EQ(c.left(), a.left());             // the third starts the second row
  // Five buttons in two columns make rows of 2, 2 and 1, hence three heights and two gaps.
  EXPECT_EQ(layout->heightForWidth(width), 3 * a.height() + 2 * 10);
  EXPECT_NEAR((a.left() + b.right()) / 2.0, width / 2.0, 1.0);  // the block is centred
}
