// Every consumer of the decoder's records: the main settings, the ratings,
// the external links, the messages, the service sections and the cast
// devices. The first byte picks the consumer; the rest is its document. A
// document a consumer refuses raises ConfigError (or, for a second cast
// load, the documented logic_error) and nothing else.
#include <stdexcept>

#include "shell/CastDeviceUtils.h"
#include "services/ConfigData.h"
#include "services/ConfigError.h"
#include "services/LinkListUtils.h"
#include "services/MobileMessageUtils.h"
#include "services/RatingUtils.h"
#include "services/XmlRecordDecoder.h"
#include "shell/MobileDataService.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QByteArray document = fuzz::bytes(data + 1, size - 1);
  try {
    switch (data[0] % 6) {
      case 0:
        ConfigData::resetToDefaults();
        ConfigData::setConfigData(document);
        ConfigData::apiIdleTimeoutMs();
        break;
      case 1:
        RatingUtils::initializeRatings(document);
        for (const QVariant& rating : RatingUtils::ratings())
          RatingUtils::getRatingWarning(XmlRecordDecoder::toText(XmlRecordDecoder::member(rating, "label")));
        break;
      case 2:
        LinkListUtils::setLinkListData(document);
        break;
      case 3:
        MobileMessageUtils::loadMessageFromResource(document);
        break;
      case 4:
        MobileDataService::loadServiceConfig(XmlRecordDecoder::decode(document));
        break;
      case 5:
        CastDeviceUtils::resetForTests();
        CastDeviceUtils::loadCastDeviceConfig(document);
        CastDeviceUtils::deviceSearchWaitingTime();
        break;
    }
  } catch (const ConfigError&) {
  } catch (const std::logic_error&) {
  }
  return 0;
}
