#include "services/BaseDataService.h"

#include <QDateTime>
#include <QJsonObject>
#include <QNetworkReply>

#include <utility>

#include "framework/Scheduler.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "kit/ProcessIndicator.h"

using Engine = ServiceRequestEngine;

namespace {


// An `error` that is present and not 0 by value (the text "0" and the empty text count as 0).
bool isNonZeroError(const QJsonObject& reply) {
  if (!Engine::isPresent(reply, "error")) return false;
  const QJsonValue error = reply.value("error");
  if (error.isString()) {
    const QString text = error.toString().trimmed();
    bool ok = false;
    return !(text.isEmpty() || (text.toDouble(&ok) == 0 && ok));
  }
  if (error.isDouble()) return error.toDouble() != 0;
  if (error.isBool()) return error.toBool();
  return true;
}

}  // namespace

BaseDataService::~BaseDataService() { cancel(); }

void BaseDataService::setSSLAuthenticationDetails(const QString& user, const QString& password) {
  sslUsername_ = user;
  sslPassword_ = password;
  requiredBasicAuthentication_ = true;
}

bool BaseDataService::cancelAll() {
  // Taken off first: cancelling may release an instance, which touches the list.
  const QList<QPointer<QNetworkReply>> started = std::exchange(started_, {});
  bool any = false;
  for (const QPointer<QNetworkReply>& reply : started) {
    if (!reply) continue;
    any = true;
    Engine::cancel(reply);
  }
  return any;
}

void BaseDataService::resetForTests() {
  AJAX_BASE_URL.clear();
  sessionObtainedMs_ = 0;
  sslUsername_.clear();
  sslPassword_.clear();
  requiredBasicAuthentication_ = false;
  started_.clear();
}

void BaseDataService::setSessionObtainedNow() { sessionObtainedMs_ = Scheduler::currentTime(); }

std::optional<QString> BaseDataService::getResource(const QString& key) const {
  if (key == QLatin1String("AJAX_BASE_URL")) return AJAX_BASE_URL.isEmpty() ? std::nullopt : std::optional(AJAX_BASE_URL);
  if (key == QLatin1String("API_ENTRY_POINT")) return API_ENTRY_POINT;
  if (key == QLatin1String("API_LOGIN")) return API_LOGIN;
  if (key == QLatin1String("API_VIDEO_GET_LINK")) return API_VIDEO_GET_LINK;
  return std::nullopt;
}

QString BaseDataService::baseUrl() const {
  if (AJAX_BASE_URL.isEmpty()) AJAX_BASE_URL = ConfigData::baseApiUrl;
  return getResource("AJAX_BASE_URL").value_or(QString());
}

bool BaseDataService::isSessionValid() const {
  if (ModelLocator::getInstance()->sessionID().isEmpty() || sessionObtainedMs_ == 0) return false;
  const double minutes = double(Scheduler::currentTime() - sessionObtainedMs_) / 60000.0;
  return !(minutes > ConfigData::userSessionIdTimeOut);
}

void BaseDataService::start(QNetworkReply* reply) {
  current_ = reply;
  started_.removeAll(nullptr);
  started_.append(reply);
}

void BaseDataService::finished() {
  started_.removeAll(current_);
  current_ = nullptr;
}

void BaseDataService::cancel(bool) {
  if (!current_) return;
  QNetworkReply* reply = current_;
  current_ = nullptr;
  started_.removeAll(reply);
  Engine::cancel(reply);
}

void BaseDataService::handleError(const ServiceError& value, bool, const ErrorCallback& errorCallback) {
  if (errorCallback) errorCallback(value);
}

IDataService* BaseDataService::callAjaxService(const QString& apiType, SuccessCallback callBackFunction,
                                               ErrorCallback errorCallbackFunction, const QVariantMap& requestData,
                                               bool ignoreSessionId, const QString& popupLoadingMessage,
                                               const Headers& extraRequestHeaders, bool shouldTerminateOtherServices) {
  call(apiType, std::move(callBackFunction), std::move(errorCallbackFunction), requestData, ignoreSessionId,
       popupLoadingMessage, extraRequestHeaders, shouldTerminateOtherServices, true);
  return this;
}

