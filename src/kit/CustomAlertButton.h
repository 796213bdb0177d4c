#pragma once

#include <QString>
#include <QVariant>

// One button of a modal alert as its caller describes it, in display order.
// An absent value arrives in the close event as a null QVariant; the style
// name (e.g. "mobileType") is appended to the button's place name.
struct CustomAlertButton {
  QString label;
  QVariant value;
  QString styleName;
};
