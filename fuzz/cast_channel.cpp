// What the Chromecast sender reads from a receiver's control channel: the
// byte stream split into bodies at their length prefixes, each body read as
// a channel message, and every message taken by one session as if the device
// had sent it. The first byte sets the size of the pieces in which the rest
// arrives. Oracles: the reader never holds more than one body and its prefix
// beyond the last piece; a read message writes a frame that reads back the
// same; the session's position and duration are finite and never negative,
// and its information line has three pieces.
#include <QHostAddress>

#include <cmath>

#include "platform/chromecast/CastChannelMessage.h"
#include "platform/chromecast/CastFrameReader.h"
#include "platform/chromecast/ChromeCastSession.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::application();
  if (size < 1) return 0;
  const qsizetype piece = 1 + data[0];
  const QByteArray stream = fuzz::bytes(data + 1, size - 1);
  ChromeCastSession session(QHostAddress(QHostAddress::LocalHost), 9, QStringLiteral("DEMO0001"),
                            QStringLiteral("urn:x-cast:demo"));
  CastFrameReader reader;
  for (qsizetype at = 0; at < stream.size(); at += piece) {
    reader.append(stream.mid(at, piece));
    fuzz::check(reader.buffered() <= 4 + CastChannelMessage::MAX_BODY_BYTES + piece, "the reader holds one body");
    QByteArray body;
    while (reader.next(&body) == CastFrameReader::Result::Body) {
      const auto message = CastChannelMessage::fromBody(body);
      if (!message) continue;
      const QByteArray frame = message->toFrame();
      if (!frame.isEmpty()) {
        const auto again = CastChannelMessage::fromBody(frame.mid(4));
        fuzz::check(again && again->sourceId == message->sourceId && again->destinationId == message->destinationId &&
                        again->nameSpace == message->nameSpace && again->payload == message->payload,
                    "a message reads back from its own frame");
      }
      session.receive(*message);
      const QVariantList info = session.info();
      for (const QVariant& value : info) {
        const double number = value.toDouble();
        fuzz::check(std::isfinite(number) && number >= 0, "positions are finite and not negative");
      }
      fuzz::check(session.infoLine().split(QStringLiteral(" :: ")).size() == 3, "an information line has three pieces");
    }
  }
  return 0;
}