void BaseDataService::call(const QString& key, SuccessCallback ok, ErrorCallback fail, const QVariantMap& fields,
                           bool ignoreSessionId, const QString& progress, const Headers& extra, bool cancelOthers,
                           bool mayRenew) {
  const bool hadProgress = !progress.isEmpty();
  if (!ignoreSessionId && !isSessionValid()) {
    ModelLocator* model = ModelLocator::getInstance();
    if (model->username().isNull() || model->password().isNull()) {
      // Nothing is sent; the caller hears of it before this call returns.
      handleError(ServiceError::record(QJsonObject{{"error", LOGIN_REQUIRED_ID}, {"message", LOGIN_REQUIRED_MESSAGE}}),
                  hadProgress, fail);
      return;
    }
    if (!mayRenew) {
      // The renewal brought no usable session: end here rather than renew again.
      handleError(ServiceError::connectionFailed(), hadProgress, fail);
      return;
    }
    if (hadProgress) ProcessIndicator::showProgress(QStringLiteral("Initializing User Session..."));
    QVariantMap login{{"username", model->username()}, {"pass", model->password()}};
    if (ConfigData::deviceValidation) {
      login.insert("domainname", ConfigData::domainName);
      login.insert("deviceid", model->deviceId());
    }
    auto self = shared_from_this();
    loginUserWithUsernameAndPassword(
        login,
        [self, key, ok, fail, fields, ignoreSessionId, progress](const QJsonValue&) {
          ProcessIndicator::close();
          self->call(key, ok, fail, fields, ignoreSessionId, progress, {}, true, false);
        },
        [self, fail, hadProgress](const ServiceError& error) {
          if (hadProgress) ProcessIndicator::close();
          self->handleError(error, hadProgress, fail);
        },
        extra);
    return;
  }
  if (cancelOthers) cancel();
  if (hadProgress) ProcessIndicator::showProgress(progress);

  const QByteArray target =
      Engine::endpointTarget(getResource("API_ENTRY_POINT").value_or(QString()) + getResource(key).value_or(QString()));
  Engine::ApiHeaders parts;
  parts.signedTarget = Engine::signature(target, ConfigData::apiKey, ConfigData::apiSecretKey);
  parts.deviceInfo = ConfigData::deviceInfo;
  if (!ignoreSessionId) parts.sessionId = ModelLocator::getInstance()->sessionID();
  if (requiredBasicAuthentication_) parts.basicCredentials = QPair<QString, QString>(sslUsername_, sslPassword_);
  parts.extraHeaders = extra;

  auto self = shared_from_this();
  start(Engine::instance().post(
      baseUrl(), target, Engine::apiHeaders(Engine::Profile::InstanceClient, parts), Engine::formBody(fields),
      !fields.isEmpty(), ConfigData::apiIdleTimeoutMs(), [self, ok, fail, hadProgress](const Engine::Outcome& outcome) {
        self->finished();
        if (hadProgress) ProcessIndicator::close();
        if (outcome.transportFailed) return self->handleError(outcome.failure, hadProgress, fail);
        const Engine::ParsedBody parsed = Engine::parseBody(outcome.body);
        using Kind = Engine::ParsedBody::Kind;
        if (parsed.kind == Kind::Empty || (parsed.kind == Kind::Json && parsed.value.isNull())) return;
        if (parsed.kind == Kind::NotJson || parsed.value.isString())
          return self->handleError(ServiceError::connectionFailed(), hadProgress, fail);
        if (!parsed.value.isObject()) return;
        const QJsonObject reply = parsed.value.toObject();
        if (Engine::isPresent(reply, "data")) {
          if (ok) ok(reply.value("data"));
          return;
        }
        if (isNonZeroError(reply)) self->handleError(ServiceError::fromReply(reply), hadProgress, fail);
      }));
}

IDataService* BaseDataService::performGetWithServiceName(const QString& serviceName, SuccessCallback callBackFunction,
                                                         ErrorCallback errorCallbackFunction, const QString& query,
                                                         const QString& popupLoadingMessage,
                                                         bool shouldTerminateOtherServices) {
  if (!popupLoadingMessage.isEmpty()) ProcessIndicator::showProgress(popupLoadingMessage);
  QString address = baseUrl() + getResource(serviceName).value_or(QString());
  if (!query.isEmpty()) address += (query.contains('?') ? QString() : QStringLiteral("?")) + query;
  return performGet(address, std::move(callBackFunction), std::move(errorCallbackFunction), popupLoadingMessage,
                    shouldTerminateOtherServices);
}

