/*
 * Turns presses, drags, flings and wheel turns into scroll positions, for either a DataGroup
 * viewport, which holds its own position, or a plain content widget, which is moved by m_contentY.
 * QScroller first sends ScrollPrepare, answered in event() with range and position, then Scroll
 * events with the positions to apply. When both are set, the viewport wins. Resizes and layout
 * requests of the content run layoutContent(), which bounds the position again.
 */
#include "framework/Scroller.h"

#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScrollerProperties>
#include <QWheelEvent>

#include "framework/DataGroup.h"

Scroller::Scroller(QWidget* parent) : Component(parent) {
  QScroller::grabGesture(this, QScroller::LeftMouseButtonGesture);
  connect(QScroller::scroller(this), &QScroller::stateChanged, this, &Scroller::onStateChanged);
}

Scroller::~Scroller() { QScroller::ungrabGesture(this); }

// The const cast reaches the overload that returns a changeable QScroller, creating it on first
// use.
QScroller* Scroller::kinetic() const { return QScroller::scroller(const_cast<Scroller*>(this)); }

void Scroller::setViewport(DataGroup* group) {
  // Otherwise the old group would go on asking for prepare events.
  if (m_viewport) disconnect(m_viewport, nullptr, this, nullptr);
  m_viewport = group;
  if (group) {
    group->setParent(this);
    group->setGeometry(rect());
    group->show();
    // Items that come or go during a fling change the range it may run in.
    connect(group, &DataGroup::contentSizeChanged, this, [this] {
      if (kinetic()->state() != QScroller::Inactive) kinetic()->resendPrepareEvent();
    });
  }
}

void Scroller::setContent(QWidget* content) {
  m_content = content;
  m_contentY = 0;
  if (content) {
    content->setParent(this);
    content->show();
    content->installEventFilter(this);
  }
  layoutContent();
}

int Scroller::contentHeight() const {
  if (!m_content) return 0;
  const int wanted = m_content->hasHeightForWidth() ? m_content->heightForWidth(width())
                                                     : m_content->sizeHint().height();
  // Never less than the scroller's own height: at height 400, a wanted 250 gives 400 and nothing
  // to scroll, a wanted 900 gives positions 0 to 500.
  return qMax(qMax(wanted, qMax(m_content->minimumHeight(), m_content->minimumSizeHint().height())), height());
}

void Scroller::setContentScrollPosition(int y) {
  m_contentY = qBound(0, y, qMax(0, contentHeight() - height()));
  layoutContent();
}

void Scroller::layoutContent() {
  if (!m_content) return;
  const int h = contentHeight();
  // Bounded again, as content or scroller may have changed size since the position was set;
  // position 200 puts the content's top at y = -200.
  m_contentY = qBound(0, m_contentY, qMax(0, h - height()));
  m_content->setGeometry(0, -m_contentY, width(), h);
}

bool Scroller::eventFilter(QObject* watched, QEvent* e) {
  if (watched == m_content && e->type() == QEvent::LayoutRequest) layoutContent();
  return Component::eventFilter(watched, e);
}

void Scroller::setVerticalScrollPolicy(const QString& policy) { m_verticalPolicy = policy; }
void Scroller::setHorizontalScrollPolicy(const QString& policy) { m_horizontalPolicy = policy; }

void Scroller::setSnapPositionsX(const QList<qreal>& positions) {
  m_snapX = positions;
  kinetic()->setSnapPositionsX(positions);
}
void Scroller::setSnapPositionsY(const QList<qreal>& positions) { kinetic()->setSnapPositionsY(positions); }

void Scroller::setPageScrollingEnabled(bool on) {
  m_paging = on;
  QScrollerProperties p = kinetic()->scrollerProperties();
  // A swipe moves to the neighbouring snap position instead of flinging past it.
  p.setScrollMetric(QScrollerProperties::SnapPositionRatio, on ? 0.2 : 0.5);
  p.setScrollMetric(QScrollerProperties::DecelerationFactor, on ? 0.5 : 0.125);
  kinetic()->setScrollerProperties(p);
}

void Scroller::onStateChanged(QScroller::State state) {
  // Pressed and Dragging share one start, and the Scrolling state of a fling changes nothing, so
  // the end comes only when all motion has stopped. A press without a drag also gives a start and
  // an end.
  if (state == QScroller::Pressed || state == QScroller::Dragging) {
    if (!m_interacting) {
      m_interacting = true;
      emit touchInteractionStart();
    }
  } else if (state == QScroller::Inactive && m_interacting) {
    m_interacting = false;
    emit touchInteractionEnd();
  }
}

void Scroller::resizeEvent(QResizeEvent* e) {
  Component::resizeEvent(e);
  if (m_viewport) m_viewport->setGeometry(rect());
  layoutContent();
}

void Scroller::wheelEvent(QWheelEvent* e) {
  if (!m_viewport && m_content) {
    setContentScrollPosition(m_contentY - e->angleDelta().y() / 2);
    e->accept();
    return;
  }
  if (!m_viewport) return Component::wheelEvent(e);
  // A usual wheel notch is 120 units, hence 60 pixels.
  const QPoint d = e->angleDelta() / 2;
  QPoint p = m_viewport->scrollPosition();
  if (m_verticalPolicy != QLatin1String("off")) p.ry() -= d.y();
  // With vertical scrolling off, a plain up-down wheel moves the viewport sideways.
  if (m_horizontalPolicy != QLatin1String("off")) p.rx() -= d.x() ? d.x() : (m_verticalPolicy == "off" ? d.y() : 0);
  m_viewport->setScrollPosition(p);
  e->accept();
}

bool Scroller::event(QEvent* e) {
  if (e->type() == QEvent::ScrollPrepare && m_viewport) {
    auto* se = static_cast<QScrollPrepareEvent*>(e);
    const QPoint max = m_viewport->maxScrollPosition();
    // An axis that is off gets an empty range, so there is nothing to scroll along it.
    const qreal w = m_horizontalPolicy == QLatin1String("off") ? 0 : max.x();
    const qreal h = m_verticalPolicy == QLatin1String("off") ? 0 : max.y();
    se->setViewportSize(size());
    se->setContentPosRange(QRectF(0, 0, w, h));
    se->setContentPos(m_viewport->scrollPosition());
    // QScroller starts no scrolling unless the prepare event is accepted.
    se->accept();
    return true;
  }
  if (e->type() == QEvent::ScrollPrepare && m_content) {
    auto* se = static_cast<QScrollPrepareEvent*>(e);
    se->setViewportSize(size());
    se->setContentPosRange(QRectF(0, 0, 0, qMax(0, contentHeight() - height())));
    se->setContentPos(QPointF(0, m_contentY));
    se->accept();
    return true;
  }
  if (e->type() == QEvent::Scroll && m_content && !m_viewport) {
    setContentScrollPosition(int(static_cast<QScrollEvent*>(e)->contentPos().y()));
    return true;
  }
  if (e->type() == QEvent::Scroll && m_viewport) {
    auto* se = static_cast<QScrollEvent*>(e);
    m_viewport->setScrollPosition(se->contentPos().toPoint());
    return true;
  }
  return Component::event(e);
}
