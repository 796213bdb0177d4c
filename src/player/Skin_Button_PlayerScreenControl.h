#pragma once

#include "framework/Skin.h"

class FilledRect;
class VectorIcon;

// The screen control button's skin: at least 21 x 21; a rectangle (clear
// by default: the video shows through), then the icon (buttonIcon) in the
// middle; states up, over, down and disabled, of which only disabled
// changes anything (alpha 0.5).
class Skin_Button_PlayerScreenControl : public Skin {
  Q_OBJECT
 public:
  explicit Skin_Button_PlayerScreenControl(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  QStringList states() const override;

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  void commitCurrentState() override;

 private:
  FilledRect* m_rect = nullptr;
  VectorIcon* m_icon = nullptr;
};
