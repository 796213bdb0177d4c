#pragma once

#include <QString>

// What the DRM service answers, and when: the one table that the player's DRM
// handler, the offline licence loader and the tests read.
//
// Content data (DRMManager::createContentData, fails at once with DRMError):
//   metadata written by a newer packager than this module reads   -> 3316 MODULE_UPDATE_REQUIRED
//   metadata for another DRM system than this one                 -> 3344 MODULE_MISSING
//   anything else that is not readable metadata (damaged, too big) -> 3307 INTERNAL_FAILURE
//
// Authentication (DRMManager::authenticate):
//   server URL not on the allow-list, or no user name/password    -> fails at once, DRMError 3305
//   server accepts the credentials                                -> authenticationComplete
//   server refuses them                                           -> authenticationError 3301
//   server unreachable or its answer unreadable                   -> authenticationError 3305
//   server answers another id                                     -> authenticationError with that id
//
// Licence (DRMManager::loadLicense), for the viewer set with setViewer:
//   a stored licence for this viewer and content whose offline period has not
//   ended, and no forced refresh                                  -> status: licence, usable offline
//   none or expired (or a forced refresh), not authenticated with
//   the content's server                                          -> licenseError 3301
//   none or expired (or forced), authenticated, server unreachable -> licenseError 3305
//   the server issues one                                         -> status: licence, usable offline
//                                                                    when it grants an offline period
//                                                                    (then it is stored)
//   the server knows no licence for the content                   -> status: no licence
//   the server answers an id (3301, 3323, 3325, 3328, ...)         -> licenseError with that id
//
// Playback of protected content (the media side):
//   no usable licence held yet                                    -> waits, buffering
//   licence held, it demands output protection this device lacks  -> DRM error, then media error:
//                                                                    "unknown" 3338, "analog" 3339,
//                                                                    "digital" 3342
//   licence held, no demand                                       -> plays
struct DRMAnswerTable {
  static constexpr int AUTHENTICATION_FAILED = 3301;
  static constexpr int SERVER_CONNECTION_FAILED = 3305;
  static constexpr int INTERNAL_FAILURE = 3307;
  static constexpr int MODULE_UPDATE_REQUIRED = 3316;
  static constexpr int CORRUPT_GLOBAL_STATE_STORE = 3323;
  static constexpr int CORRUPT_SERVER_STATE_STORE = 3325;
  static constexpr int SERVER_ERROR_TRY_AGAIN = 3328;
  static constexpr int UNKNOWN_CONNECTION_TYPE = 3338;
  static constexpr int NO_ANALOG_PLAYBACK_ALLOWED = 3339;
  static constexpr int NO_DIGITAL_PROTECTION_AVAILABLE = 3342;
  static constexpr int MODULE_MISSING = 3344;

  // The output-protection failure for a licence's demand ("unknown",
  // "analog", "digital"); 0 for no demand (empty text).
  static int outputProtectionError(const QString& demand) {
    if (demand.isEmpty()) return 0;
    if (demand == QLatin1String("analog")) return NO_ANALOG_PLAYBACK_ALLOWED;
    if (demand == QLatin1String("digital")) return NO_DIGITAL_PROTECTION_AVAILABLE;
    return UNKNOWN_CONNECTION_TYPE;
  }
};
