/*
 * Gives the account tests their steps: start the application in phone or tablet form, open a
 * screen, type, press, and answer alerts. The steps that act on the interface settle afterwards,
 * so a test can read the result straight away. Screens are found by casting the active view, which
 * makes a null pointer the sign that navigation ended somewhere else. What the application sent is
 * read back from the shop's request log, which start() empties once the application is up.
 */
#pragma once

#include <QAbstractButton>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include "framework/Button.h"
#include "framework/StageKeyEvent.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/ExtendedStyleableStageText.h"
#include "kit/TextInput.h"
#include "platform/NativeTextField.h"
#include "screens/Core_MyAccount_CurrentUserView.h"
#include "screens/Core_MyAccount_LoginView.h"
#include "screens/Core_MyAccount_RegisterDeviceView.h"
#include "services/DataService.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "shell/NavigationTable.h"
#include "shell/PlaceholderMenu.h"
#include "shell/ViewsUtils.h"
#include "support/ApplicationShopFixture.h"
#include "support/OfflineProbe.h"

// The application against the local shop, its encrypted store in the test's
// fresh HOME, with the account screens reached as the viewer reaches them:
// typing into the native fields and pressing the buttons.
class AccountFixture : public ApplicationShopFixture {
 protected:
  static constexpr const char* kRegistered = "registered@localshop.test";
  static constexpr const char* kRegisteredPassword = "demo-password-2";

  // Sets the form before the application starts and clears the request log last, so that requests
  // made during start-up do not show up in sent().
  void start(bool asPhone = false) {
    phone = asPhone;
    startApplication();
    answerConnectivity();
    shop.clearRequests();
  }
  // The base fixture goes first and the network state is reset after it. NetworkUtils is used
  // through static calls, so its state does not end with the fixture object.
  void TearDown() override {
    ApplicationShopFixture::TearDown();
    NetworkUtils::resetForTests();
  }

  // Returns null when the active view is not the login screen, so callers check the result before
  // using it.
  Core_MyAccount_LoginView* openLogin(ViewDataPtr data = nullptr) {
    ViewController::pushViewWithData(ViewsUtils::VIEW_LOGIN, data, ViewsUtils::INDEX_USER_ACCOUNT);
    settle();
    settle();
    return dynamic_cast<Core_MyAccount_LoginView*>(active());
  }
  Core_MyAccount_CurrentUserView* openCurrentUser() {
    ViewController::pushViewWithData(ViewsUtils::VIEW_USER, nullptr, ViewsUtils::INDEX_USER_ACCOUNT);
    settle();
    return dynamic_cast<Core_MyAccount_CurrentUserView*>(active());
  }
  // Opens nothing: it casts whatever screen is active, and gives null unless the sign-in has led
  // to device registration.
  Core_MyAccount_RegisterDeviceView* registration() const {
    return dynamic_cast<Core_MyAccount_RegisterDeviceView*>(active());
  }

  // The viewer types into the input's native field.
  void type(TextInput* input, const QString& text) {
    // An ASSERT in a void helper leaves the helper alone. The calling test goes on, with the
    // failure recorded.
    ASSERT_NE(input, nullptr);
    settle();
    // Either the text display or its native field can be missing. Both cases end in the same "no
    // native field" failure instead of a null dereference.
    NativeTextField* field = input->textDisplay() ? input->textDisplay()->stageText() : nullptr;
    ASSERT_NE(field, nullptr) << "no native field";
    QTest::keyClicks(field->editor(), text);
    settle();
  }
  void press(Button* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    settle();
  }
  void signInWith(Core_MyAccount_LoginView* screen, const QString& user, const QString& password) {
    type(screen->usernameTextInput(), user);
    type(screen->passwordTextInput(), password);
    // Counted before the press, so replies to an earlier sign-in do not satisfy the wait. With one
    // reply already in, it waits for the second.
    const int before = repliesFrom("index/login/");
    press(screen->loginButton());
    waitForReplies("index/login/", before + 1);
  }
  // Sends a key-down event straight to the dispatcher, with no widget, focus or key-up involved.
  static void backKey() {
    StageKeyEvent e;
    e.kind = StageKeyEvent::Kind::KeyDown;
    e.isBackKey = true;
    MobileUtils::dispatchStageKeyEvent(e);
  }
  void choose(const QString& label) {
    ASSERT_TRUE(CustomAlert::isShowing()) << "no alert for " << label.toStdString();
    for (Button* b : CustomAlert::view()->buttonControls())
      if (b->label() == label) {
        // Returns right after the click and does not go on with the loop, because the click may
        // close the alert that owns these buttons.
        b->click();
        settle();
        return;
      }
    FAIL() << "no button " << label.toStdString();
  }
  static QString alertMessage() { return CustomAlert::view() ? CustomAlert::view()->message() : QString(); }
  static QString alertTitle() { return CustomAlert::view() ? CustomAlert::view()->title() : QString(); }

  QList<ShopRequest> sent(const QByteArray& endpoint) const { return shop.requestsTo(LocalShop::apiPath(endpoint)); }
  PlaceholderMenu* menu() const { return app ? dynamic_cast<PlaceholderMenu*>(app->mainApplicationMenu()) : nullptr; }
  // The menu entry highlighted, and the one a screen opened with `index` highlights in this form.
  int highlighted() const { return menu() ? menu()->selectedItem().value("index").toInt() : -1; }
  // On a phone the index is used as it is, while the tablet form maps it through the navigation
  // table first.
  int highlightFor(int index) const { return phone ? index : NavigationTable::tabletHighlightIndex(index); }
  int menuRefreshes() const { return menu() ? menu()->refreshCount() : -1; }

  // The connectivity probe finds the application offline; the shop stays reachable.
  void goOffline() { goOfflineByProbe(); }
  // Registers `count` other devices for the account, as other devices did.
  void registerOtherDevices(const QString& user, const QString& password, int count) {
    // One call at a time: the callbacks write to this pass's local flag, so the pass waits for
    // them before it ends. An error answer sets the flag too, so this helper does not tell a
    // refused registration from an accepted one. A count of 2 sends the ids OTHER-DEVICE-0 and
    // OTHER-DEVICE-1.
    for (int i = 0; i < count; ++i) {
      bool done = false;
      DataService::callAjaxService(
          DataService::API_REGISTER_DEVICE, [&](const QJsonValue&) { done = true; },
          [&](const ServiceError&) { done = true; },
          {{"username", user}, {"pass", password}, {"domainname", ConfigData::domainName},
           {"deviceid", QStringLiteral("OTHER-DEVICE-%1").arg(i)}, {"devicename", "Other"}},
          true);
      ASSERT_TRUE(waitUntil([&] { return done; }));
    }
    settle();
  }
};
