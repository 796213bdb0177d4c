/*
 * Decides what happens to a viewer's input before the editor widget acts on it. A key goes to the
 * field's listeners first, then paste and typed text are run through the field's acceptUserInput,
 * and the return value tells the editor whether to carry on. Input-method commits are rewritten
 * inside the event instead. A null field leaves the editor with its ordinary Qt behaviour.
 */
#include "platform/NativeTextFieldEditorHooks.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QVariant>

#include "platform/NativeTextField.h"

namespace {
// Typed text that inserts characters (not a control key's text).
bool isPrintable(const QString& text) {
  // Keys such as Shift alone carry no text.
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (c.category() == QChar::Other_Control) return false;
  }
  return true;
}
}  // namespace

bool NativeTextFieldEditorHooks::keyPress(NativeTextField* field, QKeyEvent* event, int selectedLength,
                                          const std::function<void(const QString&)>& insert) {
  if (!field) return false;
  if (field->handleKey(event, true)) return true;
  // Paste is handled here so that clipboard text is filtered, and it counts as consumed even when
  // nothing is accepted.
  if (event->matches(QKeySequence::Paste)) {
    if (!field->editable()) return true;
    const QString pasted = QApplication::clipboard()->text();
    const QString accepted = field->acceptUserInput(pasted, selectedLength);
    if (!accepted.isEmpty()) insert(accepted);
    return true;
  }
  const QString typed = event->text();
  // Backspace, Return and shortcuts with Control or Meta are left to the editor.
  if (!isPrintable(typed) || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
  const QString accepted = field->acceptUserInput(typed, selectedLength);
  // Unchanged text is left for the editor to insert itself. With a limit of 5 and "hello" present,
  // typing "x" is cut to nothing, and the key is consumed without inserting.
  if (accepted == typed) return false;
  // Inserting from code works even in a read-only editor, so editability has to be tested here.
  if (!accepted.isEmpty() && field->editable()) insert(accepted);
  return true;
}

bool NativeTextFieldEditorHooks::keyRelease(NativeTextField* field, QKeyEvent* event) {
  return field && field->handleKey(event, false);
}

void NativeTextFieldEditorHooks::inputMethod(NativeTextField* field, QInputMethodEvent* event,
                                             int selectedLength) {
  if (!field || event->commitString().isEmpty()) return;
  const QString accepted = field->acceptUserInput(event->commitString(), selectedLength);
  if (accepted != event->commitString()) {
    // The replacement range is passed on because setCommitString() would otherwise reset it to
    // zero.
    event->setCommitString(accepted, event->replacementStart(), event->replacementLength());
  }
}

void NativeTextFieldEditorHooks::focus(NativeTextField* field, QFocusEvent* event, bool in) {
  if (field) field->handleFocus(event, in);
}

void NativeTextFieldEditorHooks::userPress(NativeTextField* field) {
  if (field) field->m_userFocus = true;
}

QString NativeTextFieldEditorHooks::acceptUserInput(NativeTextField* field, const QString& input,
                                                    int replacedLength) {
  return field ? field->acceptUserInput(input, replacedLength) : input;
}

QVariant NativeTextFieldEditorHooks::inputMethodQuery(const NativeTextField* field,
                                                      Qt::InputMethodQuery query) {
  if (!field || query != Qt::ImEnterKeyType) return {};
  const QString label = field->returnKeyLabel();
  Qt::EnterKeyType type = Qt::EnterKeyDefault;
  if (label == QLatin1String("done")) type = Qt::EnterKeyDone;
  else if (label == QLatin1String("go")) type = Qt::EnterKeyGo;
  else if (label == QLatin1String("next")) type = Qt::EnterKeyNext;
  else if (label == QLatin1String("search")) type = Qt::EnterKeySearch;
  else if (label == QLatin1String("send")) type = Qt::EnterKeySend;
  else if (label == QLatin1String("return")) type = Qt::EnterKeyReturn;
  // Always a valid value, so the editor's own answer is not used; unknown labels give
  // EnterKeyDefault.
  return static_cast<int>(type);
}
