#include "screens/Core_MyAccount_CurrentUserView.h"

#include <QLabel>

#include "framework/Button.h"
#include "kit/CustomAlert.h"
#include "kit/ProcessIndicator.h"
#include "services/AIRMessageUtils.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

namespace {
const QList<CustomAlertButton> kYesNo{{CustomAlert::BUTTON_YES_LABEL, true, {}},
                                      {CustomAlert::BUTTON_NO_LABEL, false, {}}};
bool choseYes(const CustomAlertEvent& event) {
  return event.value().typeId() == QMetaType::Bool && event.value().toBool();
}
}  // namespace

Core_MyAccount_CurrentUserView::Core_MyAccount_CurrentUserView(QWidget* parent) : Core_MyAccount_View(parent) {}

void Core_MyAccount_CurrentUserView::setParts(QLabel* username, Button* signOut, Button* resetLicense,
                                              Button* updateCreditCard) {
  m_usernameLabel = username;
  m_signOutButton = signOut;
  m_resetLicenseButton = resetLicense;
  m_updateCreditCardButton = updateCreditCard;
}

void Core_MyAccount_CurrentUserView::createChildren() {
  Core_MyAccount_View::createChildren();
  createLayoutParts();
  if (m_usernameLabel) m_usernameLabel->setText(ModelLocator::getInstance()->username());
  if (m_signOutButton) connect(m_signOutButton, &Button::clicked, this, [this] { onSignOutUserClick(); });
  if (m_resetLicenseButton)
    connect(m_resetLicenseButton, &Button::clicked, this, [this] { onResetLicenseButtonClick(); });
  if (m_updateCreditCardButton)
    connect(m_updateCreditCardButton, &Button::clicked, this, [this] { onUpdatingCreditCardButtonClick(); });
}

void Core_MyAccount_CurrentUserView::onSignOutUserClick() {
  QPointer<Core_MyAccount_CurrentUserView> self(this);
  CustomAlert::warning(AIRMessageUtils::CONFIRM_SIGN_OUT, kYesNo, [self](const CustomAlertEvent& event) {
    if (!self || !choseYes(event)) return;
    MobileUtils::signOutCurrentUser();
    ViewController::pushViewWithData(ViewsUtils::VIEW_LOGIN, nullptr, ViewsUtils::INDEX_USER_ACCOUNT);
  });
}

void Core_MyAccount_CurrentUserView::onResetLicenseButtonClick() {
  if (!AIRAppUtils::isValidLoggedInUser()) {
    ProcessIndicator::error(AIRMessageUtils::REQUIRED_LOGIN);
    return;
  }
  if (!NetworkUtils::isOnline()) {
    ProcessIndicator::error(AIRMessageUtils::NO_INTERNET);
    return;
  }
  QPointer<Core_MyAccount_CurrentUserView> self(this);
  CustomAlert::warning(AIRMessageUtils::RESET_OFFLINE_LICENSE_CONFIRM, kYesNo, [self](const CustomAlertEvent& event) {
    if (self) self->onCustomAlertCloseEvent(event);
  });
}

void Core_MyAccount_CurrentUserView::onCustomAlertCloseEvent(const CustomAlertEvent& event) {
  if (choseYes(event)) AIRAppUtils::resetLocalLicense();
}

void Core_MyAccount_CurrentUserView::onUpdatingCreditCardButtonClick() {
  ViewController::pushViewWithData(ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
}

void Core_MyAccount_CurrentUserView::onViewDeActiveHandler() {
  Core_MyAccount_View::onViewDeActiveHandler();
  for (Button* b : {m_signOutButton.data(), m_resetLicenseButton.data(), m_updateCreditCardButton.data()})
    if (b) disconnect(b, &Button::clicked, this, nullptr);
}
