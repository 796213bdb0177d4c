#include <QLabel>

#include "kit/PurchaseButton.h"
#include "screens/EpisodeFixture.h"
#include "screens/EpisodeItemStateMode.h"
#include "services/AIRMessageUtils.h"

namespace {

using TVShowDetail = EpisodeFixture;

const QStringList kQuietOfficeSd{"Behind the Desks: a Special", "Episode 1: First Light", "Episode 2: Lanterns",
                                  "Episode 3: The Visit", "Episode 4: Homecoming", "Episode 5: Undertow",
                                  "Episode 6: Driftwood", "Episode 7: Afterglow", "Episode 8: Overtime",
                                  "Episode 9: Fire Drill", "Episode 10: The Last Meeting"};

// The bar offers the show's definitions, the season button the chosen one's
// option, the list the chosen definition's episodes in episode order.
TEST_F(TVShowDetail, TheBarChoosesTheDefinitionOfTheSeasonAndItsEpisodes) {
  start(false, false);
  Core_DetailView_WebsiteTVShow* screen = openShow(fetch(3003));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(activeClass(), "View_DetailView_TVShow_Tablet");
  EXPECT_EQ(screen->definitionBtnBar()->dataProvider(), (QVariantList{"SD", "HD"}));
  EXPECT_EQ(screen->definitionBtnBar()->selectedIndex(), 0);
  EXPECT_EQ(screen->ownSeasonButton()->label(), "OWN SD $19.99");
  EXPECT_EQ(titlesOf(screen), kQuietOfficeSd);
  EXPECT_EQ(screen->subInfoRuntime()->text(), "45 minutes");
  // Signed out: nothing is bought, every row shows its price.
  EXPECT_EQ(buttonsOf(rowTitled(screen, "Behind the Desks: a Special")), QStringList{"$1.49"});
  EXPECT_EQ(requestsTo(DataService::API_TV_EPISODE_LIST), 1);
  EXPECT_EQ(shop.requestsTo(LocalShop::apiPath("index/getTVEpisodes/")).first().form().value("season_productID"), "3003");
  shoot("screens_tv_detail_signed_out_tablet.png");

  screen->definitionBtnBar()->setSelectedIndex(1);
  settle();
  EXPECT_EQ(screen->ownSeasonButton()->label(), "OWN HD $24.99");
  QStringList hd = kQuietOfficeSd.mid(1);
  EXPECT_EQ(titlesOf(screen), hd);  // the special is SD only
  EXPECT_EQ(requestsTo(DataService::API_TV_EPISODE_LIST), 1);  // one answer serves both

  // An SD show: the bar offers SD alone.
  Core_DetailView_WebsiteTVShow* sdShow = openShow(fetch(3002));
  ASSERT_NE(sdShow, nullptr);
  EXPECT_EQ(sdShow->definitionBtnBar()->dataProvider(), (QVariantList{"SD"}));
  EXPECT_EQ(titlesOf(sdShow).size(), 6);
}

TEST_F(TVShowDetail, OptionsOfOneDefinitionOrNone) {
  start(false, false);
  // HD only: the bar holds HD, the HD episodes are listed.
  DigitalItemPtr hdOnly = fetch(3003);
  hdOnly->setPurchaseOptions(QVariantMap{{"OWN_HD", QVariantMap{{"id", 7}, {"price", 20}, {"salable", true}}}});
  Core_DetailView_WebsiteTVShow* screen = openShow(hdOnly);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->definitionBtnBar()->dataProvider(), (QVariantList{"HD"}));
  EXPECT_EQ(screen->ownSeasonButton()->label(), "OWN HD $20.00");
  EXPECT_TRUE(screen->ownSeasonButton()->isVisibleTo(screen));
  EXPECT_EQ(titlesOf(screen), kQuietOfficeSd.mid(1));
  // No options: no bar, no button, and a press on the hidden button does nothing.
  DigitalItemPtr none = fetch(3003);
  none->setPurchaseOptions(QVariant());
  screen = openShow(none);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->ownSeasonButton()->isVisibleTo(screen));
  EXPECT_FALSE(screen->definitionBtnBar()->isVisibleTo(screen));
  signInModel();
  screen->ownSeasonButton()->click();
  settle();
  EXPECT_EQ(active(), screen);
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_TRUE(titlesOf(screen).isEmpty());  // no definition: no catalogue episode
  // Anything but a show record lists nothing and asks for nothing.
  const int asked = requestsTo(DataService::API_TV_EPISODE_LIST);
  open<Core_DetailView_WebsiteTVShow>(ViewsUtils::VIEW_TV_SHOW_DETAILS, ViewData::create({{"info", "text"}}), false);
  settle();
  EXPECT_EQ(requestsTo(DataService::API_TV_EPISODE_LIST), asked);
}

