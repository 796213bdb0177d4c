#pragma once

#include "kit/Skin_DynamicContentList.h"

class SpriteElement;

// The product skin of the home banners: at least 112 wide; the scroller
// around the data group (the height above the dots area), then the dots'
// indicator, then the message label; no drop indicator. States "normal" and
// "disabled" (alpha 0.5).
class Skin_BannerList : public Skin_DynamicContentList {
  Q_OBJECT
 public:
  explicit Skin_BannerList(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

 protected:
  void createChildren() override;
  int scrollerHeight(int height) const override;
};
