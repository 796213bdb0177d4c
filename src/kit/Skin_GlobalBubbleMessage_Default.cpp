/*
 * Draws a bubble with a text, a close icon and an arrow whose side depends on the current state.
 * geometryFor() is the one table of insets and arrow placement; bodyRect(), arrowRect() and
 * sizeHint() derive from it, so the measured size and the layout agree. A state change sets the
 * arrow's direction in commitCurrentState() and requests a layout, which updateDisplayList()
 * carries out. The shadow is applied with its defaults when the children are made and again in
 * initializationComplete() with the host's styles.
 */
#include "kit/Skin_GlobalBubbleMessage_Default.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QtMath>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/FilledRect.h"
#include "kit/GlobalBubbleMessage.h"
#include "kit/GlobalBubbleMessageArrowType.h"

RYV_REGISTER_SKIN(Skin_GlobalBubbleMessage_Default)

namespace {
using Arrow = GlobalBubbleMessageArrowType;
using Dir = BubbleArrowPath::Direction;
constexpr int kPadding = 10;
constexpr int kCloseSize = 16;
constexpr int kCloseInset = 4;
const QSize kBaseArrowBox(20, 15);
}  // namespace

// The first four fields are the room between the skin's edges and the body; the arrow fields are
// distances from the named edge. A negative distance counts as unset, so 0 is a real value that
// places the arrow right at the edge. A state that is added needs a branch here, or it is drawn
// without an arrow.
Skin_GlobalBubbleMessage_Default::StateGeometry Skin_GlobalBubbleMessage_Default::geometryFor(const QString& s) {
  StateGeometry g;
  if (s == Arrow::LEFT) {
    g.top = 0, g.left = 15, g.right = 10, g.bottom = 0;
    g.arrowBox = QSize(15, 20), g.arrowTop = 5, g.arrowLeft = 0, g.direction = Dir::Left;
  } else if (s == Arrow::TOP_LEFT) {
    g.top = 20, g.left = 0, g.right = 10;
    g.arrowBox = QSize(20, 15), g.arrowTop = 0, g.arrowLeft = 5, g.direction = Dir::Up;
  } else if (s == Arrow::BOTTOM_LEFT) {
    g.left = 0, g.right = 10, g.bottom = 15;
    g.arrowBox = QSize(20, 15), g.arrowBottom = 0, g.direction = Dir::Down;
  } else if (s == Arrow::RIGHT) {
    g.top = 0, g.left = 15, g.right = 15, g.bottom = 0;
    g.arrowBox = QSize(15, 20), g.arrowTop = 5, g.arrowRight = 0, g.direction = Dir::Right;
  } else if (s == Arrow::TOP_RIGHT) {
    g.top = 20, g.left = 0, g.right = 10;
    g.arrowBox = QSize(20, 15), g.arrowTop = 0, g.arrowRight = 15, g.direction = Dir::Up;
  } else if (s == Arrow::BOTTOM_RIGHT) {
    g.left = 0, g.right = 10, g.bottom = 15;
    g.arrowBox = QSize(20, 15), g.arrowRight = 15, g.arrowBottom = 0, g.direction = Dir::Down;
  } else if (s == Arrow::TOP_MIDDLE) {
    // The middle states name neither a box nor a side for the arrow, which leaves them to the
    // centred base arrow in arrowRect().
    g.direction = Dir::Up;
  } else if (s == Arrow::BOTTOM_MIDDLE) {
    g.bottom = 15, g.direction = Dir::Down;
  } else {
    // "noArrow", and no state while the bubble waits.
    g.hasArrow = false;
  }
  return g;
}

// QRect takes the last pixel inside as its second corner, hence the two - 1. In state LEFT at 200
// x 60 the insets 15 and 10 give a body from x = 15 to x = 189, which is 175 wide.
QRect Skin_GlobalBubbleMessage_Default::bodyRect(const QString& state, const QSize& size) {
  const StateGeometry g = geometryFor(state);
  const auto edge = [](int v) { return v < 0 ? 0 : v; };
  return QRect(QPoint(edge(g.left), edge(g.top)),
               QPoint(size.width() - edge(g.right) - 1, size.height() - edge(g.bottom) - 1));
}

