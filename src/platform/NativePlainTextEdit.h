/*
 * Declares a QPlainTextEdit that hands its events to the hooks on behalf of its field, and also
 * filters inserted MIME data.
 */
#pragma once

#include <QPlainTextEdit>
#include <QPointer>

class NativeTextField;

// The editor of a multi-line native text field.
class NativePlainTextEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit NativePlainTextEdit(NativeTextField* field);
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // Not owned: the field deletes this editor in dispose(). The hooks test the pointer for null
  // before using it.
  QPointer<NativeTextField> m_field;
};
