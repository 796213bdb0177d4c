#pragma once

#include "framework/Skin.h"

class FilledRect;
class QHBoxLayout;

// The bar's own skin, 48 high: a background rectangle, a line along its
// top, and a horizontal group of every control of the bar: play, pause,
// stop, the position, the seek bar, the duration, the mute buttons, the
// volume bar, the definition badge and the full-screen buttons. No states:
// a disabled bar keeps its look.
class Skin_VideoPlayerControlBar_Default : public Skin {
  Q_OBJECT
 public:
  static constexpr int HEIGHT = 48;
  explicit Skin_VideoPlayerControlBar_Default(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;

 private:
  FilledRect* m_background = nullptr;
  FilledRect* m_line = nullptr;
  QWidget* m_group = nullptr;
};
