#include "skins/Skin_IconButton.h"

#include <QPainter>

#include <cmath>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

RYV_REGISTER_SKIN(Skin_IconButton)

Skin_IconButton::Skin_IconButton(QWidget* parent) : LightweightMobileSkinBase(parent) {}

QImage Skin_IconButton::tinted(const QString& icon, const QSize& size, const QColor& color) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (icon.isEmpty() || size.isEmpty()) return image;
  QPainter p(&image);
  p.drawPixmap(0, 0, VectorIcon::render(icon, size));
  // The icon keeps only its coverage: the rectangle's colour shows through it.
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(image.rect(), color);
  return image;
}

QColor Skin_IconButton::stateColor() const {
  return hostStyles().color(isDownState() ? QStringLiteral("downColor") : QStringLiteral("upColor"),
                            QColor(Qt::white));
}

void Skin_IconButton::createChildren() {
  LightweightMobileSkinBase::createChildren();
  const StyleReader s = hostStyles();
  const double height = s.numberNonZero(QStringLiteral("iconHeight"), DEFAULT_SIZE);
  const double ratio = s.numberNonZero(QStringLiteral("iconRatio"), 0);
  // The width is not rounded: a fractional width reaches the widget as its ceiling.
  const double width = ratio != 0 ? height * ratio : DEFAULT_SIZE;
  setContentSize(QSize(int(std::ceil(width)), int(std::lround(height))));
  m_icon = s.icon(QStringLiteral("icon"));
}

void Skin_IconButton::hostStyleChanged(const QString& key) {
  LightweightMobileSkinBase::hostStyleChanged(key);
  if (key == QLatin1String("icon") || key == QLatin1String("styleName")) m_icon = hostStyles().icon(QStringLiteral("icon"));
  update();
}

void Skin_IconButton::drawBackground(QPainter& painter, int width, int height) {
  // The touchable area stays whole; the icon shows in the state's colour.
  // Without an icon the whole rectangle shows in the state's colour.
  if (m_icon.isEmpty()) {
    painter.fillRect(QRect(0, 0, width, height), stateColor());
    return;
  }
  painter.fillRect(QRect(0, 0, width, height), QColor(255, 255, 255, 3));
  painter.drawImage(0, 0, tinted(m_icon, QSize(width, height), stateColor()));
}
