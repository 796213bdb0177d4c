#pragma once

#include <QString>

// A key notification of a native text field. The key is the toolkit's key code
// (Qt::Key); isEnter() and isNext() are the one place that names the keys the
// text input reacts to. A listener may prevent the field's default action.
struct NativeKeyEvent {
  bool keyDown = true;
  bool cancelable = true;
  int keyCode = 0;        // Qt::Key
  uint charCode = 0;      // the first character the key produced, 0 for none
  int keyLocation = 0;    // 0 standard, 3 numeric keypad
  bool ctrlKey = false;   // the platform's control or command modifier
  bool altKey = false;
  bool shiftKey = false;
  bool controlKey = false;  // the physical Control key
  bool commandKey = false;  // the physical Command (Meta) key
  bool defaultPrevented = false;

  // Return on the main keyboard or Enter on the keypad.
  bool isEnter() const;
  // The soft keyboard's Next key, which the input method delivers as
  // Qt::Key_Go (a hardware Tab is not Next).
  bool isNext() const;
  void preventDefault() {
    if (cancelable) defaultPrevented = true;
  }
};
