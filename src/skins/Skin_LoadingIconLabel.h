#pragma once

#include "kit/IconLabelSkinBase.h"

// An icon label that shows its spinning icon alone (no text part), in a row
// (hozLayout) whose paddings come from the host's contentPadding when set.
class Skin_LoadingIconLabel : public IconLabelSkinBase {
  Q_OBJECT
 public:
  explicit Skin_LoadingIconLabel(QWidget* parent = nullptr);
  QBoxLayout* hozLayout() const { return contentLayout(); }

 protected:
  void childrenCreated() override;
};
