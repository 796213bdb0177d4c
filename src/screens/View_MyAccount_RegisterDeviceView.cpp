#include "screens/View_MyAccount_RegisterDeviceView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "framework/Button.h"
#include "kit/FormValidatorGroup.h"
#include "kit/RequiredTextValidator.h"
#include "kit/TextInput.h"
#include "screens/AccountFormParts.h"
#include "shell/ScreenRegistry.h"

View_MyAccount_RegisterDeviceView::View_MyAccount_RegisterDeviceView(QWidget* parent)
    : Core_MyAccount_RegisterDeviceView(parent) {
  setTitle(TITLE);
}

void View_MyAccount_RegisterDeviceView::createLayoutParts() {
  const StyleReader s = styles();
  QVBoxLayout* column = AccountFormParts::formColumn(this, s);
  QWidget* form = column->parentWidget();
  column->addWidget(AccountFormParts::label(form, s, QStringLiteral("heading"), QStringLiteral("Register this device")));
  QLabel* notification = AccountFormParts::label(
      form, s, QStringLiteral("caption"),
      QStringLiteral("Your account must know this device before you can watch on it. Give the device a name "
                     "you will recognise in your account's list of devices."));
  notification->setObjectName(QStringLiteral("notificationLabel"));
  column->addWidget(notification);
  TextInput* deviceName =
      AccountFormParts::input(form, QStringLiteral("deviceNameTextInput"), QStringLiteral("Device name"));
  deviceName->setReturnKeyLabel(QStringLiteral("done"));
  column->addWidget(deviceName);
  Button* registerButton = AccountFormParts::button(form, QStringLiteral("registerBtn"), QStringLiteral("Register Device"),
                                                    QStringLiteral("accountButton"));
  column->addWidget(registerButton);
  column->addStretch(1);

  auto* validation = new FormValidatorGroup(this);
  validation->setObjectName(QStringLiteral("formValidation"));
  validation->add(std::make_unique<RequiredTextValidator>(deviceName));
  setParts(deviceName, notification, registerButton, validation);
}

RYV_REGISTER_SCREEN(View_MyAccount_RegisterDeviceView)
