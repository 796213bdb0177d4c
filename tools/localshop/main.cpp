#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include "LocalShop.h"

int main(int argc, char** argv) {
  // The posters are drawn with fonts; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
  parser.process(app);
  LocalShop shop;
  if (parser.isSet(mediaOption)) shop.setMediaDir(parser.value(mediaOption));
  if (!shop.listen(parser.value(portOption).toUShort())) {
    QTextStream(stderr) << "localshop: cannot listen on port " << parser.value(portOption) << "\n";
    return 1;
  }
  if (parser.isSet(keysOption))
    QTextStream(stdout) << "localshop: " << shop.loadContentKeys(parser.value(keysOption)) << " content keys\n";
  QTextStream(stdout) << "localshop on " << shop.baseUrl() << "\n";
  return app.exec();
}
