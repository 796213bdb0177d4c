/*
 * Assembles the banner list from the dynamic list skin's building steps, with a dots indicator
 * made between the scroller and the message label.
 */
#include "skins/Skin_BannerList.h"

#include <algorithm>

#include "framework/SkinRegistry.h"
#include "framework/SpriteElement.h"
#include "kit/BannerList.h"

RYV_REGISTER_SKIN(Skin_BannerList)

Skin_BannerList::Skin_BannerList(QWidget* parent) : Skin_DynamicContentList(parent) {}

const QMetaObject* Skin_BannerList::hostType() const { return &BannerList::staticMetaObject; }

void Skin_BannerList::createChildren() {
  setMinimumWidth(112);
  buildScroller();
  auto* indicator = new SpriteElement(this);
  indicator->setObjectName(QStringLiteral("indicator"));
  addPart(QStringLiteral("indicator"), indicator);
  buildIconLabel();
}

// The clamp gives a skin shorter than the dots area a scroller height of 0, not a negative one.
int Skin_BannerList::scrollerHeight(int height) const { return std::max(0, height - BannerList::kDotsArea); }