TEST_F(TVShowDetail, BuyingASeasonOrAnEpisode) {
  start(false, false);
  Core_DetailView_WebsiteTVShow* screen = openShow(fetch(3003));
  ASSERT_NE(screen, nullptr);
  // Signed out: the sign-in alert, for the season and for an episode (it
  // opens the sign-in screen in place of the stack).
  for (const char* press : {"season", "episode"}) {
    SCOPED_TRACE(press);
    screen = openShow(fetch(3003));
    ASSERT_NE(screen, nullptr);
    Button* button = QString(press) == "season"
                         ? static_cast<Button*>(screen->ownSeasonButton())
                         : buttonLabelled(rowTitled(screen, "Episode 1: First Light"), "$2.49");
    ASSERT_NE(button, nullptr);
    button->click();
    settle();
    EXPECT_EQ(alertMessage(), AIRMessageUtils::REQUIRED_LOGIN);
    CustomAlert::cancel();
    settle();
    EXPECT_EQ(activeViewId(), "loginView");
  }
  screen = openShow(fetch(3003));
  ASSERT_NE(screen, nullptr);
  signInModel();
  // An episode: its product id, its title up to the colon and its price.
  buttonLabelled(rowTitled(screen, "Episode 1: First Light"), "$2.49")->click();
  settle();
  EXPECT_EQ(activeViewId(), "paymentPopupView");
  EXPECT_EQ(activeData()->value("orderData").toMap(), (QVariantMap{{"id", 5019}}));
  EXPECT_EQ(activeData()->value("orderPreviewText").toString(), "Episode 1 - $2.49");
  EXPECT_EQ(activeData()->value("imageUrl").toString(), shop.baseUrl() + "/images/posters/3003.png");
  EXPECT_EQ(activeData()->value("videoType").toInt(), 1);
  ViewController::popToPreviousView();
  settle();
  // The season: the rating's warning first, "No" stays, "Yes" goes to checkout with the option.
  screen = dynamic_cast<Core_DetailView_WebsiteTVShow*>(active());
  ASSERT_NE(screen, nullptr);
  screen->ownSeasonButton()->click();
  settle();
  EXPECT_TRUE(alertMessage().endsWith(" Do you want to continue?")) << alertMessage().toStdString();
  choose("No");
  settle();
  EXPECT_EQ(active(), screen);
  screen->ownSeasonButton()->click();
  settle();
  choose("Yes");
  settle();
  EXPECT_EQ(activeViewId(), "paymentPopupView");
  EXPECT_EQ(activeData()->value("orderData").toMap().value("salable"), QVariant(true));
  EXPECT_EQ(activeData()->value("orderPreviewText").toString(), "OWN SD $19.99");
}

TEST_F(TVShowDetail, AnOwnedSeasonWatchesNowInMyTVShows) {
  start();
  Core_DetailView_WebsiteTVShow* screen = openShow(fetch(3001));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->ownSeasonButton()->label(), "Watch Now");
  // Owned: every episode shows Watch and Download.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(buttonsOf(screen->rowAt(i)), (QStringList{"Watch", "Download"}));
  screen->ownSeasonButton()->click();
  settle();
  EXPECT_EQ(activeViewId(), "accessMyTVShowView");
}

