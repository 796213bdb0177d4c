#pragma once

#include <QColor>
#include <QGradientStops>
#include <QPointer>
#include <QRect>

#include "framework/LightweightMobileSkinBase.h"
#include "framework/Padding.h"

class VectorIcon;

// An icon-only button with a round glow while pressed.
//
// Styles of the button ("set" means present and not 0): iconHeight (40),
// iconRatio (icon width = round(iconHeight x iconRatio); 40 wide when unset),
// iconAlpha (a vector icon's opacity, 1), padding (top right bottom left, 0),
// downColor (the glow's colour, 0x000000), downColorAlpha (its opacity at the
// centre, 1) and icon: an SVG becomes one vector icon; any other picture is
// shown inside a holder that covers the button. A new icon style builds the
// icon again. The button is as large as the paddings and the icon.
//
// While "down" a radial glow fills the square of the button's larger side,
// centred on the button; Qt clips a widget's painting to its rectangle, so
// only the part of the square inside the button shows (glowSquare keeps the
// full square). The gradient runs in sRGB: Qt has no linear-RGB
// interpolation, so the fall-off is slightly darker in the middle band. In
// every other state an invisible fill keeps the whole button touchable.
class Skin_VectorIconButton : public LightweightMobileSkinBase {
  Q_OBJECT
 public:
  static constexpr int DEFAULT_ICON = 40;

  explicit Skin_VectorIconButton(QWidget* parent = nullptr);

  // The glow's square for a button of this size, in the button's coordinates.
  static QRect glowSquare(const QSize& button);
  // The glow's stops at 0, 100, 150 and 255 of 255 with opacities a,
  // a - 0.2, a - 0.4 and 0, each clamped to 0..1.
  static QGradientStops glowStops(const QColor& color, double alpha);

  QSize iconSize() const { return m_iconSize; }
  Padding padding() const { return m_padding; }
  // The vector icon (nullptr for none or a bitmap icon), and the bitmap's holder.
  VectorIcon* vectorIcon() const { return m_vector; }
  QWidget* bitmapHolder() const { return m_holder; }
  QSize iconButtonSize() const;

 protected:
  void createChildren() override;
  void layoutContents(int width, int height) override;
  void drawBackground(QPainter& painter, int width, int height) override;
  void hostStyleChanged(const QString& key) override;
  // Fixes the button's size; the logo form adds its logo.
  virtual void applySize();

 private:
  void readStyles();
  void buildIcon();

  QSize m_iconSize{DEFAULT_ICON, DEFAULT_ICON};
  Padding m_padding;
  double m_iconAlpha = 1.0;
  QColor m_downColor{Qt::black};
  double m_downAlpha = 1.0;
  QPointer<VectorIcon> m_vector;
  QPointer<QWidget> m_holder;
  QPointer<VectorIcon> m_bitmap;
};
