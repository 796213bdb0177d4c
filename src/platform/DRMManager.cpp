/*
 * Obtains licences from the local store or a licence server and holds them for playback.
 * Authentication files a token under server and domain; a later licence load looks that token up,
 * posts the request and passes the resulting licence to hold(). Tokens and held licences count
 * only while their user name equals the current viewer. Both requests go through post(), which
 * reduces transport and format failures to one error id. A generation counter, raised by a reset,
 * lets late answers recognise that they are stale.
 */
#include "platform/DRMManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include "framework/Scheduler.h"
#include "platform/DRMAnswerTable.h"
#include "platform/DRMError.h"
#include "platform/DRMLicenseStore.h"

namespace {

QByteArray formOf(std::initializer_list<std::pair<const char*, QString>> fields) {
  QUrlQuery query;
  for (const auto& [name, value] : fields) query.addQueryItem(QString::fromLatin1(name), value);
  // Form encoding: '+' and '&' inside values must not read as separators.
  return query.query(QUrl::FullyEncoded).replace("+", "%2B").toUtf8();
}

// Accepts the id as a number or as digits in text, so 3305 and "3305" read alike. Anything else
// gives 0, which post() turns into a connection failure when an "error" field is present.
int errorIdOf(const QJsonValue& value) {
  if (value.isDouble()) return value.toInt();
  bool ok = false;
  const int id = value.toString().toInt(&ok);
  return ok ? id : 0;
}

}  // namespace

DRMManager& DRMManager::instance() {
  // The application object becomes the parent at the first call, so it must exist by then to own
  // the manager.
  static DRMManager* manager = new DRMManager(QString(), QCoreApplication::instance());
  return *manager;
}

DRMManager::DRMManager(const QString& licenceFolder, QObject* parent)
    : QObject(parent), licenceFolder_(licenceFolder) {
  qRegisterMetaType<DRMLicenseStatus>();
}

DRMManager::~DRMManager() = default;

DRMLicenseStore& DRMManager::store() {
  if (!store_) store_ = std::make_unique<DRMLicenseStore>(licenceFolder_);
  return *store_;
}

void DRMManager::setAllowedLicenseServers(const QStringList& addresses) {
  allowList_ = DRMServerAllowList(addresses);
}

// Tokens and held licences of the previous viewer stay in place but stop matching; they match
// again if that viewer is set back.
void DRMManager::setViewer(const QString& username) { viewer_ = username; }

DRMContentData DRMManager::createContentData(const QByteArray& metadata) {
  DRMContentData data = DRMContentData::fromMetadata(metadata);
  // Bounds the memory by dropping everything at 256 entries, so knownContent() may return nothing
  // for content created earlier. Metadata that throws above leaves the map untouched.
  if (known_.size() >= 256) known_.clear();
  known_.insert(data.contentId(), data);
  return data;
}

std::optional<DRMContentData> DRMManager::knownContent(const QString& contentId) const {
  const auto it = known_.constFind(contentId);
  if (it == known_.cend()) return std::nullopt;
  return *it;
}

QString DRMManager::tokenKey(const QString& serverURL, const QString& domain) {
  return QUrl(serverURL).adjusted(QUrl::NormalizePathSegments).toString() + QLatin1Char('\x1f') + domain;
}

bool DRMManager::isAuthenticated(const QString& serverURL, const QString& domain) const {
  const auto it = tokens_.constFind(tokenKey(serverURL, domain));
  return it != tokens_.cend() && it->username == viewer_;
}

