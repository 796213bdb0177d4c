#pragma once

#include <QVariant>

#include "framework/ToggleButton.h"

// One button of a ButtonBar: a toggle button that shows one item of the
// bar. It never flips its own selection: a click goes to the bar, which
// selects (or, without a required selection, deselects) its item.
class ButtonBarButton : public ToggleButton {
  Q_OBJECT
 public:
  explicit ButtonBarButton(QWidget* parent = nullptr);

  int itemIndex() const { return m_itemIndex; }
  void setItemIndex(int index) { m_itemIndex = index; }
  QVariant item() const { return m_item; }
  void setItem(const QVariant& item) { m_item = item; }

 private:
  int m_itemIndex = -1;
  QVariant m_item;
};
