/*
 * Works out where equally sized items sit in a list's content, as a column, a row or a grid, from
 * the item count, a typical item size and the view size. Because slots repeat at a fixed step,
 * item rectangles, the total size and the indices in a visible area come from arithmetic alone,
 * without visiting any item. The three layouts find their visible range through slotsIn and report
 * an empty one as {0, -1}.
 */
#include "framework/ListLayout.h"

#include <algorithm>

namespace {
// The first and last slot of a row or column of slots of size `size` with
// `gap` between them, starting at `start`, that intersect [from, to).
std::pair<int, int> slotsIn(int count, int start, int size, int gap, int from, int to) {
  if (count <= 0 || size <= 0 || to <= from) return {0, -1};
  // A negative gap as large as the item would make every slot start at the same place.
  const int step = std::max(1, size + gap);
  // With start 0, size 40 and gap 10 the step is 50. For the range [45, 120), 45 / 50 gives slot
  // 0, which ends at 40 and is skipped, and 119 / 50 gives slot 2, so the result is {1, 2}.
  int first = (from - start) / step;
  if (from < start) first = 0;
  // A gap at the top of the range belongs to no slot.
  if (first < count && start + first * step + size <= from) ++first;
  int last = (to - 1 - start) / step;
  // Division truncates toward zero, so a range ending just before the first slot would otherwise
  // yield slot 0 instead of nothing.
  if (to - 1 < start) return {0, -1};
  first = std::max(0, first);
  last = std::min(count - 1, last);
  if (first > last) return {0, -1};
  return {first, last};
}

int atLeastOne(int v) { return std::max(1, v); }
}  // namespace

std::shared_ptr<ListLayout> ListLayout::create(Kind kind) {
  switch (kind) {
    case Horizontal: return std::make_shared<HorizontalLayout>();
    case Tile: return std::make_shared<TileLayout>();
    case Vertical: break;
  }
  return std::make_shared<VerticalLayout>();
}

QPoint ListLayout::scrollPositionToShow(int index, QSize typical, QSize view, QPoint current) const {
  const QRect r = itemRect(index, typical, view);
  QPoint p = current;
  // The far edge is handled before the near one, so an item larger than the view ends with its
  // start showing: in a view 100 high at 0, an item 150 high at y 200 moves the position to 250,
  // then back to 200. QRect's right() and bottom() are the last pixels inside, hence the >=.
  if (r.right() >= p.x() + view.width()) p.setX(r.x() + r.width() - view.width());
  if (r.x() < p.x()) p.setX(r.x());
  if (r.bottom() >= p.y() + view.height()) p.setY(r.y() + r.height() - view.height());
  if (r.y() < p.y()) p.setY(r.y());
  return p;
}

// ---- Vertical

QSize VerticalLayout::itemSize(QSize typical, QSize view) const {
  return QSize(std::max(0, view.width() - padding.left - padding.right), rowHeight > 0 ? rowHeight : typical.height());
}

QRect VerticalLayout::itemRect(int index, QSize typical, QSize view) const {
  const QSize s = itemSize(typical, view);
  return QRect(padding.left, padding.top + index * (s.height() + gap), s.width(), s.height());
}

QSize VerticalLayout::contentSize(int count, QSize typical, QSize view) const {
  const QSize s = itemSize(typical, view);
  // Gaps count only between rows: 3 rows of 40 with gap 10 take 140. An empty list is left with
  // its padding.
  const int items = count > 0 ? count * s.height() + (count - 1) * gap : 0;
  return QSize(s.width() + padding.left + padding.right, padding.top + items + padding.bottom);
}

std::pair<int, int> VerticalLayout::indicesInView(int count, QSize typical, QSize view, QRect visible) const {
  const QSize s = itemSize(typical, view);
  // A visible area lying wholly in the side padding meets no row, whatever its height.
  if (visible.right() < padding.left || visible.left() >= padding.left + s.width()) return {0, -1};
  return slotsIn(count, padding.top, atLeastOne(s.height()), gap, visible.top(), visible.top() + visible.height());
}

// ---- Horizontal

