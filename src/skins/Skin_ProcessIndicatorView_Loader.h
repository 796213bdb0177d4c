#pragma once

#include "kit/IconLabelSkinBase.h"

namespace pravone {

// The product busy overlay's loader (for a plain IconLabel): a rectangle
// filled with bgColor, drawn first, and the icon above the text
// (contentLayout). The host's contentPadding (when set) gives the paddings,
// its backgroundColor (set and not 0) the fill's colour. Not the kit's loader
// skin of the same simple name, which dresses the movie label; this one is
// registered as "skin/pravone/ProcessIndicatorView/Skin_ProcessIndicatorView_Loader".
class Skin_ProcessIndicatorView_Loader : public IconLabelSkinBase {
  Q_OBJECT
 public:
  static inline const QString kClassName =
      QStringLiteral("skin/pravone/ProcessIndicatorView/Skin_ProcessIndicatorView_Loader");

  explicit Skin_ProcessIndicatorView_Loader(QWidget* parent = nullptr);
  FilledRect* bgColor() const { return backgroundRect(); }

 protected:
  void createChildren() override;
  void childrenCreated() override;
};

}  // namespace pravone