void DRMManager::authenticate(const QString& serverURL, const QString& domain, const QString& username,
                              const QString& password) {
  const QUrl server(serverURL, QUrl::StrictMode);
  const QUrl target = server.resolved(QUrl(QStringLiteral("authenticate")));
  // Checked before anything leaves the device: the password goes nowhere else.
  if (!allowList_.allows(server) || !allowList_.allows(target))
    throw DRMError(DRMAnswerTable::SERVER_CONNECTION_FAILED,
                   QStringLiteral("The licence server %1 is not an allowed licence server")
                       .arg(server.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)),
                   QStringLiteral("DRMAuthenticationError"));
  if (username.isEmpty() || password.isEmpty())
    throw DRMError(DRMAnswerTable::SERVER_CONNECTION_FAILED, QStringLiteral("No credentials to authenticate with"),
                   QStringLiteral("DRMAuthenticationError"));
  // Changes as soon as the request is accepted for sending, and stays changed if the server then
  // refuses.
  viewer_ = username;
  const QString key = tokenKey(serverURL, domain);
  const quint64 generation = generation_;
  post(target, formOf({{"domain", domain}, {"username", username}, {"password", password}}),
       [this, key, username, serverURL, domain, generation](int errorID, const QJsonObject& answer) {
         // After a reset the token must not be stored again, so the answer is dropped without a
         // signal.
         if (generation != generation_) return;
         const QString token = answer.value("token").toString();
         if (errorID == 0 && (token.isEmpty() || token.size() > 512)) errorID = DRMAnswerTable::SERVER_CONNECTION_FAILED;
         if (errorID != 0) {
           // A failed attempt also ends an earlier authentication for the same server and domain.
           tokens_.remove(key);
           emit authenticationError(errorID, answer.value("message").toString().left(500));
           return;
         }
         tokens_.insert(key, Token{token, username});
         emit authenticationComplete(serverURL, domain);
       });
}

void DRMManager::hold(const DRMLicense& license) {
  // Inserted before the signal, so a listener that calls heldLicense() at once finds it. There is
  // one entry per content id; a newer licence replaces the older.
  held_.insert(license.contentId, license);
  emit licenseHeld(license.contentId);
}

std::optional<DRMLicense> DRMManager::heldLicense(const QString& contentId) const {
  const auto it = held_.constFind(contentId);
  if (it == held_.cend() || it->viewer != viewer_) return std::nullopt;
  return *it;
}

