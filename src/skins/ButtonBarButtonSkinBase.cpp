/*
 * Paints a toggle button whose look is worked out from its state name alone. lookFor turns the
 * name into colours and an alpha. commitCurrentState hands the alpha to the whole skin, while
 * drawBackground takes only the colours, so the fade is not applied a second time when painting.
 * The shape comes from the corner flags given to the constructor.
 */
#include "skins/ButtonBarButtonSkinBase.h"

#include <QPainter>
#include <QPainterPath>

#include "framework/ToggleButton.h"
#include "framework/VectorIcon.h"

ButtonBarButtonSkinBase::ButtonBarButtonSkinBase(Corners corners, QWidget* parent)
    : MobileButtonSkinBase(parent), m_corners(corners) {}

const QMetaObject* ButtonBarButtonSkinBase::hostType() const { return &ToggleButton::staticMetaObject; }

QStringList ButtonBarButtonSkinBase::states() const {
  return {QStringLiteral("up"),
          QStringLiteral("over"),
          QStringLiteral("down"),
          QStringLiteral("disabled"),
          QStringLiteral("upAndSelected"),
          QStringLiteral("overAndSelected"),
          QStringLiteral("downAndSelected"),
          QStringLiteral("disabledAndSelected")};
}

ButtonBarButtonSkinBase::Look ButtonBarButtonSkinBase::lookFor(const QString& state) {
  // The two ends of the name are tested separately: "overAndSelected" is both active and selected,
  // so it takes the selected gradient but keeps the normal stroke.
  const bool selected = state.endsWith(QLatin1String("AndSelected"));
  const bool active = state.startsWith(QLatin1String("over")) || state.startsWith(QLatin1String("down"));
  Look look;
  look.gradientFrom = QColor::fromRgb(selected ? SELECTED_FROM : UP_FROM);
  look.gradientTo = QColor::fromRgb(selected ? SELECTED_TO : UP_TO);
  look.stroke = QColor::fromRgb(active && !selected ? ACTIVE_STROKE : NORMAL_STROKE);
  look.alpha = state.startsWith(QLatin1String("disabled")) ? 0.5 : 1.0;
  return look;
}

void ButtonBarButtonSkinBase::commitCurrentState() {
  MobileButtonSkinBase::commitCurrentState();
  // The label fades with the background.
  setAlpha(currentLook().alpha);
}

void ButtonBarButtonSkinBase::paintEvent(QPaintEvent*) {
  // The alpha of "disabled" is the skin's own (setAlpha), not the base's veil.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  drawBackground(painter, width(), height());
}

void ButtonBarButtonSkinBase::drawBackground(QPainter& painter, int width, int height) {
  const Look look = currentLook();
  // The half-pixel inset lets the 1-pixel outline, centred on the path, cover whole pixels at the
  // edges.
  const QRectF r(0.5, 0.5, width - 1.0, height - 1.0);
  QPainterPath path;
  // The radius never exceeds half the shorter side: at 21 x 21 the rectangle is 20 x 20 and 6
  // stands, at 9 high it drops to 4.
  const qreal c = std::min<qreal>(CORNER, std::min(r.width(), r.height()) / 2);
  // A rounded rectangle, then squared again on the sides without corners.
  path.addRoundedRect(r, c, c);
  if (!(m_corners & LeftCorners)) path = path.united([&] {
      QPainterPath p;
      p.addRect(QRectF(r.left(), r.top(), r.width() / 2, r.height()));
      return p;
    }());
  if (!(m_corners & RightCorners)) path = path.united([&] {
      QPainterPath p;
      p.addRect(QRectF(r.center().x(), r.top(), r.width() / 2, r.height()));
      return p;
    }());
  QLinearGradient gradient(r.topLeft(), r.bottomLeft());
  gradient.setColorAt(0, look.gradientFrom);
  gradient.setColorAt(1, look.gradientTo);
  painter.setPen(QPen(look.stroke, 1));
  painter.setBrush(gradient);
  // Merged into one outline, so that no stroke shows where the halves overlap.
  painter.drawPath(path.simplified());
}
