/*
 * Resolves the module's factory through ModuleLoader and keeps the one instance it makes; a
 * failure is not remembered, so the next instance() call tries again.
 */
#include "platform/MediaModule.h"

#include "platform/ModuleLoader.h"

namespace {
MediaModule* g_module = nullptr;
}

MediaModule* MediaModule::instance() {
  if (g_module) return g_module;
  auto create = reinterpret_cast<RyvCreateMediaModule>(ModuleLoader::resolve(QLatin1String(LIBRARY), FACTORY));
  if (create) g_module = create();
  return g_module;
}

bool MediaModule::isLoaded() { return g_module != nullptr; }

QString MediaModule::loadError() { return ModuleLoader::lastError(QLatin1String(LIBRARY)); }
