/*
 * Requests a title's links, picks links and definitions out of the answer, and keeps the model's
 * requested definition in step. Requests use only hd720 or sd480, whereas answers may also hold qc
 * or hd1080 records. Link choice and definition choice walk the same preference list, so they
 * agree on the record used.
 */
#include "services/VideoUtils.h"

#include <QJsonObject>

#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "services/Utils.h"

namespace {

// Accepts an answer with its records under "links" or at the top level; a value that is not an
// object gives an empty record set.
QJsonObject definitionRecords(const QJsonValue& linkData) {
  const QJsonObject data = linkData.toObject();
  return data.contains("links") ? data.value("links").toObject() : data;
}

// Best first; the order decides which record wins.
const char* const kPreferred[] = {VideoUtils::QC, VideoUtils::HD1080, VideoUtils::HD720, VideoUtils::SD480};

}  // namespace

QString VideoUtils::normaliseDefinition(const QString& definition) {
  if (definition.isEmpty()) return SD480;
  // Higher definitions are lowered as well: "hd1080" contains "hd" and becomes hd720.
  return definition.contains(QLatin1String("hd"), Qt::CaseInsensitive) ? HD720 : SD480;
}

void VideoUtils::getVideoLink(const QString& vendorId, const QString& platform, const QString& definition,
                              DataService::SuccessCallback callback, DataService::ErrorCallback errorCallback) {
  const QString requested = normaliseDefinition(definition);
  const QString vendor = vendorId.isEmpty() ? vendorId : Utils::stripUnusedPurchasedTag(vendorId);
  setCurrentRequestedVideoDefinition(requested);
  DataService::callAjaxService(
      DataService::API_VIDEO_GET_LINK,
      [requested, callback](const QJsonValue& data) {
        // Another request may have changed the model meanwhile, so this request's definition is
        // put back before the callback reads it.
        setCurrentRequestedVideoDefinition(requested);
        if (callback) callback(data);
      },
      [requested, errorCallback](const ServiceError& error) {
        setCurrentRequestedVideoDefinition(requested);
        if (errorCallback) errorCallback(error);
      },
      QVariantMap{{"vendorId", vendor}, {"definition", requested}, {"platform", platform},
                  {"domainName", ConfigData::domainName}},
      false, LOADING_DATA);
}

QString VideoUtils::getLinkOf(const QJsonValue& linkData, const QString& definition, const QString& kind) {
  // A missing step yields an empty object, so the chain needs no checks of its own.
  const QJsonValue link = linkData.toObject().value(definition).toObject().value(kind);
  return link.isString() ? link.toString() : QString();
}

QString VideoUtils::getVideoSource(const QJsonValue& linkData, const QString& platform) {
  if (!linkData.isObject()) return QString();
  const QJsonObject records = definitionRecords(linkData);
  for (const char* def : kPreferred) {
    if (!records.contains(QLatin1String(def))) continue;
    // The first definition present settles the result. If hd1080 exists without this platform's
    // link, the answer is none, even when hd720 has one.
    const QJsonValue link = records.value(QLatin1String(def)).toObject().value(platform);
    return link.isString() ? link.toString() : QString();
  }
  return QString();
}

QString VideoUtils::getLinkDefinition(const QJsonValue& linkData) {
  const QJsonObject records = definitionRecords(linkData);
  for (const char* def : kPreferred)
    if (records.contains(QLatin1String(def))) return QString::fromLatin1(def);
  return SD480;
}

QString VideoUtils::getVideoDefinitionDimension(const QString& word) {
  const QString w = word.toLower();
  if (w == QLatin1String("hd")) return HD720;
  if (w == QLatin1String("sd")) return SD480;
  if (w == QLatin1String(HD1080)) return HD1080;
  if (w == QLatin1String(QC)) return QC;
  return QString();
}

void VideoUtils::setCurrentRequestedVideoDefinition(const QString& definition) {
  // The model is never given an empty definition; sd480 stands in for it.
  ModelLocator::getInstance()->setRequestedVideoDefinition(definition.isEmpty() ? QString(SD480) : definition);
}

void VideoUtils::setCurrentRequestedVideoDefinitionFromLinkData(const QJsonValue& linkData) {
  setCurrentRequestedVideoDefinition(getLinkDefinition(linkData));
}