// Tries the store, then the server, as the setting permits. Store hits and early refusals emit
// their signals before this method returns, so listeners must be connected beforehand.
void DRMManager::loadLicense(const DRMContentData& content, LoadSetting setting) {
  const QString contentId = content.contentId();
  const qint64 now = Scheduler::currentTime();
  if (setting != LoadSetting::ForceRefresh && !viewer_.isEmpty()) {
    const std::optional<DRMLicense> stored = store().find(viewer_, contentId);
    // A stored licence with another key id or an expired offline period is passed over, as if none
    // were stored.
    if (stored && stored->keyId == content.keyId() && stored->usableOfflineAt(now)) {
      hold(*stored);
      emit licenseStatus(DRMLicenseStatus{contentId, true, true, stored->offlineUntilMs});
      return;
    }
  }
  if (setting == LoadSetting::LocalOnly) {
    emit licenseStatus(DRMLicenseStatus{contentId, false, false, 0});
    return;
  }
  const auto token = tokens_.constFind(tokenKey(content.serverURL(), content.domain()));
  if (token == tokens_.cend() || token->username != viewer_ || viewer_.isEmpty()) {
    emit licenseError(DRMAnswerTable::AUTHENTICATION_FAILED, QStringLiteral("Not authenticated with the licence server"),
                      contentId);
    return;
  }
  const QUrl target = QUrl(content.serverURL()).resolved(QUrl(QStringLiteral("license")));
  // The address comes from the content's metadata, so it is checked here before the token is sent
  // to it.
  if (!allowList_.allows(target)) {
    emit licenseError(DRMAnswerTable::SERVER_CONNECTION_FAILED, QStringLiteral("Not an allowed licence server"),
                      contentId);
    return;
  }
  // Copied now because the viewer may change before the answer arrives; the licence belongs to the
  // viewer who asked.
  const QString viewer = viewer_;
  const QByteArray keyId = content.keyId();
  const quint64 generation = generation_;
  post(target,
       formOf({{"token", token->token}, {"contentId", contentId}, {"keyId", QString::fromLatin1(keyId.toHex())}}),
       [this, contentId, keyId, viewer, generation](int errorID, const QJsonObject& answer) {
         if (generation != generation_) {
           emit licenseError(DRMAnswerTable::SERVER_CONNECTION_FAILED, QStringLiteral("Licences were reset"), contentId);
           return;
         }
         if (errorID != 0) {
           emit licenseError(errorID, answer.value("message").toString().left(500), contentId);
           return;
         }
         // An answer without a licence is a valid "none" and reported as status, not as an error.
         if (answer.value("license").isNull() || answer.value("license").isUndefined()) {
           emit licenseStatus(DRMLicenseStatus{contentId, false, false, 0});
           return;
         }
         const QJsonObject l = answer.value("license").toObject();
         DRMLicense license;
         license.contentId = contentId;
         license.keyId = keyId;
         license.key = QByteArray::fromBase64(l.value("key").toString().toLatin1(),
                                              QByteArray::AbortOnBase64DecodingErrors);
         license.viewer = viewer;
         const double seconds = l.value("offlineSeconds").toDouble();
         // 86400 seconds gives an end 86,400,000 ms from now. Zero, negative, missing or ten years
         // and above leaves 0, meaning no offline use; the upper bound also keeps the conversion
         // within range.
         if (seconds > 0 && seconds < 10.0 * 365 * 24 * 3600)
           license.offlineUntilMs = Scheduler::currentTime() + qint64(seconds * 1000);
         license.outputProtection = l.value("outputProtection").toString().left(32);
         // The key id is compared as text, so the server must repeat it in lower-case hex exactly
         // as sent.
         if (!license.isComplete() || l.value("keyId").toString() != QString::fromLatin1(keyId.toHex())) {
           emit licenseError(DRMAnswerTable::INTERNAL_FAILURE, QStringLiteral("The licence is damaged"), contentId);
           return;
         }
         // Only licences with an offline period reach the store; the others last as long as this
         // object holds them.
         if (license.offlineUntilMs > 0) store().save(license);
         hold(license);
         emit licenseStatus(DRMLicenseStatus{contentId, true, license.offlineUntilMs > 0, license.offlineUntilMs});
       });
}

void DRMManager::resetLicenses() {
  // Requests still under way carry the old number, so their answers cannot bring back what is
  // cleared here. The viewer and the known content data remain.
  ++generation_;
  store().removeAll();
  held_.clear();
  tokens_.clear();
}

void DRMManager::post(const QUrl& url, const QByteArray& form, Answer answer) {
  if (!network_) network_ = new QNetworkAccessManager(this);
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
  // A redirect is not followed, so the password or token is not resent to an address that skipped
  // the allow-list; its status then fails the check for 200.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setTransferTimeout(kRequestTimeoutMs);
  QNetworkReply* reply = network_->post(request, form);
  connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
    // Aborting still leads to the finished handler, which reports a connection failure.
    if (received > kMaxAnswerBytes) reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [reply, answer = std::move(answer)] {
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Reading one byte past the limit makes an oversized body detectable: 16385 bytes fail the
    // size check below.
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->read(kMaxAnswerBytes + 1) : QByteArray();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (reply->error() != QNetworkReply::NoError || status != 200 || body.size() > kMaxAnswerBytes ||
        error.error != QJsonParseError::NoError || !doc.isObject()) {
      answer(DRMAnswerTable::SERVER_CONNECTION_FAILED, QJsonObject{});
      return;
    }
    const QJsonObject o = doc.object();
    const int id = o.contains("error") ? errorIdOf(o.value("error")) : 0;
    if (o.contains("error") && id == 0) {
      // The object is passed along so that a message in it still reaches the listener.
      answer(DRMAnswerTable::SERVER_CONNECTION_FAILED, o);
      return;
    }
    answer(id, o);
  });
}
