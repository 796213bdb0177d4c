#pragma once

// A key event as the back-key listeners on the stage receive it: a key going
// down (the back key or any other), or the framework's own back event, which
// a handler acts on without asking the registry.
struct StageKeyEvent {
  enum class Kind { KeyDown, FrameworkBack };
  Kind kind = Kind::KeyDown;
  bool isBackKey = false;  // a key-down of the device's back key
  bool defaultPrevented = false;
  // The highest registered priority when the key went down (-1 outside a
  // dispatch): a popup that closes on the key does not hand the same press to
  // the screen beneath it.
  int dispatchPriority = -1;
  // Stops the platform's default action of the key (leaving the application).
  void preventDefault() { defaultPrevented = true; }
};
