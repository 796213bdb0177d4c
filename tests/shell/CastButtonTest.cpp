#include <gtest/gtest.h>

#include "cast/CastButtonState.h"
#include "kit/TransitionLoadingPopup.h"
#include "player/IPlayerNotificator.h"
#include "services/MobileMessageUtils.h"
#include "shell/CastingFixture.h"
#include "shell/Core_CastPlayerController.h"
#include "shell/LoadMediaCastButton.h"

namespace {
using Buttons = CastingFixture;

// A player as the cast button reads it.
class FakePlayer : public QObject, public IPlayerNotificator {
 public:
  DigitalItemPtr getCurrentPlayingMediaMetadata() const override { return title; }
  double getCurrentPlayingTime() const override { return seconds; }
  DigitalItemPtr title;
  double seconds = 0;
};

DigitalItemPtr trailer() {
  DigitalItemPtr item = DigitalItemVO::create();
  item->setTitle(QStringLiteral("Night Train - Trailer"));
  item->setVendorId(QStringLiteral("V-7"));
  item->setImageUrl(QStringLiteral("http://pictures.test/train.png"));
  item->setPlayerLink(QStringLiteral("http://trailers.test/train.mp4"));
  return item;  // type -1: a trailer
}
}  // namespace

TEST_F(Buttons, EachStateHasItsLabelStyleNameAndIcons) {
  CastButton button;
  EXPECT_EQ(button.objectName(), "castButton");
  const struct {
    QString state, label, styleName, icon;
    bool stepping;
  } rows[] = {
      {CastButtonState::IS_CONNECTING, CastButton::LABEL_CONNECTING, "isConnecting", "vector_cast_connecting_1", true},
      {CastButtonState::CONNECTED, CastButton::LABEL_CONNECTED, "connected", "vector_cast_on", false},
      {CastButtonState::DISCONNECTED, CastButton::LABEL_DISCONNECTED, "", "vector_cast_off", false},
  };
  for (const auto& row : rows) {
    button.setButtonState(row.state);
    settle();
    EXPECT_EQ(button.getButtonState(), row.state);
    EXPECT_EQ(button.text(), row.label) << row.state.toStdString();
    EXPECT_EQ(button.property("styleName").toString(), row.styleName) << row.state.toStdString();
    EXPECT_EQ(button.isAnimating(), row.stepping) << row.state.toStdString();
    EXPECT_TRUE(button.iconStyle().toString().contains(row.icon))
        << row.state.toStdString() << " " << button.iconStyle().toString().toStdString();
  }
  // Any other text is kept and changes nothing shown.
  button.setButtonState(QStringLiteral("sleeping"));
  EXPECT_EQ(button.getButtonState(), "sleeping");
  EXPECT_EQ(button.text(), CastButton::LABEL_DISCONNECTED);
}

TEST_F(Buttons, TheConnectingPopupFollowsTheStateAndChoosesItsMessageWhenItOpens) {
  auto button = std::make_unique<CastButton>();
  // A TV chosen: the popup asks to allow the connection on the TV.
  chooseDevice(kTvName);
  button->setButtonState(CastButtonState::IS_CONNECTING);
  TransitionLoadingPopup* popup = button->connectingPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->title(), CastButton::POPUP_TITLE);
  EXPECT_EQ(popup->message(), CastButton::POPUP_SAMSUNG_MESSAGE);
  EXPECT_EQ(popup->completeTitle(), CastButton::POPUP_COMPLETE_TITLE);
  EXPECT_TRUE(popup->isVisible());
  // Still connecting: no second popup.
  button->setButtonState(CastButtonState::IS_CONNECTING);
  EXPECT_EQ(button->connectingPopup(), popup);
  // Connected: it shows its completion and closes 2000 ms later.
  button->setButtonState(CastButtonState::CONNECTED);
  scheduler.advance(1999);
  EXPECT_EQ(button->connectingPopup(), popup);
  scheduler.advance(1);
  settle();
  EXPECT_EQ(button->connectingPopup(), nullptr);

  // A receiver chosen: no message. "disconnected" closes at once.
  chooseDevice(QStringLiteral("Den"));
  button->setButtonState(CastButtonState::IS_CONNECTING);
  ASSERT_NE(button->connectingPopup(), nullptr);
  EXPECT_TRUE(button->connectingPopup()->message().isEmpty());
  QPointer<TransitionLoadingPopup> open = button->connectingPopup();
  button->setButtonState(CastButtonState::DISCONNECTED);
  settle();
  EXPECT_TRUE(open.isNull());
  // A button that goes takes its popup with it.
  button->setButtonState(CastButtonState::IS_CONNECTING);
  open = button->connectingPopup();
  button.reset();
  settle();
  EXPECT_TRUE(open.isNull());
}

