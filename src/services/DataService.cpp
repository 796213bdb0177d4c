#include "services/DataService.h"

#include <QDateTime>
#include <QJsonObject>

#include <stdexcept>

#include "framework/Scheduler.h"
#include "services/BaseDataService.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "services/XmlRecordDecoder.h"
#include "kit/ProcessIndicator.h"

using Engine = ServiceRequestEngine;

namespace {

std::optional<QPair<QString, QString>> debugCredentials() {
  if (!ConfigData::debugMode) return std::nullopt;
  return QPair<QString, QString>(ConfigData::debugMode_SSLUsername, ConfigData::debugMode_SSLPassword);
}


}  // namespace

QString DataService::baseUrl() {
  if (AJAX_BASE_URL.isEmpty()) AJAX_BASE_URL = ConfigData::baseApiUrl;
  return AJAX_BASE_URL;
}

bool DataService::isSessionValid() {
  if (ModelLocator::getInstance()->sessionID().isEmpty()) return false;
  if (sessionObtainedMs_ == 0) return true;
  const double minutes = double(Scheduler::currentTime() - sessionObtainedMs_) / 60000.0;
  return !(minutes > ConfigData::userSessionIdTimeOut);
}

void DataService::callAjaxService(const QString& apiType, SuccessCallback callBackFunction,
                                  ErrorCallback errorCallbackFunction, const QVariantMap& requestData,
                                  bool ignoreSessionId, const QString& popupLoadingMessage,
                                  const Headers& extraRequestHeaders, SilentCallback noOutcome) {
  call(apiType, std::move(callBackFunction), std::move(errorCallbackFunction), requestData, ignoreSessionId,
       popupLoadingMessage, extraRequestHeaders, std::move(noOutcome), true);
}

void DataService::call(const QString& apiType, SuccessCallback ok, ErrorCallback fail, const QVariantMap& fields,
                       bool ignoreSessionId, const QString& progress, const Headers& extra, SilentCallback noOutcome,
                       bool mayRenew) {
  if (!ignoreSessionId && !isSessionValid()) {
    if (mayRenew) {
      renewSession(apiType, std::move(ok), std::move(fail), fields, progress, extra, std::move(noOutcome));
    } else {
      // The renewal brought no usable session: end the call instead of renewing again.
      if (fail) fail(ServiceError::connectionFailed());
      else ProcessIndicator::error(ServiceError::CONNECTION_FAILED_MESSAGE);
    }
    return;
  }
  if (!progress.isEmpty()) ProcessIndicator::showProgress(progress);

  const QByteArray target = Engine::endpointTarget(API_ENTRY_POINT + apiType);
  Engine::ApiHeaders parts;
  parts.signedTarget = apiType.isEmpty() ? QByteArray()
                                         : Engine::signature(target, ConfigData::apiKey, ConfigData::apiSecretKey);
  parts.deviceInfo = ConfigData::deviceInfo;
  parts.basicCredentials = debugCredentials();
  parts.extraHeaders = extra;
  if (!ignoreSessionId) parts.sessionId = ModelLocator::getInstance()->sessionID();

  Engine::instance().post(
      baseUrl(), target, Engine::apiHeaders(Engine::Profile::StaticClient, parts), Engine::formBody(fields),
      !fields.isEmpty(), ConfigData::apiIdleTimeoutMs(), [ok, fail, progress, noOutcome](const Engine::Outcome& outcome) {
        if (!progress.isEmpty()) ProcessIndicator::close();
        const auto silent = [&] {
          if (noOutcome) noOutcome();
        };
        if (outcome.transportFailed) {
          if (fail) fail(outcome.failure);
          return;
        }
        const Engine::ParsedBody parsed = Engine::parseBody(outcome.body);
        using Kind = Engine::ParsedBody::Kind;
        if (parsed.kind == Kind::Empty) return silent();
        if (parsed.kind == Kind::NotJson || parsed.value.isString()) {
          if (fail) fail(ServiceError::connectionFailed());
          return;
        }
        if (parsed.value.isObject()) {
          const QJsonObject reply = parsed.value.toObject();
          if (Engine::isSet(reply.value("data"))) {
            if (ok) ok(reply.value("data"));
            return;
          }
          if (Engine::isSet(reply.value("error"))) {
            if (fail) fail(ServiceError::fromReply(reply));
            return;
          }
        }
        silent();
      });
}

