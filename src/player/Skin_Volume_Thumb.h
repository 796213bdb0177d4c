#pragma once

#include "player/ScrubBarButtonSkin.h"

class ImageButton;

// The default volume bar's thumb, 12 x 12: an image button (its face the
// host's "thumbIcon" when set), then a rectangle of the chrome colour that
// shows where there is no picture.
class Skin_Volume_Thumb : public ScrubBarButtonSkin {
  Q_OBJECT
 public:
  explicit Skin_Volume_Thumb(QWidget* parent = nullptr);
  ImageButton* face() const { return m_face; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;

 private:
  ImageButton* m_face = nullptr;
};
