#include "services/ErrorTranslator.h"

ErrorTranslator::ErrorClass ErrorTranslator::classOf(const MediaError& error) {
  if (error.id == 0) return GENERIC;
  switch (error.kind) {
    case MediaError::InvalidArgument:
    case MediaError::SoundPlaybackFailed:
    case MediaError::StreamPlaybackFailed:
    case MediaError::NoSupportedTrackFound:
    case MediaError::DrmSystemUpdateError:
      return GENERIC;
    case MediaError::IoError:
    case MediaError::SecurityError:
    case MediaError::AsyncError:
    case MediaError::HttpGetFailed:
    case MediaError::NetConnectionRejected:
    case MediaError::NetConnectionInvalidApp:
    case MediaError::NetConnectionTimeout:
    case MediaError::NetConnectionFailed:
    case MediaError::DvrCannotAppend:
    case MediaError::DvrGetStreamInfoFailed:
      return NETWORK;
    case MediaError::UrlSchemeInvalid:
    case MediaError::MediaLoadFailed:
    case MediaError::StreamNotFound:
    case MediaError::FileStructureInvalid:
    case MediaError::DvrContentOffline:
      return NOT_FOUND;
    case MediaError::PluginVersionInvalid:
    case MediaError::PluginImplementationInvalid:
      return PLUGIN_FAILURE;
    case MediaError::Unknown:
      break;
  }
  return NONE;
}

MediaError ErrorTranslator::translate(const MediaError* error) {
  if (!error) return MediaError(MediaError::Unknown, UNKNOWN_ERROR);
  QString text = error->message;
  if (!error->detail.isEmpty()) text += QLatin1Char('\n') + error->detail;
  switch (classOf(*error)) {
    case GENERIC: text = GENERIC_ERROR; break;
    case NETWORK: text = NETWORK_ERROR; break;
    case NOT_FOUND: text = NOT_FOUND_ERROR; break;
    case PLUGIN_FAILURE: text = PLUGIN_FAILURE_ERROR; break;
    case NONE: break;
  }
  return MediaError(error->id, error->kind, text, QString());
}

MediaError ErrorTranslator::translate(const std::exception& error) {
  return MediaError(MediaError::Unknown, QString::fromLocal8Bit(error.what()));
}
