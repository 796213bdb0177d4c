/*
 * Maps screen class names to the factories that make them, starting each class of the navigation
 * tables with a placeholder. Static registrations wait in a list until the registry is first used;
 * later ones go straight into it. Start-up screens wait in a second list until
 * registerStartupScreens() is called.
 */
#include "shell/ScreenRegistry.h"

#include <QHash>

#include "shell/NavigationTable.h"
#include "shell/PlaceholderScreen.h"

namespace {

// Registrations made by static initialisers, before the registry exists.
QList<QPair<QString, ViewNavigator::ViewFactory>>& staticRegistrations() {
  // A function-local static exists from its first use, so registrars in other source files can
  // append whatever the order of static initialisation.
  static QList<QPair<QString, ViewNavigator::ViewFactory>> list;
  return list;
}
bool g_registryMade = false;

QList<QPair<QString, ViewNavigator::ViewFactory>>& startupRegistrations() {
  static QList<QPair<QString, ViewNavigator::ViewFactory>> list;
  return list;
}

struct Registry {
  QHash<QString, ViewNavigator::ViewFactory> factories;
  QStringList placeholders;
  Registry() {
    for (const QString& name : NavigationTable::allScreenClasses()) {
      factories.insert(name, [name] { return static_cast<View*>(new PlaceholderScreen(name)); });
      placeholders.append(name);
    }
    // Entered directly, not through registerScreen(): that would call registry() again while its
    // static object is still being constructed. These come after the placeholders so that they
    // replace them.
    for (const auto& [name, factory] : std::as_const(staticRegistrations())) {
      factories.insert(name, factory);
      placeholders.removeAll(name);
    }
    staticRegistrations().clear();
    g_registryMade = true;
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

ScreenRegistry::Registrar::Registrar(const char* className, ViewNavigator::ViewFactory factory) {
  if (g_registryMade) registerScreen(QString::fromLatin1(className), std::move(factory));
  else staticRegistrations().append({QString::fromLatin1(className), std::move(factory)});
}

void ScreenRegistry::registerScreen(const QString& className, ViewNavigator::ViewFactory factory) {
  registry().factories.insert(className, std::move(factory));
  // Factory and placeholder list change together, or isPlaceholder() would still report a class
  // that has its real screen.
  registry().placeholders.removeAll(className);
}

ViewNavigator::ViewFactory ScreenRegistry::factoryFor(const QString& className) {
  return registry().factories.value(className);
}

bool ScreenRegistry::isPlaceholder(const QString& className) { return registry().placeholders.contains(className); }

QStringList ScreenRegistry::registeredClasses() { return registry().factories.keys(); }

ScreenRegistry::StartupRegistrar::StartupRegistrar(const char* className, ViewNavigator::ViewFactory factory) {
  addStartupScreen(QString::fromLatin1(className), std::move(factory));
}

void ScreenRegistry::addStartupScreen(const QString& className, ViewNavigator::ViewFactory factory) {
  startupRegistrations().append({className, std::move(factory)});
}

void ScreenRegistry::registerStartupScreens() {
  // The list is kept, so a second call registers the same factories again, over any set in
  // between.
  for (const auto& [name, factory] : std::as_const(startupRegistrations())) registerScreen(name, factory);
}
