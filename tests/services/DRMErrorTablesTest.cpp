#include <gtest/gtest.h>

#include <stdexcept>

#include "services/DRMErrorEventRef.h"
#include "services/DRMErrorMessageUtils.h"
#include "services/ErrorTranslator.h"
#include "services/QtPrinters.h"

TEST(DRMErrorTables, MessagesTranslationsAndShortNames) {
  // The viewer's DRM texts: the id in brackets, then the id's text or the default.
  const QString kConnection = "Server Connection Failed. Please try again later.";
  const QString kDefault = "Server failed to process your request! Please try again later";
  const struct {
    int id;
    QString text;
  } messages[] = {
      {3301, "[3301] - DRM Authentication Failed."},
      {3305, "[3305] - " + kConnection},
      {3325, "[3325] - " + kConnection},
      {3333, "[3333] - Your Rental Grant Period has ended, you can not access the media's content"},
      {3347,
       "[3347] - We have detected that your device has been rooted. Due to the studio's requirement, playback on "
       "rooted device is not allowed."},
      {0, "[0] - " + kDefault},
      {3300, "[3300] - " + kDefault},
      {-5, "[-5] - " + kDefault},
  };
  for (const auto& m : messages) EXPECT_EQ(DRMErrorMessageUtils::getErrorMessage(m.id), m.text) << m.id;

  // Media errors as words: a class's text replaces message and detail;
  // outside the classes the message stays, with the detail on its own line.
  const QString kGeneric = "We are having problems with playback. We apologize for the inconvenience.";
  const QString kNetwork = "We are unable to connect to the network. We apologize for the inconvenience.";
  const QString kNotFound =
      "We are unable to connect to the content you've requested. We apologize for the inconvenience.";
  const QString kPlugin = "We are unable to initialize the player. We apologize for the inconvenience.";
  const struct {
    MediaError error;
    QString text;
    ErrorTranslator::ErrorClass cls;
  } translations[] = {
      {MediaError(0, MediaError::Unknown, "decoder", "gone"), kGeneric, ErrorTranslator::GENERIC},
      {MediaError(MediaError::InvalidArgument, "m", "d"), kGeneric, ErrorTranslator::GENERIC},
      {MediaError(MediaError::NoSupportedTrackFound, "m"), kGeneric, ErrorTranslator::GENERIC},
      {MediaError(MediaError::DrmSystemUpdateError, "m"), kGeneric, ErrorTranslator::GENERIC},
      {MediaError(MediaError::IoError, "m"), kNetwork, ErrorTranslator::NETWORK},
      {MediaError(MediaError::SecurityError, "m"), kNetwork, ErrorTranslator::NETWORK},
      {MediaError(MediaError::HttpGetFailed, "m"), kNetwork, ErrorTranslator::NETWORK},
      {MediaError(MediaError::NetConnectionRejected, "m"), kNetwork, ErrorTranslator::NETWORK},
      {MediaError(MediaError::DvrGetStreamInfoFailed, "m"), kNetwork, ErrorTranslator::NETWORK},
      {MediaError(MediaError::UrlSchemeInvalid, "m"), kNotFound, ErrorTranslator::NOT_FOUND},
      {MediaError(MediaError::MediaLoadFailed, "Not loaded", "no such file"), kNotFound, ErrorTranslator::NOT_FOUND},
      {MediaError(MediaError::DvrContentOffline, "m"), kNotFound, ErrorTranslator::NOT_FOUND},
      {MediaError(MediaError::PluginVersionInvalid, "m"), kPlugin, ErrorTranslator::PLUGIN_FAILURE},
      {MediaError(MediaError::PluginImplementationInvalid, "m"), kPlugin, ErrorTranslator::PLUGIN_FAILURE},
      {MediaError(3338, MediaError::Unknown, "Output refused", ""), "Output refused", ErrorTranslator::NONE},
      {MediaError(3301, MediaError::Unknown, "Not signed in", "by the server"), "Not signed in\nby the server",
       ErrorTranslator::NONE},
  };
  for (const auto& t : translations) {
    const MediaError out = ErrorTranslator::translate(&t.error);
    EXPECT_EQ(out.message, t.text) << t.error.id;
    EXPECT_EQ(out.id, t.error.id);
    EXPECT_EQ(ErrorTranslator::classOf(t.error), t.cls) << t.error.id;
  }
  EXPECT_EQ(ErrorTranslator::translate(static_cast<const MediaError*>(nullptr)).message,
            "An unknown error occured. We apologize for the inconvenience.");
  EXPECT_EQ(ErrorTranslator::translate(std::runtime_error("disk full")).message, "disk full");

  // Short names: 60 ids, eleven of them fixed, nothing outside.
  const struct {
    int id;
    QString name;
  } fixed[] = {
      {3301, "Authentication Failed"},     {3305, "Server Connection Failed"},   {3307, "Internal Failure"},
      {3323, "Corrupt Global State Store"}, {3325, "Corrupt Server State Store"}, {3328, "Server Error Try Again"},
      {3333, "Playback Window Expired"},   {3338, "Unknown Connection Type"},    {3339, "No Analog Playback Allowed"},
      {3342, "No Digital Protection Available"}, {3347, "Insufficient Device Capabilities"},
  };
  for (const auto& f : fixed) EXPECT_EQ(DRMErrorEventRef::getDRMErrorMnemonic(f.id), f.name) << f.id;
  int named = 0;
  for (int id = 3290; id <= 3370; ++id) {
    const bool expected = id >= 3300 && id <= 3361 && id != 3316 && id != 3345;
    const bool hasName = !DRMErrorEventRef::getDRMErrorMnemonic(id).isEmpty();
    EXPECT_EQ(hasName, expected) << id;
    named += hasName;
  }
  EXPECT_EQ(named, 60);
  EXPECT_EQ(DRMErrorEventRef::getDRMErrorMnemonic(0), QString());
}