void DataService::renewSession(const QString& apiType, SuccessCallback ok, ErrorCallback fail,
                               const QVariantMap& fields, const QString& progress, const Headers& extra,
                               SilentCallback noOutcome) {
  if (!progress.isEmpty()) ProcessIndicator::showProgress(INITIALIZING_USER_SESSION);
  ModelLocator* model = ModelLocator::getInstance();
  QVariantMap login{{"username", model->username()}, {"pass", model->password()}};
  if (ConfigData::deviceValidation) {
    login.insert("domainname", ConfigData::domainName);
    login.insert("deviceid", model->deviceId());
  }
  signIn(
      login,
      [=](const QJsonValue&) {
        ProcessIndicator::close();
        // Once more, without the extra headers and without a second renewal.
        call(apiType, ok, fail, fields, false, progress, {}, noOutcome, false);
      },
      [=](const ServiceError& error) {
        // The renewal closes the progress text it showed.
        if (!progress.isEmpty()) ProcessIndicator::close();
        if (fail) fail(error);
        else if (!error.isTransportFailure()) ProcessIndicator::error(error.message());
      },
      extra, [progress, noOutcome] {
        // A sign-in answer that calls nothing ends the call the same way.
        if (!progress.isEmpty()) ProcessIndicator::close();
        if (noOutcome) noOutcome();
      });
}

void DataService::getAjaxVideoList(const QString& section, int pageNumber, SuccessCallback callBackFunction,
                                   ErrorCallback errorCallbackFunction, const QString& genreOption) {
  QByteArray target = Engine::endpointTarget(section) + "?p=" + QByteArray::number(pageNumber);
  if (!genreOption.isEmpty()) target += "&genre=" + Engine::encodeQueryText(genreOption);
  Engine::ApiHeaders parts;
  parts.deviceInfo = ConfigData::deviceInfo;
  parts.basicCredentials = debugCredentials();
  Engine::instance().post(
      baseUrl(), target, Engine::apiHeaders(Engine::Profile::StaticClient, parts), {}, false,
      Engine::kDefaultIdleTimeoutMs,
      [ok = std::move(callBackFunction), fail = std::move(errorCallbackFunction)](const Engine::Outcome& outcome) {
        if (outcome.transportFailed) {
          if (fail) fail(outcome.failure);
          return;
        }
        const Engine::ParsedBody parsed = Engine::parseBody(outcome.body);
        using Kind = Engine::ParsedBody::Kind;
        if (parsed.kind == Kind::Empty || (parsed.kind == Kind::Json && parsed.value.isNull())) return;
        if (parsed.kind == Kind::NotJson || parsed.value.isString()) {
          if (fail) fail(ServiceError::connectionFailed());
          return;
        }
        if (parsed.value.isObject() && Engine::isSet(parsed.value.toObject().value("error"))) {
          if (fail) fail(ServiceError::fromReply(parsed.value.toObject()));
          return;
        }
        if (ok) ok(parsed.value);
      });
}

void DataService::loginUserWithUsernameAndPassword(const QVariantMap& loginDetails, SuccessCallback callBackFunction,
                                                   ErrorCallback errorCallbackFunction,
                                                   const Headers& extraRequestHeaders, SilentCallback noOutcome) {
  signIn(loginDetails, std::move(callBackFunction), std::move(errorCallbackFunction), extraRequestHeaders,
         std::move(noOutcome));
}

