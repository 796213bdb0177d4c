#pragma once

#include <QString>
#include <QStringList>

#include "framework/ViewNavigator.h"

// Screen classes by name. The view controller asks here for the factory of
// the class its tables chose; every class of the tables starts as a
// PlaceholderScreen, and each screen's own code replaces its factory, either
// with registerScreen() or from a static initialiser in its .cpp:
//
//   RYV_REGISTER_SCREEN(Core_SearchView)
//
// (static registrations are taken when the registry is first used, so they
// need nothing else to exist yet).
class ScreenRegistry {
 public:
  ScreenRegistry() = delete;

  static void registerScreen(const QString& className, ViewNavigator::ViewFactory factory);
  // The factory of a class; nullptr for a name nobody registered.
  static ViewNavigator::ViewFactory factoryFor(const QString& className);
  static bool isPlaceholder(const QString& className);
  static QStringList registeredClasses();

  // Screens that join only when the application's start-up step calls
  // registerStartupScreens() (the web page screens: a binary that starts
  // the application without the step keeps their placeholders, and loads no
  // web engine for them). Registered with RYV_REGISTER_STARTUP_SCREEN.
  static void addStartupScreen(const QString& className, ViewNavigator::ViewFactory factory);
  static void registerStartupScreens();

  // Used by RYV_REGISTER_SCREEN.
  struct Registrar {
    Registrar(const char* className, ViewNavigator::ViewFactory factory);
  };
  struct StartupRegistrar {
    StartupRegistrar(const char* className, ViewNavigator::ViewFactory factory);
  };
};

#define RYV_REGISTER_SCREEN(ClassName)                                                          \
  namespace {                                                                                   \
  const ScreenRegistry::Registrar ryvScreenRegistrar_##ClassName(#ClassName, []() -> View* { \
    return new ClassName;                                                                       \
  });                                                                                           \
  }

#define RYV_REGISTER_STARTUP_SCREEN(ClassName)                                                          \
  namespace {                                                                                           \
  const ScreenRegistry::StartupRegistrar ryvStartupScreen_##ClassName(#ClassName, []() -> View* { \
    return new ClassName;                                                                               \
  });                                                                                                   \
  }
