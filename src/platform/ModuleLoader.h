#pragma once

#include <QString>
#include <QStringList>

// Loads an optional part of the application (a shared library built beside
// the core library, "lib<name>.so") on first use and hands out one factory
// function of it. The library stays loaded for the rest of the run, so what
// it made stays valid. A start that never asks for a module maps none of its
// libraries (nor the Qt modules only it links).
//
//   using Create = Thing* (*)();
//   auto create = reinterpret_cast<Create>(ModuleLoader::resolve("ryvthing", "ryvCreateThing"));
//   if (!create) qWarning() << ModuleLoader::lastError("ryvthing");
class ModuleLoader {
 public:
  // The function named symbol in the module, loading it when needed; nullptr
  // when the module or the function cannot be found (lastError() says why).
  static void* resolve(const QString& module, const char* symbol);
  static bool isLoaded(const QString& module);
  static QString lastError(const QString& module);
  // The folders searched, in order: the core library's own folder, the
  // executable's folder; then the system's library search.
  static QStringList searchPaths();
};