// The road of one download: the show's row first, the screen learning its
// id, the row following the download alone; then the last delete taking the
// show's poster and row with it and bringing the catalogue twin back.
TEST_F(TVShowDetail, AnEpisodeDownloadsAndTheLastDeleteTakesTheShowAlong) {
  publish("PARA-5001");
  start();
  Core_DetailView_WebsiteTVShow* screen = openShow(fetch(3001));
  ASSERT_NE(screen, nullptr);
  const DigitalItemPtr show = screen->contentData();
  EXPECT_EQ(show->id(), 0);
  Core_EpisodeItemRenderer* row = download(screen, "Episode 1: Thaw");
  ASSERT_NE(row, nullptr);
  // The show's row came first and the show knows it.
  const QList<DigitalItemPtr> shows = DatabaseUtils::getTVShowsList();
  ASSERT_EQ(shows.size(), 1);
  EXPECT_EQ(shows.first()->vendorId(), "PARA-3001");
  EXPECT_EQ(show->id(), shows.first()->id());
  EXPECT_EQ(row->contentData()->tvShowId(), show->id());
  EXPECT_TRUE(row->contentData()->isPurchasedItem());
  EXPECT_EQ(screen->localEpisodes().size(), 1);
  const QString poster = shows.first()->posterFileName();
  EXPECT_TRUE(inUserFolder(poster));
  // The row completes by itself.
  ASSERT_TRUE(waitForComplete(screen, "Episode 1: Thaw"));
  row = rowTitled(screen, "Episode 1: Thaw");
  EXPECT_EQ(buttonsOf(row), (QStringList{"Watch", "Delete"}));
  EXPECT_EQ(row->observer(), nullptr);
  EXPECT_TRUE(DatabaseUtils::getSelectedData(row->contentData()->id())->isComplete());
  EXPECT_EQ(titlesOf(screen).size(), 5);  // the device episode hides its twin

  buttonLabelled(row, "Delete")->click();
  settle();
  EXPECT_EQ(alertMessage(), AIRMessageUtils::DELETE_CONFIRMATION);
  choose("Yes");
  settle();
  EXPECT_TRUE(DatabaseUtils::getTVShowsList().isEmpty());
  EXPECT_TRUE(DatabaseUtils::getAllMovieAndEpisodes().isEmpty());
  EXPECT_FALSE(inUserFolder(poster));
  EXPECT_EQ(show->id(), 0);
  row = rowTitled(screen, "Episode 1: Thaw");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->contentData()->id(), 0);  // the catalogue twin
  EXPECT_TRUE(row->contentData()->downloadLink().isEmpty());
  EXPECT_EQ(buttonsOf(row), (QStringList{"Watch", "Download"}));
  EXPECT_EQ(titlesOf(screen).size(), 5);
  EXPECT_TRUE(screen->localEpisodes().isEmpty());
}

TEST_F(TVShowDetail, ADeleteAnsweredNoKeepsTheEpisode) {
  start();
  const DigitalItemPtr showRow = deviceShow("PARA-3001", "Northern Lights");
  deviceEpisode(showRow, "PARA-5002", "Episode 2: Old Friends");
  Core_DetailView_WebsiteTVShow* screen = openShow(fetch(3001));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->contentData()->id(), showRow->id());  // known from the database
  Core_EpisodeItemRenderer* row = rowTitled(screen, "Episode 2: Old Friends");
  ASSERT_NE(row, nullptr);
  EXPECT_GT(row->contentData()->id(), 0);
  buttonLabelled(row, "Delete")->click();
  settle();
  choose("No");
  settle();
  EXPECT_EQ(DatabaseUtils::getAllMovieAndEpisodes().size(), 1);
  EXPECT_TRUE(inUserFolder("PARA-3001.png"));
}

// A show opened from the catalogue whose row exists: the poster's name comes
// from the row. Rows the download manager does not hold go with their files.
TEST_F(TVShowDetail, TheLastDeleteFindsThePosterInTheShowsRow) {
  start();
  const DigitalItemPtr showRow = deviceShow("PARA-3001", "Northern Lights");
  const DigitalItemPtr first = deviceEpisode(showRow, "PARA-5001", "Episode 1: Thaw");
  deviceEpisode(showRow, "PARA-5003", "Episode 3: First Light");
  Core_DetailView_WebsiteTVShow* screen = openShow(fetch(3001));
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->contentData()->posterFileName().isEmpty());
  for (const char* title : {"Episode 1: Thaw", "Episode 3: First Light"}) {
    buttonLabelled(rowTitled(screen, title), "Delete")->click();
    settle();
    choose("Yes");
    settle();
    // The poster stays while an episode is left.
    EXPECT_EQ(inUserFolder("PARA-3001.png"), QString(title).startsWith("Episode 1")) << title;
  }
  EXPECT_FALSE(inUserFolder("PARA-5001_sd480.mp4"));
  EXPECT_FALSE(inUserFolder("PARA-5003_sd480.mp4"));
  EXPECT_TRUE(DatabaseUtils::getAllMovieAndEpisodes().isEmpty());
  EXPECT_EQ(DatabaseUtils::getSelectedData(first->id()), nullptr);
  EXPECT_TRUE(DatabaseUtils::getTVShowsList().isEmpty());
  EXPECT_EQ(titlesOf(screen).size(), 5);
}

