#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

// One open context of a native part of the application, reached by the part's
// id. Calls go by function name with a list of arguments and give one result;
// the part reports what happens on its side through status notifications,
// each a code and a level text.
class NativeExtensionContext : public QObject {
  Q_OBJECT

 public:
  using Factory = std::function<std::unique_ptr<NativeExtensionContext>(const QString& extensionId,
                                                                        const QString& contextType)>;

  // The context of the native part with this id, or null when this machine
  // has no such part or it cannot be opened.
  static std::unique_ptr<NativeExtensionContext> createExtensionContext(const QString& extensionId,
                                                                        const QString& contextType);
  // Replaces the way contexts are opened (a machine without the native part,
  // or a part that records its calls). An empty factory restores this
  // machine's own native parts.
  static void setFactory(Factory factory);

  // Calls the named function of the native part; raises NativeExtensionError
  // when the part has no such function or the call fails.
  virtual QVariant call(const QString& functionName, const QVariantList& arguments = {}) = 0;

 signals:
  void status(const QString& code, const QString& level);
};