void DataService::signIn(const QVariantMap& loginDetails, SuccessCallback callBackFunction,
                         ErrorCallback errorCallbackFunction, const Headers& extraRequestHeaders,
                         SilentCallback noOutcome) {
  const QByteArray target = Engine::endpointTarget(API_ENTRY_POINT + API_LOGIN);
  Engine::ApiHeaders parts;
  parts.signedTarget = Engine::signature(target, ConfigData::apiKey, ConfigData::apiSecretKey);
  parts.deviceInfo = ConfigData::deviceInfo;
  parts.basicCredentials = debugCredentials();
  parts.extraHeaders = extraRequestHeaders;
  Engine::instance().post(
      baseUrl(), target, Engine::apiHeaders(Engine::Profile::StaticClient, parts), Engine::formBody(loginDetails),
      !loginDetails.isEmpty(), Engine::kDefaultIdleTimeoutMs,
      [ok = std::move(callBackFunction), fail = std::move(errorCallbackFunction),
       silent = std::move(noOutcome)](const Engine::Outcome& outcome) {
        if (outcome.transportFailed) {
          if (fail) fail(outcome.failure);
          return;
        }
        const Engine::ParsedBody parsed = Engine::parseBody(outcome.body);
        using Kind = Engine::ParsedBody::Kind;
        if (parsed.kind != Kind::Json) {
          if (fail) fail(ServiceError::connectionFailed());
          return;
        }
        const auto nothing = [&] {
          if (silent) silent();
        };
        if (!parsed.value.isObject()) return nothing();
        const QJsonObject reply = parsed.value.toObject();
        if (Engine::isPresent(reply, "data")) {
          if (!Engine::isSendableHeaderValue(Engine::textForm(reply.value("data")))) {
            if (fail) fail(ServiceError::unusableSession());
            return;
          }
          ModelLocator* model = ModelLocator::getInstance();
          model->setSessionID(Engine::textForm(reply.value("data")));
          sessionObtainedMs_ = Scheduler::currentTime();
          model->setSessionObtainedDate(QDateTime::fromMSecsSinceEpoch(sessionObtainedMs_));
          if (ok) ok(model->sessionID());
          return;
        }
        if (Engine::isPresent(reply, "error")) {
          ProcessIndicator::close();
          if (fail) fail(ServiceError::record(reply));
          return;
        }
        nothing();
      });
}

QString* DataService::pathByName(const QString& name) {
  static const QHash<QString, QString*> paths = {
      {"API_ENTRY_POINT", &API_ENTRY_POINT},
      {"AJAX_WATCH_MOVIES", &AJAX_WATCH_MOVIES},
      {"AJAX_POPULAR_MOVIES", &AJAX_POPULAR_MOVIES},
      {"AJAX_WATCH_TV", &AJAX_WATCH_TV},
      {"AJAX_POPULAR_TV_SHOW", &AJAX_POPULAR_TV_SHOW},
      {"AJAX_KIDZ", &AJAX_KIDZ},
      {"API_LOGIN", &API_LOGIN},
      {"API_LOG_OUT", &API_LOG_OUT},
      {"API_REGISTER_DEVICE", &API_REGISTER_DEVICE},
      {"API_GET_GENRE_SORT_BY_LIST", &API_GET_GENRE_SORT_BY_LIST},
      {"API_GET_MOVIE_NEW_RELEASE", &API_GET_MOVIE_NEW_RELEASE},
      {"API_GET_TV_NEW_RELEASE", &API_GET_TV_NEW_RELEASE},
      {"API_GET_HELP_PAGE_CONTENT", &API_GET_HELP_PAGE_CONTENT},
      {"API_SEARCH_BY_NAME", &API_SEARCH_BY_NAME},
      {"API_TV_EPISODE_LIST", &API_TV_EPISODE_LIST},
      {"API_USER_DETAILS", &API_USER_DETAILS},
      {"API_USER_MOVIE_LIST", &API_USER_MOVIE_LIST},
      {"API_USER_TV_SHOW_LIST", &API_USER_TV_SHOW_LIST},
      {"API_VIDEO_GET_LINK", &API_VIDEO_GET_LINK},
      {"API_PRODUCT_DETAILS", &API_PRODUCT_DETAILS},
      {"API_PAYMENT_CLEAR_CART", &API_PAYMENT_CLEAR_CART},
      {"API_PAYMENT_ADD_TO_CART", &API_PAYMENT_ADD_TO_CART},
      {"API_PAYMENT_CART_DUMP", &API_PAYMENT_CART_DUMP},
      {"API_PAYMENT_PRE_CHECKOUT", &API_PAYMENT_PRE_CHECKOUT},
      {"API_PAYMENT_FINALIZE_CHECKOUT", &API_PAYMENT_FINALIZE_CHECKOUT},
      {"API_GET_WEBSITE_BANNER", &API_GET_WEBSITE_BANNER},
      {"API_EMBED_SESSION_ID", &API_EMBED_SESSION_ID},
      {"API_CLEAR_COOKIE", &API_CLEAR_COOKIE},
      {"API_PROMOTION_CLEAR_VOUCHER", &API_PROMOTION_CLEAR_VOUCHER},
      {"API_PROMOTION_APPLY_VOUCHER", &API_PROMOTION_APPLY_VOUCHER},
      {"API_CREATE_DEFAULT_TBA_BILLING_ADDRESS", &API_CREATE_DEFAULT_TBA_BILLING_ADDRESS},
      {"API_D2D_VALIDATE_DISC", &API_D2D_VALIDATE_DISC},
  };
  return paths.value(name, nullptr);
}