// Starts from the base placement and lets the state's distances override it; left wins over right,
// and top over bottom. In state BOTTOM_RIGHT at 200 x 60 the 20 x 15 arrow gets x = 200 - 15 - 20
// = 165 and y = 60 - 0 - 15 = 45.
QRect Skin_GlobalBubbleMessage_Default::arrowRect(const QString& state, const QSize& size) {
  const StateGeometry g = geometryFor(state);
  // The null rectangle makes updateDisplayList() skip the arrow, which commitCurrentState() has
  // hidden.
  if (!g.hasArrow) return {};
  const QSize box = g.arrowBox.isValid() ? g.arrowBox : kBaseArrowBox;
  int x = (size.width() - box.width()) / 2;  // base: centred across
  if (g.arrowLeft >= 0) x = g.arrowLeft;
  else if (g.arrowRight >= 0) x = size.width() - g.arrowRight - box.width();
  else if (g.arrowBox.isValid()) x = 0;  // a box of its own without a side lies at the left
  int y = g.direction == Dir::Down ? size.height() - box.height() : 0;  // base: against its edge
  if (g.arrowTop >= 0) y = g.arrowTop;
  else if (g.arrowBottom >= 0) y = size.height() - g.arrowBottom - box.height();
  return QRect(QPoint(x, y), box);
}

Skin_GlobalBubbleMessage_Default::Skin_GlobalBubbleMessage_Default(QWidget* parent) : Skin(parent) {
  setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
  setMaximumWidth(MAX_WIDTH);
}

QStringList Skin_GlobalBubbleMessage_Default::states() const { return GlobalBubbleMessage::stateNames(); }

void Skin_GlobalBubbleMessage_Default::createChildren() {
  m_body = new QWidget(this);
  m_body->setObjectName(QStringLiteral("body"));
  m_bg = new FilledRect(QColor(0xF2, 0xF2, 0xF2), 1.0, m_body);
  m_bg->setObjectName(QStringLiteral("bg"));
  m_bg->setRadius(6);
  m_bg->setStrokeColor(QColor(0xC8, 0xC8, 0xC8));
  m_label = new QLabel(m_body);
  m_label->setWordWrap(true);
  m_label->setStyleSheet(QStringLiteral("color: #202020; background: transparent;"));
  addPart(QStringLiteral("lbMessage"), m_label);
  m_close = new VectorIcon(this);
  m_close->setCursor(Qt::PointingHandCursor);
  addPart(QStringLiteral("closeButton"), m_close);
  // The effect covers the body with its children, the background and the label. The close icon and
  // the arrow are children of the skin and so cast no shadow.
  m_shadowEffect = new QGraphicsDropShadowEffect(m_body);
  m_shadowEffect->setObjectName(QStringLiteral("shadow"));
  m_shadowEffect->setBlurRadius(8);
  m_body->setGraphicsEffect(m_shadowEffect);
  m_arrowGraphic = new QWidget(this);
  m_arrowGraphic->setObjectName(QStringLiteral("arrowGraphic"));
  m_arrowGraphic->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_arrow = new BubbleArrowPath(m_arrowGraphic);
  addPart(QStringLiteral("arrow"), m_arrow);
  applyShadow();
}

void Skin_GlobalBubbleMessage_Default::initializationComplete() {
  Skin::initializationComplete();
  const StyleReader s = hostStyles();
  // Tells whether a style counts as given. Unset and null values do not, nor do a number 0 and a
  // false flag, so a shadowAlpha of 0 leaves the default alpha in place. A value that converts to
  // neither a number nor a flag counts.
  const auto given = [&](const char* key) {
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid() || v.isNull()) return false;
    double number = 0;
    if (StyleReader::toNumber(v, &number)) return number != 0;
    bool flag = false;
    if (StyleReader::toFlag(v, &flag)) return flag;
    return true;
  };
  if (given("shadowColor")) m_shadow.color = s.color(QStringLiteral("shadowColor"), m_shadow.color);
  if (given("shadowDistance")) m_shadow.distance = s.number(QStringLiteral("shadowDistance"), m_shadow.distance);
  if (given("shadowAngle")) m_shadow.angle = s.number(QStringLiteral("shadowAngle"), m_shadow.angle);
  if (given("shadowAlpha")) m_shadow.alpha = s.alpha(QStringLiteral("shadowAlpha"), m_shadow.alpha);
  if (given("isInnerShadow")) m_shadow.inner = s.flag(QStringLiteral("isInnerShadow"), m_shadow.inner);
  applyShadow();
}

