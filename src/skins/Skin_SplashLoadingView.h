#pragma once

#include "framework/Skin.h"

// The product start-up splash: a rectangle, the picture backgroundImage over
// the whole view, and the spinning loadingIcon near the bottom.
class Skin_SplashLoadingView : public Skin {
  Q_OBJECT
 public:
  explicit Skin_SplashLoadingView(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

 protected:
  void createChildren() override;
};
