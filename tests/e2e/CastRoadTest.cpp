/*
 * Drives the whole application through casting a film: it starts, plays the title locally, picks a
 * device, hands the title over and controls the device from the remote player. Each road is a list
 * of steps given to walk, with a name, an action and a check, and a step begins from the screen
 * the one before it left, so their order matters. What the application shows is checked against
 * what the other side received: the lines the shop prints for its TV, or the commands the loopback
 * receiver records.
 */
#include <QAbstractButton>
#include <QJsonDocument>
#include <QSlider>

#include <gtest/gtest.h>

#include "e2e/RoadSteps.h"
#include "kit/OnLoadMultipleOptionsAlertView.h"
#include "screens/MoviePurchaseOptions.h"
#include "services/MobileMessageUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/CastDeviceUtils.h"
#include "shell/Core_CastPlayerController.h"
#include "shell/LoadMediaCastButton.h"
#include "TestCastReceiver.h"

namespace {

// A tablet with the demo viewer signed in plays a movie it owns, casts it to
// the shop's TV with the player's cast button, and controls the TV from the
// remote player; the shop prints each command its TV receives.
class CastRoad : public RoadSteps {
 protected:
  static constexpr const char* kUser = "viewer@localshop.test";
  static constexpr const char* kPassword = "demo-password-1";
  static constexpr int kMovie = 1002;  // owned by the viewer
  static inline const QString kTv = QStringLiteral("Local shop TV");
  static inline const QString kTitle = QStringLiteral("The Crimson Letter");

