#pragma once

#include <QRect>

#include "framework/MobileButtonSkinBase.h"

// A flat button, nearly invisible until pressed, with an optional margin at
// its right. Styles: iconGap (the icon-label gap), marginRight (extra width;
// not a number counts as 0; read again whenever the icon is set), the four
// paddings, iconHeight and iconRatio (icon height, width = height x ratio).
// Pressed, it fills a rectangle 10 higher than the button from 5 above its
// top (inset 5 at each side when marginRight is 10 or more) with 0x666666 at
// 0.4; Qt clips it to the button, so the 5 above and below do not show.
class Skin_FlatButton : public MobileButtonSkinBase {
  Q_OBJECT
 public:
  explicit Skin_FlatButton(QWidget* parent = nullptr);

  // The pressed fill's rectangle, in the button's coordinates.
  static QRect fillRect(const QSize& button, double marginRight);
  double marginRight() const { return m_marginRight; }

 protected:
  void createChildren() override;
  void measure() override;
  void iconChanged() override;
  void drawBackground(QPainter& painter, int width, int height) override;

 private:
  void readMargin();
  void sizeIcon();
  double m_marginRight = 0;
};
