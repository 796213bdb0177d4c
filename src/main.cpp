#include <QApplication>
#include <QStringList>

#include "framework/DeviceProfile.h"
#include "platform/SingleInstanceChannel.h"
#include "shell/ApplicationLauncher.h"
#include "shell/DeepLinkUtils.h"
#include "shell/RyvMediaPlayer_Tablet.h"

namespace {
// The launch's own arguments (a link from another application), without the
// options of a desktop run.
QStringList launchArguments(const QStringList& all) {
  QStringList arguments;
  for (int i = 1; i < all.size(); ++i) {
    if (all[i] == QLatin1String("--form")) {
      ++i;
      continue;
    }
    if (all[i].startsWith(QLatin1String("--form="))) continue;
    arguments << all[i];
  }
  return arguments;
}
}  // namespace

int main(int argc, char** argv) {
  // Playback goes through GStreamer (Qt's other backend stalls without a
  // screen); an explicit choice in the environment stays.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("ryvmediaplayer"));
  QApplication::setApplicationName(QStringLiteral("ryvmediaplayer"));

  // A link of this launch: [link, launching source].
  const QStringList invoke = DeepLinkUtils::invokeFromCommandLine(launchArguments(QApplication::arguments()));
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
