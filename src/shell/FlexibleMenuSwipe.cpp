/*
 * Recognises sideways swipes in the stage's window through an event filter on the whole
 * application. A press stores its point, and the release compares its own point with it. The
 * filter returns false in every case, so the widgets still get their events.
 */
#include "shell/FlexibleMenuSwipe.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>

#include <cmath>

FlexibleMenuSwipe::FlexibleMenuSwipe(QObject* parent) : QObject(parent) {}

FlexibleMenuSwipe::~FlexibleMenuSwipe() { stop(); }

void FlexibleMenuSwipe::start(QWidget* stage) {
  m_stage = stage;
  // A second start() changes the stage and forgets a half-done press, but does not install the
  // filter again.
  m_pressed = false;
  if (m_listening) return;
  m_listening = true;
  qApp->installEventFilter(this);
}

void FlexibleMenuSwipe::stop() {
  if (!m_listening) return;
  m_listening = false;
  m_pressed = false;
  qApp->removeEventFilter(this);
}

bool FlexibleMenuSwipe::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!m_listening || !widget || !m_stage || widget->window() != m_stage->window()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Global positions are used because each widget on the way up has its own local ones.
      if (mouse->button() == Qt::LeftButton) pressAt(mouse->globalPosition());
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) releaseAt(mouse->globalPosition());
      break;
    }
    case QEvent::TouchBegin: {
      auto* touch = static_cast<QTouchEvent*>(event);
      if (!touch->points().isEmpty()) pressAt(touch->points().first().globalPosition());
      break;
    }
    case QEvent::TouchEnd: {
      auto* touch = static_cast<QTouchEvent*>(event);
      if (!touch->points().isEmpty()) releaseAt(touch->points().first().globalPosition());
      break;
    }
    default:
      break;
  }
  return false;
}

void FlexibleMenuSwipe::pressAt(const QPointF& global) {
  // A press travels up the parents; the first one seen counts.
  if (m_pressed) return;
  m_pressed = true;
  m_pressAt = global;
}

void FlexibleMenuSwipe::releaseAt(const QPointF& global) {
  if (!m_pressed) return;
  // The release may be seen again at a parent; with the flag cleared it gives no second swipe.
  m_pressed = false;
  const QPointF travel = global - m_pressAt;
  // The sideways part must be strictly the larger: 80 across and 80 down is no swipe.
  if (std::abs(travel.x()) < MIN_DISTANCE || std::abs(travel.x()) <= std::abs(travel.y())) return;
  // 1 means to the right, -1 to the left.
  emit swipe(travel.x() > 0 ? 1 : -1);
}
