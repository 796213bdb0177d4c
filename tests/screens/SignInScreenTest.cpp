#include <QApplication>

#include <gtest/gtest.h>

#include "kit/FormValidatorGroup.h"
#include "kit/ProcessIndicator.h"
#include "screens/AccountFixture.h"
#include "services/AIRErrorUtils.h"
#include "services/LinkListUtils.h"
#include "services/ModelLocator.h"

namespace {

class SignIn : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    start();
    screen = openLogin();
    ASSERT_NE(screen, nullptr);
  }
  bool inputsEnabled() const {
    return screen && screen->usernameTextInput()->isEnabled() && screen->passwordTextInput()->isEnabled();
  }
  bool inputsDisabled() const {
    return screen && !screen->usernameTextInput()->isEnabled() && !screen->passwordTextInput()->isEnabled();
  }
  QPointer<Core_MyAccount_LoginView> screen;
};

}  // namespace

TEST_F(SignIn, TheDemoViewerIsSignedInStoredAndTakenToMyMovies) {
  EXPECT_EQ(activeClass(), "View_MyAccount_LoginView");
  EXPECT_EQ(screen->title(), "My Account");
  EXPECT_EQ(screen->usernameTextInput()->softKeyboardType(), "email");
  EXPECT_TRUE(screen->passwordTextInput()->displayAsPassword());
  const int refreshes = menuRefreshes();
  signInWith(screen, kUser, kPassword);

  ASSERT_EQ(sent("index/login/").size(), 1);
  const ShopRequest login = sent("index/login/").first();
  EXPECT_EQ(login.form().value("username"), kUser);
  EXPECT_EQ(login.form().value("pass"), kPassword);
  EXPECT_EQ(login.form().value("domainname"), ConfigData::domainName);
  EXPECT_EQ(login.form().value("deviceid"), AIRAppUtils::uniqueDeviceId());
  EXPECT_TRUE(login.header("Orvo_Cookie_Rewrite").isEmpty());
  EXPECT_TRUE(progressShown("Authenticating user..."));
  EXPECT_FALSE(ProcessIndicator::isShowing());
  // Stored in the model and the encrypted store, the menu follows, My Movies replaces the stack.
  EXPECT_EQ(ModelLocator::getInstance()->username(), kUser);
  EXPECT_EQ(AIRAppUtils::getLocalStoreItem("username"), kUser);
  EXPECT_EQ(AIRAppUtils::getLocalStoreItem("password"), kPassword);
  EXPECT_TRUE(AIRAppUtils::isValidLoggedInUser());
  EXPECT_TRUE(shop.isLiveSession(ModelLocator::getInstance()->sessionID()));
  EXPECT_EQ(menuRefreshes(), refreshes + 1);
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_ACCESS_MY_MOVIE);
  EXPECT_EQ(navigator()->length(), 1);
  EXPECT_EQ(highlighted(), highlightFor(ViewsUtils::INDEX_MY_MOVIE));
  // No field reached the console or the overlay's log.
  for (const QString& line : indicatorLog) EXPECT_FALSE(line.contains(kPassword)) << line.toStdString();
}

TEST_F(SignIn, AnInvalidFormOrNoConnectionSendsNothing) {
  struct Case {
    const char* user;
    const char* password;
    bool offline;
    QString message;
  };
  const QString required = AIRErrorUtils::MISSING_USERNAME_PASSWORD;
  const Case cases[] = {{"", "", false, required},
                        {"viewer@localshop", kPassword, false, required},
                        {"viewer localshop.test", kPassword, false, required},
                        {kUser, "", false, required},
                        {kUser, kPassword, true, AIRErrorUtils::NETWORK_ERROR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    if (c.offline) goOffline();
    screen->usernameTextInput()->setText({});
    screen->passwordTextInput()->setText({});
    type(screen->usernameTextInput(), c.user);
    type(screen->passwordTextInput(), c.password);
    press(screen->loginButton());
    ASSERT_TRUE(CustomAlert::isShowing());
    EXPECT_EQ(alertMessage(), c.message);
    EXPECT_TRUE(inputsDisabled());
    choose("Ok");
    settle();
    EXPECT_TRUE(inputsEnabled());
  }
  EXPECT_EQ(required, "Username and Password are required.");
  EXPECT_TRUE(sent("index/login/").isEmpty());
  EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
}

TEST_F(SignIn, TheFieldsGoAsTypedAndTheShopsRefusalIsShownWithTheInputsFrozen) {
  const QString spaced = QStringLiteral(" demo-password-1 ");
  signInWith(screen, kUser, spaced);
  ASSERT_EQ(sent("index/login/").size(), 1);
  EXPECT_EQ(sent("index/login/").first().form().value("pass"), spaced);
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), "Invalid username or password");  // 19000: the shop's own text
  EXPECT_EQ(alertTitle(), "Information");
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_TRUE(inputsDisabled());
  // Nothing stored; the screen stays.
  EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
  EXPECT_TRUE(AIRAppUtils::getLocalStoreItem("username").isNull());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_LOGIN);
  choose("Ok");
  EXPECT_TRUE(inputsEnabled());
}

