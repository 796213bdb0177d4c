#include "platform/ChromeCastPart.h"

#include "platform/ModuleLoader.h"

ChromeCastPart* ChromeCastPart::create(QObject* parent) {
  auto make = reinterpret_cast<RyvCreateChromeCastPart>(ModuleLoader::resolve(QLatin1String(LIBRARY), FACTORY));
  return make ? make(parent) : nullptr;
}

QString ChromeCastPart::loadError() {
  return ModuleLoader::lastError(QLatin1String(LIBRARY));
}
