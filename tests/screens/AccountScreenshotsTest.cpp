/*
 * Walks through the sign-in, device registration and current user screens in both forms, checks
 * how their parts are placed, and saves a picture of each stage. Positions are compared in the
 * application's coordinates, because the widgets may have different parents. The checks run before
 * each picture is taken, and the form becomes part of the file name so that the two runs do not
 * overwrite each other.
 */
#include <QImage>

#include <gtest/gtest.h>

#include "screens/AccountFixture.h"
#include "services/ModelLocator.h"
#include "support/TestEnvironment.h"

namespace {

class AccountScreenshot : public AccountFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The test parameter is the form, true for phone. The application is already running when a test
  // body begins.
  void SetUp() override {
    AccountFixture::SetUp();
    start(GetParam());
  }
  void shoot(const QString& name) {
    settle();
    const QImage shot = app->grab().toImage();
    const QString file =
        QStringLiteral("screens_account_%1_%2.png").arg(name, GetParam() ? QStringLiteral("phone") : QStringLiteral("tablet"));
    ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/" + file));
  }
  // The rectangle of w in the application's coordinates.
  QRect inApp(const QWidget* w) const { return QRect(w->mapTo(app.get(), QPoint(0, 0)), w->size()); }
};

}  // namespace

TEST_P(AccountScreenshot, SignInAndItsInputsFrozenUnderAnAlert) {
  Core_MyAccount_LoginView* screen = openLogin();
  ASSERT_NE(screen, nullptr);
  type(screen->usernameTextInput(), kUser);
  type(screen->passwordTextInput(), kPassword);
  const QRect user = inApp(screen->usernameTextInput());
  const QRect password = inApp(screen->passwordTextInput());
  const QRect login = inApp(screen->loginButton());
  // One column: the inputs one under the other, the button below, all as wide as each other.
  EXPECT_GT(password.top(), user.bottom());
  EXPECT_GT(login.top(), password.bottom());
  EXPECT_EQ(user.width(), password.width());
  EXPECT_EQ(user.width(), login.width());
  // The phone may leave less than 60 pixels beside the input in total, whereas the tablet caps the
  // width at 440 and centres the column.
  if (GetParam()) EXPECT_GT(user.width(), app->width() - 60);  // the phone's whole width
  else EXPECT_LE(user.width(), 440);
  EXPECT_NEAR(user.center().x(), app->width() / 2, 2);
  shoot("login");

  // Makes sure the native field exists while the screen is still live, as its visibility is read
  // through the same pointers once the alert is up.
  ASSERT_NE(screen->usernameTextInput()->textDisplay()->stageText(), nullptr);
  goOffline();
  // With the application offline, pressing the register button brings up an alert, which is the
  // state this picture needs.
  press(screen->registerButton());
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_FALSE(screen->usernameTextInput()->isEnabled());
  // The native field no longer floats over the alert: the still picture stands in.
  EXPECT_FALSE(screen->usernameTextInput()->textDisplay()->stageText()->visible());
  shoot("login_frozen_under_alert");
}

TEST_P(AccountScreenshot, DeviceRegistrationAndTheViewersPage) {
  Core_MyAccount_LoginView* login = openLogin();
  ASSERT_NE(login, nullptr);
  signInWith(login, kRegistered, kRegisteredPassword);
  Core_MyAccount_RegisterDeviceView* rego = registration();
  ASSERT_NE(rego, nullptr);
  type(rego->deviceNameTextInput(), "Living room tablet");
  EXPECT_GT(inApp(rego->registerBtn()).top(), inApp(rego->deviceNameTextInput()).bottom());
  EXPECT_GT(inApp(rego->deviceNameTextInput()).top(), inApp(rego->notificationLabel()).bottom());
  shoot("register_device");

  // Stores the credentials directly, so the current user page can be opened without finishing the
  // registration above.
  AIRAppUtils::saveUserAuthentication(kUser, kPassword);
  Core_MyAccount_CurrentUserView* page = openCurrentUser();
  ASSERT_NE(page, nullptr);
  EXPECT_GT(inApp(page->resetLicenseButton()).top(), inApp(page->updateCreditCardButton()).bottom());
  EXPECT_GT(inApp(page->signOutButton()).top(), inApp(page->resetLicenseButton()).bottom());
  shoot("current_user");
}

// Names the runs Phone and Tablet, so a failing form can be read from the test's name.
INSTANTIATE_TEST_SUITE_P(Forms, AccountScreenshot, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Phone" : "Tablet"; });
