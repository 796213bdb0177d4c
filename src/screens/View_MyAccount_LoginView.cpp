#include "screens/View_MyAccount_LoginView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "framework/Button.h"
#include "kit/EmailValidator.h"
#include "kit/FormValidatorGroup.h"
#include "kit/RequiredTextValidator.h"
#include "kit/TextInput.h"
#include "screens/AccountFormParts.h"
#include "shell/ScreenRegistry.h"

View_MyAccount_LoginView::View_MyAccount_LoginView(QWidget* parent) : Core_MyAccount_LoginView(parent) {
  setTitle(TITLE);
}

void View_MyAccount_LoginView::createLayoutParts() {
  const StyleReader s = styles();
  QVBoxLayout* column = AccountFormParts::formColumn(this, s);
  QWidget* form = column->parentWidget();
  column->addWidget(AccountFormParts::label(form, s, QStringLiteral("heading"), QStringLiteral("Sign in")));
  column->addWidget(AccountFormParts::label(form, s, QStringLiteral("caption"),
                                            QStringLiteral("Sign in with the e-mail address and password of your "
                                                           "account to watch your titles on this device.")));
  TextInput* username = AccountFormParts::input(form, QStringLiteral("usernameTextInput"),
                                                QStringLiteral("E-mail address"));
  username->setAutoCapitalize(QStringLiteral("none"));
  username->setAutoCorrect(false);
  username->setReturnKeyLabel(QStringLiteral("next"));
  column->addWidget(username);
  TextInput* password = AccountFormParts::input(form, QStringLiteral("passwordTextInput"), QStringLiteral("Password"));
  password->setReturnKeyLabel(QStringLiteral("done"));
  column->addWidget(password);
  Button* login = AccountFormParts::button(form, QStringLiteral("loginButton"), QStringLiteral("Sign In"),
                                           QStringLiteral("accountButton"));
  column->addWidget(login);
  column->addSpacing(8);
  column->addWidget(AccountFormParts::label(form, s, QStringLiteral("caption"),
                                            QStringLiteral("New here? Create your account in the shop.")));
  Button* signUp = AccountFormParts::button(form, QStringLiteral("registerButton"), QStringLiteral("Create Account"),
                                            QStringLiteral("accountSecondaryButton"));
  column->addWidget(signUp);
  column->addStretch(1);

  auto* validation = new FormValidatorGroup(this);
  validation->setObjectName(QStringLiteral("formValidation"));
  validation->add(std::make_unique<EmailValidator>(username));
  validation->add(std::make_unique<RequiredTextValidator>(password));
  setParts(username, password, login, signUp, validation);
}

RYV_REGISTER_SCREEN(View_MyAccount_LoginView)
