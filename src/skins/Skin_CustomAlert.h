#pragma once

#include "kit/Skin_CustomAlert_View.h"

// The product look of every alert: a dark box with light text over the dimmed
// application. Same parts and width rule as the alert's own skin (at most the
// application's width minus 40 on an application narrower than 700).
class Skin_CustomAlert : public Skin_CustomAlert_View {
  Q_OBJECT
 public:
  explicit Skin_CustomAlert(QWidget* parent = nullptr);
};
