#pragma once

#include "kit/IconLabelSkinBase.h"

class QGraphicsDropShadowEffect;

// The busy overlay's own loader skin (for SWFLoaderIconLabel): a box with a
// solid fill (bgColor) and stroke (strkColor) and a glow (glowFil), holding
// the icon, the movie (swfHolder) and the text (labelDisplay) one above the
// other (contentLayout). Reads the host label's contentPadding, glowColor,
// backgroundColor and borderColor when they are set and not 0.
class Skin_ProcessIndicatorView_Loader : public IconLabelSkinBase {
  Q_OBJECT
 public:
  explicit Skin_ProcessIndicatorView_Loader(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

  FilledRect* bgColor() const { return backgroundRect(); }
  QGraphicsDropShadowEffect* glowFil() const { return m_glow; }

 protected:
  void createChildren() override;
  void childrenCreated() override;

 private:
  QGraphicsDropShadowEffect* m_glow = nullptr;
};
