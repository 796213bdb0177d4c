/*
 * Draws a button made of one icon and its padding, with a radial glow while it is held down.
 * createChildren first reads the styles into members, because the icon and the size that follow
 * are worked out from them. The icon sits in one of two places: m_vector, deleted and made anew on
 * each build, or m_bitmap inside m_holder, made once and then only given new sources. Layout and
 * painting use the stored values and do not read the styles again.
 */
#include "skins/Skin_VectorIconButton.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

RYV_REGISTER_SKIN(Skin_VectorIconButton)

Skin_VectorIconButton::Skin_VectorIconButton(QWidget* parent) : LightweightMobileSkinBase(parent) {}

// The shorter axis gets a negative offset, so the square sticks out equally on both sides: a 100 x
// 40 button gives (0, -30) with side 100, a 40 x 100 one gives (-30, 0).
QRect Skin_VectorIconButton::glowSquare(const QSize& button) {
  const int w = button.width();
  const int h = button.height();
  const int side = std::max(w, h);
  if (w > h) return QRect(0, int(std::lround((h - w) / 2.0)), side, side);
  return QRect(int(std::lround((w - h) / 2.0)), 0, side, side);
}

QGradientStops Skin_VectorIconButton::glowStops(const QColor& color, double alpha) {
  const auto at = [&](double a) {
    QColor c = color;
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
  };
  // Low opacities need the clamp: alpha 0.3 gives 0.3, 0.1, then 0 in place of -0.1, and 0 at the
  // rim.
  return {{0.0, at(alpha)}, {100.0 / 255, at(alpha - 0.2)}, {150.0 / 255, at(alpha - 0.4)}, {1.0, at(0)}};
}

void Skin_VectorIconButton::readStyles() {
  const StyleReader s = hostStyles();
  const double height = s.numberNonZero(QStringLiteral("iconHeight"), DEFAULT_ICON);
  const double ratio = s.numberNonZero(QStringLiteral("iconRatio"), 0);
  // An iconHeight of 30 with ratio 1.5 gives 45 x 30; without a ratio the width stays 40 whatever
  // the height, so the icon is 40 x 30.
  m_iconSize = QSize(ratio != 0 ? int(std::lround(height * ratio)) : DEFAULT_ICON, int(std::lround(height)));
  m_iconAlpha = s.has(QStringLiteral("iconAlpha")) ? s.alpha(QStringLiteral("iconAlpha"), 1.0) : 1.0;
  m_padding = s.padding(QStringLiteral("padding"), Padding());
  m_downColor = s.color(QStringLiteral("downColor"), QColor(Qt::black));
  m_downAlpha = s.numberNonZero(QStringLiteral("downColorAlpha"), 1.0);
}

QSize Skin_VectorIconButton::iconButtonSize() const {
  return QSize(m_padding.left + m_padding.right + m_iconSize.width(),
               m_padding.top + m_padding.bottom + m_iconSize.height());
}

void Skin_VectorIconButton::applySize() { setContentSize(iconButtonSize()); }

void Skin_VectorIconButton::createChildren() {
  LightweightMobileSkinBase::createChildren();
  readStyles();
  buildIcon();
  applySize();
}

void Skin_VectorIconButton::buildIcon() {
  // The QPointer turns null by itself here, so an empty or bitmap source leaves vectorIcon() and
  // layoutContents with no vector icon.
  delete m_vector;
  const QString source = hostStyles().icon(QStringLiteral("icon"));
  if (source.isEmpty()) {
    if (m_bitmap) m_bitmap->setSource(QString());
    return;
  }
  if (VectorIcon::isVectorPath(source)) {
    m_vector = new VectorIcon(source, this);
    m_vector->setObjectName(QStringLiteral("iconDisplay"));
    m_vector->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_vector->setAlpha(m_iconAlpha);
    m_vector->show();
    // The holder outlives a change to a vector icon; without an empty source the old bitmap would
    // still show along with the new icon.
    if (m_bitmap) m_bitmap->setSource(QString());
  } else {
    // The bitmap's holder and image are made once and take every later bitmap.
    if (!m_holder) {
      m_holder = new QWidget(this);
      m_holder->setObjectName(QStringLiteral("iconHolder"));
      m_holder->setAttribute(Qt::WA_TransparentForMouseEvents);
      m_bitmap = new VectorIcon(m_holder);
      m_holder->show();
    }
    m_bitmap->setSource(source);
  }
  // An icon just made has no geometry of its own until layoutContents gives it one.
  invalidateDisplayList();
}

void Skin_VectorIconButton::hostStyleChanged(const QString& key) {
  LightweightMobileSkinBase::hostStyleChanged(key);
  // A new styleName can bring a different icon with it, so it counts as an icon change.
  if (key == QLatin1String("icon") || key == QLatin1String("styleName")) buildIcon();
}

void Skin_VectorIconButton::layoutContents(int width, int height) {
  const QRect iconRect(QPoint(m_padding.left, m_padding.top), m_iconSize);
  if (m_vector) m_vector->setGeometry(iconRect);
  // m_bitmap is made together with m_holder, so this one check covers both.
  if (m_holder) {
    m_holder->setGeometry(0, 0, width, height);
    m_bitmap->setGeometry(iconRect);
  }
}

void Skin_VectorIconButton::drawBackground(QPainter& painter, int width, int height) {
  if (!isDownState()) {
    painter.fillRect(QRect(0, 0, width, height), QColor(255, 255, 255, 3));  // opacity 0.01
    return;
  }
  const QRect square = glowSquare(QSize(width, height));
  QRadialGradient glow(QRectF(square).center(), square.width() / 2.0);
  // The circle's radius is half the square's side; beyond it the pad spread repeats the last stop,
  // which has opacity 0, so the square's corners stay clear.
  glow.setSpread(QGradient::PadSpread);
  glow.setStops(glowStops(m_downColor, m_downAlpha));
  painter.fillRect(square, glow);
}
