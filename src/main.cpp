#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

#include "framework/DeviceProfile.h"
#include "platform/DRMManager.h"
#include "platform/FontConfigPreload.h"
#include "platform/SingleInstanceChannel.h"
#include "services/ConfigData.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/ApplicationLauncher.h"
#include "shell/DeepLinkUtils.h"
#include "shell/RyvMediaPlayer_Tablet.h"

int main(int argc, char** argv) {
  // Playback goes through GStreamer (Qt's other backend stalls without a
  // screen); an explicit choice in the environment stays.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  QApplication app(argc, argv);
  // Read while the window is built: the splash's first text needs it. Ends
  // (joined) before the application, which may let go of the configuration.
  const FontConfigPreload fonts;
  QApplication::setOrganizationName(QStringLiteral("ryvmediaplayer"));
  QApplication::setApplicationName(QStringLiteral("ryvmediaplayer"));
  QApplication::setApplicationVersion(AIRAppUtils::applicationVersion());

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Films and TV shows from the shop, to watch here or on a TV."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption formOption(QStringLiteral("form"),
                                      QStringLiteral("The device form of the window: phone or tablet."),
                                      QStringLiteral("phone|tablet"));
  parser.addOption(formOption);
  parser.addPositionalArgument(QStringLiteral("link"), QStringLiteral("A link to open, as another application hands it over."),
                               QStringLiteral("[link]"));
  parser.process(app);  // --help, --version and unknown options end here
  const QString formName = parser.value(formOption).trimmed().toLower();
  if (parser.isSet(formOption) && formName != QLatin1String("phone") && formName != QLatin1String("tablet")) {
    QTextStream(stderr) << "ryvmediaplayer: --form takes phone or tablet, not \"" << parser.value(formOption)
                        << "\"\n";
    return 1;
  }

  // A link of this launch: [link, launching source].
  const QStringList invoke = DeepLinkUtils::invokeFromCommandLine(parser.positionalArguments());
  // A later launch hands its link to the running instance and ends.
  const QString channelName = SingleInstanceChannel::defaultName(QStringLiteral("ryvmediaplayer"));
  if (SingleInstanceChannel::handOver(channelName, invoke)) return 0;
  SingleInstanceChannel channel(channelName);
  if (!channel.listen()) qWarning("Later launches cannot hand their links to this one");

  // RYV_SHOP_PORT points the demo at a local shop on another port of
  // 127.0.0.1 (scripts/start_with_shop.sh, bench/startup): the backend and the
  // connectivity probe go there, as the tests point them at theirs.
  auto steps = CustomViewNavigatorApplication::defaultSteps();
  if (qEnvironmentVariableIsSet("RYV_SHOP_PORT")) {
    bool ok = false;
    const uint port = qEnvironmentVariable("RYV_SHOP_PORT").toUInt(&ok);
    if (!ok || port == 0 || port > 65535) {
      QTextStream(stderr) << "ryvmediaplayer: RYV_SHOP_PORT takes a port number, not \""
                          << qEnvironmentVariable("RYV_SHOP_PORT") << "\"\n";
      return 1;
    }
    const QString shop = QStringLiteral("http://127.0.0.1:%1").arg(port);
    steps.setConfigData = [load = steps.setConfigData, shop](const std::optional<QByteArray>& xml) {
      load(xml);
      ConfigData::baseApiUrl = shop;
      ConfigData::drmLicenseServers = {shop};
      DRMManager::instance().setAllowedLicenseServers(ConfigData::drmLicenseServers);
      NetworkUtils::setProbeAddress(shop + QLatin1Char('/'));
    };
  }
  RyvMediaPlayer_Tablet root(steps);
  // The demo set's TV is the shop's own: it moves with the shop.
  if (qEnvironmentVariableIsSet("RYV_SHOP_PORT") && root.castDeviceConfigXML)
    root.castDeviceConfigXML->replace("http://127.0.0.1:8088<",
                                      "http://127.0.0.1:" + qgetenv("RYV_SHOP_PORT") + "<");
  root.launchArguments = invoke;
  QObject::connect(&channel, &SingleInstanceChannel::messageReceived, &root, [&root](const QStringList& lines) {
    root.raise();
    root.activateWindow();
    if (!lines.isEmpty()) root.onInvokeByOtherApplicationsEvent(lines);
  });
  // A desktop window of the chosen form's size (a tablet unless --form phone).
  const DeviceProfile::Form form = DeviceProfile::overrideFromEnvironment(QApplication::arguments());
  return ApplicationLauncher::launch(
      root, DeviceProfile::defaultWindowSize(form == DeviceProfile::Phone ? form : DeviceProfile::Tablet));
}
