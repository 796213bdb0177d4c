#include "cast/AndroidANEController.h"

#include "platform/NativeExtensionContext.h"
#include "platform/NativeExtensionError.h"

namespace {
AndroidANEController* g_instance = nullptr;
}

AndroidANEController* AndroidANEController::instance() {
  if (!g_instance) {
    auto context =
        NativeExtensionContext::createExtensionContext(QString::fromLatin1(EXTENSION_ID), QString());
    if (!context) throw NativeExtensionError(NATIVE_PART_MISSING);
    g_instance = new AndroidANEController(std::move(context));
  }
  return g_instance;
}

AndroidANEController::AndroidANEController(std::unique_ptr<NativeExtensionContext> context)
    : m_context(std::move(context)) {}

AndroidANEController::~AndroidANEController() = default;

QString AndroidANEController::callForText(const char* functionName) {
  if (!m_context) return QString();
  const QVariant answer = m_context->call(QString::fromLatin1(functionName));
  return answer.metaType().id() == QMetaType::QString ? answer.toString() : QString();
}

QString AndroidANEController::getAndroidOSVersion() {
  return callForText("getAndroidOS");
}

QString AndroidANEController::getAndroidDeviceName() {
  return callForText("getAndroidDeviceName");
}

QString AndroidANEController::getAndroidDeviceUniqueId() {
  return callForText("getAndroidUniqueId");
}

bool AndroidANEController::searchForChromeCast(const QString& chromeCastId,
                                               const QString& chromeCastNamespace) {
  if (!m_context) return false;
  const QVariant answer =
      m_context->call(QStringLiteral("searchForChromeCast"), {chromeCastId, chromeCastNamespace});
  return answer.metaType().id() == QMetaType::Bool && answer.toBool();
}
