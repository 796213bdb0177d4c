#pragma once

#include <QString>
#include <functional>
#include <Qt>

class NativeTextField;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QVariant;
class QWidget;

// What the two editors of a native text field share: the key, focus and
// input-method handling that makes them behave as the field's platform does.
class NativeTextFieldEditorHooks {
 public:
  // Relays the key to the field's listeners. Returns true when the key was
  // consumed (its default action prevented, or the typed text fully handled);
  // the editor then does nothing more with it. insert() puts accepted text at
  // the caret when typed text had to be cut down.
  static bool keyPress(NativeTextField* field, QKeyEvent* event, int selectedLength,
                       const std::function<void(const QString&)>& insert);
  static bool keyRelease(NativeTextField* field, QKeyEvent* event);
  // Filters the committed text of an input-method event in place.
  static void inputMethod(NativeTextField* field, QInputMethodEvent* event, int selectedLength);
  static void focus(NativeTextField* field, QFocusEvent* event, bool in);
  static void userPress(NativeTextField* field);
  static QString acceptUserInput(NativeTextField* field, const QString& input, int replacedLength);
  // The answers the field gives beyond the editor's own; invalid otherwise.
  static QVariant inputMethodQuery(const NativeTextField* field, Qt::InputMethodQuery query);
};
