#pragma once

#include <QPushButton>
#include <QVariant>

// A button that carries the purchase option it offers (data), set by the
// detail screens when they make it and read back when it is clicked.
class PurchaseButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(QVariant data READ data WRITE setData)
 public:
  explicit PurchaseButton(QWidget* parent = nullptr) : QPushButton(parent) {}
  QVariant data() const { return m_data; }
  void setData(const QVariant& data) { m_data = data; }
  QString label() const { return text(); }
  void setLabel(const QString& label) { setText(label); }

 private:
  QVariant m_data;
};
