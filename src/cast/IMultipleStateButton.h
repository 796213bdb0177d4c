#pragma once

#include <QString>

// A button with named states: the cast buttons, which casting sets to one of
// the CastButtonState texts. Implementations are QObjects, so that a handler
// can tell when a button has gone with its screen.
class IMultipleStateButton {
 public:
  virtual ~IMultipleStateButton() = default;
  virtual void setButtonState(const QString& state) = 0;
  virtual QString getButtonState() const = 0;
};
