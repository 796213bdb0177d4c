#pragma once

#include <QPointer>

#include "framework/Button.h"
#include "kit/FormValidatorGroup.h"
#include "kit/TextInput.h"
#include "screens/Core_MyAccount_View.h"
#include "screens/IStageInputView.h"

class ServiceError;
class StageInputLock;

// The sign-in screen: the viewer's e-mail address and password are signed in
// against the backend with the configured domain and this installation's
// device id. Success makes the viewer the application's signed-in user (see
// Core_MyAccount_View::completeSignIn); the backend's "device registration
// required" hands the typed credentials to the device registration screen.
//
// Data keys (both optional): `loginSuccessCallback` (a function, run after a
// success instead of opening My Movies, and handed on to the registration)
// and `extraRequestHeaders` (header name to value, sent with the sign-in only
// when not empty).
//
// The layout class makes the parts in createLayoutParts() and hands them over
// with setParts(). The password input is emptied when the screen leaves.
class Core_MyAccount_LoginView : public Core_MyAccount_View, public IStageInputView {
  Q_OBJECT
 public:
  explicit Core_MyAccount_LoginView(QWidget* parent = nullptr);
  ~Core_MyAccount_LoginView() override;

  TextInput* usernameTextInput() const { return m_usernameTextInput; }
  TextInput* passwordTextInput() const { return m_passwordTextInput; }
  Button* loginButton() const { return m_loginButton; }
  Button* registerButton() const { return m_registerButton; }
  FormValidatorGroup* formValidation() const { return m_formValidation; }

  void showProcessIndicatorError(const QString& message) override;
  void reEnableInputInView(const CustomAlertEvent* event) override;

 protected:
  void createChildren() override;
  virtual void createLayoutParts() {}
  void setParts(TextInput* username, TextInput* password, Button* login, Button* registerButton,
                FormValidatorGroup* validation);
  virtual void onUsernameEnterKey();
  virtual void onLoginButtonClick();
  virtual void onRegisterButtonClick();
  void onViewDeActiveHandler() override;

 private:
  void onLoginSuccess(const QString& username, const QString& password);
  void onLoginError(const ServiceError& error, const QString& username, const QString& password);
  void endSignIn();
  void emptyPassword();

  QPointer<TextInput> m_usernameTextInput;
  QPointer<TextInput> m_passwordTextInput;
  QPointer<Button> m_loginButton;
  QPointer<Button> m_registerButton;
  QPointer<FormValidatorGroup> m_formValidation;
  StageInputLock* m_inputLock = nullptr;
  bool m_signingIn = false;
};
