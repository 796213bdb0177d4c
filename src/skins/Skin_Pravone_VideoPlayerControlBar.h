#pragma once

#include "framework/Skin.h"

class FilledRect;

// The product's control bar skin (the mobile player's bar): a background
// rectangle, then controlContainer held at the four paddings, holding
// buttonControls (play, pause), the position, seekBarWrapper (the product
// seek bar), the duration, volumeControls (the mute buttons), the
// definition badge and castButtonHolder. No stop, no volume bar, no
// full-screen buttons. The paddings come from the host's "padding" (top,
// right, bottom, left); at the first layout pass only, a content width
// above MAX_WIDTH widens the side paddings by half the excess each. Without
// "padding" the container fills the skin and no limit applies.
class Skin_Pravone_VideoPlayerControlBar : public Skin {
  Q_OBJECT
 public:
  static constexpr int MAX_WIDTH = 800;
  static constexpr int HEIGHT = 56;
  explicit Skin_Pravone_VideoPlayerControlBar(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

  double paddingTop() const { return m_top; }
  double paddingRight() const { return m_right; }
  double paddingBottom() const { return m_bottom; }
  double paddingLeft() const { return m_left; }
  QWidget* controlContainer() const { return m_container; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;

 private:
  FilledRect* m_background = nullptr;
  QWidget* m_container = nullptr;
  bool m_hasPadding = false;
  bool m_firstPassDone = false;
  double m_top = 0, m_right = 0, m_bottom = 0, m_left = 0;
};
