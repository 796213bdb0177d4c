/*
 * Follows a title from the viewer's tap to the player or to a cast device, with the real
 * application running against a local shop server. Playing here resolves a link from the title
 * itself, a downloaded file or a link request. Casting asks for the product details, checks the
 * platform, may ask for a definition, requests the cast link and hands the title over. The fixture
 * signs in and connects devices, CastDeviceProbe reads what the device received, and alerts are
 * answered by their button labels. Most steps are asynchronous, so tests wait for an outcome
 * before checking it.
 */
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

#include "support/AlertAnswers.h"
#include "support/OfflineProbe.h"
#include "support/HomeSettling.h"
#include "LocalShop.h"
#include "shell/CastDeviceUtils.h"
#include "cast/ActionString.h"
#include "framework/Button.h"
#include "cast/CastDeviceHandler.h"
#include "cast/RecordingNativeContext.h"
#include "shell/CastingFixture.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/ConfigData.h"
#include "services/DataService.h"
#include "services/MobileMessageUtils.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "kit/ProcessIndicator.h"
#include "shell/NavigationFixture.h"
#include "shell/ViewsUtils.h"
#include "support/BackendShopFixture.h"

namespace {

// The connected device as the tests read it: the titles it was given and the
// stops it was sent, from the receiver's native calls or the shop's TV.
class CastDeviceProbe {
 public:
  // One title handed to a device, in the same form for the TV and the receiver, so a test need not
  // care which is connected. The start of -1 means never set, since 0 is a real position.
  struct Load {
    QString link, imageUrl, title, vendorId, definition;
    double startTimeMs = -1;
    bool autoPlay = false;
  };

  // Only what comes after the probe is made counts.
  CastDeviceProbe(bool tv, RecordingNativeContext::Log* log, LocalShop* shop)
      : m_tv(tv), m_log(log), m_shop(shop), m_tvBase(shop->tv().messagesFromDevice().size()) {}

  // Reads the record anew on every call and returns a snapshot, so a test must call it again to
  // see titles that arrived later.
  QList<Load> loads() const {
    QList<Load> found;
    if (m_tv) {
      // Skips the messages the TV had received before this probe was made. The receiver's log
      // needs no such offset because connectDevice clears it.
      for (const QJsonObject& message : m_shop->tv().messagesFromDevice().mid(m_tvBase)) {
        if (message.value("action").toString() != QLatin1String("playVideo")) continue;
        const QJsonObject d = message.value("data").toObject();
        // The values follow the member order of Load. The closing true is set by the probe itself
        // and not read from the TV's message, so autoPlay says something only for the receiver.
        found.append({d.value("videoLink").toString(), d.value("imageUrl").toString(), d.value("title").toString(),
                      d.value("vendorId").toString(), d.value("definition").toString(),
                      d.value("startTime").toDouble(), true});
      }
      return found;
    }
    for (const auto& call : m_log->calls) {
      if (call.first != QLatin1String("executeChromeCastFunction") ||
          call.second.value(0).toInt() != ActionString::LOAD_MEDIA)
        continue;
      // The parameters are read by position: 0 to 4 are the texts, 5 the start and 7 the auto-play
      // flag. value() gives an invalid QVariant past the end of the list, so a short call yields
      // empty fields instead of a crash.
      const QVariantList a = call.second.value(1).toList();
      found.append({a.value(0).toString(), a.value(1).toString(), a.value(2).toString(), a.value(3).toString(),
                    a.value(4).toString(), a.value(5).toDouble(), a.value(7).toBool()});
    }
    return found;
  }
  int stops() const {
    if (m_tv) {
      int n = 0;
      // The comparison adds 1 for each stop message and 0 for any other.
      for (const QJsonObject& message : m_shop->tv().messagesFromDevice().mid(m_tvBase))
        n += message.value("action").toString() == QLatin1String("stopVideo");
      return n;
    }
    return m_log->actions().count(ActionString::STOP);
  }
  // The receiver refuses the titles handed to it from now on.
  void refuse() { m_log->actionAnswers[ActionString::LOAD_MEDIA] = false; }

 private:
  bool m_tv;
  // The log and the shop belong to the fixture, so a probe must not outlive the test that made it.
  RecordingNativeContext::Log* m_log;
  LocalShop* m_shop;
  qsizetype m_tvBase;
};

// The application on a tablet against the local shop, signed in as the
// shop's viewer, with the shipped device type numbers; the cast devices are
// the real handlers: the shop's TV and a receiver through the native part.
class PlaybackRoads : public CastingFixture {
 public:
  static constexpr const char* kUser = "viewer@localshop.test";
  static constexpr const char* kPassword = "demo-password-1";

  // The start-up's own requests already go to the shop.
  void beforeApplicationStarts() override { DataService::AJAX_BASE_URL = shop.baseUrl(); }
  // The base set-up has to run first, because the code below uses the settings and the navigator
  // of the started application. The shop is then given the API keys from those settings, and the
  // shared model gets the viewer's sign-in.
  void SetUp() override {
    CastingFixture::SetUp();
    shop.setApiCredentials(ConfigData::apiKey, ConfigData::apiSecretKey);
    ModelLocator* model = ModelLocator::getInstance();
    model->setUsername(kUser);
    model->setPassword(kPassword);
    model->setDeviceId("0F0E0D0C-0B0A-0908-0706-050403020100");
    // This flag is static and tests change it, so each test starts with the platform check
    // switched on.
    CastDeviceUtils::shouldIgnoreChromeCastRestriction = false;
    // Home's shelves come from the shop, its banner call goes where nothing listens.
    ASSERT_TRUE(waitForHomeToSettle(app->navigator(), [this] { settle(); }, false));
    // Drops the start-up's requests, so that a test can count from zero.
    shop.clearRequests();
  }

