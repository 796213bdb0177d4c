#include "services/ServiceRequestEngine.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "platform/ReplySizeLimit.h"

Q_LOGGING_CATEGORY(lcBackend, "ryv.backend")

namespace {

constexpr char kReplyCompletion[] = "ryvCompletionConnection";

// Failures of the connection itself (refused, closed early, timed out, TLS,
// proxy) as opposed to an HTTP status that Qt also reports as an error.
bool isTransportError(QNetworkReply::NetworkError error) {
  return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

}  // namespace

ServiceRequestEngine::ServiceRequestEngine(QObject* parent) : QObject(parent) {}

ServiceRequestEngine& ServiceRequestEngine::instance() {
  static ServiceRequestEngine* engine = new ServiceRequestEngine(QCoreApplication::instance());
  return *engine;
}

QNetworkAccessManager& ServiceRequestEngine::network() {
  if (!network_) {
    network_ = new QNetworkAccessManager(this);
    // Redirects are not part of the protocol; a reply is read where it lands.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  }
  return *network_;
}

QByteArray ServiceRequestEngine::encodeQueryText(const QString& text) {
  QByteArray encoded = text.toUtf8().toPercentEncoding(QByteArray(" "));
  encoded.replace(' ', '+');
  return encoded;
}

QByteArray ServiceRequestEngine::endpointTarget(const QString& endpoint) {
  static const QByteArray pathChars = "/:@!$&'()*+,;=";
  const qsizetype query = endpoint.indexOf(QLatin1String("?q="));
  const QString path = query < 0 ? endpoint : endpoint.left(query);
  QByteArray target = path.toUtf8().toPercentEncoding(pathChars);
  if (query >= 0) target += "?q=" + encodeQueryText(endpoint.mid(query + 3));
  return target;
}

QByteArray ServiceRequestEngine::formBody(const QVariantMap& fields) {
  QByteArray body;
  for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
    if (!body.isEmpty()) body += '&';
    body += encodeQueryText(it.key()) + '=' + encodeQueryText(it.value().toString());
  }
  return body;
}

QByteArray ServiceRequestEngine::signature(const QByteArray& signedTarget, const QString& apiKey,
                                           const QString& apiSecret) {
  const QByteArray key = apiKey.toUtf8();
  const QByteArray digest =
      QCryptographicHash::hash(key + signedTarget + apiSecret.toUtf8(), QCryptographicHash::Sha1).toHex();
  return "1:" + key + ":" + digest;
}

QByteArray ServiceRequestEngine::basicAuthorization(const QString& user, const QString& password) {
  return "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

ServiceRequestEngine::Headers ServiceRequestEngine::apiHeaders(Profile profile, const ApiHeaders& parts) {
  Headers headers;
  if (!parts.signedTarget.isEmpty()) headers.append({"X-Orvo-Auth", parts.signedTarget});
  if (!parts.deviceInfo.isEmpty()) headers.append({"x-orvo-platform-data", parts.deviceInfo.toUtf8()});
  const auto session = [&] {
    if (parts.sessionId && isSendableHeaderValue(parts.sessionId->toUtf8()))
      headers.append({"Orvo_Cookie_Rewrite", parts.sessionId->toUtf8()});
  };
  const auto authorization = [&] {
    if (parts.basicCredentials)
      headers.append({"Authorization", basicAuthorization(parts.basicCredentials->first, parts.basicCredentials->second)});
  };
  if (profile == Profile::StaticClient) {
    authorization();
    headers += parts.extraHeaders;
    session();
  } else {
    session();
    authorization();
    headers += parts.extraHeaders;
  }
  return headers;
}

bool ServiceRequestEngine::isSendableHeaderValue(const QByteArray& value) {
  return std::none_of(value.cbegin(), value.cend(), [](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7f; });
}

bool ServiceRequestEngine::isSendableHeaderValue(const QString& value) { return isSendableHeaderValue(value.toUtf8()); }

QNetworkReply* ServiceRequestEngine::post(const QString& base, const QByteArray& target, const Headers& headers,
                                          const QByteArray& body, bool hasBody, int idleTimeoutMs,
                                          Completion completion) {
  // The address from exactly the bytes that were signed: no re-normalisation.
  const QUrl url = QUrl::fromEncoded(base.toUtf8() + target, QUrl::StrictMode);
  QNetworkRequest request(url);
  for (const Header& h : headers) {
    // Qt would write a line break through and let a value add header lines.
    if (!isSendableHeaderValue(h.first) || !isSendableHeaderValue(h.second)) {
      qCWarning(lcBackend).noquote() << "header not sent, it holds a control character:" << h.first.simplified();
      continue;
    }
    request.setRawHeader(h.first, h.second);
  }
  if (hasBody) request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  request.setTransferTimeout(idleTimeoutMs > 0 ? idleTimeoutMs : kDefaultIdleTimeoutMs);
  qCDebug(lcBackend).noquote() << "POST" << loggablePath(target);
  return track(network().post(request, hasBody ? body : QByteArray()), loggablePath(target), std::move(completion));
}

QNetworkReply* ServiceRequestEngine::get(const QUrl& url, int idleTimeoutMs, Completion completion) {
  QNetworkRequest request(url);
  request.setTransferTimeout(idleTimeoutMs > 0 ? idleTimeoutMs : kDefaultIdleTimeoutMs);
  // Only the host: a path may carry something that is not for the console.
  const QByteArray loggable = url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveUserInfo |
                                           QUrl::RemoveFragment).toEncoded();
  qCDebug(lcBackend).noquote() << "GET" << loggable;
  return track(network().get(request), loggable, std::move(completion));
}

QNetworkReply* ServiceRequestEngine::send(const QByteArray& method, const QUrl& url, const Headers& headers,
                                          const QByteArray& body, int idleTimeoutMs, Completion completion) {
  QNetworkRequest request(url);
  for (const Header& h : headers) request.setRawHeader(h.first, h.second);
  request.setTransferTimeout(idleTimeoutMs > 0 ? idleTimeoutMs : kDefaultIdleTimeoutMs);
  const QByteArray loggable = url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveUserInfo |
                                           QUrl::RemoveFragment).toEncoded();
  qCDebug(lcBackend).noquote() << method << loggable;
  QNetworkReply* reply = body.isEmpty() ? network().sendCustomRequest(request, method)
                                        : network().sendCustomRequest(request, method, body);
  return track(reply, loggable, std::move(completion));
}

