#pragma once

#include <QPointer>

#include "framework/Button.h"
#include "screens/Core_MyAccount_View.h"

class CustomAlertEvent;
#include <QLabel>

// The signed-in viewer's page: who is signed in, and three actions: sign
// out (after a confirmation), refresh the licences of the downloaded titles
// for offline play (signed in and online, after a confirmation), and the
// shop's payment details pages. Only "Yes" acts on a confirmation; "No" and
// the back key leave everything as it was.
class Core_MyAccount_CurrentUserView : public Core_MyAccount_View {
  Q_OBJECT
 public:
  explicit Core_MyAccount_CurrentUserView(QWidget* parent = nullptr);

  QLabel* usernameLabel() const { return m_usernameLabel; }
  Button* signOutButton() const { return m_signOutButton; }
  Button* resetLicenseButton() const { return m_resetLicenseButton; }
  Button* updateCreditCardButton() const { return m_updateCreditCardButton; }

 protected:
  void createChildren() override;
  virtual void createLayoutParts() {}
  void setParts(QLabel* username, Button* signOut, Button* resetLicense, Button* updateCreditCard);
  virtual void onSignOutUserClick();
  virtual void onResetLicenseButtonClick();
  // The answer to the licence refresh's confirmation.
  virtual void onCustomAlertCloseEvent(const CustomAlertEvent& event);
  virtual void onUpdatingCreditCardButtonClick();
  void onViewDeActiveHandler() override;

 private:
  QPointer<QLabel> m_usernameLabel;
  QPointer<Button> m_signOutButton;
  QPointer<Button> m_resetLicenseButton;
  QPointer<Button> m_updateCreditCardButton;
};
