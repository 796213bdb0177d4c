#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The Chromecast calls of the desktop's native part, answered by the
// Chromecast module: a library of its own ("ryvchromecast", with the
// protobuf runtime it needs) loaded through ModuleLoader when the first
// Chromecast search is made, so a start that casts to no Chromecast maps
// none of it. It exports ryvCreateChromeCastPart, which makes one part.
class ChromeCastPart : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* LIBRARY = "ryvchromecast";
  static constexpr const char* FACTORY = "ryvCreateChromeCastPart";

  using QObject::QObject;

  // "searchForChromeCast", "getChromeCastDeviceList" and
  // "executeChromeCastFunction" of the native part; each answers at once.
  virtual bool search(const QString& applicationId, const QString& applicationNamespace) = 0;
  virtual QVariantList deviceList() const = 0;
  virtual QVariant execute(int action, const QVariantList& arguments) = 0;

  // A new part owned by parent, the module loaded when needed; nullptr when
  // it cannot be loaded (loadError() says why).
  static ChromeCastPart* create(QObject* parent);
  static QString loadError();

 signals:
  // A status notification of the native part.
  void status(const QString& code, const QString& level);
};

extern "C" {
using RyvCreateChromeCastPart = ChromeCastPart* (*)(QObject* parent);
}
