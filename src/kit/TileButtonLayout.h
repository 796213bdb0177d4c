#pragma once

#include <QLayout>
#include <QList>

// Lays its items out as tiles: cells of one size (the largest item's), as many
// columns as fit the width, the same gap between columns and between rows,
// the block centred. An item that expands horizontally takes the full width
// of the layout, shared between the columns.
class TileButtonLayout : public QLayout {
 public:
  explicit TileButtonLayout(QWidget* parent = nullptr);
  ~TileButtonLayout() override;

  void setGap(int gap);
  int gap() const { return m_gap; }
  // The number of columns for a width (at least 1).
  int columnsFor(int width) const;

  void addItem(QLayoutItem* item) override;
  int count() const override { return m_items.size(); }
  QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
  QLayoutItem* takeAt(int index) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  void setGeometry(const QRect& rect) override;

 private:
  QSize cellSize() const;
  int doLayout(const QRect& rect, bool apply) const;

  QList<QLayoutItem*> m_items;
  int m_gap = 0;
};
