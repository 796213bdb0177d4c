#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <functional>

#include "services/ServiceError.h"
#include "services/ServiceRequestEngine.h"

// The contract of an instance client of the backend's JSON API: an instance
// carries at most one request at a time and names endpoints by resource keys.
// Every operation but cancel returns the instance itself.
class IDataService {
 public:
  using SuccessCallback = std::function<void(const QJsonValue&)>;
  using ErrorCallback = std::function<void(const ServiceError&)>;
  // Runs when a sign-in's reply calls neither callback.
  using SilentCallback = std::function<void()>;
  using Headers = ServiceRequestEngine::Headers;

  virtual ~IDataService() = default;

  virtual IDataService* callAjaxService(const QString& apiType, SuccessCallback callBackFunction,
                                        ErrorCallback errorCallbackFunction = {}, const QVariantMap& requestData = {},
                                        bool ignoreSessionId = false, const QString& popupLoadingMessage = {},
                                        const Headers& extraRequestHeaders = {},
                                        bool shouldTerminateOtherServices = true) = 0;
  virtual IDataService* performGetWithServiceName(const QString& serviceName, SuccessCallback callBackFunction,
                                                  ErrorCallback errorCallbackFunction, const QString& query = {},
                                                  const QString& popupLoadingMessage = {},
                                                  bool shouldTerminateOtherServices = true) = 0;
  virtual IDataService* performGet(const QString& address, SuccessCallback callBackFunction,
                                   ErrorCallback errorCallbackFunction, const QString& popupLoadingMessage = {},
                                   bool shouldTerminateOtherServices = true) = 0;
  virtual IDataService* loginUserWithUsernameAndPassword(const QVariantMap& loginDetails,
                                                         SuccessCallback callBackFunction,
                                                         ErrorCallback errorCallbackFunction = {},
                                                         const Headers& extraRequestHeaders = {},
                                                         SilentCallback noOutcome = {}) = 0;
  // Closes this instance's request in flight, if any; the flag has no effect.
  virtual void cancel(bool flag = false) = 0;
};
