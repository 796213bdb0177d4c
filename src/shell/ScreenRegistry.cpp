#include "shell/ScreenRegistry.h"

#include <QHash>

#include "shell/NavigationTable.h"
#include "shell/PlaceholderScreen.h"

namespace {

struct Registry {
  QHash<QString, ViewNavigator::ViewFactory> factories;
  QStringList placeholders;
  Registry() {
    for (const QString& name : NavigationTable::allScreenClasses()) {
      factories.insert(name, [name] { return static_cast<View*>(new PlaceholderScreen(name)); });
      placeholders.append(name);
    }
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void ScreenRegistry::registerScreen(const QString& className, ViewNavigator::ViewFactory factory) {
  registry().factories.insert(className, std::move(factory));
  registry().placeholders.removeAll(className);
}

ViewNavigator::ViewFactory ScreenRegistry::factoryFor(const QString& className) {
  return registry().factories.value(className);
}

bool ScreenRegistry::isPlaceholder(const QString& className) { return registry().placeholders.contains(className); }

QStringList ScreenRegistry::registeredClasses() { return registry().factories.keys(); }
