/*
 * Shows a message bubble beside a target widget after a delay and hides it again after another.
 * showMessage stores the request and starts the first timer; placeNow then measures the skin, lets
 * place() choose position and arrow state, shows the bubble and starts the closing timer. That
 * timer and the close button both end in close(). Each request is used once, and a newer one
 * replaces a request still waiting.
 */
#include "kit/GlobalBubbleMessage.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "framework/ApplicationRoot.h"
#include "framework/LayerHost.h"
#include "framework/Skin.h"
#include "framework/VectorIcon.h"
#include "kit/BubbleArrowPath.h"
#include "kit/GlobalBubbleMessageArrowType.h"
#include "kit/DisplayUtils.h"

using Arrow = GlobalBubbleMessageArrowType;

const QStringList& GlobalBubbleMessage::stateNames() {
  static const QStringList names = {Arrow::LEFT,          Arrow::TOP_LEFT,   Arrow::BOTTOM_LEFT,
                                    Arrow::RIGHT,         Arrow::TOP_RIGHT,  Arrow::BOTTOM_RIGHT,
                                    Arrow::TOP_MIDDLE,    Arrow::BOTTOM_MIDDLE, Arrow::NO_ARROW};
  return names;
}

GlobalBubbleMessage::Placement GlobalBubbleMessage::place(const QRect& target, const QSize& bubble, const QSize& app,
                                                          const QString& arrowType, bool showArrow) {
  const int gx = target.x();
  const int gy = target.y();
  const int w = target.width();
  const int h = target.height();
  Q_UNUSED(h);
  const int bw = bubble.width();
  const int bh = bubble.height();
  // The bubble goes to the right of the target when it fits there, with the arrow on its left. In
  // an application 800 wide, a target at 100 with width 50 and a bubble of 200 give 350, so LEFT;
  // a sum of exactly 800 already gives RIGHT.
  QString side = gx + w + bw < app.width() ? Arrow::LEFT : Arrow::RIGHT;
  // A bubble that would pass the lower edge goes above the target: 500 + 150 exceeds a height of
  // 600. The joined text is compared with BOTTOM_LEFT below, so that constant must be spelled as
  // LEFT plus this suffix, or the last branch is taken.
  if (gy + bh > app.height()) side += QStringLiteral("Bottom");
  Placement p;
  if (side == Arrow::LEFT) p.position = QPoint(gx + w + MARGIN, gy);
  else if (side == Arrow::RIGHT) p.position = QPoint(gx - bw - MARGIN, gy);
  else if (side == Arrow::BOTTOM_LEFT) p.position = QPoint(gx + MARGIN, gy - bh - MARGIN);
  // The right edge lies 15 beyond the application's.
  else p.position = QPoint(app.width() - bw + 15, gy - bh - MARGIN);
  // A requested arrow type changes only the state, while the position still follows the computed
  // side. showArrow set to false overrides both.
  p.state = arrowType.isEmpty() ? side : arrowType;
  if (!showArrow) p.state = Arrow::NO_ARROW;
  return p;
}

GlobalBubbleMessage::GlobalBubbleMessage(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("lbMessage"), true, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("closeButton"), true, &QWidget::staticMetaObject);
  declareSkinPart(QStringLiteral("arrow"), true, &BubbleArrowPath::staticMetaObject);
  m_state = Arrow::BOTTOM_LEFT;
  setVisibleAndIncluded(false);
}

GlobalBubbleMessage::~GlobalBubbleMessage() {
  stopTimer(m_showTimer);
  stopTimer(m_closeTimer);
}

void GlobalBubbleMessage::ensureSkinStyle() {
  if (!styles().has(QStringLiteral("skinClass"))) setStyle(QStringLiteral("skinClass"), DEFAULT_SKIN);
}

void GlobalBubbleMessage::readHideDelay() {
  m_hideDelay = styles().integerNonZero(QStringLiteral("messageHideDelay"), DEFAULT_HIDE_DELAY_MS);
}

void GlobalBubbleMessage::preinitialize() {
  ensureSkinStyle();
  readHideDelay();
}

void GlobalBubbleMessage::initializationComplete() {
  ensureSkinStyle();
  readHideDelay();
}

void GlobalBubbleMessage::partAdded(const QString& name, QObject* instance) {
  if (name == QLatin1String("lbMessage")) {
    // The message can be set before the label exists, when setMessage has no label to write to, so
    // the stored text is handed over here.
    static_cast<QLabel*>(instance)->setText(m_message);
  } else if (name == QLatin1String("closeButton")) {
    const QString icon = styles().icon(QStringLiteral("closeButtonIcon"), BUILT_IN_CLOSE_ICON);
    if (auto* picture = qobject_cast<VectorIcon*>(instance)) picture->setSource(icon);
    else if (auto* label = qobject_cast<QLabel*>(instance)) label->setPixmap(VectorIcon::render(icon, QSize(16, 16)));
    // The part may be any widget, so the click is caught by a filter and not through a button's
    // signal.
    instance->installEventFilter(this);
  }
}

