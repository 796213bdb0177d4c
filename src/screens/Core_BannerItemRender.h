#pragma once

#include <QPointer>

#include "kit/AlphaFade.h"
#include "screens/Core_ImageItemRenderer.h"

// The home screen's banner tile: the banner's picture. The banner list tells
// each tile whether it is the centred one (isVisibleIndex): the centred tile
// fades to full opacity, the others stand at the style nonCenterAlpha (0.5
// when unset or 0). Taps go to the banner list itself, which reports the
// banner as its clicked item; the tile raises nothing of its own.
class Core_BannerItemRender : public Core_ImageItemRenderer {
  Q_OBJECT
  Q_PROPERTY(bool isVisibleIndex READ isVisibleIndex WRITE setIsVisibleIndex)
 public:
  static constexpr double DEFAULT_NON_CENTER_ALPHA = 0.5;

  explicit Core_BannerItemRender(QWidget* parent = nullptr);
  ~Core_BannerItemRender() override;

  bool isVisibleIndex() const { return m_isVisibleIndex; }
  // true: with no fade under way a fade to 1 starts (AlphaFade's default
  // duration); a fade under way stops and the tile is opaque at once.
  // false: a fade under way stops and the tile stands at nonCenterAlpha.
  void setIsVisibleIndex(bool value);
  // The fade under way, else nullptr.
  AlphaFade* fade() const { return m_fade; }
  double nonCenterAlpha() const;

 protected:
  void createChildren() override;
  void onRenderItemClickEvent() override {}
  // The fade reached full opacity: the tile forgets it.
  virtual void onAnimateEnd();

 private:
  void stopFade();

  bool m_isVisibleIndex = false;
  QPointer<AlphaFade> m_fade;
};
