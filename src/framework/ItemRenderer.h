#pragma once

#include <QPoint>
#include <QVariant>

#include "framework/Component.h"

class ListBase;

// The base of a list's item renderers: a real widget that shows one record.
// A data group makes renderers only for what it shows and reuses them: a
// reused renderer gets its new index and record through setData, and its
// dataChanged() must show the new record and drop whatever it showed before
// (images, texts, states). A renderer never acts on its own: it reports
// taps and actions to the list that owns it (owner()->dispatchItemAction).
class ItemRenderer : public Component {
  Q_OBJECT
 public:
  explicit ItemRenderer(QWidget* parent = nullptr);

  QVariant data() const { return m_data; }
  // Sets the record (also when equal: a reused renderer always refreshes).
  void setData(const QVariant& data);
  int itemIndex() const { return m_itemIndex; }
  void setItemIndex(int index) { m_itemIndex = index; }
  bool selected() const { return m_selected; }
  void setSelected(bool selected);

  // The list this renderer is shown in (nullptr outside a list).
  ListBase* owner() const;

 signals:
  // A tap (press and release without moving more than a few units).
  void clicked();

 protected:
  // Shows data(); called on every setData.
  virtual void dataChanged() {}
  virtual void selectedChanged() {}
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QVariant m_data;
  int m_itemIndex = -1;
  bool m_selected = false;
  QPoint m_pressAt;
  bool m_pressed = false;
};
