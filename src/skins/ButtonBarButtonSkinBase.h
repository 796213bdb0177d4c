#pragma once

#include <QColor>
#include <QString>

#include "framework/MobileButtonSkinBase.h"

// The form the button bars' button skins share: a background rectangle
// filled with a two-colour gradient (top to bottom) and outlined by a solid
// stroke, with the label over it; at least 21 x 21. The state changes:
//   "over", "down"                   the stroke turns 0x222222 (unselected only)
//   "...AndSelected"                 the gradient runs 0x4E84DE -> 0x336ACD
//   "disabled", "disabledAndSelected" the whole button at alpha 0.5
// A selected button keeps its normal stroke while hovered or pressed.
// Subclasses set the corners (which sides are rounded) and the width rule.
class ButtonBarButtonSkinBase : public MobileButtonSkinBase {
  Q_OBJECT
 public:
  struct Look {
    QColor gradientFrom;
    QColor gradientTo;
    QColor stroke;
    double alpha = 1.0;
    bool operator==(const Look&) const = default;
  };
  static constexpr quint32 NORMAL_STROKE = 0x5A5A5A;
  static constexpr quint32 ACTIVE_STROKE = 0x222222;
  static constexpr quint32 UP_FROM = 0x4A4A4A;
  static constexpr quint32 UP_TO = 0x333333;
  static constexpr quint32 SELECTED_FROM = 0x4E84DE;
  static constexpr quint32 SELECTED_TO = 0x336ACD;
  static constexpr int CORNER = 6;

  enum Corners { NoCorners = 0, LeftCorners = 1, RightCorners = 2, AllCorners = 3 };

  explicit ButtonBarButtonSkinBase(Corners corners, QWidget* parent = nullptr);

  const QMetaObject* hostType() const override;
  QStringList states() const override;
  // What a state draws.
  static Look lookFor(const QString& state);
  Look currentLook() const { return lookFor(currentState()); }
  Corners corners() const { return m_corners; }

 protected:
  void commitCurrentState() override;
  void drawBackground(QPainter& painter, int width, int height) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  Corners m_corners;
};
