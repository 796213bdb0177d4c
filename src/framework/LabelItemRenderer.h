#pragma once

#include "framework/ItemRenderer.h"

class QLabel;

// The plain renderer a list uses when it is given none: one line of text,
// the record's member named by the list's style labelField (default "label", else "text") for a map
// or an object, else the record as text. Selected rows are highlighted.
class LabelItemRenderer : public ItemRenderer {
  Q_OBJECT
 public:
  explicit LabelItemRenderer(QWidget* parent = nullptr);
  QString text() const;
  static QString labelOf(const QVariant& data, const QString& labelField = QString());

 protected:
  void dataChanged() override;
  void selectedChanged() override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QLabel* m_label;
};
