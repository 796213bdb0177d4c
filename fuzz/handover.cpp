// The hand-over channel's decoder, with a round-trip oracle both ways: bytes
// the decoder accepts are exactly what the encoder makes of its lines, and
// lines the encoder accepts decode to themselves.
#include <QStringList>

#include "platform/SingleInstanceChannel.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytes(data, size);
  if (const std::optional<QStringList> lines = SingleInstanceChannel::decode(bytes)) {
    const std::optional<QByteArray> again = SingleInstanceChannel::encode(*lines);
    fuzz::check(again.has_value(), "decoded lines that cannot be encoded");
    fuzz::check(*again == bytes, "decoded lines that encode to other bytes");
  }
  // The same bytes as lines of text (a unit separator between lines).
  const QStringList lines = QString::fromUtf8(bytes).split(QChar(0x1F));
  if (const std::optional<QByteArray> encoded = SingleInstanceChannel::encode(lines)) {
    const std::optional<QStringList> back = SingleInstanceChannel::decode(*encoded);
    fuzz::check(back.has_value(), "encoded lines that cannot be decoded");
    fuzz::check(*back == lines || (lines == QStringList{QString()} && back->isEmpty()),
                "encoded lines that decode to other lines");
  }
  return 0;
}
