/*
 * Adds a play icon and a cast badge to the poster tile and keeps both aligned with the poster.
 * Creation, new model data and resizing all end in the virtual layoutTile, so a subclass that
 * overrides it has its own parts placed at the same moments.
 */
#include "screens/Core_Access_RenderWithIcon_ItemRender.h"

#include <cmath>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

RYV_REGISTER_CLASS(Core_Access_RenderWithIcon_ItemRender)

Core_Access_RenderWithIcon_ItemRender::Core_Access_RenderWithIcon_ItemRender(QWidget* parent)
    : Core_ImageItemRenderer(parent), m_castBadge(this) {}

// On a poster 200 wide, 40 percent with ratio 1.5 gives 80 x 120. With the percentage unset the
// width is 100 and the height 150.
QSize Core_Access_RenderWithIcon_ItemRender::playIconSizeFor(int posterWidth, double percentWidth,
                                                             double ratio) {
  const double width = percentWidth > 0 ? posterWidth * percentWidth / 100.0 : posterWidth / 2.0;
  return QSize(int(std::lround(width)), int(std::lround(width * ratio)));
}

void Core_Access_RenderWithIcon_ItemRender::createChildren() {
  Core_ImageItemRenderer::createChildren();
  addPlayIcon();
  // The hit area stays above the icon: a tap on the icon is a tap on the tile.
  if (renderHitArea()) renderHitArea()->raise();
  layoutTile();
}

void Core_Access_RenderWithIcon_ItemRender::addPlayIcon() {
  // A second call must not stack another icon on the first.
  if (m_playIcon) return;
  const QString icon = styles().icon(QStringLiteral("playIcon"));
  if (icon.isEmpty()) return;
  m_playIcon = new VectorIcon(icon, this);
  m_playIcon->setObjectName(QStringLiteral("playIcon"));
  m_playIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_playIcon->setAlpha(styles().number(QStringLiteral("playIconAlpha"), 1));
  m_playIcon->show();
}

void Core_Access_RenderWithIcon_ItemRender::setModelData(const QVariant& item) {
  Core_ImageItemRenderer::setModelData(item);
  m_castBadge.setItem(contentData());
  // The badge has just received its item, so it is placed again even when the tile's size stays
  // the same.
  layoutTile();
}

void Core_Access_RenderWithIcon_ItemRender::resizeEvent(QResizeEvent* event) {
  Core_ImageItemRenderer::resizeEvent(event);
  layoutTile();
}

// The icon is optional, so each layout checks for it. An 80 wide icon on a 200 wide poster starts
// at x = 60.
void Core_Access_RenderWithIcon_ItemRender::layoutTile() {
  const QRect poster = posterRect();
  if (m_playIcon) {
    const StyleReader s = styles();
    const QSize size = playIconSizeFor(poster.width(), s.number(QStringLiteral("playIconPercentWidth")),
                                       s.number(QStringLiteral("playIconRatio"), 1));
    m_playIcon->setGeometry(poster.x() + (poster.width() - size.width()) / 2,
                            poster.y() + (poster.height() - size.height()) / 2, size.width(), size.height());
  }
  m_castBadge.layout(poster);
}
