#pragma once

#include "screens/Core_MyAccount_LoginView.h"

// The sign-in screen's layout ("loginView"): title "My Account", the e-mail
// and password inputs with their validators, the sign-in and sign-up buttons
// in one centred column.
class View_MyAccount_LoginView : public Core_MyAccount_LoginView {
  Q_OBJECT
 public:
  inline static const QString TITLE = QStringLiteral("My Account");

  explicit View_MyAccount_LoginView(QWidget* parent = nullptr);

 protected:
  void createLayoutParts() override;
};
