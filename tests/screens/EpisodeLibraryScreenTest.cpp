#include <QJsonArray>
#include <QLabel>

#include "screens/EpisodeFixture.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"

namespace {

using EpisodeLibrary = EpisodeFixture;

// The library show as My TV Shows lists it.
DigitalItemPtr libraryShow(LocalShop& shop, int productId, const QString& vendor) {
  DigitalItemPtr show = DigitalItemVO::create();
  show->setProductId(productId);
  show->setVendorId(vendor);
  show->setTitle("Northern Lights");
  show->setVideoType(AIRAppUtils::TYPE_TV_SHOWS);
  show->setImageUrl(shop.baseUrl() + QStringLiteral("/images/posters/%1.png").arg(productId));
  return show;
}

// A show known from the device only: the viewer's TV shows are asked for,
// then its episodes with the product id found.
TEST_F(EpisodeLibrary, AShowFromTheDeviceIsLookedUpInTheLibraryFirst) {
  start();
  const DigitalItemPtr showRow = deviceShow("PARA-3001", "Northern Lights");
  deviceEpisode(showRow, "PARA-5002", "Episode 2: Old Friends");
  Core_Access_MyEpisodeView* screen = openEpisodes(showRow);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(activeClass(), "View_Access_MyEpisodeView_Tablet");
  EXPECT_EQ(screen->title(), "TV Show Information");
  EXPECT_EQ(requestsTo(DataService::API_USER_TV_SHOW_LIST), 1);
  EXPECT_TRUE(shop.requestsTo(LocalShop::apiPath("index/getUserTVList/")).first().form().isEmpty());
  EXPECT_EQ(shop.requestsTo(LocalShop::apiPath("index/getTVEpisodes/")).first().form().value("season_productID"), "3001");
  ASSERT_NE(screen->originalLibraryTVShow(), nullptr);
  EXPECT_EQ(screen->contentData()->productId(), 3001);
  EXPECT_EQ(titlesOf(screen), (QStringList{"Episode 1: Thaw", "Episode 2: Old Friends", "Episode 3: First Light",
                                           "Episode 4: Lanterns", "Episode 5: The Visit"}));
  EXPECT_GT(rowTitled(screen, "Episode 2: Old Friends")->contentData()->id(), 0);  // the device row
  shoot("screens_episode_library_tablet.png");

  // The last device episode goes: the screen stands on the library show it found.
  buttonLabelled(rowTitled(screen, "Episode 2: Old Friends"), "Delete")->click();
  settle();
  choose("Yes");
  settle();
  ASSERT_EQ(active(), screen);
  EXPECT_EQ(screen->contentData(), screen->originalLibraryTVShow());
  EXPECT_EQ(activeData()->value("info").value<DigitalItemPtr>(), screen->originalLibraryTVShow());
  EXPECT_FALSE(inUserFolder("PARA-3001.png"));
  EXPECT_TRUE(DatabaseUtils::getTVShowsList().isEmpty());
  EXPECT_EQ(rowTitled(screen, "Episode 2: Old Friends")->contentData()->id(), 0);  // the catalogue twin
  EXPECT_EQ(titlesOf(screen).size(), 5);
}

// The three ways a last delete ends: the handed-over library show, none (the
// screen goes back to My TV Shows), and a show the library does not list
// (asked for with product id 0).
TEST_F(EpisodeLibrary, TheLastDeleteStandsOnTheLibraryShowOrGoesBack) {
  start();
  // Handed over: no library request, the episodes at once.
  DigitalItemPtr showRow = deviceShow("PARA-3001", "Northern Lights");
  deviceEpisode(showRow, "PARA-5001", "Episode 1: Thaw");
  showRow->setProductId(3001);
  const DigitalItemPtr library = libraryShow(shop, 3001, "PARA-3001");
  Core_Access_MyEpisodeView* screen = openEpisodes(showRow, library);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(requestsTo(DataService::API_USER_TV_SHOW_LIST), 0);
  EXPECT_EQ(screen->originalLibraryTVShow(), library);
  buttonLabelled(rowTitled(screen, "Episode 1: Thaw"), "Delete")->click();
  settle();
  choose("Yes");
  settle();
  ASSERT_EQ(active(), screen);
  EXPECT_EQ(screen->contentData(), library);
  EXPECT_EQ(activeData()->value("info").value<DigitalItemPtr>(), library);
  ViewController::popToPreviousView();
  settle();

  // Not in the library: product id 0 is asked for, only the device episode is listed,
  // and its delete goes back.
  // The screen under it is rebuilt from its data on the way back.
  const ViewDataPtr before = activeData();
  const QString beforeId = activeViewId();
  showRow = deviceShow("XX-9000", "Homemade");
  deviceEpisode(showRow, "XX-9001", "Episode 1: At Home");
  screen = openEpisodes(showRow);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->originalLibraryTVShow(), nullptr);
  EXPECT_EQ(shop.requestsTo(LocalShop::apiPath("index/getTVEpisodes/")).last().form().value("season_productID"), "0");
  EXPECT_EQ(titlesOf(screen), QStringList{"Episode 1: At Home"});
  EXPECT_FALSE(screen->itemList()->iconLabel()->isVisible());  // the failed request's message is gone
  buttonLabelled(rowTitled(screen, "Episode 1: At Home"), "Delete")->click();
  settle();
  choose("Yes");
  settle();
  EXPECT_EQ(activeViewId(), beforeId);
  EXPECT_EQ(activeData(), before);
  EXPECT_FALSE(inUserFolder("XX-9000.png"));
  EXPECT_TRUE(DatabaseUtils::getTVShowsList().isEmpty());
}

