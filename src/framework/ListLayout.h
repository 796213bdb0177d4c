#pragma once

#include <QRect>
#include <QSize>

#include <memory>
#include <utility>

#include "framework/Padding.h"

// The geometry of a list's items as plain functions: where item i lies, how
// large the content is and which items a visible rectangle touches. Every
// item has the same size: the layout's own (rowHeight, columnWidth) when set
// (> 0), else the "typical" size the list measured from one renderer. The
// view is the size of the scrolled area (the data group). Gaps and paddings
// are in application units; padding is top, right, bottom, left.
//
//   VerticalLayout: one column, items as wide as the view minus paddings.
//   HorizontalLayout: one row, items as high as the view minus paddings.
//   TileLayout: rows of columns; as many columns as fit the view's width
//   (requestedColumnCount when > 0), filled left to right, top to bottom.
class ListLayout {
 public:
  enum Kind { Vertical, Horizontal, Tile };
  // The default gap of a new layout (a list's styles usually replace it).
  static constexpr int kDefaultGap = 6;

  virtual ~ListLayout() = default;
  virtual Kind kind() const = 0;

  Padding padding;

  // The rectangle of item index in content coordinates.
  virtual QRect itemRect(int index, QSize typical, QSize view) const = 0;
  // The whole content (paddings included) for count items.
  virtual QSize contentSize(int count, QSize typical, QSize view) const = 0;
  // The first and last index of the items that intersect visible (content
  // coordinates); {0, -1} when none do.
  virtual std::pair<int, int> indicesInView(int count, QSize typical, QSize view, QRect visible) const = 0;

  // The item size this layout uses for a typical renderer size.
  virtual QSize itemSize(QSize typical, QSize view) const = 0;

  // The smallest change of the scroll position (top-left of the view in
  // content coordinates) that shows item index whole (or its start when it
  // is larger than the view).
  QPoint scrollPositionToShow(int index, QSize typical, QSize view, QPoint current) const;

  static std::shared_ptr<ListLayout> create(Kind kind);
};

// One column.
class VerticalLayout : public ListLayout {
 public:
  Kind kind() const override { return Vertical; }
  int gap = kDefaultGap;
  int rowHeight = 0;  // 0: the typical height
  QRect itemRect(int index, QSize typical, QSize view) const override;
  QSize contentSize(int count, QSize typical, QSize view) const override;
  std::pair<int, int> indicesInView(int count, QSize typical, QSize view, QRect visible) const override;
  QSize itemSize(QSize typical, QSize view) const override;
};

// One row.
class HorizontalLayout : public ListLayout {
 public:
  Kind kind() const override { return Horizontal; }
  int gap = kDefaultGap;
  int columnWidth = 0;  // 0: the typical width
  QRect itemRect(int index, QSize typical, QSize view) const override;
  QSize contentSize(int count, QSize typical, QSize view) const override;
  std::pair<int, int> indicesInView(int count, QSize typical, QSize view, QRect visible) const override;
  QSize itemSize(QSize typical, QSize view) const override;
};

// Rows of columns.
class TileLayout : public ListLayout {
 public:
  Kind kind() const override { return Tile; }
  int horizontalGap = kDefaultGap;
  int verticalGap = kDefaultGap;
  int columnWidth = 0;           // 0: the typical width
  int rowHeight = 0;             // 0: the typical height
  int requestedColumnCount = 0;  // 0: as many as fit
  int columnCount(QSize typical, QSize view) const;
  QRect itemRect(int index, QSize typical, QSize view) const override;
  QSize contentSize(int count, QSize typical, QSize view) const override;
  std::pair<int, int> indicesInView(int count, QSize typical, QSize view, QRect visible) const override;
  QSize itemSize(QSize typical, QSize view) const override;
};
