#pragma once

#include <QVariant>

#include "framework/Button.h"

// A button that carries the purchase option it offers (data), set by the
// detail screens when they make it and read back when it is clicked; its
// label and visibility are the button's own.
class PurchaseButton : public Button {
  Q_OBJECT
  Q_PROPERTY(QVariant data READ data WRITE setData)
 public:
  explicit PurchaseButton(QWidget* parent = nullptr) : Button(parent) {}
  QVariant data() const { return m_data; }
  void setData(const QVariant& data) { m_data = data; }

 private:
  QVariant m_data;
};
