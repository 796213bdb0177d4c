/*
 * Answers named calls from the application: call() compares the name and passes the work to a
 * system query, the SSDP client or the Chromecast part. Results come back as the return value,
 * while events from the two searches go out through the status signal. The unique id is made from
 * the machine's id and a stored key, which is created the first time an id is asked for.
 */
#include "platform/DesktopNativeExtension.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <sodium.h>

#include "platform/ChromeCastPart.h"
#include "platform/NativeExtensionError.h"
#include "platform/SsdpClient.h"

namespace {
constexpr int kKeyBytes = crypto_generichash_KEYBYTES;
// The shortest hash the library offers, 16 bytes, which gives the 32 hexadecimal digits of the id.
constexpr int kIdBytes = crypto_generichash_BYTES_MIN;
}  // namespace

DesktopNativeExtension::DesktopNativeExtension() : m_ssdp(new SsdpClient(this)) {
  connect(m_ssdp, &SsdpClient::deviceFound, this, [this](const QString& line) {
    emit status(QStringLiteral("UPNPDeviceEvent"), QStringLiteral("DiscoverUPNPDevice --- ") + line);
  });
}

DesktopNativeExtension::~DesktopNativeExtension() = default;

// A failed creation leaves m_chromeCast null, so the next search tries again. The part's status
// signal is connected once, when the part is made.
ChromeCastPart* DesktopNativeExtension::chromeCast() {
  if (!m_chromeCast) {
    m_chromeCast = ChromeCastPart::create(this);
    if (!m_chromeCast) {
      qWarning().noquote() << "No Chromecast sender:" << ChromeCastPart::loadError();
      return nullptr;
    }
    connect(m_chromeCast, &ChromeCastPart::status, this, &NativeExtensionContext::status);
  }
  return m_chromeCast;
}

// Arguments are read with value(), which gives an invalid QVariant past the end of the list, so a
// missing one turns into an empty string, 0 or an empty list.
QVariant DesktopNativeExtension::call(const QString& functionName, const QVariantList& arguments) {
  if (functionName == QLatin1String(GET_OS_VERSION)) return osVersion();
  if (functionName == QLatin1String(GET_DEVICE_NAME)) return deviceName();
  if (functionName == QLatin1String(GET_UNIQUE_ID)) return uniqueId();
  if (functionName == QLatin1String(SEARCH_UPNP)) return m_ssdp->search(arguments.value(0).toString());
  if (functionName == QLatin1String(STOP_UPNP)) {
    m_ssdp->stop();
    return {};
  }
  // Found devices are reported only through status events, so this list is empty.
  if (functionName == QLatin1String(GET_UPNP_LIST)) return QVariantList();
  // Searching is the one call that loads the part; the && keeps m_chromeCast from being used when
  // loading failed.
  if (functionName == QLatin1String(SEARCH_CHROME_CAST))
    return chromeCast() && m_chromeCast->search(arguments.value(0).toString(), arguments.value(1).toString());
  if (functionName == QLatin1String(GET_CHROME_CAST_LIST))
    return m_chromeCast ? m_chromeCast->deviceList() : QVariantList();
  if (functionName == QLatin1String(EXECUTE_CHROME_CAST)) {
    if (!m_chromeCast) return {};
    return m_chromeCast->execute(arguments.value(0).toInt(), arguments.value(1).toList());
  }
  // An unknown name throws, because an invalid QVariant is already a normal answer of the stop and
  // execute calls.
  throw NativeExtensionError("The native part has no function " + functionName.toStdString());
}

QString DesktopNativeExtension::osVersion() {
  const QString version = QSysInfo::productVersion();
  // Qt answers "unknown" when it cannot tell the version; callers get a null string instead.
  return version == QLatin1String("unknown") ? QString() : version;
}

// Prefers the product name that Linux publishes from the firmware, trimmed of its line end, and
// falls back to the host name when that file is unreadable or blank.
QString DesktopNativeExtension::deviceName() {
  QFile product(QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
  if (product.open(QIODevice::ReadOnly)) {
    const QString name = QString::fromUtf8(product.readAll()).trimmed();
    if (!name.isEmpty()) return name;
  }
  return QSysInfo::machineHostName();
}

// On the fallback, renaming the host changes the unique id too.
QByteArray DesktopNativeExtension::machineId() {
  const QByteArray id = QSysInfo::machineUniqueId();
  return id.isEmpty() ? QSysInfo::machineHostName().toUtf8() : id;
}

QString DesktopNativeExtension::installationKeyPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/native/installation.key");
}

// Returns the stored key, or makes and stores a new one when the file is missing, unreadable or
// not exactly kKeyBytes long. A new key means a new unique id for this installation.
QByteArray DesktopNativeExtension::installationKey() {
  const QString path = installationKeyPath();
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly)) {
    const QByteArray key = existing.readAll();
    if (key.size() == kKeyBytes) return key;
  }
  // sodium_init() returns 1 when it has already run, so only a negative result is a failure. It
  // has to come before the random bytes are drawn.
  if (sodium_init() < 0) throw NativeExtensionError("The native part cannot make a key");
  QByteArray key(kKeyBytes, Qt::Uninitialized);
  randombytes_buf(key.data(), static_cast<size_t>(key.size()));
  QDir().mkpath(QFileInfo(path).absolutePath());
  // QSaveFile puts the file in place only on commit(), so an interrupted write leaves no half key
  // behind.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(key) != key.size() || !file.commit())
    throw NativeExtensionError("The installation key could not be stored at " + path.toStdString());
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return key;
}

QString DesktopNativeExtension::uniqueIdFor(const QByteArray& machine, const QByteArray& key) {
  if (sodium_init() < 0) throw NativeExtensionError("The native part cannot hash");
  unsigned char out[kIdBytes];
  crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(machine.constData()),
                     static_cast<unsigned long long>(machine.size()),
                     reinterpret_cast<const unsigned char*>(key.constData()),
                     static_cast<size_t>(key.size()));
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(out), sizeof out).toHex());
}

QString DesktopNativeExtension::uniqueId() {
  return uniqueIdFor(machineId(), installationKey());
}
