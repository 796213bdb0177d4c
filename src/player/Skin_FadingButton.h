#pragma once

#include "framework/Skin.h"

class QPushButton;

// The fading button's skin: one push button (coreButton) filling the host;
// its look comes from the style sheet (FadingButton's "color",
// "backgroundColor", "icon").
class Skin_FadingButton : public Skin {
  Q_OBJECT
 public:
  explicit Skin_FadingButton(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  QPushButton* coreButton() const { return m_button; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;

 private:
  QPushButton* m_button = nullptr;
};
