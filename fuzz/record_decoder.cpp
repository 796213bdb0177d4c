// The record decoder of the embedded documents, and the value readers on
// every value it gives: no crash, no unbounded time or depth, and only
// ConfigError for a document it refuses.
#include <QVariant>

#include "services/ConfigError.h"
#include "services/XmlRecordDecoder.h"
#include "support/FuzzSupport.h"

namespace {

void readAll(const QVariant& value, int depth) {
  fuzz::check(depth <= XmlRecordDecoder::kMaxDepth + 1, "a record deeper than the limit");
  switch (value.typeId()) {
    case QMetaType::QVariantMap: {
      const QVariantMap record = value.toMap();
      for (auto it = record.cbegin(); it != record.cend(); ++it) readAll(it.value(), depth + 1);
      break;
    }
    case QMetaType::QVariantList:
      for (const QVariant& item : value.toList()) readAll(item, depth);
      break;
    default: {
      const QString text = XmlRecordDecoder::toText(value);
      XmlRecordDecoder::toFlag(value);
      const auto number = XmlRecordDecoder::toNumber(value);
      const auto whole = XmlRecordDecoder::toWholeNumber(value);
      fuzz::check(!whole || number, "a whole number from something that is no number");
      if (value.typeId() == QMetaType::QString)
        fuzz::check(!text.isEmpty() && text == text.trimmed(), "a text value that is empty or untrimmed");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const QVariantMap record = XmlRecordDecoder::decode(fuzz::bytes(data, size));
    fuzz::check(record.size() == 1, "a document with other than one root");
    readAll(record, 0);
  } catch (const ConfigError&) {
  }
  return 0;
}
