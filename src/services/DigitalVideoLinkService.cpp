/*
 * Asks the backend for the address of a video, to stream or to download. The calls based on the
 * model take the account from it and end in getLink, which notes the request in the object's
 * fields, checks it against the operating system and sends it. The link reaches the success
 * callback inside a small JSON object. Callers of getInstance share one object, so each request
 * overwrites the fields of the one before.
 */
#include "services/DigitalVideoLinkService.h"

#include <QJsonObject>

#include "kit/ProcessIndicator.h"
#include "platform/OSUtils.h"
#include "services/BaseDataService.h"
#include "services/BaseServiceResourceUtils.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "services/Utils.h"
#include "services/VideoUtils.h"

namespace {

// Process-wide overrides. An empty factory or os function means the default,
// BaseDataService::newInstance or OSUtils::getCurrentOS, so passing an empty function to a setter
// undoes the override.
struct Settings {
  DigitalVideoLinkService::ClientFactory factory;
  bool studioCheck = true;
  std::function<QString()> os;
};

Settings& settings() {
  static Settings s;
  return s;
}

}  // namespace

DigitalVideoLinkService* DigitalVideoLinkService::getInstance() {
  static DigitalVideoLinkService* instance = new DigitalVideoLinkService;  // lives for the run
  return instance;
}

void DigitalVideoLinkService::setServiceClass(ClientFactory factory) { settings().factory = std::move(factory); }

// When off, no system is refused and the normalised definition goes out as asked.
void DigitalVideoLinkService::setStudioRequirementChecking(bool on) { settings().studioCheck = on; }

bool DigitalVideoLinkService::studioRequirementChecking() { return settings().studioCheck; }

void DigitalVideoLinkService::setOperatingSystemSource(std::function<QString()> source) {
  settings().os = std::move(source);
}

void DigitalVideoLinkService::getStreamingLinkBasedOnModel(const QString& vendorId, const QString& definition,
                                                           SuccessCallback callback, bool downgrade,
                                                           const QString& kind) {
  getLinkBasedOnModel(vendorId, definition, kind, std::move(callback), downgrade);
}

void DigitalVideoLinkService::getDownloadLinkBasedOnModel(const QString& vendorId, const QString& definition,
                                                          SuccessCallback callback, bool downgrade) {
  getLinkBasedOnModel(vendorId, definition, QString::fromLatin1(VideoUtils::EST), std::move(callback), downgrade);
}

// Failures are shown through ProcessIndicator and do not reach the callback, so a caller waiting
// on it hears nothing then.
void DigitalVideoLinkService::getLinkBasedOnModel(const QString& vendorId, const QString& definition,
                                                  const QString& kind, SuccessCallback callback, bool downgrade) {
  const ModelLocator* model = ModelLocator::getInstance();
  getLink(model->username(), model->password(), vendorId, definition, kind, std::move(callback),
          [](const ServiceError& error) { ProcessIndicator::error(error.message()); }, downgrade);
}

void DigitalVideoLinkService::getLink(const QString& username, const QString& password, const QString& vendorId,
                                      const QString& definition, const QString& kind, SuccessCallback onSuccess,
                                      ErrorCallback onError, bool downgrade, QObject* targetPlayer) {
  username_ = username;
  password_ = password;
  vendorId_ = vendorId.isEmpty() ? vendorId : Utils::stripUnusedPurchasedTag(vendorId);
  definition_ = VideoUtils::normaliseDefinition(definition);
  kind_ = kind;
  downgrade_ = downgrade;
  targetPlayer_ = targetPlayer;
  successCallback = std::move(onSuccess);
  errorCallback = std::move(onError);

  if (settings().studioCheck) {
    const QString os = settings().os ? settings().os() : OSUtils::getCurrentOS();
    const QVariantMap requirement = Utils::detectDefinitionRequirementFromOS(vendorId_, os);
    if (requirement.contains(QStringLiteral("error"))) {
      const QString details = requirement.value(QStringLiteral("error")).toString();
      const QString message = details == OSUtils::BELOW_MINIMUM_MAC_OS_REQUIREMENT
                                  ? QLatin1String(UNSUPPORTED_OLD_MAC_MESSAGE) + OSUtils::BELOW_MINIMUM_MAC_OS_REQUIREMENT
                                  : QString::fromLatin1(UNSUPPORTED_OS_MESSAGE);
      // Runs before getLink returns, and the backend is not asked. The details entry holds the raw
      // reason, message the text for the user.
      if (errorCallback) errorCallback(ServiceError::record(QJsonObject{{"details", details}, {"message", message}}));
      return;
    }
    // SD480 is kept as asked; any other definition gives way to the one the requirement allows.
    // That key has to be present, since a missing one reads as an empty text.
    if (definition_ != QLatin1String(VideoUtils::SD480))
      definition_ = requirement.value(QStringLiteral("acceptableDefinition")).toString();
  }

  const std::shared_ptr<BaseDataService> client =
      settings().factory ? settings().factory() : BaseDataService::newInstance();
  // Copied for the reply, because another getLink on this object may replace kind_ and
  // successCallback before it arrives.
  const QString requestedKind = kind_;
  const SuccessCallback ok = successCallback;
  // The field called platform carries the kind of link, not the operating system checked above.
  client->callAjaxService(
      QString::fromLatin1(BaseServiceResourceUtils::GET_VIDEO_LINK),
      [ok, requestedKind](const QJsonValue& data) {
        const QString link = VideoUtils::getVideoSource(data, requestedKind);
        // Done before the callback, so what it takes from the reply is already in place when the
        // caller's code runs.
        VideoUtils::setCurrentRequestedVideoDefinitionFromLinkData(data);
        // A null link still counts as success: the caller gets data as JSON null, not an empty
        // string, and has to test for it.
        if (ok) ok(QJsonObject{{"data", link.isNull() ? QJsonValue() : QJsonValue(link)}});
      },
      errorCallback,
      QVariantMap{{"domainName", ConfigData::domainName},
                  {"vendorId", vendorId_},
                  {"definition", definition_},
                  {"platform", kind_}},
      false, QString::fromLatin1(LOADING_MESSAGE));
}
