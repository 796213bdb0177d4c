/*
 * Opens native contexts through a replaceable factory, falling back to the built-in desktop part,
 * and gives null for any other id.
 */
#include "platform/NativeExtensionContext.h"

#include "platform/DesktopNativeExtension.h"

namespace {
NativeExtensionContext::Factory& factorySlot() {
  static NativeExtensionContext::Factory factory;
  return factory;
}
}  // namespace

std::unique_ptr<NativeExtensionContext> NativeExtensionContext::createExtensionContext(
    const QString& extensionId, const QString& contextType) {
  // A set factory decides alone: when it returns null, the built-in part is not tried.
  if (factorySlot()) return factorySlot()(extensionId, contextType);
  if (extensionId == DesktopNativeExtension::EXTENSION_ID) return std::make_unique<DesktopNativeExtension>();
  return nullptr;
}

void NativeExtensionContext::setFactory(Factory factory) {
  factorySlot() = std::move(factory);
}