void GlobalBubbleMessage::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("closeButton")) instance->removeEventFilter(this);
}

bool GlobalBubbleMessage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == skinPart(QStringLiteral("closeButton")) && event->type() == QEvent::MouseButtonRelease) {
    close();
    // The release is consumed, so the part itself does not handle it as well.
    return true;
  }
  return SkinnableComponent::eventFilter(watched, event);
}

QString GlobalBubbleMessage::message() const { return m_message; }

void GlobalBubbleMessage::setMessage(const QString& text) {
  m_message = text;
  if (auto* label = part<QLabel>(QStringLiteral("lbMessage"))) label->setText(text);
  invalidateSize();
}

void GlobalBubbleMessage::setState(const QString& state) {
  if (m_state == state) return;
  m_state = state;
  invalidateSkinState();
}

void GlobalBubbleMessage::stopTimer(Scheduler::TimerId& id) {
  // An id of 0 means that no timer is waiting. Resetting the caller's id makes a second stop
  // harmless.
  if (id) Scheduler::instance().cancel(id);
  id = 0;
}

// isHidden reads the bubble's own flag, so the answer stays true while only an ancestor is hidden.
bool GlobalBubbleMessage::isShown() const { return !isHidden() && includeInLayout(); }

void GlobalBubbleMessage::showMessage(const QString& text, QWidget* target, bool showArrow,
                                      const QString& arrowType) {
  // The old bubble is hidden first, so its text and arrow do not change in view during the delay.
  setVisible(false);
  setIncludeInLayout(true);
  if (!target) return;
  m_target = target;
  m_showArrow = showArrow;
  m_arrowType = arrowType;
  setMessage(text);
  // A second call within the delay drops the first timer, so only the latest request is placed.
  stopTimer(m_showTimer);
  m_showTimer = Scheduler::instance().after(SHOW_DELAY_MS, [this] {
    m_showTimer = 0;
    placeNow();
  }, this);
  // The last bubble's arrow is dropped, so that the first measurement in placeNow is not made with
  // it.
  setState(QString());
}

QSize GlobalBubbleMessage::applicationSize() const { return QSize(DisplayUtils::appWidth(), DisplayUtils::appHeight()); }

QSize GlobalBubbleMessage::bubbleSize() {
  initialize();
  // Pending changes of text and state are applied before the size hint is read, otherwise the hint
  // could belong to the previous message.
  validateNow();
  const QSize hint = skin() ? skin()->sizeHint() : sizeHint();
  // The maximum is applied last, so it wins over the hint.
  const QSize size = hint.expandedTo(minimumSize()).boundedTo(maximumSize());
  resize(size);
  return size;
}

void GlobalBubbleMessage::placeNow() {
  QWidget* target = m_target;
  if (!target) return;
  QWidget* app = parentWidget() ? parentWidget() : target->window();
  // The target's corner is mapped into the parent's coordinates, the same ones that move() uses
  // below.
  const QRect rect(target->mapTo(app, QPoint(0, 0)), target->size());
  // The skin's size depends on the state, the state on the size: measured
  // for the state found, then placed once more.
  Placement p = place(rect, bubbleSize(), applicationSize(), m_arrowType, m_showArrow);
  setState(p.state);
  p = place(rect, bubbleSize(), applicationSize(), m_arrowType, m_showArrow);
  setState(p.state);
  move(p.position);
  setVisibleAndIncluded(true);
  // Shown again at its own depth among the application's layers.
  if (ApplicationRoot* root = ApplicationRoot::instance(); root && parentWidget() == root) root->layers()->restack();
  // The request is used up, so another placeNow without a new showMessage returns at once.
  m_target = nullptr;
  m_arrowType.clear();
  // The closing delay counts from this showing; a countdown left from an earlier bubble would
  // otherwise hide this one too soon.
  stopTimer(m_closeTimer);
  m_closeTimer = Scheduler::instance().after(m_hideDelay, [this] {
    m_closeTimer = 0;
    close();
  }, this);
  validateNow();
}

void GlobalBubbleMessage::close() {
  // When the timer itself calls close, the id is already 0 and this does nothing; after a click it
  // cancels the countdown.
  stopTimer(m_closeTimer);
  setVisibleAndIncluded(false);
}

void GlobalBubbleMessage::setMiddleTopGlobalPosition(int top) {
  // The state is set before measuring because the size depends on it. A bubble 200 wide in an
  // application 800 wide then lands at x 300. This only moves the bubble and does not show it.
  setState(Arrow::NO_ARROW);
  const QSize size = bubbleSize();
  move((applicationSize().width() - size.width()) / 2, top);
}
