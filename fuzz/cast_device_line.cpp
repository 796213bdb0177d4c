// The device lines casting reads: those of the native part's Chromecast list
// (any text) and those the UPnP search makes from a search answer. The first
// byte picks which; the rest is the line, or the answer datagram. Oracles: a
// device is named by the line's first piece and routed by its third; a device
// found by the search comes back from its own line with the route it was
// found at and the Smart TV's type.
#include <QHostAddress>

#include "platform/SsdpClient.h"
#include "shell/CastDeviceUtils.h"
#include "cast/CastDeviceVO.h"
#include "support/FuzzSupport.h"

namespace {

void nativeLine(const QString& line) {
  const CastDeviceVOPtr device = CastDeviceUtils::deviceFromLine(line);
  const QStringList pieces = line.split(CastDeviceUtils::DEVICE_LINE_SEPARATOR);
  fuzz::check(device->name == pieces.value(0), "a device is named by its line's first piece");
  fuzz::check(device->routeId == pieces.value(2), "a device is routed by its line's third piece");
  const int type = device->type;
  fuzz::check(type == CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV || type == CastDeviceUtils::DEVICE_TYPE_CHROME_CAST ||
                  type == CastDeviceUtils::DEVICE_TYPE_UNKNOWN,
              "a device has one of the known types");
}

void searchLine(const QByteArray& datagram) {
  static const QHostAddress sender(QStringLiteral("127.0.0.1"));
  const std::optional<SsdpClient::Responder> found = SsdpClient::decodeAnswer(datagram, sender, QString());
  if (!found) return;
  const CastDeviceVOPtr device = CastDeviceUtils::deviceFromLine(SsdpClient::deviceLine(*found));
  fuzz::check(device->routeId == found->routeId, "a found device keeps the route it was found at");
  fuzz::check(device->type == CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV, "a found device is a Smart TV");
  fuzz::check(!device->name.contains(CastDeviceUtils::DEVICE_LINE_SEPARATOR), "a found device's name holds no separator");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QByteArray input = fuzz::bytes(data + 1, size - 1);
  if (data[0] % 2 == 0)
    nativeLine(QString::fromUtf8(input));
  else
    searchLine(input);
  return 0;
}
