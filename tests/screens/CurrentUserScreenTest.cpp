/*
 * Checks the account screen of a signed-in viewer on phone and tablet: its content, the sign-out
 * and licence questions, the way to the payment details and the width of its scroller. SetUp signs
 * the viewer in by hand and opens the screen, and the tests then press its buttons and read the
 * outcome from the alert, the navigator, the local store and the model. The table test at the end
 * needs no application, since it calls the static width rule directly.
 */
#include <QPushButton>

#include <gtest/gtest.h>

#include "kit/ProcessIndicator.h"
#include "screens/AccountFixture.h"
#include "screens/View_MyAccount_CurrentUserView.h"
#include "services/ModelLocator.h"

namespace {

class CurrentUser : public AccountFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    start(GetParam());
    // Signed in as the sign-in screen leaves the viewer.
    AIRAppUtils::saveUserAuthentication(kUser, kPassword);
    // Stored credentials and a live session together make up the signed-in state, and both must be
    // in place before the screen opens.
    ModelLocator::getInstance()->setSessionID(shop.issueSession(kUser));
    screen = openCurrentUser();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the screen
    // without checking it again.
    ASSERT_NE(screen, nullptr);
  }
  // QPointer turns null when the screen is destroyed, as can happen once signing out leaves it.
  QPointer<Core_MyAccount_CurrentUserView> screen;
};

}  // namespace

TEST_P(CurrentUser, ShowsTheViewerAndHelpFirstOnTabletsOnly) {
  EXPECT_EQ(activeClass(), "View_MyAccount_CurrentUserView");
  EXPECT_EQ(screen->title(), "My Account");
  EXPECT_EQ(screen->usernameLabel()->text(), kUser);
  const bool phone = GetParam();
  QPushButton* help = screen->helpButton();
  // The phone has no help button at all, so the navigation checks below apply to the tablet.
  if (phone) {
    EXPECT_EQ(help, nullptr);
    return;
  }
  ASSERT_NE(help, nullptr);
  ASSERT_FALSE(screen->actionContent().isEmpty());
  EXPECT_EQ(screen->actionContent().first(), help);
  EXPECT_EQ(help->text(), "Help");
  help->click();
  settle();
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HELP);
  EXPECT_EQ(navigator()->length(), 2);
  // The tablet menu highlights the account section of the help entry.
  EXPECT_EQ(highlighted(), highlightFor(ViewsUtils::INDEX_HELP));
}

TEST_P(CurrentUser, SignOutOnlyAfterYes) {
  // Taken as a baseline because opening the application and the screen may have refreshed the menu
  // already.
  const int refreshes = menuRefreshes();
  // Both ways of declining must leave the viewer signed in, on the same screen and with the menu
  // untouched.
  for (const char* answer : {"No", "back key"}) {
    SCOPED_TRACE(answer);
    press(screen->signOutButton());
    ASSERT_TRUE(CustomAlert::isShowing());
    EXPECT_EQ(alertMessage(), "Do you want to sign out?");
    EXPECT_EQ(alertTitle(), "Information");
    if (QString(answer) == "No") choose("No");
    else backKey();
    settle();
    EXPECT_FALSE(CustomAlert::isShowing());
    EXPECT_TRUE(AIRAppUtils::isValidLoggedInUser());
    EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_USER);
  }
  EXPECT_EQ(menuRefreshes(), refreshes);

  press(screen->signOutButton());
  choose("Yes");
  EXPECT_FALSE(AIRAppUtils::isValidLoggedInUser());
  EXPECT_TRUE(AIRAppUtils::getLocalStoreItem("username").isNull());
  EXPECT_TRUE(AIRAppUtils::getLocalStoreItem("password").isNull());
  EXPECT_TRUE(ModelLocator::getInstance()->sessionID().isEmpty());
  EXPECT_EQ(menuRefreshes(), refreshes + 1);
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_LOGIN);
  // The sign-in screen is the sole entry in the navigator, so there is no account screen to go
  // back to.
  EXPECT_EQ(navigator()->length(), 1);
}

