// The home screen's banner records, made from the backend's banner answer
// (any JSON; a body that is not JSON comes as a string). Oracle: one record
// per object of the answer's array, in order, each with that object's image
// and whole-number product id; anything else gives no record.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include "screens/Core_HomeView.h"
#include "services/DigitalItemVO.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray body = fuzz::bytes(data, size);
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  QJsonValue answer;
  if (error.error != QJsonParseError::NoError)
    answer = QString::fromUtf8(body);
  else if (document.isArray())
    answer = document.array();
  else
    answer = document.object();
  const QVariantList records = Core_HomeView::bannerRecordsFrom(answer);
  QList<QJsonObject> banners;
  for (const QJsonValue& entry : answer.toArray())
    if (entry.isObject()) banners << entry.toObject();
  fuzz::check(records.size() == banners.size(), "one banner record per object of the answer");
  for (qsizetype i = 0; i < records.size(); ++i) {
    const DigitalItemPtr record = records.at(i).value<DigitalItemPtr>();
    fuzz::check(record != nullptr, "a banner record is an item");
    fuzz::check(record->imageUrl() == banners.at(i).value(QLatin1String("image")).toString(),
                "a banner record keeps its image");
    const QJsonValue id = banners.at(i).value(QLatin1String("productId"));
    const double number = id.toDouble(0.5);
    if (id.isDouble() && number == std::floor(number) && std::fabs(number) < 2e9)
      fuzz::check(record->productId() == int(number), "a banner record keeps its whole-number product id");
  }
  return 0;
}
