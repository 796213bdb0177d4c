#include <QApplication>
#include <QStringList>

#include "framework/DeviceProfile.h"
#include "shell/ApplicationLauncher.h"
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
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("ryvmediaplayer"));
  QApplication::setApplicationName(QStringLiteral("ryvmediaplayer"));

  RyvMediaPlayer_Tablet root;
  root.launchArguments = launchArguments(QApplication::arguments());
  // A desktop window of the chosen form's size (a tablet unless --form phone).
  const DeviceProfile::Form form = DeviceProfile::overrideFromEnvironment(QApplication::arguments());
  return ApplicationLauncher::launch(
      root, DeviceProfile::defaultWindowSize(form == DeviceProfile::Phone ? form : DeviceProfile::Tablet));
}
