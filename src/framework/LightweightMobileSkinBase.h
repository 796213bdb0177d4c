#pragma once

#include <QSize>

#include "framework/Skin.h"

class QPainter;

// The base of light button skins that make their parts themselves (icon-only
// buttons): no label or icon display of its own. A subclass makes what it
// shows in createChildren and fixes the button's size there with
// setContentSize (also the button's minimum size), places its parts in
// layoutContents at every layout, hears its host's style changes in
// hostStyleChanged, and paints the background of the current state in
// drawBackground, again at every change of state. The plain background is
// an invisible fill (white at opacity 0.01) that keeps the whole button
// touchable, and a light grey veil while "down".
class LightweightMobileSkinBase : public Skin {
  Q_OBJECT
 public:
  static constexpr int MINIMUM = 21;

  explicit LightweightMobileSkinBase(QWidget* parent = nullptr);

  const QMetaObject* hostType() const override;
  bool isDownState() const { return currentState().startsWith(QLatin1String("down")); }

 protected:
  void setContentSize(const QSize& size);
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  void commitCurrentState() override;
  void paintEvent(QPaintEvent* e) override;

  virtual void layoutContents(int width, int height) {}
  virtual void drawBackground(QPainter& painter, int width, int height);
};