  // Type 0 is the shop's TV, type 1 the receiver (left connecting unless connected).
  std::shared_ptr<CastDeviceProbe> connectDevice(int type, bool connected = true) {
    const bool tv = type == CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV;
    // The rows of a table go on with the device already connected.
    const bool stays = connected && CastDeviceUtils::isConnected() && CastDeviceUtils::getSelectedDeviceType() == type;
    // Nothing to do when the same kind of device is already connected. The clearing below still
    // happens, so each row of a table sees only its own calls.
    if (stays) {
    } else if (tv) {
      connectTv();
    } else {
      // Choosing the receiver only starts the connection. It counts as connected once the
      // notification arrives, which is how a test can hold it in the connecting state.
      chooseDevice(QStringLiteral("Den"));
      if (connected) notifyReceiver(QStringLiteral("ChromeCastConnected"));
    }
    shop.clearRequests();
    log.calls.clear();
    return std::make_shared<CastDeviceProbe>(tv, &log, &shop);
  }
  int controllers() const { return CastDeviceUtils::castPlayerController() ? 1 : 0; }

  // The probe answers offline; the shop itself stays reachable.
  void goOffline() { goOfflineByProbe(); }

  // Makes a title without a player link or a download, so playing it needs a link request. Its
  // picture address is not one of the shop's, which shows later whether the product details
  // replaced it.
  static DigitalItemPtr title(const QString& vendorId, int type = AIRAppUtils::TYPE_MOVIES,
                              const QString& definition = QStringLiteral("sd480")) {
    DigitalItemPtr item = DigitalItemVO::create();
    item->setVendorId(vendorId);
    item->setVideoType(type);
    item->setTitle(QStringLiteral("Title of ") + vendorId);
    item->setImageUrl(QStringLiteral("http://pictures.test/own.png"));
    item->setRequestedLinkDefinition(definition);
    return item;
  }

  bool playerShows() const { return ViewController::viewIdOf(active()) == ViewsUtils::VIEW_PLAYER; }
  // Runs the event loop until the player shows, an alert asks or the device got a title.
  bool waitForOutcome(const CastDeviceProbe* device = nullptr) {
    // Ends at the first outcome of any kind, so the caller still has to check which one it was.
    // Without a device argument, a title handed to a device does not end the wait.
    return waitUntil([&] {
      // Delayed calls and due timers of the fake scheduler run only when the test settles, so the
      // chain could not move on without this.
      settle();
      return playerShows() || CustomAlert::isShowing() || (device && !device->loads().isEmpty());
    });
  }
  // The title is read from the active view's data, and is null when no view is active.
  DigitalItemPtr playedTitle() const {
    return active() ? qvariant_cast<DigitalItemPtr>(active()->data()->value(ViewController::KEY_VIDEO_DATA))
                    : DigitalItemPtr();
  }
  // Needs an active view, so check playerShows() first. The value is in seconds, while the cast
  // calls count in milliseconds.
  double playedStart() const { return active()->data()->value(ViewController::KEY_START_TIME).toDouble(); }
  static QString alertMessage() { return AlertAnswers::message(); }
  static QString alertTitle() { return CustomAlert::view() ? CustomAlert::view()->title() : QString(); }
  // Taps the alert's button with this label.
  static void choose(const QString& label) { AlertAnswers::choose(label); }
  QList<ShopRequest> linkRequests() const { return shop.requestsTo(LocalShop::apiPath("index/getLink/")); }
  QList<ShopRequest> detailRequests() const {
    return shop.requestsTo(LocalShop::apiPath("index/getProductDetails/"));
  }
  // For FOX-1002, sd480 and stream.f4m this gives the shop's base address plus
  // /media/FOX-1002/sd480/stream.f4m.
  QString shopLink(const QString& vendor, const QString& definition, const QString& file) const {
    return shop.baseUrl() + QStringLiteral("/media/%1/%2/%3").arg(vendor, definition, file);
  }

  // Removed together with the fixture, along with the files a test wrote into it.
  QTemporaryDir dir;
};

// ---- This device --------------------------------------------------------------

struct DeviceRoad {
  // Also becomes the last part of the test's name, so it may hold only letters, digits and
  // underscores and must be unique in the list.
  const char* name;
  // Makes the title (and the files it needs) for the fixture.
  std::function<DigitalItemPtr(PlaybackRoads&, QString* expectedLink)> make;
  bool offline;
  const char* error;  // nullptr: the player opens with the expected link
  int linkRequests;  // -1: one or more
};

// GoogleTest finds this function through the argument's namespace, so it must stay next to
// DeviceRoad. Failures then show the road's name instead of its raw bytes.
void PrintTo(const DeviceRoad& road, std::ostream* os) { *os << road.name; }

QString userFolder() { return AIRAppUtils::getUserDefaultSaveFolderLocationFile(); }

// Writes five bytes and compares the count, so a partial write is reported as a failure. The
// destructor of QFile closes and flushes the file.
bool writeFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write("video") == 5;
}

// A title counts as downloaded here through its download link and file name, and it has no player
// link. An empty location means the user's default folder.
DigitalItemPtr downloaded(const QString& fileName, const QString& location = {}) {
  DigitalItemPtr item = DigitalItemVO::create();
  item->setVendorId(QStringLiteral("FOX-1002"));
  item->setVideoType(AIRAppUtils::TYPE_MOVIES);
  item->setDownloadLink(QStringLiteral("http://downloads.test/FOX-1002.mp4"));
  item->setFileName(fileName);
  item->setFileLocation(location);
  return item;
}

}  // namespace

class PlaybackOnThisDevice : public PlaybackRoads, public ::testing::WithParamInterface<DeviceRoad> {};

