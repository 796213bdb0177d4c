#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

#include "services/ServiceError.h"

Q_DECLARE_LOGGING_CATEGORY(lcBackend)

class QNetworkAccessManager;

// The one HTTP engine every backend call, probe and resource read goes
// through: one QNetworkAccessManager, the request target built byte for byte
// (and signed over exactly those bytes), the form body, the headers of each
// client profile in their order, the idle time-out, and the reading of a
// reply. Nothing here decides what a reply means; each client does.
//
// Debug output names the method and the path only: never a header value, a
// form field's value, a query text or a full address.
class ServiceRequestEngine : public QObject {
  Q_OBJECT
 public:
  using Header = QPair<QByteArray, QByteArray>;
  using Headers = QList<Header>;

  // The idle time-out of requests that set none of their own (Qt's own is none).
  static constexpr int kDefaultIdleTimeoutMs = 60000;
  // The largest reply body read, far above any real reply.
  static constexpr qint64 kDefaultMaxReplyBytes = 8 * 1024 * 1024;

  // The two clients speak the same protocol with different header orders.
  enum class Profile {
    // "X-Orvo-Auth", "x-orvo-platform-data", "Authorization", extra headers, session.
    StaticClient,
    // "X-Orvo-Auth", "x-orvo-platform-data", session, "Authorization", extra headers.
    InstanceClient,
  };

  struct Outcome {
    bool transportFailed = false;
    ServiceError failure;  // when transportFailed
    int httpStatus = 0;    // 0 when the reply had no HTTP status (a file, a failure)
    QByteArray body;
  };
  using Completion = std::function<void(const Outcome&)>;

  // How a reply body reads.
  struct ParsedBody {
    enum class Kind { Empty, NotJson, Json };
    Kind kind = Kind::Empty;
    QJsonValue value;  // for Json, any JSON value (null, scalars included)
  };

  static ServiceRequestEngine& instance();
  QNetworkAccessManager& network();

  // --- Building a request ---------------------------------------------------
  // The one place where outside text becomes query or form bytes:
  // application/x-www-form-urlencoded, a space as "+", every byte outside
  // A-Z a-z 0-9 - . _ ~ percent-encoded. "ab cd" gives "ab+cd".
  static QByteArray encodeQueryText(const QString& text);
  // The target bytes of an endpoint as callers name it: the path (kept as it
  // is, bytes outside the path set percent-encoded) and, when the endpoint
  // carries a query text after "?q=", that text through encodeQueryText.
  static QByteArray endpointTarget(const QString& endpoint);
  // A form body of the fields, each value in its text form; empty without fields.
  static QByteArray formBody(const QVariantMap& fields);
  // "1:" + key + ":" + SHA-1 hex of key + signedTarget + secret.
  static QByteArray signature(const QByteArray& signedTarget, const QString& apiKey, const QString& apiSecret);
  static QByteArray basicAuthorization(const QString& user, const QString& password);

  struct ApiHeaders {
    QByteArray signedTarget;  // empty: no "X-Orvo-Auth"
    QString deviceInfo;       // empty: no "x-orvo-platform-data"
    std::optional<QString> sessionId;  // none: no "Orvo_Cookie_Rewrite"
    std::optional<QPair<QString, QString>> basicCredentials;  // none: no "Authorization"
    Headers extraHeaders;
  };
  // False for a text holding a control character (CR, LF, NUL, ...): such a
  // header line is never sent, and such a session id counts as no session.
  static bool isSendableHeaderValue(const QByteArray& value);
  static bool isSendableHeaderValue(const QString& value);
  // The headers of a request of the profile, in the profile's order; a
  // session id that cannot be sent gives no session header.
  static Headers apiHeaders(Profile profile, const ApiHeaders& parts);

  // --- Sending ----------------------------------------------------------------
  // POSTs to base + target (the URL is made from exactly these bytes, never
  // re-normalised); no body when body is empty and hasBody is false. The
  // completion runs once, later, unless the request is cancelled first.
  QNetworkReply* post(const QString& base, const QByteArray& target, const Headers& headers,
                      const QByteArray& body, bool hasBody, int idleTimeoutMs, Completion completion);
  // A GET with no headers of its own (the connectivity probe, resource reads).
  QNetworkReply* get(const QUrl& url, int idleTimeoutMs, Completion completion);
  // A request of any method to a peer that is no backend (a TV's web
  // service): the headers exactly as given, in their order (none added, none
  // replaced), and the body as given, sent only when not empty.
  QNetworkReply* send(const QByteArray& method, const QUrl& url, const Headers& headers, const QByteArray& body,
                      int idleTimeoutMs, Completion completion);
  // Stops a request; its completion never runs.
  static void cancel(QNetworkReply* reply);

  // The bound on a reply's body: a longer one is aborted and completes as a
  // transport failure with no body. 0 or less: unbounded.
  void setMaxReplyBytes(qint64 bytes) { maxReplyBytes_ = bytes; }
  qint64 maxReplyBytes() const { return maxReplyBytes_; }

  // --- Reading a reply ----------------------------------------------------------
  static ParsedBody parseBody(const QByteArray& body);
  // Present: exists and is not null.
  static bool isPresent(const QJsonObject& object, const char* member);
  // Set: present and not false, 0, NaN or the empty text (records and lists are set).
  static bool isSet(const QJsonValue& value);
  // A value's text form ("" for null).
  static QString textForm(const QJsonValue& value);
  // The path part of a target, for debug output.
  static QByteArray loggablePath(const QByteArray& target);

 private:
  explicit ServiceRequestEngine(QObject* parent = nullptr);
  QNetworkReply* track(QNetworkReply* reply, const QByteArray& loggable, Completion completion);

  QNetworkAccessManager* network_ = nullptr;
  qint64 maxReplyBytes_ = kDefaultMaxReplyBytes;
};
