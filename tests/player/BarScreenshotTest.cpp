#include <QPainter>

#include "BarFixture.h"
#include "framework/DeviceProfile.h"
#include "framework/FakeScheduler.h"
#include "skins/Skin_Pravone_VideoPlayerControlBar.h"
#include "support/TestEnvironment.h"

namespace {
// The bar over a grey stand-in of the video, at the form's width, paused at
// about a second of a clip; then faded out.
template <typename Bar>
void shoot(DeviceProfile::Form form, const QString& name) {
  const QSize window = DeviceProfile::defaultWindowSize(form);
  FakeScheduler clock;
  BarStage<Bar> s(window.width());
  s.root.setAutoFillBackground(true);
  QPalette pal = s.root.palette();
  pal.setColor(QPalette::Window, QColor(0x60, 0x70, 0x80));
  s.root.setPalette(pal);
  s.root.resize(window.width(), 160);
  const int h = s.bar->skin()->minimumHeight();
  s.bar->setGeometry(0, 160 - h, window.width(), h);
  s.play(3.0, false, true);
  s.bar->setEnabled(true);
  s.bar->setVideoDefinitionInfo(QStringLiteral("hd720"));
  ASSERT_TRUE(s.waitFor([&] { return s.player->currentTime() > 1.0; }));
  s.bar->pause();
  ASSERT_TRUE(s.waitFor([&] { return s.player->state() == MediaPlayerState::Paused; }));
  s.bar->validateNow();
  Component::validateAllNow();
  QCoreApplication::processEvents();

  const QImage shown = s.root.grab().toImage();
  ASSERT_TRUE(shown.save(TestEnvironment::screenshotDir() + "/" + name + "_shown.png"));
  // The bar spans the width at the bottom; its controls sit inside it.
  EXPECT_EQ(s.bar->geometry(), QRect(0, 160 - h, window.width(), h));
  QWidget* playButton = s.bar->playButton();
  const QRect play(playButton->mapTo(s.bar, QPoint(0, 0)), playButton->size());
  EXPECT_TRUE(QRect(0, 0, window.width(), h).contains(play));
  // The seek bar takes the room left: more than a third of a tablet's width.
  EXPECT_GE(s.bar->seekBar()->width(), form == DeviceProfile::Tablet ? window.width() / 3 : 60);
  // Bar colour, not the grey beneath, under the bar; grey above.
  EXPECT_NE(shown.pixelColor(window.width() / 2, 160 - 3), QColor(0x60, 0x70, 0x80));
  EXPECT_EQ(shown.pixelColor(window.width() / 2, 10), QColor(0x60, 0x70, 0x80));

  s.bar->fadeOut();
  clock.advance(FadingComponent::FADE_OUT_DELAY + FadingComponent::FADE_DURATION + 20);
  EXPECT_FALSE(s.bar->isShown());
  QCoreApplication::processEvents();
  const QImage faded = s.root.grab().toImage();
  ASSERT_TRUE(faded.save(TestEnvironment::screenshotDir() + "/" + name + "_faded.png"));
  EXPECT_EQ(faded.pixelColor(window.width() / 2, 160 - 3), QColor(0x60, 0x70, 0x80));
}
}  // namespace

TEST(BarScreenshot, DefaultBarTablet) { shoot<VideoPlayerControlBar_Core>(DeviceProfile::Tablet, "player_bar_default_tablet"); }
TEST(BarScreenshot, DefaultBarPhone) { shoot<VideoPlayerControlBar_Core>(DeviceProfile::Phone, "player_bar_default_phone"); }
TEST(BarScreenshot, MobileBarTablet) { shoot<OptimisedVideoPlayerControlBar>(DeviceProfile::Tablet, "player_bar_mobile_tablet"); }
TEST(BarScreenshot, MobileBarPhone) { shoot<OptimisedVideoPlayerControlBar>(DeviceProfile::Phone, "player_bar_mobile_phone"); }
