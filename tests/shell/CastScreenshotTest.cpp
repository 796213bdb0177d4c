/*
 * Renders the cast buttons, the connecting popup and the remote player inside the running
 * application and saves the pictures as PNG files, checking sizes and positions on the way. The
 * tests take a bool, true for the phone layout and false for the tablet one, so they run once for
 * either form. The casting fixture supplies the scripted receiver and device list; a test brings
 * the cast state to the wanted point, then shoot() lets pending layout finish and grabs the whole
 * application window.
 */
#include <QHBoxLayout>
#include <QLabel>

#include <gtest/gtest.h>

#include "cast/CastButtonState.h"
#include "framework/LayerHost.h"
#include "kit/TransitionLoadingPopup.h"
#include "shell/CastButton.h"
#include "shell/AIRAppUtils.h"
#include "shell/CastingFixture.h"
#include "shell/Core_CastPlayerController.h"
#include "skins/Skin_CastPlayerController.h"
#include "support/TestEnvironment.h"

namespace {
// The cast buttons, the connecting popup and the remote player, on a phone
// and on a tablet, saved for review in the build's screenshots.
class CastScreenshot : public CastingFixture, public ::testing::WithParamInterface<bool> {
 public:
  // The parameter must reach phone before the base SetUp runs, because that one passes phone to
  // startApplication.
  void SetUp() override {
    phone = GetParam();
    CastingFixture::SetUp();
  }
  // Part of the file name, so the phone and tablet runs do not overwrite each other's picture:
  // "buttons" becomes cast_buttons_phone.png and cast_buttons_tablet.png.
  QString form() const { return phone ? QStringLiteral("phone") : QStringLiteral("tablet"); }
  // Pending work, layout and events are run before the grab, or the picture could show a half laid
  // out screen. A failed save marks the test as failed but does not stop it.
  QImage shoot(const QString& name) {
    settle();
    Component::validateAllNow();
    QCoreApplication::processEvents();
    const QImage image = app->grab().toImage();
    EXPECT_TRUE(image.save(TestEnvironment::screenshotDir() + "/cast_" + name + "_" + form() + ".png"));
    return image;
  }
};
}  // namespace

TEST_P(CastScreenshot, TheButtonsInEachState) {
  auto* strip = new QWidget;
  strip->setObjectName(QStringLiteral("castButtonStrip"));
  // The selector by object name keeps the dark background on the strip itself, while the
  // QPushButton rule reaches the buttons inside it.
  strip->setStyleSheet(QStringLiteral("#castButtonStrip { background: #1e232b; }"
                                      "QPushButton { color: #ffffff; background: #2a313c; border: none; padding: 8px; }"));
  strip->setAttribute(Qt::WA_StyledBackground);
  auto* row = new QHBoxLayout(strip);
  QList<CastButton*> buttons;
  // The order matters: buttons[0] is the disconnected one, whose label is checked at the end.
  for (const QString& state : {CastButtonState::DISCONNECTED, CastButtonState::IS_CONNECTING, CastButtonState::CONNECTED}) {
    auto* b = new CastButton(strip);
    b->setIconSize(QSize(32, 32));
    b->setButtonState(state);
    row->addWidget(b);
    buttons << b;
  }
  // Only the connecting one would open its popup: it is closed for this picture.
  for (CastButton* b : buttons)
    if (b->connectingPopup()) b->connectingPopup()->close();
  strip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  AIRAppUtils::addPopup(strip, LayerHost::PickerDepth);
  // Sized only after the three buttons are in the layout, so the strip takes its size from all of
  // them.
  strip->adjustSize();
  strip->move(10, 120);
  shoot(QStringLiteral("buttons"));
  for (CastButton* b : buttons) {
    EXPECT_FALSE(b->icon().isNull()) << b->getButtonState().toStdString();
    // A child's geometry is in its parent's coordinates, so it is compared with the strip's own
    // rect, which starts at 0,0.
    EXPECT_TRUE(strip->rect().contains(b->geometry()));
  }
  EXPECT_EQ(buttons[0]->text(), CastButton::LABEL_DISCONNECTED);
}

TEST_P(CastScreenshot, TheConnectingPopup) {
  // Lives on the stack, so it is gone before TearDown takes the application down.
  CastButton button;
  chooseDevice(kTvName);
  button.setButtonState(CastButtonState::IS_CONNECTING);
  TransitionLoadingPopup* popup = button.connectingPopup();
  ASSERT_NE(popup, nullptr);
  scheduler.advance(900);
  shoot(QStringLiteral("connecting"));
  // Full size over the application.
  EXPECT_EQ(popup->size(), app->size());
  button.setButtonState(CastButtonState::CONNECTED);
  shoot(QStringLiteral("connected"));
}

TEST_P(CastScreenshot, TheRemotePlayer) {
  connectReceiver();
  // The same two numbers as in the event line below, so what the application asks for and what it
  // is told agree. They are set before the event is sent.
  log.actionAnswers[ActionString::GET_INFO] = QVariantList{754000, 5520000};
  log.actionAnswers[ActionString::GET_METADATA] =
      QVariantList{QStringLiteral("V-9"), QStringLiteral("Night Train to the Coast"), QString(), QStringLiteral("sd480")};
  notifyReceiver(QStringLiteral("ChromeCastInfoUpdated --- PLAYER_STATE_PLAYING :: 754000 :: 5520000"));
  CastDeviceUtils::displayCastPlayerController();
  settle();
  Core_CastPlayerController* controller = CastDeviceUtils::castPlayerController();
  ASSERT_NE(controller, nullptr);
  shoot(QStringLiteral("remote_player"));
  auto* skin = qobject_cast<Skin_CastPlayerController*>(controller->skin());
  ASSERT_NE(skin, nullptr);
  const QRect box = skin->contentGroup()->geometry();
  EXPECT_EQ(controller->size(), app->size());
  EXPECT_TRUE(QRect(QPoint(0, 0), app->size()).contains(box));
  // The tolerance absorbs integer rounding: a box of width 100 at x 0 has its QRect centre at 49,
  // while 100 / 2 is 50.
  EXPECT_NEAR(box.center().x(), app->width() / 2, 2);
  // Being a phone is not enough for the narrow layout: a phone window of NARROW_WIDTH or more is
  // expected to have the fixed content width, as on a tablet.
  if (phone && app->width() < Skin_CastPlayerController::NARROW_WIDTH) {
    EXPECT_EQ(box.width(), app->width());
    EXPECT_EQ(controller->findChild<QLabel*>(QStringLiteral("titleImage"))->size(), QSize(70, 105));
  } else {
    EXPECT_EQ(box.width(), Skin_CastPlayerController::CONTENT_WIDTH);
  }
  // The overlay's default colour and opacity.
  EXPECT_EQ(skin->overlayColor(), QColor(0, 0, 0));
  EXPECT_DOUBLE_EQ(skin->overlayAlpha(), 0.8);
  // Only the player state differs from the first event, so a change in the second picture comes
  // from buffering and not from a new position.
  notifyReceiver(QStringLiteral("ChromeCastInfoUpdated --- PLAYER_STATE_BUFFERING :: 754000 :: 5520000"));
  scheduler.advance(1000);
  shoot(QStringLiteral("remote_player_buffering"));
}

// The suffix makes the form readable in test names, as in
// Forms/CastScreenshot.TheRemotePlayer/Phone.
INSTANTIATE_TEST_SUITE_P(Forms, CastScreenshot, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Phone" : "Tablet"; });