// Takes each road twice: first through the general entry, then, when it led to the player, through
// the player's own entry with a start position and a handler.
TEST_P(PlaybackOnThisDevice, PicksTheLinkOrSaysWhy) {
  const DeviceRoad& road = GetParam();
  QString expectedLink;
  const DigitalItemPtr item = road.make(*this, &expectedLink);
  // A road returns null when it could not prepare its files, which ends the test here instead of
  // failing later for a misleading reason.
  ASSERT_TRUE(item);
  if (road.offline) goOffline();
  int handlerRuns = 0;
  // Starts as true, so the last check passes only if the handler really ran and found no player
  // yet.
  bool playerShowedBeforeHandler = true;
  ViewController::pushPlayerViewAndStartPlaying(item);
  // Without a connected cast device nothing is asked: the title goes straight on.
  ASSERT_TRUE(waitForOutcome());
  if (road.error) {
    EXPECT_FALSE(playerShows());
    EXPECT_EQ(alertTitle(), CustomAlert::TITLE_INFORMATION);
    EXPECT_EQ(alertMessage(), QString::fromUtf8(road.error));
  } else {
    ASSERT_TRUE(playerShows());
    EXPECT_EQ(activeClass(), "Core_PlayerView");
    // The player must get the very same item and not a copy, since the link is written into it.
    EXPECT_EQ(playedTitle(), item);
    EXPECT_EQ(playedStart(), 0);
    EXPECT_EQ(item->playerLink(), expectedLink);
    EXPECT_FALSE(CustomAlert::isShowing());
  }
  if (road.linkRequests < 0)
    EXPECT_GE(linkRequests().size(), 1);  // the HTTP client may send a dropped request once more
  else
    EXPECT_EQ(linkRequests().size(), road.linkRequests);

  // The same title through the player's own entry, with a start and a handler.
  if (road.error) return;
  CustomAlert::cancel();
  // Leaves the player, so that the second entry has to open it again and an old screen cannot pass
  // for a new one.
  ViewController::popToPreviousView();
  settle();
  ASSERT_FALSE(playerShows());
  // This entry takes the start in seconds. The item may still carry the link found in the first
  // round.
  ViewController::startPlayingOnAndroidDeviceWithData(item, 42, [&] {
    ++handlerRuns;
    playerShowedBeforeHandler = playerShows();
  });
  ASSERT_TRUE(waitForOutcome());
  ASSERT_TRUE(playerShows());
  EXPECT_EQ(playedStart(), 42);
  EXPECT_EQ(handlerRuns, 1);
  EXPECT_FALSE(playerShowedBeforeHandler);
}

// Each road lists how the title is made, whether the connection is gone, the expected error or
// none, and the number of link requests. The roads without such a request get their answer from
// the title or the file system alone.
INSTANTIATE_TEST_SUITE_P(
    Roads, PlaybackOnThisDevice,
    ::testing::Values(
        DeviceRoad{"TrailerPlaysItsOwnLink",
                   [](PlaybackRoads&, QString* link) {
                     DigitalItemPtr item = DigitalItemVO::create();  // never given a type
                     item->setVendorId(QStringLiteral("FOX-1002"));
                     // Sets the expected link and the title's link in one go, so the two cannot
                     // differ.
                     item->setPlayerLink(*link = QStringLiteral("http://trailers.test/1002.mp4"));
                     return item;
                   },
                   false, nullptr, 0},
        DeviceRoad{"DownloadedFileInTheUsersFolderPlaysAlsoOnline",
                   [](PlaybackRoads&, QString* link) {
                     // Saved in the user's default folder while the title gives no location, so
                     // the file is found only if that default is used.
                     const QString path = QDir(userFolder()).filePath("FOX-1002.mp4");
                     if (userFolder().isEmpty() || !writeFile(path)) return DigitalItemPtr();
                     *link = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
                     return downloaded("FOX-1002.mp4");
                   },
                   false, nullptr, 0},
        DeviceRoad{"DownloadedFileInItsOwnFolderPlaysOffline",
                   [](PlaybackRoads& f, QString* link) {
                     // The folder name holds a space, a hash and a percent sign, which must be
                     // escaped in a file address: "a #1 50%" becomes "a%20%231%2050%25". An
                     // unescaped hash would cut the path off at that point.
                     QDir(f.dir.path()).mkdir("a #1 50%");
                     const QString path = f.dir.filePath("a #1 50%/own.mp4");
                     if (!writeFile(path)) return DigitalItemPtr();
                     *link = "file://" + QDir(f.dir.path()).absolutePath() + "/a%20%231%2050%25/own.mp4";
                     // Turns the hand-written address back into a path, to make sure the
                     // expectation itself is right before the code is measured against it.
                     if (QUrl(*link).toLocalFile() != path) return DigitalItemPtr();
                     return downloaded("own.mp4", QUrl::fromLocalFile(f.dir.filePath("a #1 50%")).toString());
                   },
                   true, nullptr, 0},
        DeviceRoad{"DownloadFolderGone",
                   [](PlaybackRoads& f, QString*) {
                     // The folder is never created. A missing folder gives "File not found!",
                     // while a missing file in an existing folder gives the 20MB message.
                     return downloaded("own.mp4", QUrl::fromLocalFile(f.dir.filePath("gone")).toString());
                   },
                   false, "File not found!", 0},
        DeviceRoad{"DownloadingFileNotThereYet",
                   [](PlaybackRoads&, QString*) { return downloaded("FOX-1002.mp4"); }, false,
                   "You need to download at least 20MB before starting playing back", 0},
        DeviceRoad{"FileNameThatLeavesTheFolderNamesNoFile",
                   [](PlaybackRoads& f, QString*) {
                     // Joined to the folder "user", the name "../outside.mp4" would lead to a file
                     // that does exist. The expected answer is still the one for a missing file,
                     // so the name must not reach outside its folder.
                     QDir(f.dir.path()).mkdir("user");
                     if (!writeFile(f.dir.filePath("outside.mp4"))) return DigitalItemPtr();
                     return downloaded("../outside.mp4", QUrl::fromLocalFile(f.dir.filePath("user")).toString());
                   },
                   false, "You need to download at least 20MB before starting playing back", 0},
        DeviceRoad{"FolderThatIsAFile",
                   [](PlaybackRoads& f, QString*) {
                     // The location exists but is a file, and is treated like a folder that is
                     // gone.
                     if (!writeFile(f.dir.filePath("plain"))) return DigitalItemPtr();
                     return downloaded("own.mp4", QUrl::fromLocalFile(f.dir.filePath("plain")).toString());
                   },
                   false, "File not found!", 0},
        DeviceRoad{"StreamForStandardDefinition",
                   [](PlaybackRoads& f, QString* link) {
                     *link = f.shopLink("FOX-1002", "sd480", "stream.f4m");
                     return PlaybackRoads::title("FOX-1002");
                   },
                   false, nullptr, 1},
        DeviceRoad{"StreamForHighDefinitionInAnyCase",
                   [](PlaybackRoads& f, QString* link) {
                     *link = f.shopLink("FOX-1002", "hd720", "stream.f4m");
                     // "HD" has to be read as hd720, and the title is a rental, so this road
                     // covers a second video type as well.
                     return PlaybackRoads::title("FOX-1002", AIRAppUtils::TYPE_RENTALS, "HD");
                   },
                   false, nullptr, 1},
        DeviceRoad{"AnswerWithoutTheDefinitionAskedFor",
                   [](PlaybackRoads&, QString*) {
                     // A title in standard definition only: the shop answers sd480 alone.
                     return PlaybackRoads::title("UNI-1006", AIRAppUtils::TYPE_MOVIES, "hd720");
                   },
                   false, "Media Error - Stream Not Found.\nPlease contact our support for help.", 1},
        DeviceRoad{"TitleNotOwnedShowsTheBackendsMessage",
                   [](PlaybackRoads&, QString*) { return PlaybackRoads::title("WD-1001"); }, false,
                   "The requested video is not available", 1},
        DeviceRoad{"LinkRequestDroppedIsANetworkError",
                   [](PlaybackRoads& f, QString*) {
                     // Scripted without a count so that it also covers a repeated request from the
                     // HTTP client. That repeat is why this road expects one or more requests
                     // instead of exactly one.
                     f.shop.script(LocalShop::apiPath("index/getLink/"), ShopReply::drop());
                     return PlaybackRoads::title("FOX-1002");
                   },
                   false, "Network Error - Please check your Internet connection and try again.", -1},
        DeviceRoad{"LinkErrorWithoutWords",
                   [](PlaybackRoads& f, QString*) {
                     // An error number without a message makes the application fall back on its
                     // own general text.
                     f.shop.script(LocalShop::apiPath("index/getLink/"),
                                   ShopReply::json(QJsonObject{{"error", 10016}}));
                     return PlaybackRoads::title("FOX-1002");
                   },
                   false,
                   "Server failed to process your request. Please check your network connection and try again "
                   "later",
                   1},
        DeviceRoad{"StreamOffline",
                   [](PlaybackRoads&, QString*) { return PlaybackRoads::title("FOX-1002"); }, true,
                   "There is no Internet connection available!", 0}),
    [](const ::testing::TestParamInfo<DeviceRoad>& info) { return std::string(info.param.name); });

