#pragma once

#include <QJsonValue>
#include <QString>

#include "services/DataService.h"

// Picture definitions, link kinds and the request for a title's links.
class VideoUtils {
 public:
  VideoUtils() = delete;

  static constexpr const char* SD480 = "sd480";
  static constexpr const char* HD720 = "hd720";
  static constexpr const char* HD1080 = "hd1080";
  static constexpr const char* QC = "qc";
  // Link kinds: the device's own stream, the download, the cast device's link.
  static constexpr const char* HDS = "HDS";
  static constexpr const char* EST = "EST";
  static constexpr const char* SS = "SS";
  static constexpr const char* LOADING_DATA = "Loading Data...";

  // Asks the backend for the title's links of one kind and definition. The
  // requested definition is in the model before the request leaves, and is
  // that request's own again when its answer is delivered, so that two
  // requests in flight each read their answer by their own definition.
  static void getVideoLink(const QString& vendorId, const QString& platform, const QString& definition,
                           DataService::SuccessCallback callback, DataService::ErrorCallback errorCallback = {});
  // "hd720" for a definition containing "hd" in any case, else "sd480".
  static QString normaliseDefinition(const QString& definition);
  // The link of the best definition present, or none (a null QString).
  static QString getVideoSource(const QJsonValue& linkData, const QString& platform);
  static QString getLinkDefinition(const QJsonValue& linkData);
  // The link of one kind under one definition of a link answer; none (a null
  // QString) when the answer has no entry for the definition or the entry no
  // link of that kind.
  static QString getLinkOf(const QJsonValue& linkData, const QString& definition, const QString& kind);
  // "hd" -> "hd720", "sd" -> "sd480", "hd1080", "qc"; none otherwise.
  static QString getVideoDefinitionDimension(const QString& word);
  static void setCurrentRequestedVideoDefinition(const QString& definition);
  static void setCurrentRequestedVideoDefinitionFromLinkData(const QJsonValue& linkData);
};