TEST_F(SignIn, ErrorAnswersAndAnswersWithoutOutcome) {
  struct Case {
    const char* what;
    ShopReply reply;
    QString alert;  // empty: none
  };
  const Case cases[] = {
      {"a code of the table", ShopReply::error(10020, "ignored"), AIRErrorUtils::MAX_DEVICE_REGISTRATION},
      {"an unknown code with a message", ShopReply::error(12345, "Shop says no"), "Shop says no"},
      {"an unknown code without a message", ShopReply::error(12345, ""), AIRErrorUtils::UNKNOWN_ERROR},
      {"an unreadable answer", ShopReply::notJson(), "Server Connection failed."},
      {"neither data nor error", ShopReply::raw("{\"other\":1}"), {}},
      {"a dropped connection", ShopReply::drop(), {}},
  };
  EXPECT_EQ(AIRErrorUtils::UNKNOWN_ERROR, "Unknown Error.\nPlease contact our support for help.");
  type(screen->usernameTextInput(), kUser);
  type(screen->passwordTextInput(), kPassword);
  int logins = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shop.script(LocalShop::apiPath("index/login/"), c.reply, c.reply.kind == ShopReply::Kind::Drop ? -1 : 1);
    press(screen->loginButton());
    ASSERT_TRUE(waitForReplies("index/login/", ++logins));
    shop.clearScripts();
    EXPECT_FALSE(ProcessIndicator::isShowing());
    EXPECT_EQ(alertMessage(), c.alert);
    EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_LOGIN);
    EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
    if (CustomAlert::isShowing()) choose("Ok");
    EXPECT_TRUE(inputsEnabled());
  }
}

TEST_F(SignIn, EnterInTheUserNameMovesTheFocusToThePasswordOnTheNextFrame) {
  type(screen->usernameTextInput(), kUser);
  NativeTextField* user = screen->usernameTextInput()->textDisplay()->stageText();
  NativeTextField* password = screen->passwordTextInput()->textDisplay()->stageText();
  user->editor()->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), user->editor());
  QTest::keyClick(user->editor(), Qt::Key_Return);
  EXPECT_NE(QApplication::focusWidget(), user->editor());  // taken away at once
  settle();
  EXPECT_EQ(QApplication::focusWidget(), password->editor());
  EXPECT_TRUE(sent("index/login/").isEmpty());
}

TEST_F(SignIn, TheRegisterButtonOpensTheSignUpPageOnlyOnline) {
  press(screen->registerButton());
  ASSERT_EQ(activeViewId(), ViewsUtils::VIEW_USER_REGISTRATION);
  EXPECT_EQ(navigator()->length(), 2);  // pushed over the sign-in screen
  EXPECT_EQ(activeData()->value("webUrl").toString(), LinkListUtils::registerLink);
  EXPECT_TRUE(activeData()->value("isRequiredCookieCleared").toBool());
  ViewController::popToPreviousView();
  settle();
  screen = dynamic_cast<Core_MyAccount_LoginView*>(active());
  ASSERT_NE(screen, nullptr);

  goOffline();
  press(screen->registerButton());
  EXPECT_EQ(alertMessage(), "There is no Internet connection available!");
  EXPECT_TRUE(inputsDisabled());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_LOGIN);
  EXPECT_EQ(navigator()->length(), 1);
}

TEST_F(SignIn, InputsComeBackOnlyWhenTheLastAlertHasGone) {
  press(screen->loginButton());  // invalid form: the screen's alert
  ASSERT_TRUE(inputsDisabled());
  // A service's alert replaces it: the screen's close work runs, its inputs stay frozen.
  CustomAlert::warning("Authentication failed. Please log-in again.");
  settle();
  EXPECT_TRUE(CustomAlert::isShowing());
  EXPECT_TRUE(inputsDisabled());
  // That alert carries none of the screen's close work; its going is enough.
  choose("Ok");
  EXPECT_TRUE(inputsEnabled());

  // A second alert right after the first one closes keeps them frozen too.
  press(screen->loginButton());
  ASSERT_TRUE(inputsDisabled());
  CustomAlert::cancel();
  CustomAlert::show("Another part of the application speaks");
  settle();
  EXPECT_TRUE(inputsDisabled());
  CustomAlert::cancel();
  settle();
  EXPECT_TRUE(inputsEnabled());
}

TEST_F(SignIn, ThePasswordIsEmptiedWhenTheScreenLeaves) {
  type(screen->usernameTextInput(), kUser);
  type(screen->passwordTextInput(), kPassword);
  QString passwordAtLeave = "unset";
  QString userAtLeave;
  QObject::connect(screen, &View::viewDeactivate, [&] {
    passwordAtLeave = screen->passwordTextInput()->text();
    userAtLeave = screen->usernameTextInput()->text();
  });
  ViewController::pushViewWithData(ViewsUtils::VIEW_HOME, nullptr, ViewsUtils::INDEX_HOME);
  settle();
  EXPECT_TRUE(passwordAtLeave.isEmpty());
  EXPECT_EQ(userAtLeave, kUser);
}

TEST_F(SignIn, LeavingUnderTheBusyOverlayDropsTheAnswer) {
  shop.script(LocalShop::apiPath("index/login/"), ShopReply::stall(), 1);
  type(screen->usernameTextInput(), kUser);
  type(screen->passwordTextInput(), kPassword);
  press(screen->loginButton());
  ASSERT_TRUE(waitUntil([&] { return sent("index/login/").size() == 1; }));
  EXPECT_TRUE(ProcessIndicator::isShowing());
  backKey();  // no Back button: home
  settle();
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HOME);
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_TRUE(screen.isNull());
  EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
}
