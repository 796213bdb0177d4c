#pragma once

#include <QPointer>
#include <QRect>

#include "services/DigitalItemVO.h"

class Component;
#include "framework/VectorIcon.h"

// The cast badge of a library tile: shown on the poster's bottom-left corner
// while the tile's title may be cast to a Chromecast (its supportedPlatforms
// text holds "google-chromecast"), gone for any other title. The badge is
// made once per tile from the tile's style "castBadgeIcon" (none without the
// style), castBadgeHeight high and castBadgeHeight x castBadgeRatio wide
// (both 0 when unset); it takes no taps.
class Core_Access_CastBadge {
 public:
  explicit Core_Access_CastBadge(Component* tile);

  // Reads the item: shows the badge or removes the one shown.
  void setItem(const DigitalItemPtr& item);
  // Places the badge on the poster (the tile's coordinates).
  void layout(const QRect& poster);
  // The badge while shown, else nullptr.
  VectorIcon* displayObject() const;
  QSize size() const;

 private:
  Component* m_tile;
  QPointer<VectorIcon> m_badge;
  bool m_shown = false;
};
