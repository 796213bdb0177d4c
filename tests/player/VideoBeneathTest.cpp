/*
 * Plays a generated single-colour clip on a surface at the media depth of the application's
 * layers, then samples one pixel of the grabbed window to tell whether the navigator above hides
 * it. The same point is read with the navigator's background on, off and on again. The clip is
 * paused before the first grab, so the comparisons do not depend on playback timing.
 */
#include <QTemporaryDir>
#include <QTest>

#include "framework/LayerHost.h"
#include "platform/MediaContainer.h"
#include "platform/MediaElement.h"
#include "platform/MediaFactory.h"
#include "platform/MediaPlayer.h"
#include "shell/NavigationFixture.h"
#include "support/MediaClip.h"
#include "support/TestEnvironment.h"

namespace {
class VideoBeneath : public NavigationFixture {};

// Allows a difference of 10 in each channel, because encoding and decoding can shift a colour
// slightly. For the clip's red of 0xd0, or 208, values from 198 to 218 pass.
bool near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 10 && std::abs(a.green() - b.green()) <= 10 &&
         std::abs(a.blue() - b.blue()) <= 10;
}
}  // namespace

TEST_F(VideoBeneath, TheVideoShowsThroughATransparentNavigatorOnly) {
  startApplication(false);
  ASSERT_NE(navigator(), nullptr);
  ASSERT_NE(active(), nullptr);

  QTemporaryDir dir;
  MediaClip spec;
  spec.colour = QColor(0xd0, 0x30, 0xa0);
  spec.width = 320;
  spec.height = 200;
  spec.seconds = 2.0;
  spec.audio = false;
  QString error;
  const QString clip = spec.make(dir.path(), QStringLiteral("clip.webm"), &error);
  ASSERT_FALSE(clip.isEmpty()) << error.toStdString();

  // The surface at the root's lowest depth, the video letterboxed on it.
  auto* surface = new MediaContainer;
  app->layers()->addLayer(surface, LayerHost::MediaDepth, LayerHost::FullSize | LayerHost::ClickThrough);
  MediaPlayer* player = MediaFactory::createMediaPlayer(surface);
  ASSERT_NE(player, nullptr);
  MediaElement* element = MediaFactory::createMediaElement(MediaResource(QUrl::fromLocalFile(clip)), surface);
  surface->addMediaElement(element);
  player->setMedia(element);
  // Pausing waits until a few frames have been counted, so that the surface has a picture to keep
  // showing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return element->frameNumber() > 3; }, 8000));
  player->pause();
  ASSERT_TRUE(QTest::qWaitFor([&] { return player->state() == MediaPlayerState::Paused; }, 4000));
  EXPECT_EQ(surface->geometry(), app->rect());
  const QRect picture = surface->pictureRect(element);
  EXPECT_EQ(picture.width(), app->width());  // 16:10 into a wider window: full width
  // A point of the screen's content area that the picture covers.
  const QRect content(navigator()->mapTo(app.get(), QPoint(0, 0)), navigator()->size());
  // Thirty pixels in from the navigator's lower left corner. The check that follows stops the test
  // if the probe falls on a letterbox bar, where the colour would prove nothing.
  const QPoint probe(content.left() + 30, content.bottom() - 30);
  ASSERT_TRUE(picture.contains(probe));

  settle();
  const QImage opaque = app->grab().toImage();
  EXPECT_FALSE(near(opaque.pixelColor(probe), spec.colour)) << opaque.pixelColor(probe).name().toStdString();

  ViewController::enableViewNavigatorBackground(false);
  settle();
  const QImage through = app->grab().toImage();
  through.save(TestEnvironment::screenshotDir() + "/player_video_beneath_tablet.png");
  EXPECT_TRUE(near(through.pixelColor(probe), spec.colour)) << through.pixelColor(probe).name().toStdString();

  // Hiding the clip again shows that the switch works in both directions on a navigator that is
  // already open.
  ViewController::enableViewNavigatorBackground(true);
  settle();
  EXPECT_FALSE(near(app->grab().toImage().pixelColor(probe), spec.colour));
}
