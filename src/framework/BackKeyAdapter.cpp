#include "framework/BackKeyAdapter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "framework/BackKeyEvent.h"

BackKeyAdapter::BackKeyAdapter() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

BackKeyAdapter& BackKeyAdapter::instance() {
  static BackKeyAdapter* adapter = new BackKeyAdapter;  // lives for the run
  return *adapter;
}

void BackKeyAdapter::reinstall() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::instance()->removeEventFilter(this);
  QCoreApplication::instance()->installEventFilter(this);
}

bool BackKeyAdapter::isBackKey(const QKeyEvent* e) {
  return e && (e->key() == Qt::Key_Back || e->key() == Qt::Key_Escape);
}

bool BackKeyAdapter::dispatchKeyPress(QKeyEvent* e) {
  emit keyPressed(e);
  if (!isBackKey(e)) return false;
  BackKeyEvent back(e);
  emit backKeyPressed(&back);
  if (!back.isDefaultPrevented()) emit backKeyUnhandled(e);
  return back.isDefaultPrevented();
}

bool BackKeyAdapter::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  // The window hands the press on to its focus widget: count it there only.
  if (!watched->isWidgetType()) return false;
  // A key press the widgets ignore travels up to the parents, passing here
  // again; it counts once. The same event object reaching the same widget
  // again is the next press (the platform reuses the object).
  if (e == m_lastEvent && m_lastReceiver && m_lastReceiver->isWidgetType() && watched != m_lastReceiver &&
      static_cast<QWidget*>(watched)->isAncestorOf(static_cast<QWidget*>(m_lastReceiver.data()))) {
    m_lastReceiver = watched;
    return false;
  }
  m_lastEvent = e;
  m_lastReceiver = watched;
  return dispatchKeyPress(static_cast<QKeyEvent*>(e));
}
