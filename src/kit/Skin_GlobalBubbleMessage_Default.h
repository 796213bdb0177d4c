#pragma once

#include <QColor>
#include <QRect>
#include <QStringList>

#include "framework/Skin.h"
#include "kit/BubbleArrowPath.h"

class FilledRect;
class QGraphicsDropShadowEffect;
class QLabel;
class VectorIcon;

// The bubble message's default skin: 100 to 200 wide, at least 50 high; the
// body (background `bg` and the message `lbMessage`), the close picture
// `closeButton` after it, a drop shadow `shadow` on the body, and in every
// state but "noArrow" the arrow graphic holding the triangle `arrow`. Each
// state moves the body's edges and places the arrow's box (see geometryFor).
// When its creation completes, the bubble's shadow styles that have a value
// (other than 0 or false) replace the shadow's colour, distance, angle,
// opacity and inner flag.
class Skin_GlobalBubbleMessage_Default : public Skin {
  Q_OBJECT
 public:
  static constexpr int MIN_WIDTH = 100;
  static constexpr int MAX_WIDTH = 200;
  static constexpr int MIN_HEIGHT = 50;

  // What one state sets: the body's distances from the skin's edges and the
  // arrow's box; -1 where the state sets nothing (the base layout: body
  // edges 0, the arrow box 20 x 15, centred across, against the top for an
  // upward arrow and the bottom for a downward one).
  struct StateGeometry {
    int top = -1, left = -1, right = -1, bottom = -1;
    QSize arrowBox;  // invalid: the base box
    int arrowTop = -1, arrowLeft = -1, arrowRight = -1, arrowBottom = -1;
    bool hasArrow = true;
    BubbleArrowPath::Direction direction = BubbleArrowPath::Direction::Down;
  };
  static StateGeometry geometryFor(const QString& state);
  // The body's and the arrow box's rectangles for a skin of the size.
  static QRect bodyRect(const QString& state, const QSize& size);
  static QRect arrowRect(const QString& state, const QSize& size);

  // The shadow as the styles left it.
  struct Shadow {
    QColor color = QColor(0, 0, 0);
    double distance = 3;
    double angle = 90;
    double alpha = 0.45;
    bool inner = false;
  };
  Shadow shadow() const { return m_shadow; }

  explicit Skin_GlobalBubbleMessage_Default(QWidget* parent = nullptr);

  QStringList states() const override;
  QSize sizeHint() const override;

 protected:
  void createChildren() override;
  void initializationComplete() override;
  void commitCurrentState() override;
  void updateDisplayList(int width, int height) override;

 private:
  void applyShadow();

  QWidget* m_body = nullptr;
  FilledRect* m_bg = nullptr;
  QLabel* m_label = nullptr;
  VectorIcon* m_close = nullptr;
  QWidget* m_arrowGraphic = nullptr;
  BubbleArrowPath* m_arrow = nullptr;
  QGraphicsDropShadowEffect* m_shadowEffect = nullptr;
  Shadow m_shadow;
};
