#pragma once

#include <QJsonValue>

#include <functional>

#include "services/ServiceError.h"

// A plain base for service objects: the success and the error callback of
// the request they are carrying.
class Core_BaseService {
 public:
  using SuccessCallback = std::function<void(const QJsonValue&)>;
  using ErrorCallback = std::function<void(const ServiceError&)>;

  virtual ~Core_BaseService() = default;

  SuccessCallback successCallback;
  ErrorCallback errorCallback;
};