TEST_F(PlaybackRoads, StreamRequestNamesTheTitleKindAndDefinition) {
  // The definition is given in capitals, while the request and the shared model must both hold it
  // in lower case.
  ViewController::startPlayingOnAndroidDeviceWithData(title("FOX-1002", AIRAppUtils::TYPE_MOVIES, "HD720"));
  ASSERT_TRUE(waitForOutcome());
  ASSERT_EQ(linkRequests().size(), 1);
  const QMap<QString, QString> form = linkRequests().first().form();
  EXPECT_EQ(form.value("vendorId"), "FOX-1002");
  EXPECT_EQ(form.value("platform"), "HDS");
  EXPECT_EQ(form.value("definition"), "hd720");
  EXPECT_EQ(ModelLocator::getInstance()->requestedVideoDefinition(), "hd720");
  // Product details are part of the cast chain, and playing on this device does without them.
  EXPECT_TRUE(detailRequests().isEmpty());
}

TEST_F(PlaybackRoads, NoTitleDoesNothing) {
  connectDevice(0);
  // A cast device is connected, so a title would bring up the device question here. Each of the
  // three entries must return on null without asking, playing or failing.
  ViewController::pushPlayerViewAndStartPlaying(nullptr);
  ViewController::startPlayingOnAndroidDeviceWithData(nullptr);
  ViewController::startPlayingOnCastDeviceWithData(nullptr);
  settle();
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_FALSE(playerShows());
}

// ---- The device choice -----------------------------------------------------------

TEST_F(PlaybackRoads, DeviceChoiceNamesBothDevicesWithTheirStyles) {
  struct Case {
    int type;
    const char* castStyle;
  } cases[] = {{0, "samsungSmartTVType"}, {1, "chromeCastType"}};
  // The second row asks for another type, so connectDevice switches from the TV to the receiver.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto device = connectDevice(c.type);
    ViewController::pushPlayerViewAndStartPlaying(title("FOX-1002"));
    // The question appears within the call itself, so there is no need to wait for it.
    ASSERT_TRUE(CustomAlert::isShowing());
    CustomAlert_View* view = CustomAlert::view();
    EXPECT_EQ(view->message(), "Please select the device to playback");
    EXPECT_EQ(view->title(), "Confirmation");
    EXPECT_EQ(view->layoutType(), "vertical");
    EXPECT_EQ(view->styleName(), "leftAlign");
    ASSERT_TRUE(view->buttons().has_value());
    const QList<CustomAlertButton> buttons = *view->buttons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0].label, c.type == 0 ? kTvName : QStringLiteral("Den"));
    // The values 0, 1 and 2 tell the handler which button was tapped: the cast device, this
    // device, or neither.
    EXPECT_EQ(buttons[0].value, QVariant(0));
    EXPECT_EQ(buttons[0].styleName, c.castStyle);
    EXPECT_EQ(buttons[1].label, MobileUtils::getAndroidName());
    EXPECT_EQ(buttons[1].value, QVariant(1));
    EXPECT_EQ(buttons[1].styleName, "mobileType");
    EXPECT_EQ(buttons[2].label, "Close");
    EXPECT_EQ(buttons[2].value, QVariant(2));
    CustomAlert::cancel();
  }
  settle();
  // Asking the question sends no request; the chain starts only with an answer.
  EXPECT_TRUE(shop.requests().isEmpty());
}

