#pragma once

#include "skins/ButtonBarButtonSkinBase.h"

// A button of the vertical bar: square corners, and as wide as the
// application was when the skin made its children (a later resize of the
// application leaves it).
class Skin_ButtonBarButton_FullWidth : public ButtonBarButtonSkinBase {
  Q_OBJECT
 public:
  explicit Skin_ButtonBarButton_FullWidth(QWidget* parent = nullptr);
  int fixedWidth() const { return m_width; }

 protected:
  void createChildren() override;
  void measure() override;

 private:
  int m_width = 0;
};
