// Backend replies end to end: a call of the backend client against the local
// shop, which answers with the input's status and body. Whatever comes back,
// the call ends in at most one of its callbacks.
#include <QJsonValue>

#include <memory>

#include "ShopReply.h"
#include "services/DataService.h"
#include "support/ShopHarness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::ShopHarness::instance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  fuzz::ShopHarness& h = fuzz::ShopHarness::instance();
  // Byte 0: the call; bytes 1-2: the status (100 to 599); the rest: the body.
  const QString* calls[] = {&DataService::API_PRODUCT_DETAILS, &DataService::API_SEARCH_BY_NAME,
                            &DataService::API_USER_DETAILS, &DataService::API_TV_EPISODE_LIST,
                            &DataService::API_GET_GENRE_SORT_BY_LIST};
  const QString& call = *calls[data[0] % (sizeof calls / sizeof calls[0])];
  const int status = 100 + ((data[1] << 8) | data[2]) % 500;
  const QByteArray body = fuzz::bytes(data + 3, size - 3);
  h.shop.clearScripts();
  h.shop.script(LocalShop::apiPath(call.toUtf8()), ShopReply::raw(body, status));
  auto outcomes = std::make_shared<int>(0);
  DataService::callAjaxService(
      call, [outcomes](const QJsonValue&) { ++*outcomes; }, [outcomes](const ServiceError&) { ++*outcomes; },
      {{QStringLiteral("vendorId"), QStringLiteral("A1")}}, true, QString(), {}, [outcomes] { ++*outcomes; });
  fuzz::check(h.settle(), "a call still open after the shop answered");
  fuzz::check(*outcomes == 1, "a call that ended in other than one callback");
  h.shop.clearScripts();
  return 0;
}