// A cancelled alert brings back no value, and an empty QVariant converts to 0, which is the number
// of the cast device. The handler has to tell the two apart, or the back key would start casting.
TEST_F(PlaybackRoads, DeviceChoiceCloseAndBackKeyDoNothing) {
  auto device = connectDevice(1);
  ViewController::pushPlayerViewAndStartPlaying(title("FOX-1002"));
  choose("Close");
  // A request would show its progress text at once.
  EXPECT_FALSE(ProcessIndicator::isShowing());
  ViewController::pushPlayerViewAndStartPlaying(title("FOX-1002"));
  ASSERT_TRUE(CustomAlert::isShowing());
  press(Qt::Key_Escape);  // the back key cancels the alert: no value, not "the cast device"
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_FALSE(ProcessIndicator::isShowing());
  settle();
  QCoreApplication::processEvents();
  EXPECT_TRUE(shop.requests().isEmpty());
  EXPECT_EQ(device->stops(), 0);
  EXPECT_TRUE(device->loads().isEmpty());
  EXPECT_FALSE(playerShows());
}

TEST_F(PlaybackRoads, ChoosingThisDeviceStopsTheCastMediaAndPlaysHere) {
  auto device = connectDevice(1);
  ViewController::pushPlayerViewAndStartPlaying(title("FOX-1002"));
  choose(MobileUtils::getAndroidName());
  // The stop is sent as soon as the choice is made, before the link for this device has arrived.
  EXPECT_EQ(device->stops(), 1);
  ASSERT_TRUE(waitForOutcome());
  ASSERT_TRUE(playerShows());
  EXPECT_EQ(playedTitle()->playerLink(), shopLink("FOX-1002", "sd480", "stream.f4m"));
  EXPECT_EQ(playedStart(), 0);
  // Only the media is stopped; the device stays connected for the next title.
  EXPECT_TRUE(CastDeviceUtils::isConnected());
  EXPECT_TRUE(device->loads().isEmpty());
}

// ---- The cast device ---------------------------------------------------------------

TEST_F(PlaybackRoads, TheDefinitionChoiceTakesItsLabelsFromTheMessageTable) {
  MobileMessageUtils::loadMessageFromResource(QByteArray(
      "<errorMessages><DEFINITION_SD>Standard</DEFINITION_SD><DEFINITION_HD>High</DEFINITION_HD></errorMessages>"));
  auto device = connectDevice(1);
  ViewController::pushPlayerViewAndStartPlaying(title("FOX-1002"));  // owned in HD
  choose("Den");
  ASSERT_TRUE(waitForOutcome(device.get()));
  ASSERT_TRUE(CustomAlert::isShowing());
  const auto& buttons = CustomAlert::view()->buttons();
  ASSERT_EQ(buttons->size(), 3);
  EXPECT_EQ(buttons->at(0).label, "Standard");
  EXPECT_EQ(buttons->at(1).label, "High");
  // Only the labels changed. The value behind "High" is still hd720, as the link below shows.
  choose("High");
  // An alert ends the wait too, so a failed hand-over shows at the next check instead of after the
  // full waiting time.
  ASSERT_TRUE(waitUntil([&] { return !device->loads().isEmpty() || CustomAlert::isShowing(); }));
  ASSERT_EQ(device->loads().size(), 1);
  EXPECT_EQ(device->loads()[0].link, shopLink("FOX-1002", "hd720", "cast.mp4"));
}

// Walks through the complete cast chain: device question, product details, definition question,
// link request and hand-over.
TEST_F(PlaybackRoads, ChoosingTheCastDeviceHandsOverTheBoughtDefinition) {
  auto device = connectDevice(1);
  const DigitalItemPtr item = title("FOX-1002");  // owned in HD
  ViewController::pushPlayerViewAndStartPlaying(item);
  choose("Den");
  ASSERT_TRUE(waitForOutcome(device.get()));
  // HD was bought: which definition?
  ASSERT_TRUE(CustomAlert::isShowing());
  CustomAlert_View* view = CustomAlert::view();
  EXPECT_EQ(view->message(), "Please select the definition you would like to play");
  EXPECT_EQ(view->title(), "Confirmation");
  EXPECT_EQ(view->layoutType(), "vertical");
  EXPECT_EQ(view->styleName(), "leftAlign");
  ASSERT_EQ(view->buttons()->size(), 3);
  EXPECT_EQ(view->buttons()->at(0).label, "SD 480");
  // The values are the names the backend uses, so the chosen one can go straight into the link
  // request.
  EXPECT_EQ(view->buttons()->at(0).value, QVariant("sd480"));
  EXPECT_EQ(view->buttons()->at(1).label, "HD 720");
  EXPECT_EQ(view->buttons()->at(1).value, QVariant("hd720"));
  EXPECT_EQ(view->buttons()->at(2).label, "Cancel");
  // A null value marks the cancel button, so it cannot be mistaken for a definition.
  EXPECT_TRUE(view->buttons()->at(2).value.isNull());
  ASSERT_EQ(detailRequests().size(), 1);
  // A movie needs a single details request, which carries nothing but the id. Compare the episode
  // test, where a second one follows.
  EXPECT_EQ(detailRequests()[0].form(), (QMap<QString, QString>{{"vendorID", "FOX-1002"}}));
  EXPECT_EQ(item->supportedPlatforms(), "android,google-chromecast,samsung-smart-tv");
  // The picture of the product details replaces the title's own.
  EXPECT_EQ(item->imageUrl(), shop.baseUrl() + "/images/posters/1002.png");

  choose("HD 720");
  ASSERT_TRUE(waitUntil([&] { return !device->loads().isEmpty() || CustomAlert::isShowing(); }));
  ASSERT_EQ(device->loads().size(), 1);
  // A copy: the probe's list may grow (and move) while the test reads it.
  const CastDeviceProbe::Load load = device->loads()[0];
  EXPECT_EQ(load.link, shopLink("FOX-1002", "hd720", "cast.mp4"));
  EXPECT_EQ(item->playerLink(), load.link);
  EXPECT_EQ(load.imageUrl, item->imageUrl());
  EXPECT_EQ(load.title, "Title of FOX-1002");
  EXPECT_EQ(load.vendorId, "FOX-1002");
  EXPECT_EQ(load.definition, "sd480");  // the title's own definition, not the chosen one
  EXPECT_EQ(load.startTimeMs, 0);
  EXPECT_TRUE(load.autoPlay);
  // The cast road asks for the platform "SS", while playing on this device asks for "HDS". The
  // shop answers with cast.mp4 and stream.f4m respectively.
  EXPECT_EQ(linkRequests()[0].form().value("platform"), "SS");
  EXPECT_EQ(linkRequests()[0].form().value("definition"), "hd720");
  EXPECT_EQ(controllers(), 1);  // at once
  EXPECT_FALSE(playerShows());
}