  void SetUp() override {
    RoadSteps::SetUp();
    // The sign-in is put in place before any step starts the application, so that the home view
    // can come up without a login.
    signedInOnAnEarlierRun(kUser, kPassword);
  }
  OnLoadMultipleOptionsAlertView* picker() const { return CastDeviceUtils::devicePicker(); }
  // With no picker open the list is empty, so a caller can poll this without checking for the
  // picker first.
  QStringList pickerOptions() const {
    QStringList labels;
    if (picker())
      for (Button* b : picker()->buttonControls()) labels << b->label();
    return labels;
  }
  // findChildren also returns buttons that are hidden, so the first visible one is taken; null
  // when none is visible.
  LoadMediaCastButton* playerCastButton() const {
    for (LoadMediaCastButton* b : app->findChildren<LoadMediaCastButton*>())
      if (b->isVisible()) return b;
    return nullptr;
  }
  Core_CastPlayerController* remote() const { return CastDeviceUtils::castPlayerController(); }
  // Looks the part up by object name on every call, so no pointer is kept between steps. Null when
  // there is no remote player or no child of that type and name; a step that uses the result
  // directly relies on an earlier check that the remote is there.
  template <typename T>
  T* remotePart(const char* name) const {
    return remote() ? remote()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }
  QStringList tvCommands() const { return shop.linesStartingWith(QStringLiteral("localshop TV: ")); }
  // Matches the start of a line, so playVideo finds its line whatever arguments follow. The lines
  // of earlier steps are searched too, which works because the road waits for each action only
  // once.
  bool tvGot(const QString& action) {
    return waitFor([&] {
      for (const QString& line : tvCommands())
        if (line.startsWith(QStringLiteral("localshop TV: ") + action)) return true;
      return false;
    });
  }
};

TEST_F(CastRoad, APlayingTitleMovesToTheDemoTvWhichPausesSeeksAndStops) {
  // A QPointer turns null when the player is deleted, so a later step can ask about it without
  // touching freed memory.
  QPointer<OptimisedDRMMobilePlayer> local;
  walk(QStringLiteral("casting"),
       {
           {"start signed in",
            [&] { startApplication(); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("homeView"), 30000)) << activeClass().toStdString();
              EXPECT_TRUE(AIRAppUtils::isValidLoggedInUser());
            }},
           {"the owned movie",
            [&] {
              chooseFromBar(QStringLiteral("Movies"), QStringLiteral("All Movies"));
              ASSERT_TRUE(waitForView(QStringLiteral("websiteMovieView")));
              openDetailsFromList(kMovie);
            },
            [&] { EXPECT_TRUE(purchaseLabels().contains(MoviePurchaseOptions::WATCH_NOW)); }},
           {"Watch Now plays here",
            [&] { pressPurchase(MoviePurchaseOptions::WATCH_NOW); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("playerView")));
              ASSERT_TRUE(plays()) << alertMessage().toStdString();
              local = player();
              // The colour of the picture tells which clip is on screen, so this fails when some
              // other title plays.
              EXPECT_TRUE(near(videoColour(), clipColour(kMovie))) << videoColour().name().toStdString();
              EXPECT_NE(playerCastButton(), nullptr);
            }},
           {"the cast button finds the demo TV",
            [&] {
              // A touch brings the controls back if they have faded.
              QTest::mouseMove(app.get(), app->rect().center());
              settle();
              tap(playerCastButton());
            },
            [&] {
              ASSERT_TRUE(waitFor([&] { return picker() != nullptr; }));
              // The TV is expected in the list as soon as the picker is there, while the UPnP
              // answer has to come back over the network and is waited for.
              EXPECT_TRUE(pickerOptions().contains(kTv)) << pickerOptions().join(", ").toStdString();
              // The UPnP search reaches the shop's SSDP answerer on loopback too.
              EXPECT_TRUE(waitFor([&] { return pickerOptions().contains(QStringLiteral("127.0.0.1")); }))
                  << pickerOptions().join(", ").toStdString();
            }},
           {"choosing it connects and asks to move the title",
            [&] {
              // The return leaves as soon as the button is clicked, so the list is not read again
              // after a click that may close the picker, and FAIL is reached only when no label
              // matched.
              for (Button* b : picker()->buttonControls())
                if (b->label() == kTv) return b->click();
              FAIL() << "no " << kTv.toStdString();
            },
            [&] {
              ASSERT_TRUE(waitFor([] { return CastDeviceUtils::isConnected(); }, 20000));
              ASSERT_TRUE(waitFor([] { return CustomAlert::isShowing(); }, 20000));
              EXPECT_EQ(CustomAlert::view()->title(), CustomAlert::TITLE_CONFIRMATION);
            }},
           {"yes asks for the definition",
            [&] { answerAlert(CustomAlert::BUTTON_YES_LABEL); },
            [&] {
              ASSERT_TRUE(waitFor([] { return CustomAlert::isShowing(); }));
              EXPECT_NE(buttonLabelled(MobileMessageUtils::DEFINITION_SD, CustomAlert::view()), nullptr);
            }},
           {"standard definition: the TV plays it and local playback ends",
            [&] { answerAlert(MobileMessageUtils::DEFINITION_SD); },
            [&] {
              ASSERT_TRUE(tvGot(QStringLiteral("playVideo"))) << tvCommands().join('\n').toStdString();
              // Calling first() needs a non-empty list, which the fatal check above has made sure
              // of.
              EXPECT_TRUE(tvCommands().filter(QStringLiteral("playVideo")).first().contains(
                  QStringLiteral("/media/FOX-1002/sd480/cast.mp4")))
                  << tvCommands().join('\n').toStdString();
              EXPECT_TRUE(waitFor([&] { return activeViewId() != QStringLiteral("playerView"); }));
              EXPECT_TRUE(local.isNull() || local->isDisposed());
              // Fatal, because the next check reads the label through the remote without a null
              // test.
              ASSERT_TRUE(waitFor([&] { return remote() != nullptr && remote()->isVisible(); }));
              EXPECT_TRUE(waitFor([&] { return remotePart<QLabel>("titleLabel")->text() == kTitle; }))
                  << remotePart<QLabel>("titleLabel")->text().toStdString();
            }},
           {"pause",
            [&] { tap(remotePart<QAbstractButton>("pauseButton")); },
            [&] {
              EXPECT_TRUE(tvGot(QStringLiteral("pauseVideo"))) << tvCommands().join('\n').toStdString();
              EXPECT_TRUE(waitFor([&] { return remotePart<QWidget>("resumeButton")->isVisible(); }));
            }},
           {"seek",
            [&] {
              auto* bar = remotePart<QSlider>("seekBar");
              ASSERT_NE(bar, nullptr);
              // A maximum of 0 would make the middle 0 as well, so the drag waits until there is a
              // duration.
              ASSERT_TRUE(waitFor([&] { return bar->maximum() > 0; })) << "the TV gave no duration";
              // Pressed, dragged to the middle, released (the slider reports each).
              bar->setSliderDown(true);
              bar->setValue(bar->maximum() / 2);
              bar->setSliderDown(false);
            },
            [&] {
              // The same integer division as in the drag, so a maximum of 61 gives 30 in both
              // places and the command must begin with seekVideo {"position":30}. The closing
              // brace keeps 30 from also matching 300.
              const QString seek = QStringLiteral("seekVideo {\"position\":%1}")
                                       .arg(remotePart<QSlider>("seekBar")->maximum() / 2);
              EXPECT_TRUE(tvGot(seek)) << tvCommands().join('\n').toStdString();
            }},
           {"disconnect asks how",
            [&] { tap(remotePart<QAbstractButton>("disconnectButton")); },
            [&] {
              ASSERT_TRUE(waitFor([] { return CustomAlert::isShowing(); }));
              EXPECT_NE(buttonLabelled(MobileMessageUtils::LABEL_DISCONNECT_DEVICE_ONLY, CustomAlert::view()), nullptr);
            }},
           {"disconnect only",
            [&] { answerAlert(MobileMessageUtils::LABEL_DISCONNECT_DEVICE_ONLY); },
            [&] {
              EXPECT_TRUE(tvGot(QStringLiteral("device disconnected"))) << tvCommands().join('\n').toStdString();
              EXPECT_TRUE(waitFor([] { return !CastDeviceUtils::isConnected(); }));
              EXPECT_TRUE(waitFor([&] { return remote() == nullptr || !remote()->isVisible(); }));
              // Each command reached the TV once, in the viewer's order.
              QStringList actions;
              // Cuts each line down to its action: localshop TV: seekVideo {"position":30} becomes
              // seekVideo, and a line without a brace keeps everything after the prefix.
              for (const QString& line : tvCommands())
                actions << line.mid(qstrlen("localshop TV: ")).section(QStringLiteral(" {"), 0, 0);
              // No step of the road asks for these, so they are taken out and their number and
              // place in the list are left open.
              actions.removeAll(QStringLiteral("validateUsersOnConnectedDevices"));
              // Comparing the whole list checks order, count and the absence of extras at once: a
              // second pauseVideo would fail here although every tvGot had passed.
              EXPECT_EQ(actions.join(", "),
                        "device connected, playVideo, pauseVideo, seekVideo, device disconnected")
                  << tvCommands().join('\n').toStdString();
            }},
       });
}