TEST_F(Buttons, PressesSearchOfferToStopOrShowTheDevice) {
  CastButton button;
  CastDeviceUtils::setCastButton(&button);
  button.click();
  settle();
  ASSERT_NE(picker(), nullptr);
  chooseDevice(QStringLiteral("Den"));
  EXPECT_EQ(button.getButtonState(), CastButtonState::IS_CONNECTING);

  // Connecting: "No" goes on connecting, "Yes" gives up.
  button.click();
  EXPECT_EQ(alertMessage(), MobileMessageUtils::ASK_IF_USER_WANT_TO_TERMINATE_CURRENT_TRYING_TO_CONNECT_CAST_APPLICATION);
  tap(CustomAlert::BUTTON_NO_LABEL);
  EXPECT_FALSE(log.actions().contains(ActionString::TERMINATE_RECIVER_APP));
  EXPECT_EQ(CastDeviceUtils::getSelectedCastDeviceName(), "Den");
  button.click();
  tap(CustomAlert::BUTTON_YES_LABEL);
  EXPECT_TRUE(log.actions().contains(ActionString::TERMINATE_RECIVER_APP));
  EXPECT_EQ(CastDeviceUtils::getSelectedDevice(), nullptr);
  EXPECT_EQ(button.getButtonState(), CastButtonState::DISCONNECTED);

  // Connected: the device information while nothing plays, the remote player while it plays.
  connectReceiver();
  ASSERT_EQ(button.getButtonState(), CastButtonState::CONNECTED);
  for (const char* state : {"PLAYER_STATE_IDLE", "PLAYER_STATE_UNKNOWN"}) {
    notifyReceiver(QStringLiteral("ChromeCastInfoUpdated --- %1 :: 0 :: 0").arg(state));
    button.click();
    EXPECT_EQ(alertMessage(), "Den") << state;
    EXPECT_EQ(CastDeviceUtils::castPlayerController(), nullptr) << state;
    CustomAlert::cancel();
  }
  notifyReceiver(QStringLiteral("ChromeCastInfoUpdated --- PLAYER_STATE_PAUSED :: 0 :: 0"));
  button.click();
  settle();
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_NE(CastDeviceUtils::castPlayerController(), nullptr);
}

TEST_F(Buttons, ThePlayersButtonOffersTheMoveUntilItHasShownDisconnected) {
  connectReceiver();
  // Made while connected: the first "connected" does not ask, its press does.
  LoadMediaCastButton button;
  EXPECT_FALSE(button.hasShownDisconnected());
  button.setButtonState(CastButtonState::CONNECTED);
  EXPECT_FALSE(CustomAlert::isShowing());
  button.click();
  EXPECT_EQ(alertMessage(), MobileMessageUtils::ASK_IF_USER_WANT_TO_CONTINUE_TO_CAST_CURRENT_PLAYING_CONTENT);
  EXPECT_EQ(CustomAlert::view()->title(), CustomAlert::TITLE_CONFIRMATION);
  // Without a player "Yes" does nothing.
  tap(CustomAlert::BUTTON_YES_LABEL);
  EXPECT_FALSE(log.actions().contains(ActionString::LOAD_MEDIA));

  // Once it has shown "disconnected" it asks at every "connected" and its
  // presses are those of every cast button.
  button.setButtonState(CastButtonState::DISCONNECTED);
  EXPECT_TRUE(button.hasShownDisconnected());
  button.setButtonState(CastButtonState::CONNECTED);
  EXPECT_TRUE(CustomAlert::isShowing());
  CustomAlert::cancel();
  button.click();
  EXPECT_EQ(alertMessage(), "Den");
  CustomAlert::cancel();

  // Made while nothing is connected it acts as a cast button at once.
  CastDeviceUtils::disconnectCurrentCastDevice();
  notifyReceiver(QStringLiteral("ChromeCastTerminated"));
  LoadMediaCastButton fresh;
  EXPECT_TRUE(fresh.hasShownDisconnected());
}

TEST_F(Buttons, YesHandsTheTitleOverAndCallsThePlayerOnlyWhileItLives) {
  connectReceiver();
  auto player = std::make_unique<FakePlayer>();
  player->title = trailer();
  player->seconds = 90.5;
  FakePlayer other;
  LoadMediaCastButton button;
  button.setPlayerNotificator(player.get());
  button.setPlayerNotificator(&other);  // only the first call counts
  EXPECT_EQ(button.playerNotificator(), player.get());
  int handedOver = 0;
  button.registerOnStartPlayingBackOnCastDeviceFunction([&handedOver] { ++handedOver; });

  button.click();
  tap(CustomAlert::BUTTON_YES_LABEL);
  settle();
  const QVariantList load = log.argumentsOf(ActionString::LOAD_MEDIA);
  ASSERT_FALSE(load.isEmpty());
  EXPECT_EQ(load.value(0).toString(), "http://trailers.test/train.mp4");
  EXPECT_EQ(load.value(5).toDouble(), 90500);
  EXPECT_EQ(handedOver, 1);
  // The remote player follows 2000 ms later.
  EXPECT_EQ(CastDeviceUtils::castPlayerController(), nullptr);
  scheduler.advance(2000);
  settle();
  EXPECT_NE(CastDeviceUtils::castPlayerController(), nullptr);

  // A player that has gone is not read, and nothing of it is called.
  player.reset();
  EXPECT_EQ(button.playerNotificator(), nullptr);
  log.calls.clear();
  button.click();
  tap(CustomAlert::BUTTON_YES_LABEL);
  settle();
  EXPECT_FALSE(log.actions().contains(ActionString::LOAD_MEDIA));
  EXPECT_EQ(handedOver, 1);
}
