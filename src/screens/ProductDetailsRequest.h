#pragma once

#include <QJsonValue>
#include <QObject>

#include <functional>

#include "services/ServiceError.h"

// The request that opens a title from a list: "index/getProductDetails/"
// with the form field productID, the session only when a viewer is signed
// in, and the progress text "Loading..." (so a lost answer closes the busy
// overlay with the generic message). The callbacks run only while context
// lives; for a context gone by then the overlay just closes.
class ProductDetailsRequest {
 public:
  ProductDetailsRequest() = delete;

  static void send(int productId, QObject* context, std::function<void(const QJsonValue&)> onAnswer,
                   std::function<void(const ServiceError&)> onError);
};
