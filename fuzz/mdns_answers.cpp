// What the Chromecast discovery reads from the network: a multicast DNS
// answer datagram and the receivers it names. Oracles: every receiver is
// addressed at the datagram's sender, its route id is made only of letters,
// digits, '-', '_' and '.', and its device line has exactly three pieces;
// a live list never holds more than its bound.
#include <QHostAddress>

#include "platform/chromecast/ChromeCastDiscovery.h"
#include "platform/chromecast/MdnsMessage.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::application();
  static const QHostAddress sender(QStringLiteral("127.0.0.1"));
  const QByteArray datagram = fuzz::bytes(data, size);
  const auto records = MdnsMessage::decodeResponse(datagram);
  if (!records) return 0;
  fuzz::check(records->size() <= MdnsMessage::MAX_RECORDS, "records are bounded");
  for (const ChromeCastDiscovery::Receiver& receiver : ChromeCastDiscovery::receiversOf(*records, sender)) {
    fuzz::check(receiver.address == sender, "a receiver is its answer's sender");
    fuzz::check(!receiver.routeId.isEmpty() && ChromeCastDiscovery::safeRouteId(receiver.routeId) == receiver.routeId,
                "a route id is safe");
  }
  ChromeCastDiscovery discovery;
  discovery.takeAnswer(datagram, sender);
  const QStringList lines = discovery.deviceLines();
  fuzz::check(lines.size() <= ChromeCastDiscovery::MAX_RECEIVERS, "the list is bounded");
  for (const QString& line : lines)
    fuzz::check(line.split(QStringLiteral(" :: ")).size() == 3, "a device line has three pieces");
  return 0;
}
