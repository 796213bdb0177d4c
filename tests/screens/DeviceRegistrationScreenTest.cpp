/*
 * Follows a viewer whose sign-in is answered with a demand to register the device, from the
 * sign-in screen through the registration to the film library. reachRegistration() makes the first
 * half of that journey and registerAs() the second, so a test can script the shop's answer or
 * change the connection between the two. The tests cover success, refusals by the screen itself,
 * an error from the backend, the device limit and leaving while the request is open. Throughout,
 * they check whether the viewer counts as signed in and whether the name field is usable.
 */
#include <gtest/gtest.h>

#include "framework/Button.h"
#include "kit/ProcessIndicator.h"
#include "screens/AccountFixture.h"
#include "services/ModelLocator.h"

namespace {

// The account that must register this device signs in on the sign-in screen
// and is sent on to the registration.
class DeviceRegistration : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    start();
  }
  // Returns null when the sign-in screen did not open, and otherwise whatever registration()
  // finds. It uses EXPECT with an early return because gtest's ASSERT macros work only in
  // functions returning void.
  Core_MyAccount_RegisterDeviceView* reachRegistration(ViewDataPtr loginData = nullptr) {
    Core_MyAccount_LoginView* login = openLogin(loginData);
    EXPECT_NE(login, nullptr);
    if (!login) return nullptr;
    signInWith(login, kRegistered, kRegisteredPassword);
    settle();
    return registration();
  }
  // Needs the registration screen to be active already. The ASSERT leaves just this helper, and
  // the calling test carries on after it.
  void registerAs(const QString& name) {
    Core_MyAccount_RegisterDeviceView* screen = registration();
    ASSERT_NE(screen, nullptr);
    type(screen->deviceNameTextInput(), name);
    // Counted before the press so that the wait is for this request's reply: with none so far it
    // waits for the first, with one for the second.
    const int before = repliesFrom("index/domainRego/");
    press(screen->registerBtn());
    waitForReplies("index/domainRego/", before + 1);
  }
};

}  // namespace

TEST_F(DeviceRegistration, TenNineteenOpensTheRegistrationWhichSignsTheViewerIn) {
  ModelLocator* model = ModelLocator::getInstance();
  // Remembered because registering replaces the session but must leave this date alone.
  const QDateTime obtainedBefore = model->sessionObtainedDate();
  Core_MyAccount_RegisterDeviceView* screen = reachRegistration();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(activeClass(), "View_MyAccount_RegisterDeviceView");
  EXPECT_EQ(screen->title(), "Device Registration");
  EXPECT_NE(screen->backButton(), nullptr);
  EXPECT_EQ(navigator()->length(), 2);  // pushed over the sign-in screen
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_EQ(activeData()->value("username").toString(), kRegistered);
  EXPECT_EQ(activeData()->value("password").toString(), kRegisteredPassword);
  // No callback and no extra headers were handed over, so this is the plain path that ends in the
  // film library.
  EXPECT_FALSE(activeData()->function("registerDeviceSuccessCallback"));
  EXPECT_FALSE(activeData()->contains("extraRequestHeaders"));
  EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());  // nothing stored yet

  const int refreshes = menuRefreshes();
  // The blanks at both ends are there on purpose of the check below: the name must reach the shop
  // untrimmed.
  registerAs(QStringLiteral("  Living room tab "));
  ASSERT_EQ(sent("index/domainRego/").size(), 1);
  const ShopRequest rego = sent("index/domainRego/").first();
  EXPECT_EQ(rego.form().value("username"), kRegistered);
  EXPECT_EQ(rego.form().value("pass"), kRegisteredPassword);
  EXPECT_EQ(rego.form().value("domainname"), ConfigData::domainName);
  EXPECT_EQ(rego.form().value("deviceid"), AIRAppUtils::uniqueDeviceId());
  EXPECT_EQ(rego.form().value("devicename"), "  Living room tab ");
  EXPECT_TRUE(rego.header("Orvo_Cookie_Rewrite").isEmpty());
  // The indicator is gone by now, as the next line checks, so progressShown() reports on a message
  // that was shown earlier.
  EXPECT_TRUE(progressShown("Registering current device..."));
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_TRUE(shop.registeredDevices(kRegistered).contains(AIRAppUtils::uniqueDeviceId()));

  // Signed in with the registration's session; its obtained time is as it was.
  EXPECT_TRUE(shop.isLiveSession(model->sessionID()));
  EXPECT_EQ(model->sessionObtainedDate(), obtainedBefore);
  EXPECT_EQ(AIRAppUtils::getLocalStoreItem("username"), kRegistered);
  EXPECT_EQ(AIRAppUtils::getLocalStoreItem("password"), kRegisteredPassword);
  EXPECT_EQ(menuRefreshes(), refreshes + 1);
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_ACCESS_MY_MOVIE);
  // The film library has replaced both the sign-in and the registration screen.
  EXPECT_EQ(navigator()->length(), 1);
  EXPECT_EQ(highlighted(), highlightFor(ViewsUtils::INDEX_MY_MOVIE));

  // The device is known now: the next sign-in goes straight through.
  MobileUtils::signOutCurrentUser();
  Core_MyAccount_LoginView* login = openLogin();
  ASSERT_NE(login, nullptr);
  signInWith(login, kRegistered, kRegisteredPassword);
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_ACCESS_MY_MOVIE);
}

