#include "screens/Core_MyAccount_RegisterDeviceView.h"

#include "framework/Button.h"
#include "kit/CustomAlert.h"
#include "kit/FormValidatorGroup.h"
#include "kit/ProcessIndicator.h"
#include "kit/StageInputLock.h"
#include "kit/TextInput.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/ConfigData.h"
#include "services/DataService.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"
#include "services/ServiceError.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileDataService.h"
#include "shell/MobileUtils.h"

Core_MyAccount_RegisterDeviceView::Core_MyAccount_RegisterDeviceView(QWidget* parent)
    : Core_MyAccount_View(parent), m_inputLock(new StageInputLock(this)) {}

void Core_MyAccount_RegisterDeviceView::setParts(TextInput* deviceName, QLabel* notification, Button* registerButton,
                                                 FormValidatorGroup* validation) {
  m_deviceNameTextInput = deviceName;
  m_notificationLabel = notification;
  m_registerBtn = registerButton;
  m_formValidation = validation;
  m_inputLock->setInputs({deviceName});
}

void Core_MyAccount_RegisterDeviceView::createChildren() {
  setShowBackButton(true);
  Core_MyAccount_View::createChildren();
  createLayoutParts();
  if (m_registerBtn) connect(m_registerBtn, &Button::clicked, this, [this] { onRegisterDeviceButtonClick(); });
}

void Core_MyAccount_RegisterDeviceView::onRegisterDeviceButtonClick() {
  MobileUtils::removeAppFocus();
  if (!m_formValidation || !m_formValidation->isFormValid()) {
    showAlert(AIRErrorUtils::MISSING_DEVICE_NAME);
    return;
  }
  if (!NetworkUtils::isOnline()) {
    showAlert(AIRMessageUtils::NO_INTERNET);
    return;
  }
  const ViewDataPtr d = data();
  const QVariantMap fields{
      {QStringLiteral("username"), d ? d->value(QStringLiteral("username")).toString() : QString()},
      {QStringLiteral("pass"), d ? d->value(QStringLiteral("password")).toString() : QString()},
      {QStringLiteral("domainname"), ConfigData::domainName},
      {QStringLiteral("deviceid"), AIRAppUtils::uniqueDeviceId()},
      {QStringLiteral("devicename"), m_deviceNameTextInput ? m_deviceNameTextInput->text() : QString()}};
  m_registering = true;
  QPointer<Core_MyAccount_RegisterDeviceView> self(this);
  MobileDataService::callAjaxService(
      DataService::API_REGISTER_DEVICE,
      [self](const QJsonValue& result) {
        if (self) self->onRegisteringCurrentDeviceComplete(result);
      },
      [self](const ServiceError& error) {
        if (self) self->onRegisteringCurrentDeviceError(error);
      },
      fields, true, AIRMessageUtils::REGISTER_DEVICE,
      requestHeaders(d ? d->value(QStringLiteral("extraRequestHeaders")) : QVariant()),
      // An answer without data or error: the overlay goes.
      [self] {
        if (self) self->endRegistration();
      });
}

void Core_MyAccount_RegisterDeviceView::endRegistration() {
  m_registering = false;
  ProcessIndicator::close();
}

void Core_MyAccount_RegisterDeviceView::onRegisteringCurrentDeviceComplete(const QJsonValue& result) {
  endRegistration();
  // The new session; its obtained time stays as it was.
  ModelLocator::getInstance()->setSessionID(result.isString() ? result.toString() : QString());
  const ViewDataPtr d = data();
  completeSignIn(d ? d->value(QStringLiteral("username")).toString() : QString(),
                 d ? d->value(QStringLiteral("password")).toString() : QString(),
                 d ? d->function(QStringLiteral("registerDeviceSuccessCallback")) : nullptr);
}

void Core_MyAccount_RegisterDeviceView::onRegisteringCurrentDeviceError(const ServiceError& error) {
  m_registering = false;
  if (error.isTransportFailure()) {  // the backend service has told the viewer
    ProcessIndicator::close();
    return;
  }
  showProcessIndicatorError(error.message());
}

void Core_MyAccount_RegisterDeviceView::showAlert(const QString& message) {
  m_inputLock->lock();
  QPointer<Core_MyAccount_RegisterDeviceView> self(this);
  CustomAlert::show(message, QString(), {}, [self](const CustomAlertEvent& event) {
    if (self) self->reEnableInputInView(&event);
  });
}

void Core_MyAccount_RegisterDeviceView::showProcessIndicatorError(const QString& message) {
  m_inputLock->lock();
  QPointer<Core_MyAccount_RegisterDeviceView> self(this);
  ProcessIndicator::error(message, [self](const CustomAlertEvent& event) {
    if (self) self->reEnableInputInView(&event);
  });
}

void Core_MyAccount_RegisterDeviceView::reEnableInputInView(const CustomAlertEvent*) { m_inputLock->release(); }

void Core_MyAccount_RegisterDeviceView::onViewDeActiveHandler() {
  if (m_registerBtn) disconnect(m_registerBtn, &Button::clicked, this, nullptr);
  if (m_registering) endRegistration();
  Core_MyAccount_View::onViewDeActiveHandler();
}