// The same title to a Chromecast: the loopback receiver (its discovery
// answered on 127.0.0.1) runs the demo set's receiver application, which the
// demo set's document names; this road turns the Chromecast kind on.
class ChromecastRoad : public CastRoad {
 protected:
  void SetUp() override {
    CastRoad::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be asked for
    // here before going on.
    if (HasFatalFailure()) return;
    TestCastReceiver::Options options;
    options.name = QStringLiteral("Den");
    // Has to be the id that the demo set's document names, as the application is launched by it;
    // the road later waits for LAUNCH DEMOAPPID.
    options.applications = {QStringLiteral("DEMOAPPID")};
    options.namespaces = {QStringLiteral("urn:x-cast:tv.tessivo.chromeCast")};
    receiver = std::make_unique<TestCastReceiver>(options);
    ASSERT_TRUE(receiver->listen(0));
    ASSERT_TRUE(receiver->listenDiscovery(0));
    // The port is known only after listenDiscovery, and the variable is set before the first step
    // starts the application, so that its search can be led to the receiver.
    qputenv("RYV_MDNS_TARGET", QByteArray("127.0.0.1:") + QByteArray::number(receiver->discoveryPort()));
  }
  void TearDown() override {
    CastRoad::TearDown();
    receiver.reset();
  }
  void adjustCastDevices(QByteArray& xml) override {
    // Matches the element's exact text, and leaves the document unchanged if it is written in
    // another way.
    xml.replace("<chromeCastEnabled>false</chromeCastEnabled>", "<chromeCastEnabled>true</chromeCastEnabled>");
  }
  bool receiverGot(const QString& command) {
    return waitFor([&] {
      for (const QString& c : receiver->commands())
        if (c.startsWith(command)) return true;
      return false;
    });
  }
  std::unique_ptr<TestCastReceiver> receiver;
};

