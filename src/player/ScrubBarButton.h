#pragma once

#include "framework/SkinnableComponent.h"

// The track or the thumb of a scrub bar: a button drawn by the skin class
// its scrub bar skin names, with the states up, over, down and disabled.
// Its style "chromeColor" tints it.
class ScrubBarButton : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit ScrubBarButton(const QString& skinClass, QWidget* parent = nullptr);
  QString getCurrentSkinState() const override;
  QSize sizeHint() const override;

 protected:
  void changeEvent(QEvent* e) override;
};
