#pragma once

#include <QString>

#include "framework/Skin.h"

class FilledRect;
class ProcessIndicatorView;
class SWFLoaderIconLabel;

// The busy overlay's own skin: the background, a group filled with bgColor,
// and the loader, an SWFLoaderIconLabel dressed by
// Skin_ProcessIndicatorView_Loader, which plays the built-in animation imgCls
// unless the overlay has a loadingIcon style. The overlay's backgroundColor
// (set and not 0) and backgroundAlpha (other than 1) apply to bgColor.
class Skin_ProcessIndicatorView_Default : public Skin {
  Q_OBJECT
 public:
  static constexpr double kDefaultFillAlpha = 0.5;

  explicit Skin_ProcessIndicatorView_Default(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

  // The built-in animation's class.
  const QString imgCls = QStringLiteral("Skin_ProcessIndicatorView_Default_imgCls");

  FilledRect* bgColor() const { return m_background; }

  // The overlay's backgroundColor (set and not 0) becomes the fill's colour,
  // its backgroundAlpha (set and other than 1) the fill's opacity.
  static void applyOverlayFill(FilledRect* fill, const ProcessIndicatorView* overlay);
  SWFLoaderIconLabel* loader() const { return m_loader; }

 protected:
  void createChildren() override;
  void childrenCreated() override;

 private:
  FilledRect* m_background = nullptr;
  SWFLoaderIconLabel* m_loader = nullptr;
};