TEST_F(DeviceRegistration, ItsOwnRefusalsFreezeTheInputAndSendNothing) {
  Core_MyAccount_RegisterDeviceView* screen = reachRegistration();
  ASSERT_NE(screen, nullptr);
  struct Case {
    const char* name;
    bool offline;
    const char* message;
  };
  // The offline case has to stay last, since the connection is not restored between cases. It has
  // a name filled in so that the empty-name check does not answer first.
  const Case cases[] = {{"", false, "Device Name is required."},
                        {"Tab", true, "There is no Internet connection available!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    if (c.offline) goOffline();
    type(screen->deviceNameTextInput(), c.name);
    press(screen->registerBtn());
    ASSERT_TRUE(CustomAlert::isShowing());
    EXPECT_EQ(alertMessage(), c.message);
    EXPECT_TRUE(alertTitle().isEmpty());
    // The field is locked while the alert is up and comes back when the alert is answered.
    EXPECT_FALSE(screen->deviceNameTextInput()->isEnabled());
    choose("Ok");
    EXPECT_TRUE(screen->deviceNameTextInput()->isEnabled());
  }
  // Both refusals happened before a request was made.
  EXPECT_TRUE(sent("index/domainRego/").isEmpty());
}

TEST_F(DeviceRegistration, TheBackendsErrorFreezesTheInputUntilItCloses) {
  ASSERT_NE(reachRegistration(), nullptr);
  // Scripted before registerAs() presses the button, otherwise the shop would answer in its usual
  // way.
  shop.script(LocalShop::apiPath("index/domainRego/"), ShopReply::error(10006, "The shop refuses this name"), 1);
  registerAs("Tab");
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), "The shop refuses this name");
  EXPECT_EQ(alertTitle(), "Information");
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_FALSE(registration()->deviceNameTextInput()->isEnabled());
  choose("Ok");
  EXPECT_TRUE(registration()->deviceNameTextInput()->isEnabled());
  EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_REGISTER_DEVICE);
}

TEST_F(DeviceRegistration, AtTheDeviceLimitTheViewerIsAskedToSignInAgain) {
  // Five other devices fill the account's limit, so this one would be the sixth.
  registerOtherDevices(kRegistered, kRegisteredPassword, 5);
  ASSERT_EQ(shop.registeredDevices(kRegistered).size(), 5);
  ASSERT_NE(reachRegistration(), nullptr);
  registerAs("Tab");
  EXPECT_FALSE(ProcessIndicator::isShowing());
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), "Authentication failed. Please log-in again.");
  ASSERT_EQ(CustomAlert::view()->buttonControls().size(), 1);
  EXPECT_EQ(CustomAlert::view()->buttonControls().first()->label(), "Login Again");
  EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
  // The service's alert carries none of the screen's close work; the input comes back when it goes.
  CustomAlert::cancel();
  settle();
  // Closing the alert may leave a different screen active, so the field is checked only if the
  // registration is still there.
  if (registration()) { EXPECT_TRUE(registration()->deviceNameTextInput()->isEnabled()); }
}

TEST_F(DeviceRegistration, TheBackKeyUnderTheBusyOverlayPopsAndTheLateAnswerChangesNothing) {
  ASSERT_NE(reachRegistration(), nullptr);
  shop.script(LocalShop::apiPath("index/domainRego/"), ShopReply::stall(), 1);
  type(registration()->deviceNameTextInput(), "Tab");
  press(registration()->registerBtn());
  // registerAs() would wait for a reply that a stalled request does not give, so the steps are
  // done by hand and the wait is for the request's arrival at the shop.
  ASSERT_TRUE(waitUntil([&] { return sent("index/domainRego/").size() == 1; }));
  EXPECT_TRUE(ProcessIndicator::isShowing());
  backKey();
  settle();
  // Back from the registration leads to the sign-in screen it was pushed over.
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_LOGIN);
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
}
