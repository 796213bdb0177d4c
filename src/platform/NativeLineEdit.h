/*
 * Declares a QLineEdit that hands its key, input-method, focus and mouse events to the hooks on
 * behalf of its field.
 */
#pragma once

#include <QLineEdit>
#include <QPointer>

class NativeTextField;

// The editor of a single-line native text field.
class NativeLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit NativeLineEdit(NativeTextField* field);
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // Not owned: the field deletes this editor in dispose().
  QPointer<NativeTextField> m_field;
};
