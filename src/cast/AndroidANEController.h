#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class NativeExtensionContext;

// The one bridge to the application's native part "tv.tessivo.ane". Made on
// first use of instance(); when the native part is missing the making raises
// NativeExtensionError with NATIVE_PART_MISSING and no instance is kept, so
// the next use tries again.
class AndroidANEController : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* EXTENSION_ID = "tv.tessivo.ane";
  static constexpr const char* NATIVE_PART_MISSING =
      "Extension context is not supported on this platform or connection to the native part can not be "
      "initialized";

  static AndroidANEController* instance();

  // The device calls; each is null when the native part answers anything but
  // a text.
  QString getAndroidOSVersion();
  QString getAndroidDeviceName();
  QString getAndroidDeviceUniqueId();
  // Starts the native part's own watch of the Chromecast devices of one
  // receiver application; anything but a Boolean true reads as false.
  bool searchForChromeCast(const QString& chromeCastId, const QString& chromeCastNamespace);

 private:
  explicit AndroidANEController(std::unique_ptr<NativeExtensionContext> context);
  ~AndroidANEController() override;
  QString callForText(const char* functionName);

  std::unique_ptr<NativeExtensionContext> m_context;
};
