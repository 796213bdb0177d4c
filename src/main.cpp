#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

#include "framework/DeviceProfile.h"
#include "platform/SingleInstanceChannel.h"
#include "shell/AIRAppUtils.h"
#include "shell/ApplicationLauncher.h"
#include "shell/DeepLinkUtils.h"
#include "shell/RyvMediaPlayer_Tablet.h"

int main(int argc, char** argv) {
  // Playback goes through GStreamer (Qt's other backend stalls without a
  // screen); an explicit choice in the environment stays.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  QApplication app(argc, argv);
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

  RyvMediaPlayer_Tablet root;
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
