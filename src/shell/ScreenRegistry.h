#pragma once

#include <QString>
#include <QStringList>

#include "framework/ViewNavigator.h"

// Screen classes by name. The view controller asks here for the factory of
// the class its tables chose; every class of the tables starts as a
// PlaceholderScreen, and each screen's own code replaces its factory with
// registerScreen().
class ScreenRegistry {
 public:
  ScreenRegistry() = delete;

  static void registerScreen(const QString& className, ViewNavigator::ViewFactory factory);
  // The factory of a class; nullptr for a name nobody registered.
  static ViewNavigator::ViewFactory factoryFor(const QString& className);
  static bool isPlaceholder(const QString& className);
  static QStringList registeredClasses();
};
