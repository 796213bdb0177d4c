#pragma once

#include <QString>

#include <limits>
#include <memory>

// What a cast device handler knows of the media on its device. A fresh record
// has null texts and a position and duration that are not numbers until the
// handler sets them. Handed out as a shared pointer: a handler that replaces
// its record leaves a caller's old one intact.
class CastMediaInfo {
 public:
  QString state;  // a CastPlayerState text, or null while none is known
  QString title;
  QString videoLink;
  QString imageSource;
  QString vendorId;
  QString definition;
  double mediaPosition = std::numeric_limits<double>::quiet_NaN();  // milliseconds
  double mediaDuration = std::numeric_limits<double>::quiet_NaN();  // milliseconds
};

using CastMediaInfoPtr = std::shared_ptr<CastMediaInfo>;
