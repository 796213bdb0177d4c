#include "skins/Skin_ViewNavigator.h"

#include <QPainter>

#include "framework/ActionBar.h"
#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "shell/MobileUtils.h"

RYV_REGISTER_SKIN(Skin_ViewNavigator)

Skin_ViewNavigator::Skin_ViewNavigator(QWidget* parent) : ViewNavigatorSkin(parent) {}

void Skin_ViewNavigator::createChildren() {
  m_source = hostStyles().icon(MobileUtils::isMobile() ? QStringLiteral("backgroundImageMobile")
                                                       : QStringLiteral("backgroundImageTablet"));
  ViewNavigatorSkin::createChildren();
}

QPixmap Skin_ViewNavigator::cover(const QString& source, const QSize& size) {
  const QSize natural = VectorIcon::naturalSizeOf(source);
  if (source.isEmpty() || natural.isEmpty() || size.isEmpty()) return QPixmap();
  const double scale = std::max(double(size.width()) / natural.width(), double(size.height()) / natural.height());
  const QSize scaled(qCeil(natural.width() * scale), qCeil(natural.height() * scale));
  // Drawn straight at the size, what overflows clipped: no full-size picture
  // beside it (the navigator is as large as the window).
  QPixmap out(size);
  out.fill(Qt::transparent);
  QPainter painter(&out);
  VectorIcon::draw(&painter, source,
                   QRectF(-(scaled.width() - size.width()) / 2, -(scaled.height() - size.height()) / 2,
                          scaled.width(), scaled.height()));
  return out;
}

void Skin_ViewNavigator::updateDisplayList(int width, int height) {
  ViewNavigatorSkin::updateDisplayList(width, height);
}

void Skin_ViewNavigator::paintEvent(QPaintEvent*) {
  // No colour of its own: only the image, when the alpha asks for it.
  const StyleReader s = hostStyles();
  double alpha = 0;
  const bool isNumber = StyleReader::toNumber(s.value(QStringLiteral("contentBackgroundAlpha")), &alpha);
  // The picture is drawn only once it is to be shown.
  if (isNumber && alpha > 0 && m_scaled.size() != size()) m_scaled = cover(m_source, size());
  m_shown = isNumber && alpha > 0 && !m_scaled.isNull();
  m_alpha = m_shown ? std::min(alpha, 1.0) : 0;
  if (!m_shown) return;
  QPainter painter(this);
  painter.setOpacity(m_alpha);
  painter.drawPixmap(0, 0, m_scaled);
}
