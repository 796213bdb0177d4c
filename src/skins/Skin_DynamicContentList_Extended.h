#pragma once

#include "kit/Skin_DynamicContentList.h"

// The product skin of the catalogue lists. In parts, states and sizes it is
// the kit's own list skin; the scroller bounces at its edges.
class Skin_DynamicContentList_Extended : public Skin_DynamicContentList {
  Q_OBJECT
 public:
  explicit Skin_DynamicContentList_Extended(QWidget* parent = nullptr);

 protected:
  void createChildren() override;
};
