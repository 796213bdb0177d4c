#pragma once

#include "framework/MobileButtonSkin.h"

// A labelled button whose face is a vector drawing: vector_buttonUp when
// released, vector_buttonDown while pressed, with no fill of its own. Reads
// no style of its own.
class Skin_MobileButton : public MobileButtonSkin {
  Q_OBJECT
 public:
  static constexpr const char* UP_FACE = ":/icons/vector_buttonUp.svg";
  static constexpr const char* DOWN_FACE = ":/icons/vector_buttonDown.svg";
  explicit Skin_MobileButton(QWidget* parent = nullptr);
};
