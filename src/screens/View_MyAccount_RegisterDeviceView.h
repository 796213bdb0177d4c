#pragma once

#include "screens/Core_MyAccount_RegisterDeviceView.h"

// The device registration screen's layout ("registerDeviceView"): title
// "Device Registration", a notice, the device name input (required) and the
// register button in one centred column.
class View_MyAccount_RegisterDeviceView : public Core_MyAccount_RegisterDeviceView {
  Q_OBJECT
 public:
  inline static const QString TITLE = QStringLiteral("Device Registration");

  explicit View_MyAccount_RegisterDeviceView(QWidget* parent = nullptr);

 protected:
  void createLayoutParts() override;
};