QSize HorizontalLayout::itemSize(QSize typical, QSize view) const {
  return QSize(columnWidth > 0 ? columnWidth : typical.width(), std::max(0, view.height() - padding.top - padding.bottom));
}

QRect HorizontalLayout::itemRect(int index, QSize typical, QSize view) const {
  const QSize s = itemSize(typical, view);
  return QRect(padding.left + index * (s.width() + gap), padding.top, s.width(), s.height());
}

QSize HorizontalLayout::contentSize(int count, QSize typical, QSize view) const {
  const QSize s = itemSize(typical, view);
  const int items = count > 0 ? count * s.width() + (count - 1) * gap : 0;
  return QSize(padding.left + items + padding.right, s.height() + padding.top + padding.bottom);
}

std::pair<int, int> HorizontalLayout::indicesInView(int count, QSize typical, QSize view, QRect visible) const {
  const QSize s = itemSize(typical, view);
  if (visible.bottom() < padding.top || visible.top() >= padding.top + s.height()) return {0, -1};
  return slotsIn(count, padding.left, atLeastOne(s.width()), gap, visible.left(), visible.left() + visible.width());
}

// ---- Tile

QSize TileLayout::itemSize(QSize typical, QSize view) const {
  return QSize(columnWidth > 0 ? columnWidth : typical.width(), rowHeight > 0 ? rowHeight : typical.height());
}

int TileLayout::columnCount(QSize typical, QSize view) const {
  // A requested count is taken as it is, even if the columns are wider than the view.
  if (requestedColumnCount > 0) return requestedColumnCount;
  const int w = atLeastOne(itemSize(typical, view).width());
  const int room = view.width() - padding.left - padding.right;
  // The last column needs no gap after it, so one gap is added to the room: with room 320, width
  // 100 and gap 10, 330 / 110 gives 3 columns. The result is at least 1 because the other methods
  // divide by it.
  return std::max(1, (room + horizontalGap) / atLeastOne(w + horizontalGap));
}

QRect TileLayout::itemRect(int index, QSize typical, QSize view) const {
  const QSize s = itemSize(typical, view);
  const int columns = columnCount(typical, view);
  const int row = index / columns;
  const int column = index % columns;
  return QRect(padding.left + column * (s.width() + horizontalGap), padding.top + row * (s.height() + verticalGap),
               s.width(), s.height());
}

QSize TileLayout::contentSize(int count, QSize typical, QSize view) const {
  const QSize s = itemSize(typical, view);
  const int columns = columnCount(typical, view);
  const int shownColumns = std::min(columns, count);
  // Rounds up so that a partly filled row counts: 7 items in 3 columns make 3 rows.
  const int rows = count > 0 ? (count + columns - 1) / columns : 0;
  const int w = shownColumns > 0 ? shownColumns * s.width() + (shownColumns - 1) * horizontalGap : 0;
  const int h = rows > 0 ? rows * s.height() + (rows - 1) * verticalGap : 0;
  return QSize(padding.left + w + padding.right, padding.top + h + padding.bottom);
}

std::pair<int, int> TileLayout::indicesInView(int count, QSize typical, QSize view, QRect visible) const {
  const QSize s = itemSize(typical, view);
  const int columns = columnCount(typical, view);
  const int rowCount = count > 0 ? (count + columns - 1) / columns : 0;
  const auto rows = slotsIn(rowCount, padding.top, atLeastOne(s.height()), verticalGap, visible.top(),
                            visible.top() + visible.height());
  const auto cols = slotsIn(columns, padding.left, atLeastOne(s.width()), horizontalGap, visible.left(),
                            visible.left() + visible.width());
  if (rows.first > rows.second || cols.first > cols.second) return {0, -1};
  // The range runs on through whole rows between its two corners, so it can include tiles outside
  // the visible columns: with 3 columns, rows 1 to 2 and only column 1 in view, it is 4 to 7,
  // though 5 and 6 are out of sight.
  const int first = rows.first * columns + cols.first;
  const int last = std::min(count - 1, rows.second * columns + cols.second);
  // Happens when only the empty cells of the last row are in view: with 7 items in 3 columns, row
  // 2 and columns 1 to 2 give first 7 but last 6.
  if (first > last) return {0, -1};
  return {first, last};
}
