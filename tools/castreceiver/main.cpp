// A Chromecast receiver on 127.0.0.1 for the demo and for trying the sender by
// hand: castreceiver [--port N] [--discovery-port N] [--name NAME] [--id ID]
// [--app APPID]... [--namespace NS]... Point the application's discovery at it
// with RYV_MDNS_TARGET=127.0.0.1:<discovery port>.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "TestCastReceiver.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption port(QStringLiteral("port"), "TLS port (0: any free one)", "port", "8009");
  const QCommandLineOption discovery(QStringLiteral("discovery-port"), "discovery port (0: any free one)", "port", "5354");
  const QCommandLineOption name(QStringLiteral("name"), "the receiver's name", "name", "Den");
  const QCommandLineOption id(QStringLiteral("id"), "the receiver's id", "id", "den-0001");
  const QCommandLineOption apps(QStringLiteral("app"), "a receiver application id it runs", "id");
  const QCommandLineOption namespaces(QStringLiteral("namespace"), "a namespace its application speaks", "ns");
  parser.addOptions({port, discovery, name, id, apps, namespaces});
  parser.process(app);

  TestCastReceiver::Options options;
  options.name = parser.value(name);
  options.id = parser.value(id);
  if (parser.isSet(apps)) options.applications = parser.values(apps);
  if (parser.isSet(namespaces)) options.namespaces = parser.values(namespaces);
  TestCastReceiver receiver(options);
  QTextStream out(stdout);
  if (!receiver.listen(parser.value(port).toUShort()) || !receiver.listenDiscovery(parser.value(discovery).toUShort())) {
    QTextStream(stderr) << "castreceiver cannot listen on 127.0.0.1\n";
    return 1;
  }
  out << "castreceiver on 127.0.0.1:" << receiver.port() << " discovery 127.0.0.1:" << receiver.discoveryPort()
      << Qt::endl;
  return app.exec();
}