QStringList DataService::pathNames() {
  static const QStringList names = [] {
    QStringList n;
    for (const char* name :
         {"API_ENTRY_POINT", "AJAX_WATCH_MOVIES", "AJAX_POPULAR_MOVIES", "AJAX_WATCH_TV", "AJAX_POPULAR_TV_SHOW",
          "AJAX_KIDZ", "API_LOGIN", "API_LOG_OUT", "API_REGISTER_DEVICE", "API_GET_GENRE_SORT_BY_LIST",
          "API_GET_MOVIE_NEW_RELEASE", "API_GET_TV_NEW_RELEASE", "API_GET_HELP_PAGE_CONTENT", "API_SEARCH_BY_NAME",
          "API_TV_EPISODE_LIST", "API_USER_DETAILS", "API_USER_MOVIE_LIST", "API_USER_TV_SHOW_LIST",
          "API_VIDEO_GET_LINK", "API_PRODUCT_DETAILS", "API_PAYMENT_CLEAR_CART", "API_PAYMENT_ADD_TO_CART",
          "API_PAYMENT_CART_DUMP", "API_PAYMENT_PRE_CHECKOUT", "API_PAYMENT_FINALIZE_CHECKOUT",
          "API_GET_WEBSITE_BANNER", "API_EMBED_SESSION_ID", "API_CLEAR_COOKIE", "API_PROMOTION_CLEAR_VOUCHER",
          "API_PROMOTION_APPLY_VOUCHER", "API_CREATE_DEFAULT_TBA_BILLING_ADDRESS", "API_D2D_VALIDATE_DISC"})
      n.append(QString::fromLatin1(name));
    return n;
  }();
  return names;
}

bool DataService::setPathByName(const QString& name, const QString& value) {
  QString* path = pathByName(name);
  if (!path) return false;
  *path = value;
  return true;
}

std::optional<QVariantMap> DataService::loadServiceConfig(const std::optional<QVariantMap>& document) {
  if (serviceConfigLoaded_) throw std::logic_error(SECOND_SERVICE_CONFIG_ERROR);
  if (!document) return std::nullopt;
  serviceConfigLoaded_ = true;
  const QVariant config = document->value("serviceConfig");
  if (config.typeId() != QMetaType::QVariantMap) return std::nullopt;
  const QVariantMap record = config.toMap();
  const QVariantMap api = record.value("api").toMap();
  for (auto it = api.cbegin(); it != api.cend(); ++it)
    if (pathByName(it.key())) setPathByName(it.key(), XmlRecordDecoder::toText(it.value()));
  if (record.contains("info")) serviceInfo_ = record.value("info").toMap();
  return record;
}

QVariant DataService::getServiceInfoWithKey(const QString& key) {
  if (!serviceInfo_) return QVariant();
  return serviceInfo_->value(key);
}

std::shared_ptr<IDataService> DataService::newInstance() { return BaseDataService::newInstance(); }

void DataService::resetForTests() {
  AJAX_BASE_URL.clear();
  sessionObtainedMs_ = 0;
  serviceInfo_.reset();
  serviceConfigLoaded_ = false;
}
