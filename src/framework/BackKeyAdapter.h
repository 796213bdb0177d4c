#pragma once

#include <QObject>
#include <QPointer>

class BackKeyEvent;
class QKeyEvent;

// The application-level key hook: sees every key press of the application
// once (before any widget), whatever has the focus and whatever layer is
// modal. The platform's back key (Qt::Key_Back) and Escape are the one "back
// key"; this is the only place that maps Qt key codes to it.
//
//   connect(&BackKeyAdapter::instance(), &BackKeyAdapter::backKeyPressed,
//           this, [](BackKeyEvent* e) { ...; e->preventDefault(); });
//
// Connect directly (the default for same-thread signals): the event lives only
// during the emission.
class BackKeyAdapter : public QObject {
  Q_OBJECT
 public:
  // Installed on the application on first use.
  static BackKeyAdapter& instance();
  static bool isBackKey(const QKeyEvent* e);

  // Feeds a key press as if it came from the platform (tests, synthetic keys).
  // Returns true when a listener prevented the default.
  bool dispatchKeyPress(QKeyEvent* e);
  // Moves the hook ahead of the application's other event filters (the modal guard calls it).
  void reinstall();

 signals:
  // Every key press at the application's top level (the stage's key-down listeners).
  void keyPressed(QKeyEvent* event);
  // A press of the back key.
  void backKeyPressed(BackKeyEvent* event);
  // A press of the back key that no listener of backKeyPressed prevented
  // (the navigators then tell their active screen: View::backKeyPressed).
  void backKeyUnhandled(QKeyEvent* event);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  BackKeyAdapter();
  const QEvent* m_lastEvent = nullptr;
  QPointer<QObject> m_lastReceiver;
};
