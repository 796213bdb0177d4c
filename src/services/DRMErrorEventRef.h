#pragma once

#include <QString>

// Short names of the DRM service's error ids (3300 to 3361, but 3316 and
// 3345), for the DRM handler's debug messages. Any other id: "".
class DRMErrorEventRef {
 public:
  static QString getDRMErrorMnemonic(int id);
};
