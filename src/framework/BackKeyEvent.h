#pragma once

class QKeyEvent;

// One press of the back key as the application-level hook reports it.
// A listener that handles it calls preventDefault(): the key then goes no
// further (the platform's default of leaving the application never runs).
class BackKeyEvent {
 public:
  explicit BackKeyEvent(QKeyEvent* keyEvent) : m_keyEvent(keyEvent) {}
  QKeyEvent* keyEvent() const { return m_keyEvent; }
  void preventDefault() { m_prevented = true; }
  bool isDefaultPrevented() const { return m_prevented; }

 private:
  QKeyEvent* m_keyEvent;
  bool m_prevented = false;
};