TEST_F(ChromecastRoad, APlayingTitleMovesToTheLoopbackReceiverWhichPausesAndDisconnects) {
  walk(QStringLiteral("casting-chromecast"),
       {
           {"start signed in",
            [&] { startApplication(); },
            [&] { ASSERT_TRUE(waitForView(QStringLiteral("homeView"), 30000)) << activeClass().toStdString(); }},
           {"Watch Now plays here",
            [&] {
              chooseFromBar(QStringLiteral("Movies"), QStringLiteral("All Movies"));
              ASSERT_TRUE(waitForView(QStringLiteral("websiteMovieView")));
              openDetailsFromList(kMovie);
              pressPurchase(MoviePurchaseOptions::WATCH_NOW);
            },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("playerView")));
              ASSERT_TRUE(plays()) << alertMessage().toStdString();
            }},
           {"the cast button finds the receiver",
            [&] {
              QTest::mouseMove(app.get(), app->rect().center());
              settle();
              tap(playerCastButton());
            },
            [&] {
              // One wait covers both the picker opening and the name being found, since
              // pickerOptions is empty until there is a picker.
              ASSERT_TRUE(waitFor([&] { return pickerOptions().contains(QStringLiteral("Den")); }, 20000))
                  << pickerOptions().join(", ").toStdString();
            }},
           {"choosing it launches the application and asks to move the title",
            [&] {
              for (Button* b : picker()->buttonControls())
                if (b->label() == QLatin1String("Den")) return b->click();
            },
            [&] {
              // The launch is checked before the connection, so a receiver that was never asked is
              // told apart from one that launched but did not get connected.
              ASSERT_TRUE(receiverGot(QStringLiteral("LAUNCH DEMOAPPID"))) << receiver->commands().join(", ").toStdString();
              ASSERT_TRUE(waitFor([] { return CastDeviceUtils::isConnected() && CustomAlert::isShowing(); }, 20000));
            }},
           {"yes and standard definition: the receiver loads it, local playback ends",
            [&] {
              answerAlert(CustomAlert::BUTTON_YES_LABEL);
              ASSERT_TRUE(waitFor([] { return CustomAlert::isShowing(); }));
              answerAlert(MobileMessageUtils::DEFINITION_SD);
            },
            [&] {
              ASSERT_TRUE(receiverGot(QStringLiteral("LOAD"))) << receiver->commands().join(", ").toStdString();
              // The load request is searched as text, so the check does not depend on which field
              // carries the address.
              EXPECT_TRUE(QJsonDocument(receiver->lastLoad()).toJson().contains("/media/FOX-1002/sd480/cast.mp4"));
              EXPECT_TRUE(waitFor([&] { return activeViewId() != QStringLiteral("playerView"); }));
              ASSERT_TRUE(waitFor([&] { return remote() != nullptr && remote()->isVisible(); }));
            }},
           {"pause",
            [&] { tap(remotePart<QAbstractButton>("pauseButton")); },
            [&] { EXPECT_TRUE(receiverGot(QStringLiteral("PAUSE"))) << receiver->commands().join(", ").toStdString(); }},
           {"disconnect",
            [&] {
              tap(remotePart<QAbstractButton>("disconnectButton"));
              ASSERT_TRUE(waitFor([] { return CustomAlert::isShowing(); }));
              answerAlert(MobileMessageUtils::LABEL_DISCONNECT_DEVICE_ONLY);
            },
            [&] {
              EXPECT_TRUE(waitFor([] { return !CastDeviceUtils::isConnected(); }));
              EXPECT_TRUE(waitFor([&] { return remote() == nullptr || !remote()->isVisible(); }));
              // The receiver's own count shows that the connections were closed, which the
              // application's state alone would not.
              EXPECT_TRUE(waitFor([&] { return receiver->connectionCount() == 0; }))
                  << receiver->commands().join(", ").toStdString();
            }},
       });
}

}  // namespace