TEST_F(PlaybackRoads, DefinitionQuestionCancelledEndsTheChain) {
  auto device = connectDevice(1);
  // Enters the cast chain directly, so the first question to appear is the one about the
  // definition.
  ViewController::startPlayingOnCastDeviceWithData(title("FOX-1002"));
  ASSERT_TRUE(waitForOutcome(device.get()));
  choose("Cancel");
  settle();
  EXPECT_FALSE(CustomAlert::isShowing());
  // The product details had to be fetched before the question, but no link may be requested after
  // a cancel.
  EXPECT_TRUE(linkRequests().isEmpty());
  EXPECT_TRUE(device->loads().isEmpty());
}

TEST_F(PlaybackRoads, PlayerCastButtonShowsTheRemoteTwoSecondsLater) {
  auto device = connectDevice(0);
  int handlerRuns = 0;
  // Owned in standard definition: no question, straight to sd480.
  ViewController::startPlayingOnCastDeviceWithData(title("UNI-1006"), 90000, [&] { ++handlerRuns; }, 2000);
  ASSERT_TRUE(waitForOutcome(device.get()));
  ASSERT_EQ(device->loads().size(), 1);
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_EQ(device->loads()[0].link, shopLink("UNI-1006", "sd480", "cast.mp4"));
  EXPECT_EQ(device->loads()[0].startTimeMs, 90000);
  // The handler runs with the hand-over and does not wait for the remote control.
  EXPECT_EQ(handlerRuns, 1);
  EXPECT_EQ(controllers(), 0);
  // The last argument above asks for a delay of 2000 milliseconds on the fake clock: after 1999
  // the remote is still missing, and one more brings it up.
  scheduler.advance(1999);
  EXPECT_EQ(controllers(), 0);
  scheduler.advance(1);
  EXPECT_EQ(controllers(), 1);
}

TEST_F(PlaybackRoads, RefusedHandOverIsReportedAndRunsNothing) {
  auto device = connectDevice(1);
  // Works for the receiver only, because the refusal is set in the log of the native calls.
  device->refuse();
  int handlerRuns = 0;
  // It has neither an id nor platforms, only its own link, so no details, platform check or
  // definition question come before the hand-over.
  DigitalItemPtr trailer = DigitalItemVO::create();
  trailer->setPlayerLink("http://trailers.test/1006.mp4");
  ViewController::startPlayingOnCastDeviceWithData(trailer, 5000, [&] { ++handlerRuns; });
  // A trailer needs no request: its own link goes to the device at once.
  ASSERT_EQ(device->loads().size(), 1);
  EXPECT_EQ(device->loads()[0].link, "http://trailers.test/1006.mp4");
  EXPECT_EQ(device->loads()[0].startTimeMs, 5000);
  EXPECT_EQ(alertMessage(), "Failed to playback on selected device.\nPlease try again later.");
  // The handler and the remote control both depend on an accepted title, so neither may appear
  // after a refusal.
  EXPECT_EQ(handlerRuns, 0);
  EXPECT_EQ(controllers(), 0);
  settle();
  EXPECT_TRUE(shop.requests().isEmpty());
}

TEST_F(PlaybackRoads, NoConnectedDeviceMeansNoCast) {
  auto device = connectDevice(1, false);  // the receiver still connecting
  ViewController::startPlayingOnCastDeviceWithData(title("UNI-1006"));
  // A device that is still connecting does not count as connected, so the device question is
  // skipped.
  ViewController::pushPlayerViewAndStartPlaying(title("UNI-1006"));  // plays here without asking
  ASSERT_TRUE(waitForOutcome());
  EXPECT_TRUE(playerShows());
  EXPECT_TRUE(detailRequests().isEmpty());
  EXPECT_TRUE(device->loads().isEmpty());
  EXPECT_EQ(CastDeviceUtils::loadMedia("l", "i", "t", "v", "sd480"), false);
  // Without a connection this must be silent: no stop reaches the device.
  CastDeviceUtils::stopCurrentMedia();
  EXPECT_EQ(device->stops(), 0);
  // The name and the type are the selected device's, the token the handler's,
  // which it gives also while not connected.
  EXPECT_EQ(CastDeviceUtils::getSelectedCastDeviceName(), "Den");
  EXPECT_EQ(CastDeviceUtils::getConnectedDevicePlatformType(), "google-chromecast");
  EXPECT_FALSE(CastDeviceUtils::isConnected());
}

TEST_F(PlaybackRoads, EpisodeAsksTwiceAndKeepsTheFirstPicture) {
  auto device = connectDevice(1);
  // The first answer carries a picture of its own; the second is the shop's.
  shop.script(LocalShop::apiPath("index/getProductDetails/"),
              ShopReply::data(QJsonObject{{"image_url", "http://pictures.test/episode.png"}}), 1);
  const DigitalItemPtr episode = title("PARA-5001", AIRAppUtils::TYPE_EPISODE);
  ViewController::startPlayingOnCastDeviceWithData(episode);
  ASSERT_TRUE(waitForOutcome(device.get()));
  // For an episode the details are requested twice, first with the id alone and then with
  // isEpisode added.
  ASSERT_EQ(detailRequests().size(), 2);
  EXPECT_EQ(detailRequests()[0].form(), (QMap<QString, QString>{{"vendorID", "PARA-5001"}}));
  EXPECT_EQ(detailRequests()[1].form(),
            (QMap<QString, QString>{{"vendorID", "PARA-5001"}, {"isEpisode", "true"}}));
  // The two answers are merged: the picture of the first stays, while the platforms can come only
  // from the second, since the first had none.
  EXPECT_EQ(episode->imageUrl(), "http://pictures.test/episode.png");
  EXPECT_EQ(episode->supportedPlatforms(), "android,google-chromecast");
  // The episode was bought in HD.
  EXPECT_EQ(alertMessage(), MobileMessageUtils::ASK_USER_TO_SELECT_DEFINITION_TO_PLAY_ON_CONNECTED_DEVICE);
  choose("SD 480");
  ASSERT_TRUE(waitUntil([&] { return !device->loads().isEmpty(); }));
  EXPECT_EQ(device->loads()[0].imageUrl, "http://pictures.test/episode.png");
  EXPECT_EQ(device->loads()[0].link, shopLink("PARA-5001", "sd480", "cast.mp4"));
}

