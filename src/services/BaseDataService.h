#pragma once

#include <QHash>
#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

#include "services/IDataService.h"

class QNetworkReply;

// The instance client of the backend's JSON API: the protocol of DataService
// spoken as the second profile of the request engine, with its own fixed
// paths, its own session issue time, the session header before the extra
// headers, and "Login is Required" when a session is needed and no user is
// in the model. Instances are made with newInstance() for one use; an
// instance stays alive by itself until its request has ended.
class BaseDataService : public IDataService, public std::enable_shared_from_this<BaseDataService> {
 public:
  static constexpr const char* LOGIN_REQUIRED_MESSAGE = "Login is Required";
  static constexpr int LOGIN_REQUIRED_ID = -1;

  inline static QString AJAX_BASE_URL;
  inline static QString API_ENTRY_POINT = QStringLiteral("/orvoMageApi/");
  inline static QString API_LOGIN = QStringLiteral("index/login/");
  inline static QString API_VIDEO_GET_LINK = QStringLiteral("index/getLink/");

  BaseDataService() = default;
  ~BaseDataService() override;

  template <class Client = BaseDataService>
  static std::shared_ptr<Client> newInstance() {
    return std::make_shared<Client>();
  }

  static void setSSLAuthenticationDetails(const QString& user, const QString& password);
  // Closes every started request; true when there were any.
  static bool cancelAll();
  // This client's issue time of the session (ms since the epoch); 0 when none.
  static qint64 sessionObtainedTime() { return sessionObtainedMs_; }
  static void resetForTests();

  IDataService* callAjaxService(const QString& apiType, SuccessCallback callBackFunction,
                                ErrorCallback errorCallbackFunction = {}, const QVariantMap& requestData = {},
                                bool ignoreSessionId = false, const QString& popupLoadingMessage = {},
                                const Headers& extraRequestHeaders = {},
                                bool shouldTerminateOtherServices = true) override;
  IDataService* performGetWithServiceName(const QString& serviceName, SuccessCallback callBackFunction,
                                          ErrorCallback errorCallbackFunction, const QString& query = {},
                                          const QString& popupLoadingMessage = {},
                                          bool shouldTerminateOtherServices = true) override;
  IDataService* performGet(const QString& address, SuccessCallback callBackFunction,
                           ErrorCallback errorCallbackFunction, const QString& popupLoadingMessage = {},
                           bool shouldTerminateOtherServices = true) override;
  IDataService* loginUserWithUsernameAndPassword(const QVariantMap& loginDetails, SuccessCallback callBackFunction,
                                                 ErrorCallback errorCallbackFunction = {},
                                                 const Headers& extraRequestHeaders = {},
                                                 SilentCallback noOutcome = {}) override;
  void cancel(bool flag = false) override;

  // The path of a resource key; none when the key names no path of this client.
  virtual std::optional<QString> getResource(const QString& key) const;

 protected:
  // Where failures of calls (not of a direct sign-in) go.
  virtual void handleError(const ServiceError& value, bool hadProgress, const ErrorCallback& errorCallback);
  static void setSessionObtainedNow();

 private:
  void call(const QString& key, SuccessCallback ok, ErrorCallback fail, const QVariantMap& fields,
            bool ignoreSessionId, const QString& progress, const Headers& extra, bool cancelOthers, bool mayRenew);
  bool isSessionValid() const;
  QString baseUrl() const;
  void start(QNetworkReply* reply);
  void finished();

  QPointer<QNetworkReply> current_;
  inline static qint64 sessionObtainedMs_ = 0;
  inline static QString sslUsername_;
  inline static QString sslPassword_;
  inline static bool requiredBasicAuthentication_ = false;
  inline static QList<QPointer<QNetworkReply>> started_;
};
