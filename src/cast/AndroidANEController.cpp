/*
 * Turns typed calls into named calls on one extension context, and the context's status
 * notifications into Qt signals. The callFor helpers check the type of each answer and give a null
 * text, false or an empty list when it does not fit, so a caller cannot tell a wrong answer from
 * an empty one. In the other direction, redispatch splits a notification's level and emits the
 * signal its code picks. Everything goes through the single object that instance() makes and
 * keeps.
 */
#include "cast/AndroidANEController.h"

#include "cast/AneEventType.h"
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
    : m_context(std::move(context)) {
  // Queued delivery needs a running event loop in this object's thread; without one, no
  // notification reaches redispatch.
  connect(m_context.get(), &NativeExtensionContext::status, this, &AndroidANEController::redispatch,
          Qt::QueuedConnection);
}

AndroidANEController::~AndroidANEController() = default;

QString AndroidANEController::callForText(const char* functionName) {
  if (!m_context) return QString();
  const QVariant answer = m_context->call(QString::fromLatin1(functionName));
  // The type is checked first because toString() would also convert other types: an answer of the
  // number 13 gives a null text here, not "13".
  return answer.metaType().id() == QMetaType::QString ? answer.toString() : QString();
}

bool AndroidANEController::callForFlag(const char* functionName, const QVariantList& arguments) {
  if (!m_context) return false;
  const QVariant answer = m_context->call(QString::fromLatin1(functionName), arguments);
  // A number 1 or a text "true" would convert to true, so only a real Boolean counts.
  return answer.metaType().id() == QMetaType::Bool && answer.toBool();
}

QVariantList AndroidANEController::callForList(const char* functionName) {
  if (!m_context) return {};
  const QVariant answer = m_context->call(QString::fromLatin1(functionName));
  // A list of texts is a type of its own in QVariant; toList() makes it a list of variants, so
  // callers see one form.
  return answer.metaType().id() == QMetaType::QVariantList || answer.metaType().id() == QMetaType::QStringList
             ? answer.toList()
             : QVariantList();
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

bool AndroidANEController::searchForUpnpDevices(const QString& deviceFilterType) {
  return callForFlag("searchUpnpDevices", {deviceFilterType});
}

void AndroidANEController::stopSearchingForUpnpDevices(const QString&) {
  if (m_context) m_context->call(QStringLiteral("stopSearchingForUPNPDevices"));
}

QVariantList AndroidANEController::getUpnpDeviceList() {
  return callForList("getUpnpDeviceList");
}

bool AndroidANEController::searchForChromeCast(const QString& chromeCastId,
                                               const QString& chromeCastNamespace) {
  return callForFlag("searchForChromeCast", {chromeCastId, chromeCastNamespace});
}

QVariantList AndroidANEController::getChromeCastDeviceList() {
  return callForList("getChromeCastDeviceList");
}

QVariant AndroidANEController::executeChromeCastFunction(int action, const QVariantList& arguments) {
  if (!m_context) return {};
  // The further arguments are wrapped in a QVariant so that they stay one nested element: action 5
  // with the list (30) is sent as (5, (30)), not (5, 30).
  return m_context->call(QStringLiteral("executeChromeCastFunction"), {action, QVariant(arguments)});
}

// A notification with an empty code or level is dropped, and so is one whose code matches none of
// the three. Only the UPnP event tells missing data from empty data: the level "X" gives it an
// invalid variant, "X --- " an empty text.
void AndroidANEController::redispatch(const QString& code, const QString& level) {
  if (code.isEmpty() || level.isEmpty()) return;
  QString type, data;
  const bool hasData = splitLevel(level, &type, &data);
  if (code == AneEventType::CHROME_CAST_EVENT_TYPE)
    emit chromeCastDeviceEvent(ChromeCastDeviceEvent(type, data));
  else if (code == AneEventType::SAMSUNG_SMART_TV_EVENT_TYPE)
    emit samsungSmartTVDeviceEvent(SamsungSmartTVDeviceEvent(type, data));
  else if (code == AneEventType::UPNP_DEVICE_EVENT_TYPE)
    emit upnpDeviceEvent(UPNPDeviceEvent(type, hasData ? QVariant(data) : QVariant()));
}

bool AndroidANEController::splitLevel(const QString& level, QString* type, QString* data) {
  // The split gives at least one piece, so first() always has something to take. Pieces after the
  // second are ignored: "A --- B --- C" gives type "A" and data "B".
  const QStringList pieces = level.split(LEVEL_SEPARATOR);
  *type = pieces.first();
  *data = pieces.size() > 1 ? pieces.at(1) : QString();
  return pieces.size() > 1;
}