IDataService* BaseDataService::performGet(const QString& address, SuccessCallback callBackFunction,
                                          ErrorCallback errorCallbackFunction, const QString& popupLoadingMessage,
                                          bool shouldTerminateOtherServices) {
  if (shouldTerminateOtherServices) cancel();
  const bool hadProgress = !popupLoadingMessage.isEmpty();
  auto self = shared_from_this();
  start(Engine::instance().post(
      address, QByteArray(), {}, {}, false, ConfigData::apiIdleTimeoutMs(),
      [self, ok = std::move(callBackFunction), fail = std::move(errorCallbackFunction),
       hadProgress](const Engine::Outcome& outcome) {
        self->finished();
        if (hadProgress) ProcessIndicator::close();
        if (outcome.transportFailed) return self->handleError(outcome.failure, hadProgress, fail);
        if (outcome.body.isEmpty()) return;
        const Engine::ParsedBody parsed = Engine::parseBody(outcome.body);
        // A body that is not JSON is taken as its text.
        const QJsonValue value = parsed.kind == Engine::ParsedBody::Kind::Json
                                     ? parsed.value
                                     : QJsonValue(QString::fromUtf8(outcome.body));
        if (!Engine::isSet(value)) return;
        if (value.isObject() && Engine::isSet(value.toObject().value("error")))
          return self->handleError(ServiceError::fromReply(value.toObject()), hadProgress, fail);
        if (ok) ok(value);
      }));
  return this;
}

IDataService* BaseDataService::loginUserWithUsernameAndPassword(const QVariantMap& loginDetails,
                                                                SuccessCallback callBackFunction,
                                                                ErrorCallback errorCallbackFunction,
                                                                const Headers& extraRequestHeaders) {
  cancel();
  const QByteArray target = Engine::endpointTarget(getResource("API_ENTRY_POINT").value_or(QString()) +
                                                   getResource("API_LOGIN").value_or(QString()));
  Engine::ApiHeaders parts;
  parts.signedTarget = Engine::signature(target, ConfigData::apiKey, ConfigData::apiSecretKey);
  parts.deviceInfo = ConfigData::deviceInfo;
  if (requiredBasicAuthentication_) parts.basicCredentials = QPair<QString, QString>(sslUsername_, sslPassword_);
  parts.extraHeaders = extraRequestHeaders;
  auto self = shared_from_this();
  start(Engine::instance().post(
      baseUrl(), target, Engine::apiHeaders(Engine::Profile::InstanceClient, parts), Engine::formBody(loginDetails),
      !loginDetails.isEmpty(), Engine::kDefaultIdleTimeoutMs,
      [self, ok = std::move(callBackFunction), fail = std::move(errorCallbackFunction)](const Engine::Outcome& outcome) {
        self->finished();
        if (outcome.transportFailed) {
          if (fail) fail(outcome.failure);
          return;
        }
        const Engine::ParsedBody parsed = Engine::parseBody(outcome.body);
        if (parsed.kind != Engine::ParsedBody::Kind::Json) {
          if (fail) fail(ServiceError::connectionFailed());
          return;
        }
        if (!parsed.value.isObject()) return;
        const QJsonObject reply = parsed.value.toObject();
        if (Engine::isPresent(reply, "data")) {
          if (!Engine::isSendableHeaderValue(reply.value("data").toString())) {
            if (fail) fail(ServiceError::unusableSession());
            return;
          }
          ModelLocator* model = ModelLocator::getInstance();
          if (reply.value("data").isString()) model->setSessionID(reply.value("data").toString());
          setSessionObtainedNow();
          if (ok) ok(model->sessionID());
          return;
        }
        if (Engine::isPresent(reply, "error")) {
          ProcessIndicator::close();
          if (fail) fail(ServiceError::record(reply));
        }
      }));
  return this;
}
