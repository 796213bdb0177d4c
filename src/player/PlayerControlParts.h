#pragma once

#include <QString>

class ImageButton;
class QLabel;
class ScrubBar;
class VectorIcon;
class QWidget;

// The controls the bar skins make, named as the bar's parts and dressed
// with the player's icons (which style rules on their style names can
// replace).
class PlayerControlParts {
 public:
  static ImageButton* button(const QString& part, const QString& icon, QWidget* parent);
  static QLabel* timeLabel(const QString& part, QWidget* parent);
  static ScrubBar* scrubBar(const QString& part, const QString& skinClass, QWidget* parent);
  static VectorIcon* badge(QWidget* parent);
};