// SD to HD keeps the device episodes; a return asks for nothing and keeps the
// chosen definition, the device episodes and the cached answer.
TEST_F(TVShowDetail, DefinitionsKeepDeviceEpisodesAndAReturnAsksForNothing) {
  start();
  const DigitalItemPtr showRow = deviceShow("PARA-3001", "Northern Lights");
  deviceEpisode(showRow, "PARA-5004", "Episode 4: Crossings");
  Core_DetailView_WebsiteTVShow* screen = openShow(fetch(3001));
  ASSERT_NE(screen, nullptr);
  const auto deviceRows = [&] {
    int n = 0;
    for (const QVariant& v : screen->dataProvider()) n += !v.value<DigitalItemPtr>()->downloadLink().isEmpty();
    return n;
  };
  ASSERT_EQ(titlesOf(screen).size(), 5);
  EXPECT_EQ(deviceRows(), 1);
  EXPECT_EQ(rowTitled(screen, "Episode 4: Crossings")->renderState(), EpisodeItemStateMode::COMPLETE_DOWNLOAD_CONTENT_STATE);
  const QList<DigitalItemPtr> sdCatalogue = screen->currentEpisodeList();
  screen->definitionBtnBar()->setSelectedIndex(1);
  settle();
  EXPECT_EQ(titlesOf(screen).size(), 5);
  EXPECT_EQ(deviceRows(), 1);
  EXPECT_NE(screen->currentEpisodeList().first(), sdCatalogue.first());  // the HD records
  EXPECT_EQ(screen->ownSeasonButton()->label(), "Watch Now");

  // To the player and back.
  buttonLabelled(rowTitled(screen, "Episode 1: Thaw"), "Watch")->click();
  settle();
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return activeViewId() == "playerView";
  }));
  const int asked = requestsTo(DataService::API_TV_EPISODE_LIST);
  ViewController::popToPreviousView();
  settle();
  screen = dynamic_cast<Core_DetailView_WebsiteTVShow*>(active());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(requestsTo(DataService::API_TV_EPISODE_LIST), asked);
  EXPECT_EQ(screen->definitionBtnBar()->selectedItem().toString(), "HD");
  EXPECT_EQ(screen->ownSeasonButton()->label(), "Watch Now");
  EXPECT_EQ(titlesOf(screen).size(), 5);
  EXPECT_EQ(deviceRows(), 1);
  EXPECT_EQ(screen->localEpisodes().size(), 1);
  EXPECT_EQ(screen->currentEpisodeList().size(), 5);  // the cached answer's HD list
  // Back to SD after the return: the device episode stays listed, once.
  screen->definitionBtnBar()->setSelectedIndex(0);
  settle();
  EXPECT_EQ(titlesOf(screen).size(), 5);
  EXPECT_EQ(deviceRows(), 1);
}

// A download answer after the screen went calls nothing of it; one after the
// list was rebuilt changes no other episode's row.
TEST_F(TVShowDetail, ALateDownloadAnswerChangesNoRowItDoesNotShow) {
  publish("PARA-5001");
  publish("PARA-5002");
  start();
  Core_DetailView_WebsiteTVShow* screen = openShow(fetch(3001));
  ASSERT_NE(screen, nullptr);
  buttonLabelled(rowTitled(screen, "Episode 1: Thaw"), "Download")->click();
  // The list is rebuilt (HD) before the manager takes the download.
  screen->definitionBtnBar()->setSelectedIndex(1);
  settle();
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !AIR_DownloadController::isBusy() && DatabaseUtils::getAllMovieAndEpisodes().size() == 1;
  }, 20000));
  settle();
  EXPECT_FALSE(AIR_DownloadController::hasPendingCallback());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(screen->rowAt(i)->contentData()->id(), 0) << i;  // no row was replaced
  EXPECT_EQ(titlesOf(screen)[0], "Episode 1: Thaw");

  // The screen goes before the answer: nothing of it runs.
  buttonLabelled(rowTitled(screen, "Episode 2: Old Friends"), "Download")->click();
  ViewController::popToPreviousView();
  settle();
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !AIR_DownloadController::isBusy() && DatabaseUtils::getAllMovieAndEpisodes().size() == 2;
  }, 20000));
  settle();
  EXPECT_FALSE(AIR_DownloadController::hasPendingCallback());
}

}  // namespace
