// What casting reads from devices and the native part: a search answer
// datagram, a TV's application state, a TV's received message, the level of
// a native status notification and a Chromecast information line. The first
// byte picks the reader; the rest is its input. Oracles: a found device's
// route is the sender itself and its device line has exactly three pieces;
// states come trimmed; a message reads back from its own JSON; a level splits
// into a type without the separator that starts the level; an information
// line reads exactly when it has three pieces.
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include "cast/AndroidANEController.h"
#include "cast/ChromeCastHandler.h"
#include "cast/SamsungSmartTVHandler.h"
#include "platform/SsdpClient.h"
#include "support/FuzzSupport.h"

namespace {

void searchAnswer(const QByteArray& datagram, bool anyType) {
  static const QHostAddress sender(QStringLiteral("127.0.0.1"));
  const QString type = anyType ? QString() : QStringLiteral("urn:samsung.com:service:MultiScreenService:1");
  const std::optional<SsdpClient::Responder> found = SsdpClient::decodeAnswer(datagram, sender, type);
  if (!found) return;
  fuzz::check(found->routeId.startsWith(QLatin1String("http://127.0.0.1:")), "a found device's route is its sender");
  fuzz::check(SamsungSmartTVHandler::isUsableBase(found->routeId), "a found device's route is a usable base");
  const QStringList pieces = SsdpClient::deviceLine(*found).split(QStringLiteral(" :: "));
  fuzz::check(pieces.size() == 3 && pieces.at(2) == found->routeId, "a device line has its three pieces");
}

void applicationState(const QByteArray& answer) {
  const QString state = SamsungSmartTVHandler::applicationStateOf(answer);
  fuzz::check(state == state.trimmed(), "an application state comes trimmed");
  SamsungSmartTVHandler::castPlayerStateOf(state);
}

void receivedMessage(const QByteArray& answer) {
  const QJsonObject message = SamsungSmartTVHandler::messageOf(answer);
  SamsungSmartTVHandler::castPlayerStateOf(message.value(QLatin1String("data")).toObject().value("state").toString());
  if (message.isEmpty()) return;
  fuzz::check(SamsungSmartTVHandler::messageOf(QJsonDocument(message).toJson(QJsonDocument::Compact)) == message,
              "a received message reads back from its own JSON");
}

void level(const QString& text) {
  QString type, data;
  const bool hasData = AndroidANEController::splitLevel(text, &type, &data);
  fuzz::check(!type.contains(AndroidANEController::LEVEL_SEPARATOR), "a level's type holds no separator");
  if (hasData)
    fuzz::check(text.startsWith(type + AndroidANEController::LEVEL_SEPARATOR + data), "a level starts with its pieces");
  else
    fuzz::check(type == text && data.isEmpty(), "a level without a separator is all type");
}

void infoLine(const QString& line) {
  QString state;
  double position = 0, duration = 0;
  const bool read = ChromeCastHandler::infoOf(line, &state, &position, &duration);
  fuzz::check(read == (line.split(ChromeCastHandler::INFO_SEPARATOR).size() >= 3),
              "an information line reads exactly when it has three pieces");
  if (!read) return;
  fuzz::check(!state.contains(ChromeCastHandler::INFO_SEPARATOR), "a receiver state holds no separator");
  ChromeCastHandler::castPlayerStateOf(state);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QByteArray input = fuzz::bytes(data + 1, size - 1);
  switch (data[0] % 6) {
    case 0: searchAnswer(input, false); break;
    case 1: searchAnswer(input, true); break;
    case 2: applicationState(input); break;
    case 3: receivedMessage(input); break;
    case 4: level(QString::fromUtf8(input)); break;
    case 5: infoLine(QString::fromUtf8(input)); break;
  }
  return 0;
}
