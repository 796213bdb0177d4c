#include "screens/Core_MyAccount_LoginView.h"

#include <QJsonValue>

#include "framework/Button.h"
#include "framework/CallLater.h"
#include "kit/FormValidatorGroup.h"
#include "kit/ProcessIndicator.h"
#include "kit/StageInputLock.h"
#include "kit/TextInput.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/ConfigData.h"
#include "services/DataService.h"
#include "services/NetworkUtils.h"
#include "services/ServiceError.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

Core_MyAccount_LoginView::Core_MyAccount_LoginView(QWidget* parent)
    : Core_MyAccount_View(parent), m_inputLock(new StageInputLock(this)) {}

Core_MyAccount_LoginView::~Core_MyAccount_LoginView() = default;

void Core_MyAccount_LoginView::setParts(TextInput* username, TextInput* password, Button* login,
                                        Button* registerButton, FormValidatorGroup* validation) {
  m_usernameTextInput = username;
  m_passwordTextInput = password;
  m_loginButton = login;
  m_registerButton = registerButton;
  m_formValidation = validation;
  m_inputLock->setInputs({username, password});
}

void Core_MyAccount_LoginView::createChildren() {
  Core_MyAccount_View::createChildren();
  createLayoutParts();
  if (m_usernameTextInput) {
    m_usernameTextInput->setSoftKeyboardType(QStringLiteral("email"));
    connect(m_usernameTextInput, &TextInput::enter, this, [this] { onUsernameEnterKey(); });
  }
  if (m_passwordTextInput) m_passwordTextInput->setDisplayAsPassword(true);
  if (m_loginButton) connect(m_loginButton, &Button::clicked, this, [this] { onLoginButtonClick(); });
  if (m_registerButton) connect(m_registerButton, &Button::clicked, this, [this] { onRegisterButtonClick(); });
}

void Core_MyAccount_LoginView::onUsernameEnterKey() {
  MobileUtils::removeAppFocus();
  CallLater::run(
      [this] {
        if (m_passwordTextInput) m_passwordTextInput->setFocus();
      },
      this);
}

void Core_MyAccount_LoginView::onLoginButtonClick() {
  MobileUtils::removeAppFocus();
  if (!m_formValidation || !m_formValidation->isFormValid()) {
    showProcessIndicatorError(AIRErrorUtils::MISSING_USERNAME_PASSWORD);
    return;
  }
  if (!NetworkUtils::isOnline()) {
    showProcessIndicatorError(AIRErrorUtils::NETWORK_ERROR);
    return;
  }
  // Sent as typed; what is stored after a success is what was sent.
  const QString username = m_usernameTextInput ? m_usernameTextInput->text() : QString();
  const QString password = m_passwordTextInput ? m_passwordTextInput->text() : QString();
  const QVariantMap fields{{QStringLiteral("username"), username},
                           {QStringLiteral("pass"), password},
                           {QStringLiteral("domainname"), ConfigData::domainName},
                           {QStringLiteral("deviceid"), AIRAppUtils::uniqueDeviceId()}};
  ProcessIndicator::showProgress(AIRMessageUtils::LOGIN_USER);
  m_signingIn = true;
  QPointer<Core_MyAccount_LoginView> self(this);
  DataService::loginUserWithUsernameAndPassword(
      fields,
      [self, username, password](const QJsonValue&) {
        if (self) self->onLoginSuccess(username, password);
      },
      [self, username, password](const ServiceError& error) {
        if (self) self->onLoginError(error, username, password);
      },
      requestHeaders(data() ? data()->value(QStringLiteral("extraRequestHeaders")) : QVariant()),
      // Neither data nor error: the overlay goes, nothing else happens.
      [self] {
        if (self) self->endSignIn();
      });
}

void Core_MyAccount_LoginView::endSignIn() {
  m_signingIn = false;
  ProcessIndicator::close();
}

void Core_MyAccount_LoginView::onLoginSuccess(const QString& username, const QString& password) {
  endSignIn();
  completeSignIn(username, password, data() ? data()->function(QStringLiteral("loginSuccessCallback")) : nullptr);
}

void Core_MyAccount_LoginView::onLoginError(const ServiceError& error, const QString& username,
                                            const QString& password) {
  endSignIn();
  if (error.isTransportFailure()) return;
  if (error.hasErrorId(AIRErrorUtils::ERROR_ID_REQUIRED_DEVICE_REGISTRATION)) {
    ViewDataPtr registration =
        ViewData::create({{QStringLiteral("username"), username}, {QStringLiteral("password"), password}});
    if (auto callback = data() ? data()->function(QStringLiteral("loginSuccessCallback")) : nullptr)
      registration->setFunction(QStringLiteral("registerDeviceSuccessCallback"), callback);
    ViewController::pushViewWithData(ViewsUtils::VIEW_REGISTER_DEVICE, registration);
    return;
  }
  showProcessIndicatorError(AIRErrorUtils::getErrorMessage(error.asRecord().toVariantMap()));
}

void Core_MyAccount_LoginView::onRegisterButtonClick() {
  if (!NetworkUtils::isOnline()) {
    showProcessIndicatorError(AIRMessageUtils::NO_INTERNET);
    return;
  }
  ViewController::pushViewWithData(ViewsUtils::VIEW_USER_REGISTRATION);
}

void Core_MyAccount_LoginView::showProcessIndicatorError(const QString& message) {
  m_inputLock->lock();
  QPointer<Core_MyAccount_LoginView> self(this);
  ProcessIndicator::error(message, [self](const CustomAlertEvent& event) {
    if (self) self->reEnableInputInView(&event);
  });
}

void Core_MyAccount_LoginView::reEnableInputInView(const CustomAlertEvent*) { m_inputLock->release(); }

void Core_MyAccount_LoginView::onViewDeActiveHandler() {
  if (m_loginButton) disconnect(m_loginButton, &Button::clicked, this, nullptr);
  if (m_registerButton) disconnect(m_registerButton, &Button::clicked, this, nullptr);
  // Left while signing in (the back key works under the busy overlay): the
  // answer will find no screen, so the overlay goes now.
  if (m_signingIn) endSignIn();
  emptyPassword();
  Core_MyAccount_View::onViewDeActiveHandler();
}

void Core_MyAccount_LoginView::emptyPassword() {
  if (m_passwordTextInput) m_passwordTextInput->setText(QString());
}
