/*
 * Passes a multi-line editor's events to NativeTextFieldEditorHooks around QPlainTextEdit's own
 * handling: key, input-method and mouse events before it, focus events after it. Text arriving as
 * MIME data is filtered too, through insertFromMimeData.
 */
#include "platform/NativePlainTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>

#include "platform/NativeTextField.h"
#include "platform/NativeTextFieldEditorHooks.h"

NativePlainTextEdit::NativePlainTextEdit(NativeTextField* field) : m_field(field) {
  setObjectName(QStringLiteral("nativeTextFieldEditor"));
  setFrameShape(QFrame::NoFrame);
  setAcceptDrops(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  // A native field takes the focus when it is assigned or clicked, never by
  // itself when its window is activated.
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
}

QVariant NativePlainTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  // An invalid QVariant means the field has no answer of its own, so the query falls through to
  // QPlainTextEdit.
  const QVariant own = NativeTextFieldEditorHooks::inputMethodQuery(m_field, query);
  return own.isValid() ? own : QPlainTextEdit::inputMethodQuery(query);
}

void NativePlainTextEdit::keyPressEvent(QKeyEvent* event) {
  // selectedText() holds one separator character per line break, so its size matches the
  // selection's length in the plain text that the length limit counts.
  const int selected = textCursor().selectedText().size();
  if (NativeTextFieldEditorHooks::keyPress(m_field, event, selected,
                                           [this](const QString& text) { insertPlainText(text); })) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void NativePlainTextEdit::keyReleaseEvent(QKeyEvent* event) {
  if (NativeTextFieldEditorHooks::keyRelease(m_field, event)) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyReleaseEvent(event);
}

void NativePlainTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  NativeTextFieldEditorHooks::inputMethod(m_field, event, textCursor().selectedText().size());
  QPlainTextEdit::inputMethodEvent(event);
}

void NativePlainTextEdit::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  NativeTextFieldEditorHooks::focus(m_field, event, true);
}

void NativePlainTextEdit::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  NativeTextFieldEditorHooks::focus(m_field, event, false);
}

void NativePlainTextEdit::mousePressEvent(QMouseEvent* event) {
  NativeTextFieldEditorHooks::userPress(m_field);
  QPlainTextEdit::mousePressEvent(event);
}

// QPlainTextEdit's paste() ends up here, whereas the paste shortcut is already consumed in
// keyPressEvent. Only the plain text is taken, so formatting is dropped, and a selection is
// replaced only if some text survives the filter.
void NativePlainTextEdit::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  const QString accepted = NativeTextFieldEditorHooks::acceptUserInput(
      m_field, source->text(), textCursor().selectedText().size());
  if (!accepted.isEmpty()) insertPlainText(accepted);
}
