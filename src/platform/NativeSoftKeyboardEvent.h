#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// A soft keyboard notification of a native text field.
struct NativeSoftKeyboardEvent {
  bool cancelable = false;
  // "userTriggered" when the viewer's touch or click raised the keyboard,
  // "contentTriggered" when the application assigned the focus.
  QString triggerType = QStringLiteral("contentTriggered");
  QPointer<QObject> relatedObject;
  bool defaultPrevented = false;
  void preventDefault() {
    if (cancelable) defaultPrevented = true;
  }
};
