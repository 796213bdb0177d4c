#pragma once

#include "kit/IconLabelSkinBase.h"

// An icon label with its icon above its text (verLayout); the host's gap,
// when set and not 0, becomes the gap between them.
class Skin_WarningIconLabel : public IconLabelSkinBase {
  Q_OBJECT
 public:
  explicit Skin_WarningIconLabel(QWidget* parent = nullptr);
  QBoxLayout* verLayout() const { return contentLayout(); }

 protected:
  void childrenCreated() override;
};
