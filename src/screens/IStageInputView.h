#pragma once

#include <QString>

class CustomAlertEvent;

// The contract of the screens with native text inputs (sign-in, device
// registration, checkout): the inputs are switched off while an error alert
// of the screen shows, since the native fields would float above it.
class IStageInputView {
 public:
  virtual ~IStageInputView() = default;
  // Disables the screen's native text inputs, then shows the message as an
  // error alert whose close function is reEnableInputInView.
  virtual void showProcessIndicatorError(const QString& message) = 0;
  // The inputs come back (once no alert shows any more); event may be absent.
  virtual void reEnableInputInView(const CustomAlertEvent* event) = 0;
};
