#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkReply>
#include <QString>

// What a backend call hands to its error callback: either an error record
// (the backend's `error` and `message`, the client's own "Server Connection
// failed." record, or a whole sign-in reply), or the HTTP client's failure
// notification (an I/O failure, a dropped connection, the idle time-out),
// which callers tell apart by isTransportFailure().
class ServiceError {
 public:
  static constexpr int CONNECTION_FAILED_ID = 1;
  static constexpr const char* CONNECTION_FAILED_MESSAGE = "Server Connection failed.";

  ServiceError() = default;
  static ServiceError record(const QJsonObject& record);
  // A new record with exactly `error` and `message` of the reply.
  static ServiceError fromReply(const QJsonObject& reply);
  // {error: 1, message: "Server Connection failed."}
  static ServiceError connectionFailed();
  // {error: 1, message: the generic service error text}: a sign-in whose
  // session id cannot be sent as a header.
  static ServiceError unusableSession();
  static ServiceError transport(QNetworkReply::NetworkError code, const QString& text);

  bool isTransportFailure() const { return transport_; }
  bool isRecord() const { return !transport_; }
  // The record (empty for a transport failure); writable for filters that complete it.
  const QJsonObject& asRecord() const { return record_; }
  QJsonObject& asRecord() { return record_; }
  QJsonValue error() const { return record_.value("error"); }
  QString message() const { return record_.value("message").toString(); }
  void setMessage(const QString& message) { record_["message"] = message; }
  // The transport failure's code and text.
  QNetworkReply::NetworkError networkError() const { return networkError_; }
  QString transportText() const { return transportText_; }

  // True when `error` equals the id by value: the number 19000 and the text "19000" match.
  bool hasErrorId(const QString& id) const;
  // Compares a JSON error value with an id text by value.
  static bool errorEquals(const QJsonValue& error, const QString& id);

 private:
  bool transport_ = false;
  QJsonObject record_;
  QNetworkReply::NetworkError networkError_ = QNetworkReply::NoError;
  QString transportText_;
};
