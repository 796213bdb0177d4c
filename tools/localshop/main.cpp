/*
 * Runs a local shop server with a simulated TV from the command line. Options are parsed first and
 * the media folder and download rate handed to the shop; then it starts listening, loads content
 * keys and, if asked, answers SSDP searches with the shop's base URL. TV messages and connection
 * changes are printed to stdout while the event loop runs.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "LocalShop.h"
#include "ShopSsdpResponder.h"

int main(int argc, char** argv) {
  // The posters are drawn with fonts; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The constructor loads the platform plugin, so the variable must be set before this line. A
  // platform already chosen in the environment is kept.
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1"),
                                QStringLiteral("port"), QStringLiteral("8088"));
  parser.addOption(portOption);
  QCommandLineOption keysOption(QStringLiteral("drm-keys"),
                                QStringLiteral("Folder of the packaging tool's content key records"),
                                QStringLiteral("folder"));
  parser.addOption(keysOption);
  QCommandLineOption mediaOption(QStringLiteral("media-dir"), QStringLiteral("Folder of the files served under /media/"),
                                 QStringLiteral("folder"));
  parser.addOption(mediaOption);
  QCommandLineOption ssdpOption(QStringLiteral("ssdp-port"),
                                QStringLiteral("Answer SSDP searches for the shop's TV on this port of 127.0.0.1"),
                                QStringLiteral("port"));
  QCommandLineOption typeOption(QStringLiteral("tv-service-type"), QStringLiteral("The TV's UPnP service type"),
                                QStringLiteral("type"), QStringLiteral("urn:demo-localshop:service:MultiScreenService:1"));
  parser.addOption(ssdpOption);
  parser.addOption(typeOption);
  QCommandLineOption rateOption(QStringLiteral("download-rate"),
                                QStringLiteral("Bytes a second for the answers to downloads' closed ranges (0: at once)"),
                                QStringLiteral("bytes"), QStringLiteral("0"));
  parser.addOption(rateOption);
  // On --help or an unknown option this call ends the process itself, so nothing below runs.
  // Option values can be read only after it.
  parser.process(app);
  LocalShop shop;
  if (parser.isSet(mediaOption)) shop.setMediaDir(parser.value(mediaOption));
  // Text that is not a number converts to 0, which is also the default and means no pacing.
  shop.setDownloadRate(parser.value(rateOption).toLongLong());
  // What the shop's TV is told to play, pause, seek and stop.
  QObject::connect(&shop.tv(), &ShopTv::messageFromDevice, &shop, [](const QJsonObject& message) {
    QTextStream out(stdout);
    out << "localshop TV: " << message.value("action").toString();
    // A missing or non-object "data" becomes an empty object, and then only the action is printed.
    // An action "seek" with data {"t":30} gives: localshop TV: seek {"t":30}
    const QJsonObject data = message.value("data").toObject();
    if (!data.isEmpty()) out << " " << QJsonDocument(data).toJson(QJsonDocument::Compact);
    out << Qt::endl;
  });
  QObject::connect(&shop.tv(), &ShopTv::deviceConnectionChanged, &shop, [](bool connected) {
    QTextStream(stdout) << "localshop TV: device " << (connected ? "connected" : "disconnected") << Qt::endl;
  });
  if (!shop.listen(parser.value(portOption).toUShort())) {
    QTextStream(stderr) << "localshop: cannot listen on port " << parser.value(portOption) << "\n";
    return 1;
  }
  if (parser.isSet(keysOption))
    QTextStream(stdout) << "localshop: " << shop.loadContentKeys(parser.value(keysOption)) << " content keys\n";
  QTextStream(stdout) << "localshop on " << shop.baseUrl() << "\n";
  // Declared outside the if so that it lives until the event loop returns.
  ShopSsdpResponder responder;
  if (parser.isSet(ssdpOption)) {
    // Unlike a failed shop port, a failure here is only reported and the shop keeps running.
    if (!responder.listen(parser.value(ssdpOption).toUShort(), parser.value(typeOption), shop.baseUrl()))
      QTextStream(stderr) << "localshop: cannot answer SSDP on port " << parser.value(ssdpOption) << "\n";
    else
      QTextStream(stdout) << "localshop TV answers SSDP on 127.0.0.1:" << responder.port() << "\n";
  }
  return app.exec();
}
