/*
 * Toggles a floating frame from a push button that fills the component. openDropDown() moves the
 * frame into the button's window, sizes and places it, and installs an application-wide event
 * filter; closeDropDown() hides it and removes the filter. The position names are read at opening,
 * so a change made while the callout is open shows the next time.
 */
#include "framework/CalloutButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The callout's frame: a rounded box with an arrow towards the button.
class CalloutFrame : public QWidget {
 public:
  bool arrowOnTop = true;
  int arrowX = 20;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int a = CalloutButton::kArrowHeight;
    // The arrow takes kArrowHeight off the side facing the button: a frame 60 high has its box
    // from 10 to 60 with the arrow on top, from 0 to 50 otherwise.
    const QRectF box = arrowOnTop ? QRectF(0, a, width(), height() - a) : QRectF(0, 0, width(), height() - a);
    QPainterPath path;
    path.addRoundedRect(box, 6, 6);
    QPolygonF arrow;
    if (arrowOnTop) arrow << QPointF(arrowX - a, a) << QPointF(arrowX, 0) << QPointF(arrowX + a, a);
    else arrow << QPointF(arrowX - a, height() - a) << QPointF(arrowX, height()) << QPointF(arrowX + a, height() - a);
    path.addPolygon(arrow);
    p.fillPath(path.simplified(), QColor(0x2A2A2A));
  }
};
}  // namespace

CalloutButton::CalloutButton(QWidget* parent) : Component(parent), m_button(new QPushButton(this)) {
  m_button->setObjectName(QStringLiteral("labelDisplay"));
  auto* frame = new CalloutFrame;
  frame->setObjectName(QStringLiteral("callout"));
  m_calloutLayout = new QVBoxLayout(frame);
  m_calloutLayout->setContentsMargins(6, 6 + kArrowHeight, 6, 6);
  m_calloutLayout->setSpacing(4);
  frame->hide();
  m_callout = frame;
  connect(m_button, &QPushButton::clicked, this, [this] { isDropDownOpen() ? closeDropDown() : openDropDown(); });
}

CalloutButton::~CalloutButton() {
  qApp->removeEventFilter(this);
  // The window that adopted the frame may have deleted it already; the QPointer is then null and
  // the delete does nothing.
  delete m_callout;
}

QString CalloutButton::label() const { return m_button->text(); }

void CalloutButton::setLabel(const QString& label) {
  m_button->setText(label);
  invalidateSize();
}

void CalloutButton::resizeEvent(QResizeEvent* e) {
  Component::resizeEvent(e);
  m_button->setGeometry(rect());
}

bool CalloutButton::isDropDownOpen() const { return m_callout && m_callout->isVisible(); }

void CalloutButton::openDropDown() {
  if (!m_callout || isDropDownOpen()) return;
  QWidget* stage = window();
  auto* frame = static_cast<CalloutFrame*>(m_callout.data());
  frame->arrowOnTop = m_vertical != QLatin1String("before");
  // Set before sizeHint() is asked, so the size includes the arrow's strip.
  m_calloutLayout->setContentsMargins(6, 6 + (frame->arrowOnTop ? kArrowHeight : 0), 6,
                                      6 + (frame->arrowOnTop ? 0 : kArrowHeight));
  if (frame->parentWidget() != stage) frame->setParent(stage);
  const QSize size = frame->sizeHint().expandedTo(QSize(120, 60)).boundedTo(stage->size());
  const QRect button(mapTo(stage, QPoint(0, 0)), this->size());
  // QRect::right() is the last pixel inside, hence the + 1. A button at x 200, 100 wide, with a
  // frame 120 wide gives 180 for "end" and 200 otherwise; in a window 310 wide the clamp turns 200
  // into 190.
  int x = m_horizontal == QLatin1String("end") ? button.right() + 1 - size.width() : button.left();
  x = std::clamp(x, 0, std::max(0, stage->width() - size.width()));
  const int y = frame->arrowOnTop ? button.bottom() + 1 : button.top() - size.height();
  // Aims at the button even after x was clamped: with that button and x at 190, the centre 249
  // gives 59. The limits keep the arrow's base, 10 to each side, within the frame.
  frame->arrowX = std::clamp(button.center().x() - x, kArrowHeight, std::max(kArrowHeight, size.width() - kArrowHeight));
  frame->setGeometry(x, y, size.width(), size.height());
  frame->show();
  frame->raise();
  qApp->installEventFilter(this);
  emit opened();
}

void CalloutButton::closeDropDown() {
  if (!isDropDownOpen()) return;
  m_callout->hide();
  qApp->removeEventFilter(this);
  emit closed();
}

bool CalloutButton::eventFilter(QObject* watched, QEvent* e) {
  // A press is judged by where it lands (it also reaches the parents and the
  // window of the widget under it).
  if (e->type() == QEvent::MouseButtonPress && isDropDownOpen() && watched->isWidgetType()) {
    const QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
    // The button's own area counts as inside: closing on the press would let the click that
    // follows open the callout again.
    const bool inside = m_callout->rect().contains(m_callout->mapFromGlobal(at)) || rect().contains(mapFromGlobal(at));
    if (!inside) closeDropDown();
  }
  return Component::eventFilter(watched, e);
}
