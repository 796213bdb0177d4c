/*
 * Arranges the visible items in a grid of equal cells, filled row by row. doLayout does the work
 * for both height queries and real placement: heightForWidth runs it without applying, setGeometry
 * with applying, so the height asked for and the height used come from the same arithmetic. The
 * cell size is worked out from the items at each call and never cached. Empty items, such as those
 * of hidden widgets, take no cell.
 */
#include "kit/TileButtonLayout.h"

#include <QWidget>

#include <algorithm>

TileButtonLayout::TileButtonLayout(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }

// The layout owns its items; takeAt answers null once the list is empty, which ends the loop.
TileButtonLayout::~TileButtonLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void TileButtonLayout::setGap(int gap) {
  m_gap = std::max(0, gap);
  invalidate();
}

void TileButtonLayout::addItem(QLayoutItem* item) { m_items.append(item); }

// Hands the item over: the caller must delete it.
QLayoutItem* TileButtonLayout::takeAt(int index) {
  if (index < 0 || index >= m_items.size()) return nullptr;
  return m_items.takeAt(index);
}

QSize TileButtonLayout::cellSize() const {
  QSize cell(0, 0);
  for (QLayoutItem* item : m_items) {
    if (item->isEmpty()) continue;
    cell = cell.expandedTo(item->sizeHint().expandedTo(item->minimumSize()));
  }
  return cell;
}

int TileButtonLayout::columnsFor(int width) const {
  const QSize cell = cellSize();
  int visible = 0;
  for (QLayoutItem* item : m_items)
    if (!item->isEmpty()) ++visible;
  if (cell.width() <= 0 || visible == 0) return 1;
  // The gap is added to the width because the last column has none after it. Width 320, cell 100
  // and gap 10 give 330 / 110 = 3 columns; 320 / 110 would give 2.
  const int fit = (width + m_gap) / (cell.width() + m_gap);
  // One column remains even when a cell is wider than the space. The early return for no visible
  // items keeps the upper bound at 1 or more, as std::clamp requires.
  return std::clamp(fit, 1, visible);
}

QSize TileButtonLayout::sizeHint() const {
  int visible = 0;
  for (QLayoutItem* item : m_items)
    if (!item->isEmpty()) ++visible;
  const QSize cell = cellSize();
  if (visible == 0) return {0, 0};
  // The preferred size is a single row with the visible items side by side.
  return {visible * cell.width() + (visible - 1) * m_gap, cell.height()};
}

QSize TileButtonLayout::minimumSize() const {
  const QSize cell = cellSize();
  int visible = 0;
  for (QLayoutItem* item : m_items)
    if (!item->isEmpty()) ++visible;
  if (visible == 0) return {0, 0};
  // The minimum is the other extreme, a single column with the items stacked.
  return {cell.width(), visible * cell.height() + (visible - 1) * m_gap};
}

int TileButtonLayout::heightForWidth(int width) const { return doLayout(QRect(0, 0, width, 0), false); }

void TileButtonLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  doLayout(rect, true);
}

int TileButtonLayout::doLayout(const QRect& rect, bool apply) const {
  QList<QLayoutItem*> visible;
  for (QLayoutItem* item : m_items)
    if (!item->isEmpty()) visible.append(item);
  if (visible.isEmpty()) return 0;
  const int columns = columnsFor(rect.width());
  // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (int(visible.size()) + columns - 1) / columns;
  QSize cell = cellSize();
  bool expanding = false;
  for (QLayoutItem* item : visible)
    if (item->expandingDirections() & Qt::Horizontal) expanding = true;
  // One expanding item widens the cells of all. For width 340, 3 columns, gap 10 and cell 100 this
  // gives (340 - 20) / 3 = 106; the 2 units left over go into the centring below.
  if (expanding) cell.setWidth(std::max(cell.width(), (rect.width() - (columns - 1) * m_gap) / columns));
  const int blockWidth = columns * cell.width() + (columns - 1) * m_gap;
  // A block wider than the rectangle starts at its left edge instead of at a negative offset.
  const int left = rect.x() + std::max(0, (rect.width() - blockWidth) / 2);
  if (apply) {
    for (int i = 0; i < visible.size(); ++i) {
      const int row = i / columns;
      const int column = i % columns;
      visible[i]->setGeometry(QRect(left + column * (cell.width() + m_gap),
                                    rect.y() + row * (cell.height() + m_gap), cell.width(), cell.height()));
    }
  }
  return rows * cell.height() + (rows - 1) * m_gap;
}
