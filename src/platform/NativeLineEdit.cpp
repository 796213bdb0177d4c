/*
 * Passes a single-line editor's events to NativeTextFieldEditorHooks as well as to QLineEdit. Key
 * and input-method events reach the hooks first, so input can be consumed or filtered before Qt
 * inserts it. Focus events reach QLineEdit first, so the field's listeners run once the editor has
 * updated itself.
 */
#include "platform/NativeLineEdit.h"

#include <QKeyEvent>

#include "platform/NativeTextField.h"
#include "platform/NativeTextFieldEditorHooks.h"

NativeLineEdit::NativeLineEdit(NativeTextField* field) : m_field(field) {
  setObjectName(QStringLiteral("nativeTextFieldEditor"));
  setFrame(false);
  // A drop, or Paste from the context menu, would insert text without passing keyPressEvent or
  // inputMethodEvent, where the restriction and length limit are applied.
  setAcceptDrops(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  // A native field takes the focus when it is assigned or clicked, never by
  // itself when its window is activated.
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
}

QVariant NativeLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  const QVariant own = NativeTextFieldEditorHooks::inputMethodQuery(m_field, query);
  return own.isValid() ? own : QLineEdit::inputMethodQuery(query);
}

void NativeLineEdit::keyPressEvent(QKeyEvent* event) {
  if (NativeTextFieldEditorHooks::keyPress(m_field, event, selectedText().size(),
                                           [this](const QString& text) { insert(text); })) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void NativeLineEdit::keyReleaseEvent(QKeyEvent* event) {
  if (NativeTextFieldEditorHooks::keyRelease(m_field, event)) {
    event->accept();
    return;
  }
  QLineEdit::keyReleaseEvent(event);
}

void NativeLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  NativeTextFieldEditorHooks::inputMethod(m_field, event, selectedText().size());
  QLineEdit::inputMethodEvent(event);
}

void NativeLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  NativeTextFieldEditorHooks::focus(m_field, event, true);
}

void NativeLineEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  NativeTextFieldEditorHooks::focus(m_field, event, false);
}

void NativeLineEdit::mousePressEvent(QMouseEvent* event) {
  // The press is marked before QLineEdit handles it, so a keyboard raised during that handling is
  // already reported as "userTriggered".
  NativeTextFieldEditorHooks::userPress(m_field);
  QLineEdit::mousePressEvent(event);
}
