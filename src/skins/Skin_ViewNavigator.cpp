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

namespace {

// The image of natural size scaled to cover size, centred and cropped; null
// when there is nothing to draw. Touches nothing shared: it may run on a worker.
QImage coverImage(const QString& source, const QSize& natural, const QSize& size) {
  if (source.isEmpty() || natural.isEmpty() || size.isEmpty()) return QImage();
  const double scale = std::max(double(size.width()) / natural.width(), double(size.height()) / natural.height());
  const QSize scaled(qCeil(natural.width() * scale), qCeil(natural.height() * scale));
  // Drawn straight at the size, what overflows clipped: no full-size picture
  // beside it (the navigator is as large as the window).
  QImage out(size, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter painter(&out);
  VectorIcon::draw(&painter, source,
                   QRectF(-(scaled.width() - size.width()) / 2, -(scaled.height() - size.height()) / 2,
                          scaled.width(), scaled.height()));
  return out;
}

}  // namespace

QPixmap Skin_ViewNavigator::cover(const QString& source, const QSize& size) {
  return PictureJob::toPixmap(coverImage(source, VectorIcon::naturalSizeOf(source), size));
}

bool Skin_ViewNavigator::backgroundWanted(double* alpha) const {
  const StyleReader s = hostStyles();
  double value = 0;
  const bool isNumber = StyleReader::toNumber(s.value(QStringLiteral("contentBackgroundAlpha")), &value);
  if (alpha) *alpha = value;
  return isNumber && value > 0;
}

void Skin_ViewNavigator::resizeEvent(QResizeEvent* event) {
  ViewNavigatorSkin::resizeEvent(event);
  // The picture of the new size is drawn on a worker while the screens
  // beneath are built; the next paint takes it.
  const QSize target = size();
  if (m_scaled.size() == target || (m_covering.isPending() && m_coveringSize == target) || !backgroundWanted(nullptr))
    return;
  const QString source = m_source;
  const QSize natural = VectorIcon::naturalSizeOf(source);
  m_coveringSize = target;
  m_covering = PictureJob([source, natural, target] { return coverImage(source, natural, target); });
}

void Skin_ViewNavigator::updateDisplayList(int width, int height) {
  ViewNavigatorSkin::updateDisplayList(width, height);
}

void Skin_ViewNavigator::paintEvent(QPaintEvent*) {
  // No colour of its own: only the image, when the alpha asks for it.
  double alpha = 0;
  const bool wanted = backgroundWanted(&alpha);
  // The picture is drawn only once it is to be shown.
  if (wanted && m_scaled.size() != size()) {
    const bool ready = m_covering.isPending() && m_coveringSize == size();
    m_scaled = ready ? PictureJob::toPixmap(m_covering.take()) : cover(m_source, size());
  }
  m_shown = wanted && !m_scaled.isNull();
  m_alpha = m_shown ? std::min(alpha, 1.0) : 0;
  if (!m_shown) return;
  QPainter painter(this);
  painter.setOpacity(m_alpha);
  painter.drawPixmap(0, 0, m_scaled);
}