TEST_P(CurrentUser, TheLicenceRefreshChecksFirstThenAsks) {
  // Confirmation: "No" and the back key do nothing.
  for (const char* answer : {"No", "back key"}) {
    SCOPED_TRACE(answer);
    press(screen->resetLicenseButton());
    ASSERT_TRUE(CustomAlert::isShowing());
    EXPECT_EQ(alertMessage(), "You are about to refresh your device's license? Do you want to continue?");
    if (QString(answer) == "No") choose("No");
    else backKey();
    settle();
    EXPECT_FALSE(CustomAlert::isShowing());
    EXPECT_FALSE(ProcessIndicator::isShowing());
  }
  // "Yes" hands over to the refresh, which says that it cannot refresh yet (no success claimed).
  press(screen->resetLicenseButton());
  choose("Yes");
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), AIRAppUtils::LICENSE_REFRESH_UNAVAILABLE);
  // Guards the constant itself: if its text were changed to claim success, the comparison above
  // would still pass and this one would fail.
  EXPECT_NE(alertMessage(), "Your offline contents' licenses have been refreshed");
  choose("Ok");

  // Offline, and then signed out: the error, no question.
  goOffline();
  // The order of the checks shows here. The application stays offline for both presses, yet
  // clearing the username changes the message from the connection to the sign-in, so the sign-in
  // check comes before the connection check.
  press(screen->resetLicenseButton());
  EXPECT_EQ(alertMessage(), "There is no Internet connection available!");
  choose("Ok");
  ModelLocator::getInstance()->setUsername({});
  press(screen->resetLicenseButton());
  EXPECT_EQ(alertMessage(), "Please sign in first to complete your payment");
}

TEST_P(CurrentUser, PaymentDetailsOpenTheShopsTwoTabPages) {
  press(screen->updateCreditCardButton());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
  EXPECT_EQ(navigator()->length(), 2);
  EXPECT_TRUE(activeData()->value("isRequiredLoginUrl").toBool());
}

TEST_P(CurrentUser, ThePhonesScrollerFollowsTheApplicationsWidth) {
  auto* layout = dynamic_cast<View_MyAccount_CurrentUserView*>(screen.data());
  ASSERT_NE(layout, nullptr);
  const int appWidth = AIRAppUtils::appWidth();
  if (GetParam()) {  // a 480 wide phone, the scroller's largest width 560
    // On a 480 wide phone this is 480 - 40 = 440, below the 560 the tablet keeps.
    EXPECT_EQ(layout->scroller()->maximumWidth(), appWidth - 40);
    EXPECT_TRUE(layout->hasStyleName("smallScreenMobile"));
  } else {
    EXPECT_EQ(layout->scroller()->maximumWidth(), 560);
    EXPECT_FALSE(layout->hasStyleName("smallScreenMobile"));
  }
  EXPECT_LE(layout->scroller()->width(), layout->scroller()->maximumWidth());
}

INSTANTIATE_TEST_SUITE_P(Forms, CurrentUser, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Phone" : "Tablet"; });

TEST(CurrentUserLayout, TheSmallScreenRuleOnlyNarrowsPhones) {
  struct Case {
    bool phone;
    int scrollerMax;
    int appWidth;
    // Empty means the rule does not apply and the scroller keeps its own maximum.
    std::optional<int> width;
  };
  // The rule applies when a phone's application is narrower than the scroller's maximum, and then
  // gives the application's width less 40. 480 under 560 gives 440, and 560 under 561 gives 520.
  // Equal widths, a maximum of 400 that already fits into 480, and the tablet give no width.
  const Case cases[] = {{true, 560, 480, 440}, {true, 560, 560, std::nullopt}, {true, 400, 480, std::nullopt},
                        {false, 560, 480, std::nullopt}, {true, 561, 560, 520}};
  for (const Case& c : cases)
    EXPECT_EQ(View_MyAccount_CurrentUserView::smallScreenScrollerWidth(c.phone, c.scrollerMax, c.appWidth), c.width)
        << c.phone << " " << c.scrollerMax << " " << c.appWidth;
}
