#pragma once

#include <QString>

// Anything that can show a message with or without an animation.
class ILoader {
 public:
  virtual ~ILoader() = default;
  // Shows the indicator with the message; true starts its animation, false
  // stops it.
  virtual void show(const QString& message, bool animate = false) = 0;
  // Stops any animation and hides the indicator.
  virtual void hide() = 0;
};