void Skin_GlobalBubbleMessage_Default::applyShadow() {
  if (!m_shadowEffect) return;
  QColor c = m_shadow.color;
  // The separate alpha replaces whatever alpha the colour itself carries.
  c.setAlphaF(m_shadow.alpha);
  m_shadowEffect->setColor(c);
  const double radians = qDegreesToRadians(m_shadow.angle);
  // An inner shadow falls the other way, inside the body.
  const double sign = m_shadow.inner ? -1 : 1;
  // Since y grows downwards, angle 0 points right and angle 90 down: a distance of 4 at 90 degrees
  // gives an offset of about (0, 4), or (0, -4) for an inner shadow.
  m_shadowEffect->setOffset(sign * m_shadow.distance * qCos(radians), sign * m_shadow.distance * qSin(radians));
}

// Measures the text as one line, holds the width between MIN_WIDTH and MAX_WIDTH, then asks the
// label how high the text becomes when wrapped into what is left. textExtra is 2 * 10 + 16 + 4 =
// 40, so in state LEFT a text 100 wide asks for 100 + 40 + 25 = 165 before the bounds apply.
QSize Skin_GlobalBubbleMessage_Default::sizeHint() const {
  if (!m_label) return QSize(MIN_WIDTH, MIN_HEIGHT);
  const StateGeometry g = geometryFor(currentState());
  const auto edge = [](int v) { return v < 0 ? 0 : v; };
  const int bodyExtraW = edge(g.left) + edge(g.right);
  const int bodyExtraH = edge(g.top) + edge(g.bottom);
  const int textExtra = 2 * kPadding + kCloseSize + kCloseInset;
  const int natural = m_label->fontMetrics().horizontalAdvance(m_label->text());
  const int width = qBound(MIN_WIDTH, natural + textExtra + bodyExtraW, MAX_WIDTH);
  const int textWidth = qMax(1, width - textExtra - bodyExtraW);
  const int height = qMax(MIN_HEIGHT, m_label->heightForWidth(textWidth) + 2 * kPadding + bodyExtraH);
  return QSize(width, height);
}

void Skin_GlobalBubbleMessage_Default::commitCurrentState() {
  const StateGeometry g = geometryFor(currentState());
  m_arrowGraphic->setVisible(g.hasArrow);
  if (g.hasArrow) m_arrow->setDirection(g.direction);
  // The body and the arrow are placed by state, so a new state needs a layout pass even when the
  // size stays the same.
  invalidateDisplayList();
}

void Skin_GlobalBubbleMessage_Default::updateDisplayList(int width, int height) {
  const QSize size(width, height);
  const QRect body = bodyRect(currentState(), size);
  m_body->setGeometry(body);
  m_bg->setGeometry(0, 0, body.width(), body.height());
  // The label is placed within the body. Besides the padding it gives up 20 on the right, the
  // close icon and its inset, so that the text stays clear of the icon.
  m_label->setGeometry(kPadding, kPadding, qMax(1, body.width() - 2 * kPadding - kCloseSize - kCloseInset),
                       qMax(1, body.height() - 2 * kPadding));
  // The icon is placed in the skin's coordinates, not the body's. right() is the last column
  // inside the body, hence the + 1: a body ending at 189 puts the icon at 189 - 4 - 16 + 1 = 170,
  // which leaves columns 186 to 189 free.
  m_close->setGeometry(body.right() - kCloseInset - kCloseSize + 1, body.top() + kCloseInset, kCloseSize, kCloseSize);
  m_close->raise();
  const QRect arrow = arrowRect(currentState(), size);
  if (arrow.isValid()) {
    m_arrowGraphic->setGeometry(arrow);
    // The path fills its holder from (0, 0), so moving the holder alone moves the arrow.
    m_arrow->setGeometry(0, 0, arrow.width(), arrow.height());
    m_arrowGraphic->raise();
  }
}
