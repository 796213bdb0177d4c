/*
 * Plays short generated clips through the media layer and checks what a viewer would notice:
 * pictures in the container, position, state, duration and errors. The factory gives a player and
 * an element, setMedia() joins them, and results come back later as signals, so spies are attached
 * first and the event loop then runs until something arrives. Qt Multimedia sits in a module
 * loaded on first need, which is why the first test has to run before any other that makes an
 * element. Placing pictures and stacking the surface are checked without playing anything.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

#include "framework/ApplicationRoot.h"
#include "framework/LayerHost.h"
#include "platform/MediaContainer.h"
#include "platform/MediaElement.h"
#include "platform/MediaFactory.h"
#include "platform/MediaModule.h"
#include "platform/MediaPlayer.h"
#include "platform/ModuleLoader.h"
#include "services/Utils.h"
#include "support/MediaClip.h"

namespace {
// Reads the list of files mapped into this process, which on Linux shows a library however it was
// loaded. False also means that the list could not be opened.
bool mapsMultimedia() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("libQt6Multimedia");
}

// The clip has been through a video codec, so colours may come back a little off; by default each
// channel may differ by up to 8. A red of 200 matches 208 but not 209.
bool near(QRgb a, QColor b, int tolerance = 8) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// A player, one element of a generated clip and a shown container.
struct Playback {
  // Declared first and therefore destroyed last: the container is gone before the folder and its
  // clip are deleted.
  QTemporaryDir dir;
  QString clip;
  MediaPlayer* player = nullptr;
  MediaElement* element = nullptr;
  MediaContainer container;
  QList<MediaPlayerState> states;

  explicit Playback(const MediaClip& spec) {
    QString error;
    clip = spec.make(dir.path(), QStringLiteral("clip.webm"), &error);
    // A constructor cannot use the fatal assertions, so the failure is only recorded here and the
    // tests check the player themselves.
    if (clip.isEmpty()) ADD_FAILURE() << error.toStdString();
    player = MediaFactory::createMediaPlayer(&container);
    container.resize(320, 240);
    container.show();
  }
  void load(bool autoPlay) {
    element = MediaFactory::createMediaElement(MediaResource(QUrl::fromLocalFile(clip)), &container);
    ASSERT_NE(element, nullptr) << MediaFactory::error().toStdString();
    container.addMediaElement(element);
    // Connected before setMedia() so that Loading is recorded as the first state; autoplay too is
    // set before the media it applies to.
    QObject::connect(player, &MediaPlayer::stateChanged, &container, [this](MediaPlayerState s) { states << s; });
    player->setAutoPlay(autoPlay);
    player->setMedia(element);
  }
  bool waitFor(const std::function<bool()>& condition, int ms = 8000) { return QTest::qWaitFor(condition, ms); }
  // Plays the loaded clip until its end or a failure; the spies count both.
  std::unique_ptr<QSignalSpy> complete, errors;
  // A failure ends the wait as well, so true does not mean the clip played: callers check the
  // error count next. watchEndAndErrors() must have been called, as both spies are null until
  // then.
  bool playUntilEndOrError() {
    return waitFor([&] { return complete->count() > 0 || errors->count() > 0; }, 10000);
  }
  void watchEndAndErrors() {
    complete = std::make_unique<QSignalSpy>(player, &MediaPlayer::complete);
    errors = std::make_unique<QSignalSpy>(player, &MediaPlayer::mediaError);
  }
};
}  // namespace

TEST(MediaModule, AStartWithoutPlaybackMapsNoMultimediaAndTheFirstElementLoadsIt) {
  // Nothing linked into the core, the shell or the tests pulls Qt Multimedia in.
  EXPECT_FALSE(mapsMultimedia());
  EXPECT_FALSE(MediaModule::isLoaded());
  EXPECT_FALSE(ModuleLoader::isLoaded(QLatin1String(MediaModule::LIBRARY)));

  // An element without an address is refused before anything loads.
  EXPECT_EQ(MediaFactory::createMediaElement(MediaResource()), nullptr);
  EXPECT_FALSE(mapsMultimedia());

  // No parent is given, so the pointer owns the element. The file does not exist, which creation
  // does not notice: a missing file shows as an error only once a player is given the element.
  std::unique_ptr<MediaElement> element(
      MediaFactory::createMediaElement(MediaResource::fromText(QStringLiteral("/tmp/none.webm"))));
  ASSERT_NE(element, nullptr) << MediaFactory::error().toStdString();
  EXPECT_TRUE(MediaModule::isLoaded());
  EXPECT_TRUE(mapsMultimedia());
  EXPECT_EQ(MediaModule::instance()->backendName(), QStringLiteral("gstreamer"));
  EXPECT_EQ(element->resource().url, QUrl::fromLocalFile(QStringLiteral("/tmp/none.webm")));
}

TEST(ModuleLoader, AnUnknownModuleOrFunctionGivesNothingAndSaysWhy) {
  EXPECT_EQ(ModuleLoader::resolve(QStringLiteral("ryvnosuchmodule"), "anything"), nullptr);
  EXPECT_FALSE(ModuleLoader::isLoaded(QStringLiteral("ryvnosuchmodule")));
  EXPECT_FALSE(ModuleLoader::lastError(QStringLiteral("ryvnosuchmodule")).isEmpty());
  // The two failures differ: here the library itself is found and stays loaded, and just the
  // function is missing. Errors are kept by module name, so each is asked for on its own.
  EXPECT_EQ(ModuleLoader::resolve(QLatin1String(MediaModule::LIBRARY), "ryvNoSuchFunction"), nullptr);
  EXPECT_TRUE(ModuleLoader::isLoaded(QLatin1String(MediaModule::LIBRARY)));
  EXPECT_FALSE(ModuleLoader::lastError(QLatin1String(MediaModule::LIBRARY)).isEmpty());
}

TEST(MediaPlayer, AClipPlaysToItsEndWithItsColourTraitsAndDuration) {
  MediaClip spec;
  spec.seconds = 1.0;
  Playback pb(spec);
  ASSERT_NE(pb.player, nullptr) << MediaFactory::error().toStdString();
  pb.watchEndAndErrors();
  QSignalSpy durations(pb.player, &MediaPlayer::durationChanged);
  pb.load(true);
  ASSERT_TRUE(pb.playUntilEndOrError());
  ASSERT_EQ(pb.errors->count(), 0) << pb.errors->first().first().value<MediaError>().detail.toStdString();
  EXPECT_EQ(pb.complete->count(), 1);

  // Frames came through the element, and the container drew them.
  EXPECT_GE(pb.element->frameNumber(), 20u);
  EXPECT_GE(pb.container.picturesShown(), 1u);
  EXPECT_EQ(pb.element->mediaSize(), QSize(160, 120));
  EXPECT_EQ(pb.player->mediaSize(), QSize(160, 120));
  EXPECT_TRUE(near(pb.element->currentFrame().pixel(80, 60), spec.colour));
  // Letterboxed into 320 x 240: the whole surface is the picture.
  EXPECT_EQ(pb.container.pictureRect(pb.element), QRect(0, 0, 320, 240));
  const QImage shown = pb.container.grab().toImage();
  EXPECT_TRUE(near(shown.pixel(160, 120), spec.colour));

  for (MediaTrait t : {MediaTrait::DisplayObject, MediaTrait::Audio, MediaTrait::Play, MediaTrait::Pause,
                       MediaTrait::Seek, MediaTrait::Temporal, MediaTrait::Load})
    EXPECT_TRUE(pb.player->hasTrait(t)) << int(t);
  EXPECT_FALSE(pb.player->isDynamicStream());
  EXPECT_FALSE(pb.player->hasTrait(MediaTrait::Drm));

  // The duration as the bar writes it, a second's worth.
  ASSERT_GT(durations.count(), 0);
  EXPECT_NEAR(pb.player->duration(), 1.0, 0.1);
  EXPECT_EQ(Utils::toSecondString(pb.player->duration()), QStringLiteral("00:01"));
  // Loading, then playing, and ready again at the end.
  ASSERT_GE(pb.states.size(), 2);
  EXPECT_EQ(pb.states.first(), MediaPlayerState::Loading);
  EXPECT_TRUE(pb.states.contains(MediaPlayerState::Playing));
  EXPECT_EQ(pb.states.last(), MediaPlayerState::Ready);
}

struct SeekCase {
  const char* name;
  bool pauseFirst;
  double seekTo;
  bool seekAccepted;
  MediaPlayerState stateAfter;
};

class MediaPlayerSeek : public ::testing::TestWithParam<SeekCase> {};

TEST_P(MediaPlayerSeek, SeekAndPause) {
  const SeekCase c = GetParam();
  MediaClip spec;
  spec.seconds = 3.0;
  spec.audio = false;
  Playback pb(spec);
  ASSERT_NE(pb.player, nullptr);
  pb.load(true);
  ASSERT_TRUE(pb.waitFor([&] { return pb.player->currentTime() > 0.2 && pb.player->canSeek(); }));
  if (c.pauseFirst) {
    pb.player->pause();
    ASSERT_TRUE(pb.waitFor([&] { return pb.player->state() == MediaPlayerState::Paused; }));
  }
  EXPECT_EQ(pb.player->canSeekTo(c.seekTo), c.seekAccepted);
  const double before = pb.player->currentTime();
  // Called for the refused positions too: 9.0 lies past the end and -1.0 before the start, and
  // both must leave position and state alone.
  pb.player->seek(c.seekTo);
  if (c.seekAccepted) {
    ASSERT_TRUE(pb.waitFor([&] { return std::abs(pb.player->currentTime() - c.seekTo) < 0.25; }))
        << pb.player->currentTime();
  }
  // Long enough for a wrong change of state to show, short enough to stay inside the clip: from
  // 2.0 the position gets to about 2.3 of 3 seconds.
  QTest::qWait(300);
  EXPECT_EQ(pb.player->state(), c.stateAfter);
  const double t = pb.player->currentTime();
  if (c.pauseFirst) {
    // Paused: the position holds.
    QTest::qWait(300);
    EXPECT_DOUBLE_EQ(pb.player->currentTime(), t);
    EXPECT_NEAR(t, c.seekAccepted ? c.seekTo : before, 0.25);
  } else {
    // Playing: the position moves on from where the seek put it.
    EXPECT_TRUE(pb.waitFor([&] { return pb.player->currentTime() > t; }, 2000));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MediaPlayerSeek,
    ::testing::Values(SeekCase{"PlayingSeekForward", false, 2.0, true, MediaPlayerState::Playing},
                      SeekCase{"PausedSeekBack", true, 0.1, true, MediaPlayerState::Paused},
                      SeekCase{"PausedSeekPastTheEndRefused", true, 9.0, false, MediaPlayerState::Paused},
                      SeekCase{"PausedNegativeRefused", true, -1.0, false, MediaPlayerState::Paused}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* name;
  QString address;  // "@garbage" names a file of noise made by the test
  MediaError::Kind kind;
};

class MediaPlayerErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(MediaPlayerErrors, AFailureComesOnceWithItsKind) {
  const ErrorCase c = GetParam();
  QTemporaryDir dir;
  QString address = c.address;
  if (address == QLatin1String("@garbage")) {
    QFile f(dir.filePath(QStringLiteral("noise.webm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray noise(4096, '\0');
    // A fixed start value gives the same noise in each run. The unsigned arithmetic wraps at 32
    // bits and the top byte is kept: the first step leaves 3554416254, whose top byte is 211.
    // Inside this loop c is the byte, not the test case.
    quint32 x = 12345;
    for (char& c : noise) c = char((x = x * 1103515245u + 12345u) >> 24);
    f.write(noise);
    address = f.fileName();
  }
  MediaContainer container;
  MediaPlayer* player = MediaFactory::createMediaPlayer(&container);
  ASSERT_NE(player, nullptr);
  QSignalSpy errors(player, &MediaPlayer::mediaError);
  MediaElement* element = MediaFactory::createMediaElement(MediaResource::fromText(address), &container);
  ASSERT_NE(element, nullptr);
  player->setMedia(element);
  ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() > 0; }, 8000));
  // Time for a second report of the same failure to arrive; the count of exactly 1 would mean
  // little without it.
  QTest::qWait(200);
  ASSERT_EQ(errors.count(), 1);
  const MediaError e = errors.first().first().value<MediaError>();
  EXPECT_EQ(e.kind, c.kind) << e.message.toStdString() << " / " << e.detail.toStdString();
  EXPECT_EQ(e.id, int(c.kind));
  EXPECT_FALSE(e.message.isEmpty());
  EXPECT_EQ(player->state(), MediaPlayerState::PlaybackError);
  EXPECT_FALSE(player->canPlay());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MediaPlayerErrors,
    ::testing::Values(ErrorCase{"MissingFile", QStringLiteral("/tmp/ryv-no-such-clip.webm"), MediaError::MediaLoadFailed},
                      ErrorCase{"UnknownScheme", QStringLiteral("gopher://127.0.0.1/clip.webm"),
                                MediaError::UrlSchemeInvalid},
                      ErrorCase{"NotMedia", QStringLiteral("@garbage"), MediaError::FileStructureInvalid},
                      ErrorCase{"NothingListens", QStringLiteral("http://127.0.0.1:9/clip.webm"),
                                MediaError::NetConnectionRejected}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MediaPlayer, SoundValuesAreTheLayersOwnWithoutAnOutput) {
  MediaContainer container;
  MediaPlayer* player = MediaFactory::createMediaPlayer(&container);
  ASSERT_NE(player, nullptr);
  QSignalSpy muted(player, &MediaPlayer::mutedChanged);
  QSignalSpy volume(player, &MediaPlayer::volumeChanged);
  player->setVolume(0.5);
  player->setVolume(0.5);
  // Above the range, so it becomes 1.0. That is the second change: 0.5 is the first, while
  // repeating 0.5 or repeating true raises no signal.
  player->setVolume(7);
  player->setMuted(true);
  player->setMuted(true);
  EXPECT_DOUBLE_EQ(player->volume(), 1.0);
  EXPECT_TRUE(player->muted());
  EXPECT_EQ(volume.count(), 2);
  EXPECT_EQ(muted.count(), 1);
}

TEST(MediaContainer, TheSurfaceLiesBeneathTheInterfaceAndTakesNoInput) {
  ApplicationRoot root;
  root.resize(400, 300);
  auto* screen = new QWidget(&root);
  screen->setGeometry(root.rect());
  // Made after the screen and without a parent; its depth, not the order of creation, must put it
  // lowest.
  auto* surface = new MediaContainer;
  root.layers()->addLayer(surface, LayerHost::MediaDepth, LayerHost::FullSize | LayerHost::ClickThrough);
  root.show();
  root.layers()->restack();
  EXPECT_EQ(surface->geometry(), root.rect());
  EXPECT_EQ(root.childAt(200, 150), screen);
  // The lowest child of the root.
  QList<QWidget*> kids;
  // Qt keeps child widgets in stacking order, lowest first, so the first widget in the list is the
  // one beneath all others.
  for (QObject* o : root.children())
    if (o->isWidgetType()) kids << static_cast<QWidget*>(o);
  ASSERT_FALSE(kids.isEmpty());
  EXPECT_EQ(kids.first(), surface);
  delete screen;
  // With the screen gone nothing covers the point, and childAt() must still pass over the surface:
  // that comes from ClickThrough and not from being covered.
  EXPECT_NE(root.childAt(200, 150), surface);
}

TEST(MediaContainer, PicturesArePlacedByScaleMode) {
  struct Case {
    QSize picture;
    MediaScaleMode mode;
    QRect expected;
  };
  const QRect area(0, 0, 1280, 800);
  // Letterbox takes the smaller scale: 640 x 480 grows by 800/480 to 1066 x 800, with 107 left at
  // each side. Zoom takes the larger: 1000 x 1000 grows by 1.28 to 1280 x 1280 and overhangs by
  // 240 at top and bottom. None keeps the size and centres it; an empty picture gives an empty
  // rectangle.
  const Case cases[] = {
      {{1280, 720}, MediaScaleMode::Letterbox, QRect(0, 40, 1280, 720)},
      {{640, 480}, MediaScaleMode::Letterbox, QRect(107, 0, 1066, 800)},
      {{640, 360}, MediaScaleMode::None, QRect(320, 220, 640, 360)},
      {{640, 360}, MediaScaleMode::Stretch, area},
      {{1000, 1000}, MediaScaleMode::Zoom, QRect(0, -240, 1280, 1280)},
      {{}, MediaScaleMode::Letterbox, QRect()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MediaContainer::placePicture(c.picture, area, c.mode), c.expected) << int(c.mode);
}

// A reload before the first element was read: what the first one's file
// answers (here: that it does not exist) belongs to it alone, and the clip
// given right after it loads and plays as if it had been the only one.
TEST(MediaPlayer, AnElementReplacedBeforeItWasReadLeavesNoTrace) {
  MediaClip spec;
  spec.seconds = 1.0;
  Playback pb(spec);
  ASSERT_NE(pb.player, nullptr) << MediaFactory::error().toStdString();
  pb.watchEndAndErrors();
  MediaElement* missing = MediaFactory::createMediaElement(
      MediaResource(QUrl::fromLocalFile(pb.dir.filePath(QStringLiteral("gone.webm")))), &pb.container);
  ASSERT_NE(missing, nullptr);
  // Nothing waits between this and the setMedia() inside load(), so the first element is replaced
  // before its answer can be delivered.
  pb.player->setMedia(missing);
  pb.load(true);
  ASSERT_TRUE(pb.playUntilEndOrError());
  ASSERT_EQ(pb.errors->count(), 0) << pb.errors->first().first().value<MediaError>().message.toStdString();
  EXPECT_EQ(pb.complete->count(), 1);
  EXPECT_GE(pb.element->frameNumber(), 1u);
  EXPECT_FALSE(pb.states.contains(MediaPlayerState::PlaybackError));
}
