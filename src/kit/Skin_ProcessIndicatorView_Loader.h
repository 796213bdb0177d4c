#pragma once

#include "framework/Skin.h"

class FilledRect;
class QGraphicsDropShadowEffect;
class QVBoxLayout;

// The busy overlay's own loader skin (for SWFLoaderIconLabel): a box with a
// solid fill (bgColor) and stroke (strkColor) and a glow (glowFil), holding
// the icon, the movie (swfHolder) and the text (labelDisplay) one above the
// other (contentLayout). Reads the host label's contentPadding, glowColor,
// backgroundColor and borderColor when they are set and not 0.
class Skin_ProcessIndicatorView_Loader : public Skin {
  Q_OBJECT
 public:
  explicit Skin_ProcessIndicatorView_Loader(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

  FilledRect* bgColor() const { return m_rect; }
  QGraphicsDropShadowEffect* glowFil() const { return m_glow; }
  QVBoxLayout* contentLayout() const { return m_contentLayout; }

 protected:
  void createChildren() override;
  void childrenCreated() override;

 private:
  FilledRect* m_rect = nullptr;
  QGraphicsDropShadowEffect* m_glow = nullptr;
  QVBoxLayout* m_contentLayout = nullptr;
};
