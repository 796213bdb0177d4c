#pragma once

#include <QString>

#include <exception>

#include "platform/MediaError.h"

// Errors of the media layer as words for the viewer. A media error's text is
// its message and, on a line of its own, its detail; when its kind falls in
// one of the four classes, the class's text replaces that. The kinds of each
// class are the media layer's (MediaError, which also says how Qt's and
// GStreamer's errors become kinds); id 0 counts as GENERIC.
class ErrorTranslator {
 public:
  enum ErrorClass { NONE = 0, NETWORK = 1, NOT_FOUND = 2, PLUGIN_FAILURE = 3, GENERIC = 4 };

  inline static const QString UNKNOWN_ERROR =
      QStringLiteral("An unknown error occured. We apologize for the inconvenience.");
  inline static const QString GENERIC_ERROR =
      QStringLiteral("We are having problems with playback. We apologize for the inconvenience.");
  inline static const QString NETWORK_ERROR =
      QStringLiteral("We are unable to connect to the network. We apologize for the inconvenience.");
  inline static const QString NOT_FOUND_ERROR = QStringLiteral(
      "We are unable to connect to the content you've requested. We apologize for the inconvenience.");
  inline static const QString PLUGIN_FAILURE_ERROR =
      QStringLiteral("We are unable to initialize the player. We apologize for the inconvenience.");

  static ErrorClass classOf(const MediaError& error);
  // A new error carrying the viewer's text (UNKNOWN_ERROR without an error).
  static MediaError translate(const MediaError* error);
  // Any other error keeps its own message, unclassed.
  static MediaError translate(const std::exception& error);
};
