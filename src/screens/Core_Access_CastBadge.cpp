/*
 * Makes a tile's cast badge at the first castable item and afterwards only shows, hides and places
 * it, so a tile reused for other titles keeps one widget.
 */
#include "screens/Core_Access_CastBadge.h"

#include <cmath>

#include "framework/Component.h"
#include "framework/VectorIcon.h"
#include "services/SupportedPlatform.h"

Core_Access_CastBadge::Core_Access_CastBadge(Component* tile) : m_tile(tile) {}

QSize Core_Access_CastBadge::size() const {
  const StyleReader s = m_tile->styles();
  const double height = s.number(QStringLiteral("castBadgeHeight"));
  const double ratio = s.number(QStringLiteral("castBadgeRatio"));
  // The width is rounded from the unrounded height: 15 high with a ratio of 1.5 gives 22.5, so 23
  // wide.
  return QSize(int(std::lround(height * ratio)), int(std::lround(height)));
}

void Core_Access_CastBadge::setItem(const DigitalItemPtr& item) {
  const bool castable =
      item && SupportedPlatform::isAllowed(item->supportedPlatforms(), SupportedPlatform::GOOGLE_CHROME_CAST);
  if (castable && !m_badge) {
    const QString icon = m_tile->styles().icon(QStringLiteral("castBadgeIcon"));
    if (!icon.isEmpty()) {
      m_badge = new VectorIcon(icon, m_tile);
      m_badge->setObjectName(QStringLiteral("castBadge"));
      m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  }
  // Without an icon there is no badge, and a castable title then counts as not shown.
  m_shown = castable && m_badge;
  if (m_badge) m_badge->setVisible(m_shown);
}

void Core_Access_CastBadge::layout(const QRect& poster) {
  if (!m_badge) return;
  const QSize s = size();
  // A poster at y 10, 200 high, with a badge 24 high puts the badge at y 186.
  m_badge->setGeometry(poster.x(), poster.y() + poster.height() - s.height(), s.width(), s.height());
}

VectorIcon* Core_Access_CastBadge::displayObject() const {
  return m_shown ? m_badge.data() : nullptr;
}
