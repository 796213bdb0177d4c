#include <gtest/gtest.h>

#include "BarFixture.h"
#include "player/IPlayerNotificator.h"
#include "player/PlayerCastHook.h"
#include "player/Skin_VideoPlayerControlBar_Default.h"
#include "shell/CastDeviceUtils.h"
#include "shell/LoadMediaCastButton.h"

namespace {
class StandInPlayer : public QObject, public IPlayerNotificator {
 public:
  DigitalItemPtr getCurrentPlayingMediaMetadata() const override { return {}; }
  double getCurrentPlayingTime() const override { return 0; }
};
}  // namespace

TEST(PlayerCastButton, MadeOnceIntoTheHolderFromTheSkinsFactory) {
  BarStage<OptimisedVideoPlayerControlBar> stage;
  QWidget* holder = stage.bar->castButtonHolder();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(stage.bar->castButton(), nullptr);
  QWidget* button = stage.bar->addCastDeviceButton();
  ASSERT_NE(button, nullptr);
  EXPECT_NE(qobject_cast<LoadMediaCastButton*>(button), nullptr);
  EXPECT_EQ(button->objectName(), "castButton");
  EXPECT_EQ(button->parentWidget(), holder);
  EXPECT_EQ(stage.bar->addCastDeviceButton(), button);
  EXPECT_EQ(holder->findChildren<LoadMediaCastButton*>().size(), 1);
}

TEST(PlayerCastButton, NoneWithASkinWithoutAHolder) {
  BarStage<OptimisedVideoPlayerControlBar> stage;
  ASSERT_TRUE(stage.bar->attachSkin(new Skin_VideoPlayerControlBar_Default)) << stage.bar->skinError().toStdString();
  EXPECT_EQ(stage.bar->castButtonHolder(), nullptr);
  EXPECT_EQ(stage.bar->addCastDeviceButton(), nullptr);
  EXPECT_EQ(stage.bar->castButton(), nullptr);
  EXPECT_TRUE(stage.bar->findChildren<LoadMediaCastButton*>().isEmpty());
}

TEST(PlayerCastButton, TheHookAsksCastingAndWiresTheButton) {
  // Casting off (no document loaded): the player makes no button.
  EXPECT_FALSE(PlayerCastHook::canConnectToCastDevice());
  CastDeviceUtils::loadCastDeviceConfig(QByteArray("<devices><samsungSmartTVEnabled>true</samsungSmartTVEnabled></devices>"));
  EXPECT_TRUE(PlayerCastHook::canConnectToCastDevice());

  LoadMediaCastButton button;
  StandInPlayer player;
  int wentBack = 0;
  PlayerCastHook::wire(&button, &player, [&wentBack] { ++wentBack; });
  EXPECT_EQ(CastDeviceUtils::castButton(), &button);
  EXPECT_EQ(button.playerNotificator(), &player);
  // Anything but the player's cast button is left alone.
  QWidget other;
  PlayerCastHook::wire(&other, &player, {});
  EXPECT_EQ(CastDeviceUtils::castButton(), &button);
}
