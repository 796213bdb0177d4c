// The backend reply parser and the value objects made from replies: any
// bytes read as a body, and any JSON record turned into an error record, a
// title (alone or in lists) and a video link.
#include <QJsonArray>
#include <QJsonObject>

#include "services/ServiceError.h"
#include "services/ServiceRequestEngine.h"
#include "services/VideoUtils.h"
#include "shell/AIRAppUtils.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Engine = ServiceRequestEngine;
  const Engine::ParsedBody parsed = Engine::parseBody(fuzz::bytes(data, size));
  fuzz::check((parsed.kind == Engine::ParsedBody::Kind::Empty) == (size == 0), "an empty body that is not Empty");
  if (parsed.kind != Engine::ParsedBody::Kind::Json) return 0;
  const QJsonValue value = parsed.value;
  Engine::isSet(value);
  Engine::textForm(value);
  const QJsonObject object = value.toObject();
  const ServiceError error = ServiceError::fromReply(object);
  error.hasErrorId(QStringLiteral("19000"));
  for (const QJsonValue& inner : {value, object.value("data"), object.value("result")}) {
    if (inner.isObject()) {
      AIRAppUtils::convertToDigitalItem(inner.toObject());
      for (const QString& platform : {QStringLiteral("desktop"), QStringLiteral("ios"), QStringLiteral("android")})
        VideoUtils::getVideoSource(inner, platform);
      VideoUtils::getLinkDefinition(inner);
    }
    if (inner.isArray()) {
      AIRAppUtils::convertToDigitalItemArray(inner.toArray());
      AIRAppUtils::convertToDigitalItemList(inner.toArray(), AIRAppUtils::TYPE_TV_SHOWS);
    }
  }
  return 0;
}
