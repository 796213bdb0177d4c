#pragma once

#include <QString>

// Where the bubble message's arrow sits; each value is also a state of the
// bubble and of its skin.
class GlobalBubbleMessageArrowType {
 public:
  GlobalBubbleMessageArrowType() = delete;

  inline static const QString LEFT = QStringLiteral("left");
  inline static const QString TOP_LEFT = QStringLiteral("leftTop");
  inline static const QString BOTTOM_LEFT = QStringLiteral("leftBottom");
  inline static const QString RIGHT = QStringLiteral("right");
  inline static const QString TOP_RIGHT = QStringLiteral("rightTop");
  inline static const QString BOTTOM_RIGHT = QStringLiteral("rightBottom");
  inline static const QString TOP_MIDDLE = QStringLiteral("topMiddle");
  inline static const QString BOTTOM_MIDDLE = QStringLiteral("bottomMiddle");
  inline static const QString NO_ARROW = QStringLiteral("noArrow");
};
