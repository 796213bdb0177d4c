#pragma once

#include <QJsonValue>
#include <QPointer>

#include "framework/Button.h"
#include "kit/FormValidatorGroup.h"
#include "kit/TextInput.h"
#include "screens/Core_MyAccount_View.h"
#include "screens/IStageInputView.h"

#include <QLabel>
class ServiceError;
class StageInputLock;

// Device registration: when the backend refused a sign-in because this
// device is not registered for the account, the viewer names the device and
// it is registered ("index/domainRego/", without session). The answer is a
// new session id: the viewer is then signed in as after the sign-in screen
// (the session's obtained time is left as it was).
//
// Data keys: `username`, `password` (sent as `pass`),
// `registerDeviceSuccessCallback` (optional function, run instead of opening
// My Movies), `extraRequestHeaders` (optional header name to value).
//
// Every alert of this screen (its two refusals and the backend's error)
// disables the device name input while it shows.
class Core_MyAccount_RegisterDeviceView : public Core_MyAccount_View, public IStageInputView {
  Q_OBJECT
 public:
  explicit Core_MyAccount_RegisterDeviceView(QWidget* parent = nullptr);

  TextInput* deviceNameTextInput() const { return m_deviceNameTextInput; }
  QLabel* notificationLabel() const { return m_notificationLabel; }
  Button* registerBtn() const { return m_registerBtn; }
  FormValidatorGroup* formValidation() const { return m_formValidation; }

  void showProcessIndicatorError(const QString& message) override;
  void reEnableInputInView(const CustomAlertEvent* event) override;

 protected:
  void createChildren() override;
  virtual void createLayoutParts() {}
  void setParts(TextInput* deviceName, QLabel* notification, Button* registerButton, FormValidatorGroup* validation);
  virtual void onRegisterDeviceButtonClick();
  virtual void onRegisteringCurrentDeviceComplete(const QJsonValue& result);
  virtual void onRegisteringCurrentDeviceError(const ServiceError& error);
  void onViewDeActiveHandler() override;

 private:
  // A plain alert (no title, the default button) with the input disabled.
  void showAlert(const QString& message);
  void endRegistration();

  QPointer<TextInput> m_deviceNameTextInput;
  QPointer<QLabel> m_notificationLabel;
  QPointer<Button> m_registerBtn;
  QPointer<FormValidatorGroup> m_formValidation;
  StageInputLock* m_inputLock = nullptr;
  bool m_registering = false;
};
