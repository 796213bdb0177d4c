#pragma once

#include <QObject>
#include <QPointer>

// A focus notification of a native text field.
struct NativeFocusEvent {
  bool cancelable = false;
  QPointer<QObject> relatedObject;  // the widget that takes or gave the focus, if known
  bool shiftKey = false;
  int keyCode = 0;
  QString direction = QStringLiteral("none");  // "top", "bottom" or "none"
};
