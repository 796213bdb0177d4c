#pragma once

#include <QString>

// A device line of the native part: name, type text and route id joined by
// " :: ". The name loses " :: ", " --- " and control characters, which would
// break the line or the status level it travels in.
class DeviceLine {
 public:
  static QString join(const QString& name, const QString& typeText, const QString& routeId);
  static QString withoutControls(const QString& text);
};