QNetworkReply* ServiceRequestEngine::track(QNetworkReply* reply, const QByteArray& loggable, Completion completion) {
  const qint64 maxBytes = maxReplyBytes_;
  ReplySizeLimit::watch(reply, maxBytes);
  const QMetaObject::Connection done = connect(reply, &QNetworkReply::finished, this, [reply, loggable, completion, maxBytes] {
    Outcome outcome;
    if (ReplySizeLimit::exceeded(reply)) {
      outcome.transportFailed = true;
      outcome.failure = ServiceError::transport(
          QNetworkReply::OperationCanceledError,
          QStringLiteral("The reply is larger than %1 bytes").arg(maxBytes));
      qCDebug(lcBackend).noquote() << "refused" << loggable << "larger than" << maxBytes << "bytes";
      reply->deleteLater();
      if (completion) completion(outcome);
      return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    outcome.httpStatus = status.isValid() ? status.toInt() : 0;
    // A reply that the idle time-out aborted is closed and has nothing to read.
    if (reply->isOpen()) outcome.body = reply->readAll();
    // An answer with an HTTP status is read by its body, whatever the status;
    // a request that got no answer, or whose connection failed before the
    // answer ended (an idle time-out after the headers, a body cut short),
    // is a transport failure.
    if (isTransportError(reply->error()) || (reply->error() != QNetworkReply::NoError && !status.isValid())) {
      outcome.transportFailed = true;
      outcome.failure = ServiceError::transport(reply->error(), reply->errorString());
      qCDebug(lcBackend).noquote() << "failed" << loggable << "error" << int(reply->error());
    } else {
      qCDebug(lcBackend).noquote() << "answered" << loggable << "status" << outcome.httpStatus << "bytes"
                                   << outcome.body.size();
    }
    reply->deleteLater();
    if (completion) completion(outcome);
  });
  reply->setProperty(kReplyCompletion, QVariant::fromValue(done));
  return reply;
}

void ServiceRequestEngine::cancel(QNetworkReply* reply) {
  if (!reply) return;
  QObject::disconnect(reply->property(kReplyCompletion).value<QMetaObject::Connection>());
  reply->disconnect();
  if (reply->isRunning()) reply->abort();
  reply->deleteLater();
}

ServiceRequestEngine::ParsedBody ServiceRequestEngine::parseBody(const QByteArray& body) {
  ParsedBody parsed;
  if (body.isEmpty()) return parsed;
  // Wrapped in a list so that a top-level scalar reads as JSON too.
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson("[" + body + "]", &error);
  if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
    parsed.kind = ParsedBody::Kind::NotJson;
    return parsed;
  }
  parsed.kind = ParsedBody::Kind::Json;
  parsed.value = doc.array().first();
  return parsed;
}

bool ServiceRequestEngine::isPresent(const QJsonObject& object, const char* member) {
  const QJsonValue v = object.value(QLatin1String(member));
  return !v.isUndefined() && !v.isNull();
}

bool ServiceRequestEngine::isSet(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::Bool: return value.toBool();
    case QJsonValue::Double: return value.toDouble() != 0 && !std::isnan(value.toDouble());
    case QJsonValue::String: return !value.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object: return true;
    default: return false;
  }
}

QString ServiceRequestEngine::textForm(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default: return QString();
  }
}

QByteArray ServiceRequestEngine::loggablePath(const QByteArray& target) {
  const qsizetype q = target.indexOf('?');
  return q < 0 ? target : target.left(q) + "?…";
}
