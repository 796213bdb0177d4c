/*
 * Checks how the Chromecast handler talks to the native side: which action codes and arguments it
 * sends, and how answers and status texts change its player state, media record, button and end. A
 * test sets answers in the log, calls the handler, and plays the native side through notify().
 * Commands and their answers pass through the log, while status texts come in through the
 * recording context and the bridge the handler is attached to. An end runs the callback from
 * make(), which drops the fixture's own handler, so a test that needs it afterwards must take
 * another reference first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cast/ActionString.h"
#include "cast/AndroidANEController.h"
#include "cast/CastMediaInfo.h"
#include "cast/ChromeCastHandler.h"
#include "cast/ErrorCapture.h"
#include "cast/RecordingCastButton.h"
#include "cast/RecordingNativeContext.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"

namespace {
class ChromeCastHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recording factory goes in before the bridge is asked for, so a native context opened
    // from here on is one that writes to this log.
    RecordingNativeContext::install(&log, &available);
    bridge = AndroidANEController::instance();
    device = std::make_shared<CastDeviceVO>();
    device->type = 1;
    device->name = QStringLiteral("Den");
    device->routeId = QStringLiteral("route-7");
    captureIndicatorErrors(&errors);
    handler = make(QStringLiteral("APP1"), QStringLiteral("urn:x-cast:tv.tessivo.chromeCast"));
  }
  void TearDown() override {
    ProcessIndicator::dipose();
    // The factory holds pointers to `log` and `available`, so it must not stay installed once this
    // fixture is destroyed.
    NativeExtensionContext::setFactory({});
  }
  std::shared_ptr<ChromeCastHandler> make(const QString& appId, const QString& ns) {
    // Handlers made here share this one callback: whichever of them ends, `ends` goes up and the
    // fixture's `handler` is released, even when it was another one that ended.
    auto made = std::make_shared<ChromeCastHandler>(device, &button, appId, ns, [this] {
      ++ends;
      handler.reset();  // the manager drops its handler at the end
    });
    made->attachCastEvent(bridge);
    return made;
  }
  // Needs an open recording context, as log.context is null without one. The event loop runs
  // afterwards so that work queued by the status is done before the caller checks.
  void notify(const QString& level) {
    log.context->notify(QStringLiteral("ChromeCastDeviceEvent"), level);
    QCoreApplication::processEvents();
  }

  RecordingNativeContext::Log log;
  bool available = true;
  AndroidANEController* bridge = nullptr;
  CastDeviceVOPtr device;
  RecordingCastButton button;
  QStringList errors;
  int ends = 0;
  // Declared last and so destroyed first, while the button it was given a pointer to still exists.
  std::shared_ptr<ChromeCastHandler> handler;
};
}  // namespace

TEST_F(ChromeCastHandlerTest, LaunchGoesToTheRouteAndFollowsTheAnswer) {
  // Answers are looked up by action code; a code with no entry is answered with an invalid
  // QVariant.
  log.actionAnswers[ActionString::LAUNCH_RECEIVER_APP] = true;
  handler->launchCastApplication();
  EXPECT_EQ(log.actions(), QList<int>{0});
  EXPECT_EQ(log.argumentsOf(0), QVariantList{QStringLiteral("route-7")});
  EXPECT_EQ(button.states, QStringList{"isConnecting"});
  // A true answer means only that the launch was accepted. The connection waits for the receiver's
  // own status.
  EXPECT_FALSE(handler->isConnected());
  notify(QStringLiteral("ChromeCastConnected"));
  EXPECT_TRUE(handler->isConnected());
  EXPECT_EQ(button.states, (QStringList{"isConnecting", "connected"}));
  EXPECT_EQ(handler->platformType(), QStringLiteral("google-chromecast"));

  // Anything but a Boolean true is a failed launch: the handler stays, not ended.
  for (const QVariant& answer : {QVariant(false), QVariant(), QVariant(QStringLiteral("true"))}) {
    button.states.clear();
    errors.clear();
    // The text "true" is the telling case: QVariant::toBool() would make it true, so the handler
    // has to look at the type of the answer as well.
    log.actionAnswers[ActionString::LAUNCH_RECEIVER_APP] = answer;
    handler->launchCastApplication();
    EXPECT_EQ(button.states, QStringList{"disconnected"});
    EXPECT_EQ(errors, QStringList{"Failed to launch receiver app on ChromeCast device.\n Please try again later."});
  }
  EXPECT_EQ(ends, 0);
}

TEST_F(ChromeCastHandlerTest, LaunchWithoutApplicationIdOrNamespaceDoesNothingAtAll) {
  for (const auto& [id, ns] : {std::pair{QString(), QStringLiteral("urn:x")}, std::pair{QStringLiteral("APP"), QString()}}) {
    auto bare = make(id, ns);
    bare->launchCastApplication();
  }
  // The log keeps calls to other native functions too, so this also shows that making and
  // attaching a handler calls nothing.
  EXPECT_TRUE(log.calls.isEmpty());
  EXPECT_TRUE(button.states.isEmpty());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ChromeCastHandlerTest, InformationLinesSetStatePositionAndDuration) {
  // A line has the form name --- state :: position :: duration, so the first row gives 1000 and
  // 5000. A state word the handler does not know becomes CAST_PLAYER_UNKNOWN, and text that is no
  // number becomes NaN.
  const struct {
    const char* level;
    const char* state;  // nullptr: unchanged (null)
    double position;    // NaN: not a number
    double duration;
  } rows[] = {
      {"ChromeCastInfoUpdated --- PLAYER_STATE_PLAYING :: 1000 :: 5000", "CAST_PLAYER_PLAYING", 1000, 5000},
      {"ChromeCastInfoUpdated --- PLAYER_STATE_BUFFERING :: 2 :: 3", "CAST_PLAYER_BUFFERING", 2, 3},
      {"ChromeCastInfoUpdated --- PLAYER_STATE_PAUSED :: 4 :: 5", "CAST_PLAYER_PAUSED", 4, 5},
      {"ChromeCastInfoUpdated --- PLAYER_STATE_IDLE :: 6 :: 7", "CAST_PLAYER_IDLE", 6, 7},
      {"ChromeCastInfoUpdated --- PLAYER_STATE_UNKNOWN :: 8 :: 9", "CAST_PLAYER_UNKNOWN", 8, 9},
      {"ChromeCastInfoUpdated --- SOMETHING_NEW :: x :: y", "CAST_PLAYER_UNKNOWN", NAN, NAN},
  };
  for (const auto& row : rows) {
    notify(QString::fromLatin1(row.level));
    EXPECT_EQ(handler->playerState(), QString::fromLatin1(row.state)) << row.level;
    // The metadata call hands out the record without changing its numbers.
    const CastMediaInfoPtr record = handler->getCurrentMediaMetadata();
    // NaN is unequal even to itself, so EXPECT_EQ could not check that row.
    if (std::isnan(row.position)) {
      EXPECT_TRUE(std::isnan(record->mediaPosition)) << row.level;
      EXPECT_TRUE(std::isnan(record->mediaDuration)) << row.level;
    } else {
      EXPECT_EQ(record->mediaPosition, row.position) << row.level;
      EXPECT_EQ(record->mediaDuration, row.duration) << row.level;
    }
  }
  // The last row left numbers that are not numbers; fewer than three pieces change nothing.
  log.actionAnswers[ActionString::GET_INFO] = QVariantList{QStringLiteral("1200"), 60000};
  // The answer may mix text and numbers: the text "1200" is read as the position 1200.
  EXPECT_EQ(handler->getCurrentMediaInfo()->mediaPosition, 1200);
  // Two pieces here and one in the next line. Both lines are dropped whole, so not even the
  // readable PLAYING state is taken over.
  notify(QStringLiteral("ChromeCastInfoUpdated --- PLAYER_STATE_PLAYING :: 1"));
  notify(QStringLiteral("ChromeCastInfoUpdated"));
  EXPECT_EQ(handler->playerState(), QStringLiteral("CAST_PLAYER_UNKNOWN"));
  // A missing or short answer of GET_INFO gives 0 and 0.
  log.actionAnswers[ActionString::GET_INFO] = QVariantList{5};
  // With one entry instead of two the whole answer is set aside: the 5 does not become the
  // position.
  const CastMediaInfoPtr info = handler->getCurrentMediaInfo();
  EXPECT_EQ(info->mediaPosition, 0);
  EXPECT_EQ(info->mediaDuration, 0);
  EXPECT_EQ(log.argumentsOf(ActionString::GET_INFO), QVariantList());
}

TEST_F(ChromeCastHandlerTest, LoadMediaSendsTheEightArgumentsWithPaddedBase64CustomData) {
  ConfigData::domainName = QStringLiteral("shop.test");
  ModelLocator::getInstance()->setUsername(QStringLiteral("ann@shop.test"));
  log.actionAnswers[ActionString::LOAD_MEDIA] = true;
  // The definition "hd720" travels as its own argument, while the custom data says "sd480" all the
  // same. The text "ignored" is not among the eight arguments.
  EXPECT_TRUE(handler->loadMedia("http://v/1.ism", "http://i/1.png", "Title", "FOX-1", "hd720", "ignored", 90000, false));
  // The text has 35 bytes, two more than a multiple of three, so its Base64 form ends in exactly
  // one "=".
  const QByteArray expected = QByteArray("shop.test/ann@shop.test/FOX-1/sd480").toBase64();
  EXPECT_TRUE(expected.endsWith('='));  // the padding is kept
  EXPECT_EQ(log.argumentsOf(ActionString::LOAD_MEDIA),
            (QVariantList{"http://v/1.ism", "http://i/1.png", "Title", "FOX-1", "hd720", 90000.0,
                          QString::fromLatin1(expected), false}));
  // The record took the media, so metadata needs no question to the receiver.
  const int calls = log.calls.size();
  const CastMediaInfoPtr metadata = handler->getCurrentMediaMetadata();
  EXPECT_EQ(log.calls.size(), calls);
  EXPECT_EQ(metadata->title, "Title");
  EXPECT_EQ(metadata->definition, "hd720");

  // Without a user, or without a vendor id, the custom data is null and the load still goes.
  ModelLocator::getInstance()->setUsername(QString());
  // The load is sent but answered with something other than a Boolean true, so loadMedia() reports
  // a failure.
  log.actionAnswers[ActionString::LOAD_MEDIA] = QStringLiteral("yes");
  EXPECT_FALSE(handler->loadMedia("l", "i", "t", "FOX-1", "sd480"));
  EXPECT_TRUE(log.argumentsOf(ActionString::LOAD_MEDIA).value(6).isNull());
  // The user is set again so that the missing vendor id alone accounts for the null below.
  ModelLocator::getInstance()->setUsername(QStringLiteral("ann@shop.test"));
  EXPECT_TRUE(ChromeCastHandler::drmCustomData(QString()).isNull());
  // Text beyond one byte is encoded as UTF-8.
  EXPECT_EQ(QByteArray::fromBase64(ChromeCastHandler::drmCustomData(QStringLiteral("CAFÉ")).toLatin1()),
            QStringLiteral("shop.test/ann@shop.test/CAFÉ/sd480").toUtf8());
}

TEST_F(ChromeCastHandlerTest, MetadataFromTheReceiverLosesTheFirstMarkOnly) {
  log.actionAnswers[ActionString::GET_METADATA] =
      QVariantList{"V-9", "A --- B --- C", "http://i --- /x.png", "sd480"};
  // The answer is read by position: vendor id, title, image, definition.
  const CastMediaInfoPtr info = handler->getCurrentMediaMetadata();
  EXPECT_EQ(info->vendorId, "V-9");
  EXPECT_EQ(info->title, "AB --- C");
  EXPECT_EQ(info->imageSource, "http://i/x.png");
  EXPECT_EQ(info->definition, "sd480");
  // Known now: no second question.
  handler->getCurrentMediaMetadata();
  EXPECT_EQ(log.actions(), QList<int>{ActionString::GET_METADATA});

  // A short answer leaves the record as it was.
  auto other = make("APP1", "urn:x");
  // Three entries where four are needed. This takes a new handler because the first already has
  // its metadata and would not ask again.
  log.actionAnswers[ActionString::GET_METADATA] = QVariantList{"V-1", "T", "I"};
  EXPECT_TRUE(other->getCurrentMediaMetadata()->vendorId.isNull());
}

TEST_F(ChromeCastHandlerTest, CommandsSendTheirActionCodes) {
  handler->resumeCurrentMedia();
  handler->pauseCurrentMedia();
  handler->stopCurrentMedia();
  handler->seekToPosition(65000);
  // No connected status was sent in this test, so the commands do not depend on one.
  EXPECT_EQ(log.actions(), (QList<int>{2, 3, 4, 5}));
  EXPECT_EQ(log.argumentsOf(ActionString::SEEK), QVariantList{65000.0});
  // argumentsOf() also gives an empty list for a command that was never sent; the list of codes
  // above shows that this one was.
  EXPECT_EQ(log.argumentsOf(ActionString::STOP), QVariantList{});
}

TEST_F(ChromeCastHandlerTest, TerminateWaitsForTheReceiverAndTheEndMayDropTheHandler) {
  notify(QStringLiteral("ChromeCastConnected"));
  // No answer is set for the load, yet the record takes the link "l" that is checked at the end.
  handler->loadMedia("l", "i", "t", "V", "sd480");
  notify(QStringLiteral("ChromeCastInfoUpdated --- PLAYER_STATE_PLAYING :: 10 :: 20"));
  const CastMediaInfoPtr held = handler->getCurrentMediaMetadata();
  button.states.clear();
  handler->cancelCurrentConnection();
  EXPECT_EQ(log.actions().last(), ActionString::TERMINATE_RECIVER_APP);
  EXPECT_EQ(log.argumentsOf(ActionString::TERMINATE_RECIVER_APP), QVariantList{});
  EXPECT_EQ(button.states, QStringList{"disconnected"});
  EXPECT_TRUE(handler->isConnected());  // until the receiver confirms

  // The end callback releases the last strong reference while the handler is still handling the
  // status. Code that runs after the callback must therefore not rely on the handler's members
  // unless something else keeps it alive.
  std::weak_ptr<ChromeCastHandler> watched = handler;
  notify(QStringLiteral("ChromeCastTerminated"));
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(watched.expired());  // dropped inside its own end, without harm
  // One "disconnected" comes from the cancel, the second from the confirmed end.
  EXPECT_EQ(button.states, (QStringList{"disconnected", "disconnected"}));
  // The record the caller held was reset in place: no title, no state, link kept.
  EXPECT_TRUE(held->title.isNull());
  EXPECT_TRUE(held->state.isNull());
  EXPECT_EQ(held->mediaPosition, 0);
  EXPECT_EQ(held->videoLink, "l");
  // Nothing is heard by a handler that is gone.
  notify(QStringLiteral("ChromeCastTerminated"));
  EXPECT_EQ(ends, 1);
}

TEST_F(ChromeCastHandlerTest, ADeviceForgottenByTheEndIsNeverConnectedAgain) {
  auto kept = handler;  // someone still holds it after the end
  notify(QStringLiteral("ChromeCastConnected"));
  notify(QStringLiteral("ChromeCastTerminated"));
  EXPECT_EQ(kept->selectedDevice(), nullptr);
  // The end cleared the selected device, and a connected status is ignored without one.
  notify(QStringLiteral("ChromeCastConnected"));
  EXPECT_FALSE(kept->isConnected());
  // A detached handler hears nothing; a button that is gone is skipped.
  auto other = make("APP1", "urn:x");
  other->dettachCastEvent(bridge);
  auto gone = std::make_unique<RecordingCastButton>();
  other->setCastButton(gone.get());
  // The handler still refers to the button at this moment. As a QObject the button can be tracked
  // by its holder, which is how castButton() can give null below.
  gone.reset();
  notify(QStringLiteral("ChromeCastConnected"));
  EXPECT_FALSE(other->isConnected());
  // A true answer leads the launch to the step that shows "isConnecting", which here finds no
  // button.
  log.actionAnswers[ActionString::LAUNCH_RECEIVER_APP] = true;
  other->launchCastApplication();
  EXPECT_EQ(other->castButton(), nullptr);
}