TEST_F(PlaybackRoads, TitleNotForTheDeviceOffersThisDeviceAtTheSamePosition) {
  auto device = connectDevice(0);  // the show lists no Samsung TV
  const DigitalItemPtr episode = title("PARA-5001", AIRAppUtils::TYPE_EPISODE);
  // The start is given in milliseconds here, with the delay used by the player's cast button.
  ViewController::startPlayingOnCastDeviceWithData(episode, 90000, {}, 2000);
  ASSERT_TRUE(waitForOutcome(device.get()));
  EXPECT_EQ(alertMessage(),
            "The content you select is not available on the connected device. Would you like to play on this "
            "Android device?");
  EXPECT_EQ(alertTitle(), "Information");
  ASSERT_EQ(CustomAlert::view()->buttons()->size(), 2);
  EXPECT_EQ(CustomAlert::view()->buttons()->at(0).value, QVariant(true));
  EXPECT_EQ(CustomAlert::view()->buttons()->at(1).value, QVariant(false));
  // The platform is checked before a link is requested, so a title the device cannot play costs no
  // link request.
  EXPECT_TRUE(linkRequests().isEmpty());
  choose("Yes");
  ASSERT_TRUE(waitForOutcome());
  ASSERT_TRUE(playerShows());
  EXPECT_EQ(playedTitle(), episode);
  // The position is handed on to the player, which counts in seconds: 90000 / 1000 = 90.
  EXPECT_EQ(playedStart(), 90);  // milliseconds became seconds
  // The cast road had found no link, so this one was requested afresh for this device, in the
  // title's own definition.
  EXPECT_EQ(episode->playerLink(), shopLink("PARA-5001", "sd480", "stream.f4m"));
  EXPECT_EQ(linkRequests()[0].form().value("platform"), "HDS");
  EXPECT_TRUE(device->loads().isEmpty());
}

TEST_F(PlaybackRoads, PlatformQuestionAnsweredNoEndsTheChain) {
  auto device = connectDevice(0);
  ViewController::startPlayingOnCastDeviceWithData(title("PARA-5001", AIRAppUtils::TYPE_EPISODE));
  ASSERT_TRUE(waitForOutcome(device.get()));
  choose("No");
  settle();
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_FALSE(playerShows());
  // Declining ends the chain without trying the other device.
  EXPECT_TRUE(linkRequests().isEmpty());
}

TEST_F(PlaybackRoads, PlatformCheckSwitchedOffOrNoTokenOrNoPlatforms) {
  struct Case {
    const char* name;
    bool ignore;
    int type;
    bool scriptNoPlatforms;
    bool asks;
  } cases[] = {
      {"switched off for a Samsung TV", true, 0, false, false},
      {"switched off for a receiver", true, 1, false, false},
      {"a title without platforms", false, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto device = connectDevice(c.type);
    // Set for every row, because the flag is static and would otherwise carry over from the row
    // before.
    CastDeviceUtils::shouldIgnoreChromeCastRestriction = c.ignore;
    // This answer leaves out the supported platforms. The title then counts as not available on
    // the device, and the viewer is asked.
    if (c.scriptNoPlatforms)
      shop.script(LocalShop::apiPath("index/getProductDetails/"),
                  ShopReply::data(QJsonObject{{"vendor_id", "UNI-1006"}, {"purchasedDefinition", "SD"}}), 1);
    ViewController::startPlayingOnCastDeviceWithData(title("UNI-1006"));
    ASSERT_TRUE(waitForOutcome(device.get()));
    EXPECT_EQ(CustomAlert::isShowing(), c.asks);
    // When the question is asked nothing may have reached the device yet. Otherwise the title is
    // handed over once, without any question.
    EXPECT_EQ(device->loads().size(), c.asks ? 0 : 1);
    CustomAlert::cancel();
  }
}

// Only a purchase in HD leads to the definition question. The list includes near misses: "HD 720"
// is a button label and "hd1080" another resolution, and both go to sd480 without asking.
TEST_F(PlaybackRoads, OtherBoughtDefinitionsGoStraightToStandard) {
  for (const char* bought : {"SD", "hd1080", "qc", "", "HD 720"}) {
    SCOPED_TRACE(bought);
    auto device = connectDevice(1);
    QJsonObject details{{"supported_platforms", "google-chromecast"}};
    // The empty string stands for an answer without this key at all.
    if (*bought) details.insert("purchasedDefinition", bought);
    shop.script(LocalShop::apiPath("index/getProductDetails/"), ShopReply::data(details), 1);
    shop.clearRequests();
    ViewController::startPlayingOnCastDeviceWithData(title("FOX-1002"));
    ASSERT_TRUE(waitForOutcome(device.get()));
    EXPECT_FALSE(CustomAlert::isShowing());
    ASSERT_EQ(linkRequests().size(), 1);
    EXPECT_EQ(linkRequests()[0].form().value("definition"), "sd480");
    ASSERT_EQ(device->loads().size(), 1);
    // Without a picture in the answer the title keeps its own.
    EXPECT_EQ(device->loads()[0].imageUrl, "http://pictures.test/own.png");
  }
}

TEST_F(PlaybackRoads, NoCastLinkIsAnErrorOnThePlayerAndAQuestionElsewhere) {
  auto device = connectDevice(1);
  // An answer with a stream but no cast link, then one without the definition asked for.
  const QJsonObject noCastLink{{"sd480", QJsonObject{{"HDS", "http://streams.test/a.f4m"}}}};
  // This answer does hold a cast link, but for hd720. The title is asked for in sd480, so the link
  // must not be used.
  const QJsonObject otherDefinition{{"hd720", QJsonObject{{"SS", "http://streams.test/hd.mp4"}}}};
  for (const QJsonObject& answer : {noCastLink, otherDefinition}) {
    shop.script(LocalShop::apiPath("index/getLink/"), ShopReply::data(answer), 1);
    ViewController::startPlayingOnCastDeviceWithData(title("UNI-1006"));
    ASSERT_TRUE(waitForOutcome(device.get()));
    // Away from the player, the viewer is offered another device instead of just being told.
    EXPECT_EQ(alertMessage(), MobileMessageUtils::SELECTED_CONTENT_NOT_AVAILABLE_ASK_TO_CHOOSE_OTHER_DEVICE);
    CustomAlert::cancel();
  }
  // From the player screen, as its cast button does.
  ViewController::pushViewWithData(ViewsUtils::VIEW_PLAYER);
  settle();
  ASSERT_TRUE(playerShows());
  shop.script(LocalShop::apiPath("index/getLink/"), ShopReply::data(noCastLink), 1);
  ViewController::startPlayingOnCastDeviceWithData(title("UNI-1006"), 30000, {}, 2000);
  // waitForOutcome would return at once here because the player is already showing, so the wait
  // looks only for an alert or a title on the device.
  ASSERT_TRUE(waitUntil([&] { return CustomAlert::isShowing() || !device->loads().isEmpty(); }));
  EXPECT_EQ(alertMessage(), "This content is not available on the connected device.");
  EXPECT_TRUE(device->loads().isEmpty());
}

// The message depends on the step that failed. A dropped details request gives the generic text
// and a dropped link request the network text, while an error with words of its own shows those
// words.
TEST_F(PlaybackRoads, CastFailuresThroughTheFilterOrTheSharedCallback) {
  struct Case {
    const char* name;
    const char* path;
    ShopReply reply;
    bool offline;
    QString message;
  } cases[] = {
      {"details dropped: the filter's generic message", "index/getProductDetails/", ShopReply::drop(), false,
       MobileMessageUtils::GENERIC_ERROR_MESSAGE},
      {"details error: its own message", "index/getProductDetails/",
       ShopReply::error(10008, "Current Product Does Not Exist"), false, "Current Product Does Not Exist"},
      {"link dropped: the network error", "index/getLink/", ShopReply::drop(), false,
       AIRErrorUtils::NETWORK_ERROR},
      {"link error: its own message", "index/getLink/", ShopReply::error(10016, "Not for you"), false,
       "Not for you"},
      {"offline before the link", "index/getLink/", ShopReply::drop(), true, AIRMessageUtils::NO_INTERNET},
  };
  // Nothing in this test brings the connection back, so the offline row has to stay the last one.
  bool wentOffline = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto device = connectDevice(0);
    if (c.offline && !wentOffline) {
      goOffline();
      wentOffline = true;
    }
    // A reply scripted without a count stays in force, so the previous row's reply has to go
    // before the new one is set.
    shop.clearScripts();
    shop.clearRequests();
    shop.script(LocalShop::apiPath(c.path), c.reply);  // also for the client's own retry of a drop
    ViewController::startPlayingOnCastDeviceWithData(title("UNI-1006"));
    ASSERT_TRUE(waitForOutcome(device.get()));
    EXPECT_EQ(alertMessage(), c.message);
    EXPECT_EQ(alertTitle(), "Information");
    EXPECT_TRUE(device->loads().isEmpty());
    // The missing connection is noticed before the link request, so the dropped reply scripted for
    // this row is never used.
    if (c.offline) { EXPECT_TRUE(linkRequests().isEmpty()); }
    CustomAlert::cancel();
  }
}

