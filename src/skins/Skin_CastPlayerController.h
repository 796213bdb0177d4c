#pragma once

#include <QColor>

#include "framework/Skin.h"

class QLabel;

// The product look of the remote player: a full-size overlay fill (the
// host's "overlayBackgroundColor", default black, and "_overlayBackgroundAlpha",
// default 0.8), then a centred content group with a glow holding the poster
// and title, the buffering notice, the seek bar between position and
// duration, pause/resume, and the disconnect and close buttons. On a phone
// narrower than 600 the group takes the application's width, the poster is
// 70 x 105 and the title at most the group's width less 120 (when below 450).
class Skin_CastPlayerController : public Skin {
  Q_OBJECT
 public:
  static constexpr int NARROW_WIDTH = 600;
  static constexpr int CONTENT_WIDTH = 520;
  static constexpr int POSTER_WIDTH = 100, POSTER_HEIGHT = 150;
  static constexpr int NARROW_POSTER_WIDTH = 70, NARROW_POSTER_HEIGHT = 105;
  static constexpr int TITLE_MARGIN = 120, TITLE_LIMIT = 450;

  explicit Skin_CastPlayerController(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

  QWidget* contentGroup() const { return content_; }
  QColor overlayColor() const { return overlayColor_; }
  double overlayAlpha() const { return overlayAlpha_; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* content_ = nullptr;
  QLabel* poster_ = nullptr;
  QLabel* title_ = nullptr;
  QColor overlayColor_ = QColor(0, 0, 0);
  double overlayAlpha_ = 0.8;
};
