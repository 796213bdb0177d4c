#pragma once

#include "kit/IconLabelSkinBase.h"

// An icon label with its icon, then its text, in a row (hozLayout) over the
// rectangle background. The host's backgroundColor (set and not 0) fills the
// rectangle, then backgroundAlpha and borderRadius (each set and not 0) give
// its alpha and corner radii; without a backgroundColor the rectangle is
// removed. contentPadding gives the row's paddings when set.
class Skin_ExtendedIconLabel : public IconLabelSkinBase {
  Q_OBJECT
 public:
  explicit Skin_ExtendedIconLabel(QWidget* parent = nullptr);
  QBoxLayout* hozLayout() const { return contentLayout(); }

 protected:
  void childrenCreated() override;
};