TEST_F(EpisodeLibrary, AnEmptyLibraryReadsLoadingDataFailed) {
  start();
  shop.script(LocalShop::apiPath("index/getUserTVList/"), ShopReply::data(QJsonArray()));
  const DigitalItemPtr showRow = deviceShow("PARA-3001", "Northern Lights");
  deviceEpisode(showRow, "PARA-5001", "Episode 1: Thaw");
  Core_Access_MyEpisodeView* screen = openEpisodes(showRow, {}, false);
  ASSERT_TRUE(waitForReplies(DataService::API_USER_TV_SHOW_LIST, 1));
  screen = dynamic_cast<Core_Access_MyEpisodeView*>(active());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->itemList()->iconLabel()->text(), AIRErrorUtils::LOADING_DATA_ERROR);
  EXPECT_EQ(requestsTo(DataService::API_TV_EPISODE_LIST), 0);
  EXPECT_EQ(titlesOf(screen), QStringList{"Episode 1: Thaw"});  // the device episode stays listed
  // A failed library request leaves "Loading episodes..." standing.
  shop.script(LocalShop::apiPath("index/getUserTVList/"), ShopReply::error(10013, "Internal"));
  ViewController::popToPreviousView();
  settle();
  screen = openEpisodes(showRow, {}, false);
  ASSERT_TRUE(waitForReplies(DataService::API_USER_TV_SHOW_LIST, 2));
  screen = dynamic_cast<Core_Access_MyEpisodeView*>(active());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->itemList()->iconLabel()->text(), AIRMessageUtils::LOADING_EPISODE);
  EXPECT_TRUE(screen->itemList()->iconLabel()->isVisible());
}

// Always SD: a device episode of HD is listed beside the SD catalogue; the
// packshot shows but is not kept in the show's record.
TEST_F(EpisodeLibrary, SDCatalogueBesideAnyDeviceEpisodeAndThePackshotNotKept) {
  start();
  ModelLocator::getInstance()->setRequestedVideoDefinition("hd720");  // the row's definition
  const DigitalItemPtr showRow = deviceShow("PARA-3001", "Northern Lights");
  deviceEpisode(showRow, "PARA-5003", "Episode 3: First Light");
  ModelLocator::getInstance()->setRequestedVideoDefinition("sd480");
  const DigitalItemPtr library = libraryShow(shop, 3001, "PARA-3001");
  Core_Access_MyEpisodeView* screen = openEpisodes(library);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(titlesOf(screen).size(), 5);
  const DigitalItemPtr device = rowTitled(screen, "Episode 3: First Light")->contentData();
  EXPECT_EQ(device->requestedLinkDefinition(), "hd720");
  for (const DigitalItemPtr& e : screen->currentEpisodeList()) EXPECT_TRUE(e->vendorId().startsWith("PARA-50"));
  EXPECT_EQ(screen->currentEpisodeList().size(), 5);
  EXPECT_EQ(screen->contentData()->id(), showRow->id());  // the row found by vendor id
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !screen->image()->pixmap().isNull();
  }));
  EXPECT_FALSE(library->dataCache().contains(Core_DetailView::PACKSHOT_CACHE_KEY));
}

}  // namespace