TEST_F(PlaybackRoads, AuthenticationErrorOnTheDetailsSignsOut) {
  auto device = connectDevice(0);
  // The error number arrives as text here, where other tests send it as a number. It must be
  // recognised as an authentication error all the same.
  shop.script(LocalShop::apiPath("index/getProductDetails/"), ShopReply::error("10019", "Register first"), 1);
  ViewController::startPlayingOnCastDeviceWithData(title("UNI-1006"));
  ASSERT_TRUE(waitForOutcome(device.get()));
  // The application's own text replaces the backend's "Register first".
  EXPECT_EQ(alertMessage(), AIRMessageUtils::INVALID_USER);
  ASSERT_EQ(CustomAlert::view()->buttons()->size(), 1);
  EXPECT_EQ(CustomAlert::view()->buttons()->at(0).label, "Login Again");
  // The sign-in is cleared while the alert is still open, before the viewer taps its button.
  EXPECT_TRUE(ModelLocator::getInstance()->username().isEmpty());
  EXPECT_TRUE(device->loads().isEmpty());
}

TEST_F(PlaybackRoads, SilentDetailsAnswerStopsWithoutAWord) {
  auto device = connectDevice(0);
  // An empty object holds neither data nor an error, so there is nothing to go on with and nothing
  // to report.
  shop.script(LocalShop::apiPath("index/getProductDetails/"), ShopReply::json(QJsonObject{}), 1);
  ViewController::startPlayingOnCastDeviceWithData(title("UNI-1006"));
  // Waits for the request first. The progress text is not showing before the chain starts either,
  // so the next wait alone could end too early.
  ASSERT_TRUE(waitUntil([&] { return !detailRequests().isEmpty(); }));
  // The answer's round trip, then nothing more.
  ASSERT_TRUE(waitUntil([&] { return !ProcessIndicator::isShowing(); }));
  settle();
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_TRUE(linkRequests().isEmpty());
  EXPECT_TRUE(device->loads().isEmpty());
}

TEST_F(PlaybackRoads, CastHandlersReportThroughTheBusyAndErrorIndicator) {
  // Puts up the busy overlay first, to show that an error removes it. If it stayed, it would still
  // be showing along with the warning.
  ProcessIndicator::showProgress(QStringLiteral("Connecting..."));
  ASSERT_TRUE(ProcessIndicator::isShowing());
  CastDeviceHandler::showError(MobileMessageUtils::CHROME_CAST_FAILED_TO_LAUNCH_APP);
  EXPECT_FALSE(ProcessIndicator::isShowing());  // the overlay gives way to the warning
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), "Failed to launch receiver app on ChromeCast device.\n Please try again later.");
  EXPECT_EQ(CustomAlert::view()->title(), "Information");
}
