#include <QJsonArray>

#include "framework/ActionBar.h"
#include "kit/ProcessIndicator.h"
#include "screens/Core_Access_Rental_ItemRender.h"
#include "screens/Core_Access_TVShows_ItemRender.h"
#include "screens/Core_DefaultWebsite_View.h"
#include "screens/library/LibraryFixture.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/NetworkUtils.h"

namespace {

class LibraryScreens : public LibraryFixture {};

// What one visit of a library screen found: the device's rows before it,
// the library's answer (the shop's own when unset), and what it listed.
struct MergeCase {
  const char* name;
  int menuIndex;
  QStringList movieRows;  // vendor ids on the device
  QStringList showRows;
  std::optional<ShopReply> answer;
  QStringList listed;  // vendor ids in order, when no warning
  QString warning;     // the whole-screen warning
};

}  // namespace

TEST_F(LibraryScreens, DeviceRowsAgainstLibraryAnswers) {
  begin();
  const QJsonArray rentalsOnly{record(1007, "WB-1007", "Rented", "12 hours"),
                               record(1009, "FOX-1009", "Gone", "0")};
  const QJsonArray twinsOfARow{record(1002, "FOX-1002", "A"), record(1006, "UNI-1006", "B"),
                               record(2002, "FOX-1002", "A again")};
  const QList<MergeCase> cases = {
      {"nothing on the device: the owned movies, rentals left out",
       ViewsUtils::INDEX_MY_MOVIE,
       {},
       {},
       {},
       {"FOX-1002", "RS-1004", "SONY-1005", "UNI-1006"},
       {}},
      {"rows first in database order, then the library minus their twins",
       ViewsUtils::INDEX_MY_MOVIE,
       {"SONY-1005", "WD-1001"},
       {},
       {},
       {"SONY-1005", "WD-1001", "FOX-1002", "RS-1004", "UNI-1006"},
       {}},
      {"two library records of a row are both left out",
       ViewsUtils::INDEX_MY_MOVIE,
       {"FOX-1002"},
       {},
       ShopReply::data(twinsOfARow),
       {"FOX-1002", "UNI-1006"},
       {}},
      {"only rentals: the whole screen warns over the rows",
       ViewsUtils::INDEX_MY_MOVIE,
       {"FOX-1002"},
       {},
       ShopReply::data(rentalsOnly),
       {},
       AIRMessageUtils::EMPTY_MY_MOVIES},
      {"an empty library warns over the rows",
       ViewsUtils::INDEX_MY_MOVIE,
       {"FOX-1002"},
       {},
       ShopReply::data(QJsonArray()),
       {},
       AIRMessageUtils::EMPTY_MY_MOVIES},
      {"an answer that is no array warns",
       ViewsUtils::INDEX_MY_MOVIE,
       {"FOX-1002"},
       {},
       ShopReply::data(QJsonObject{{"movies", 1}}),
       {},
       AIRMessageUtils::EMPTY_MY_MOVIES},
      {"rentals read no rows: the account's rentals in order",
       ViewsUtils::INDEX_MY_RENTAL,
       {"FOX-1002"},
       {},
       {},
       {"WB-1007", "FOX-1009"},
       {}},
      {"owned movies and no rental",
       ViewsUtils::INDEX_MY_RENTAL,
       {},
       {},
       ShopReply::data(twinsOfARow),
       {},
       AIRMessageUtils::EMPTY_MY_RENTAL},
      {"a show on the device is listed once, as the row",
       ViewsUtils::INDEX_MY_TV_SHOW,
       {},
       {"PARA-3001", "XX-9"},
       {},
       {"PARA-3001", "XX-9"},
       {}},
      {"an empty show library warns over the rows",
       ViewsUtils::INDEX_MY_TV_SHOW,
       {},
       {"PARA-3001"},
       ShopReply::data(QJsonArray()),
       {},
       AIRMessageUtils::EMPTY_MY_TV_SHOW},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    removeAllRows();
    for (const QString& v : c.movieRows) addMovieRow(v, "Row " + v);
    for (const QString& v : c.showRows) addShowRow(v, "Show " + v);
    const QByteArray path =
        LocalShop::apiPath(c.menuIndex == ViewsUtils::INDEX_MY_TV_SHOW ? kShowList : kMovieList);
    if (c.answer) shop.script(path, *c.answer, 1);
    openAndAnswer(c.menuIndex, c.menuIndex == ViewsUtils::INDEX_MY_TV_SHOW ? kShowList : kMovieList);
    settleList();
    EXPECT_EQ(screenWarning(), c.warning);
    if (c.warning.isEmpty()) {
      EXPECT_EQ(shownVendors(), c.listed);
      EXPECT_EQ(listMessage(), QString());
    } else {
      EXPECT_EQ(list(), nullptr);  // the warning took the list's place
    }
    shop.clearScripts();
  }
}

TEST_F(LibraryScreens, RentalsShowTheirTimesAndAnExpiredOneRefusesToPlay) {
  begin();
  openAndAnswer(ViewsUtils::INDEX_MY_RENTAL, kMovieList);
  const QList<DigitalItemPtr> items = shown();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->rentalRemainingTime(), "47 hours");
  EXPECT_EQ(items[1]->rentalRemainingTime(), "Expired");
  auto* expired = tileAt<Core_Access_Rental_ItemRender>(1);
  ASSERT_NE(expired, nullptr);
  EXPECT_EQ(expired->labelDisplay()->text(), "Expired");
  EXPECT_TRUE(expired->labelDisplay()->isVisibleTo(expired));
  indicatorLog.clear();
  tap(expired->renderHitArea());
  settle();
  EXPECT_TRUE(errorShown(AIRErrorUtils::EXPIRED_RENTAL));
  EXPECT_EQ(activeClass(), "Core_Access_MyRentalView");
  if (CustomAlert::isShowing()) CustomAlert::cancel();
  tap(tileAt<Core_Access_Rental_ItemRender>(0)->renderHitArea());
  const DigitalItemPtr played = waitForPlayer();
  ASSERT_TRUE(played);
  EXPECT_EQ(played->vendorId(), "WB-1007");
}

TEST_F(LibraryScreens, AShowOnTheDeviceTakesTheLastLibraryMatchAndOpensItsEpisodes) {
  begin();
  const DigitalItemPtr row = addShowRow("PARA-3001", "Northern Lights");
  EXPECT_EQ(row->productId(), 0);
  shop.script(LocalShop::apiPath(kShowList),
              ShopReply::data(QJsonArray{record(3001, "PARA-3001", "Northern Lights"),
                                         record(3002, "RS-3002", "Station Eleven Street"),
                                         record(3999, "PARA-3001", "Northern Lights again")}),
              1);
  openAndAnswer(ViewsUtils::INDEX_MY_TV_SHOW, kShowList);
  ASSERT_EQ(shownVendors(), QStringList({"PARA-3001", "RS-3002"}));
  EXPECT_EQ(shown()[0]->productId(), 3999);
  EXPECT_EQ(shown()[0]->title(), "Northern Lights");  // still the row
  auto* tile = tileAt<Core_Access_TVShows_ItemRender>(0);
  ASSERT_NE(tile, nullptr);
  // The row knows no platforms; the library's show may be cast.
  EXPECT_EQ(tile->castBadgeDisplayObject(), nullptr);
  EXPECT_NE(tileAt<Core_Access_TVShows_ItemRender>(1)->castBadgeDisplayObject(), nullptr);
  tap(tile->renderHitArea());
  settle();
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_ACCESS_EPISODE_VIEW);
  const ViewDataPtr pushed = activeData();
  ASSERT_TRUE(pushed);
  EXPECT_EQ(qvariant_cast<DigitalItemPtr>(pushed->value("info"))->vendorId(), "PARA-3001");
  const DigitalItemPtr library = qvariant_cast<DigitalItemPtr>(pushed->value("originalLibraryTVShow"));
  ASSERT_TRUE(library);
  EXPECT_EQ(library->productId(), 3001);  // the first library record of the show
}

TEST_F(LibraryScreens, AShowTheLibraryDoesNotListOpensWithoutALibraryRecordAndTheCacheComesBack) {
  begin();
  addShowRow("XX-9", "Home Video");
  openAndAnswer(ViewsUtils::INDEX_MY_TV_SHOW, kShowList);
  ASSERT_EQ(shownVendors(), QStringList({"XX-9", "PARA-3001"}));
  tap(tileAt<Core_Access_TVShows_ItemRender>(0)->renderHitArea());
  settle();
  ASSERT_EQ(activeViewId(), ViewsUtils::VIEW_ACCESS_EPISODE_VIEW);
  const ViewDataPtr pushed = activeData();
  EXPECT_TRUE(pushed->contains("originalLibraryTVShow"));
  EXPECT_FALSE(qvariant_cast<DigitalItemPtr>(pushed->value("originalLibraryTVShow")));
  EXPECT_EQ(qvariant_cast<DigitalItemPtr>(pushed->value("info"))->vendorId(), "XX-9");
  // Back on My TV Shows: rebuilt from its cache, nothing asked again.
  const int asked = repliesFrom(kShowList);
  ViewController::popToPreviousView();
  settleList();
  ASSERT_NE(dynamic_cast<Core_Access_MyTVShows*>(active()), nullptr);
  EXPECT_EQ(shownVendors(), QStringList({"XX-9", "PARA-3001"}));
  EXPECT_EQ(dynamic_cast<Core_Access_MyTVShows*>(active())->originalLibraryTVCollection().size(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(repliesFrom(kShowList), asked);
}

TEST_F(LibraryScreens, ABackendErrorKeepsTheRowsAndShowsItsText) {
  begin();
  addMovieRow("FOX-1002", "On the device");
  shop.script(LocalShop::apiPath(kMovieList), ShopReply::error("10013", "The library is resting"), 1);
  indicatorLog.clear();
  openAndAnswer(ViewsUtils::INDEX_MY_MOVIE, kMovieList);
  EXPECT_EQ(shownVendors(), QStringList({"FOX-1002"}));
  EXPECT_EQ(listMessage(), QString());
  EXPECT_EQ(screenWarning(), QString());
  EXPECT_TRUE(errorShown("The library is resting"));
}

TEST_F(LibraryScreens, OfflineRowsStayWithTheListWarningAndWithoutRowsTheWarningOpensAllMovies) {
  begin();
  goOfflineByProbe();
  addMovieRow("FOX-1002", "On the device");
  shop.clearRequests();
  openLibrary(ViewsUtils::INDEX_MY_MOVIE);
  settleList();
  EXPECT_EQ(shownVendors(), QStringList({"FOX-1002"}));
  EXPECT_EQ(listMessage(), AIRMessageUtils::NO_INTERNET);
  EXPECT_EQ(screenWarning(), QString());
  EXPECT_TRUE(shop.requestsTo(LocalShop::apiPath(kMovieList)).isEmpty());

  // Rentals never read rows: the whole screen warns.
  openLibrary(ViewsUtils::INDEX_MY_RENTAL);
  settle();
  EXPECT_EQ(screenWarning(), AIRMessageUtils::NO_INTERNET);

  removeAllRows();
  openLibrary(ViewsUtils::INDEX_MY_MOVIE);
  settle();
  ASSERT_EQ(screenWarning(), AIRMessageUtils::NO_INTERNET);
  tap(screen()->warningLabel());
  settle();
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_MOVIES_WEBSITE_LIST);
  const ViewDataPtr pushed = activeData();
  EXPECT_EQ(pushed->value("serviceDataName").toString(), "/watch-movies/");
  EXPECT_EQ(pushed->value("viewTitle").toString(), "All Movies");
  EXPECT_TRUE(pushed->value("isCallingAjaxHandler").toBool());
  EXPECT_TRUE(pushed->value("sortByGenreEnabled").toBool());

  openLibrary(ViewsUtils::INDEX_MY_TV_SHOW);
  settle();
  ASSERT_EQ(screenWarning(), AIRMessageUtils::NO_INTERNET);
  tap(screen()->warningLabel());
  settle();
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_TV_SHOW_WEBSITE_LIST);
  EXPECT_EQ(activeData()->value("serviceDataName").toString(), "/watch-tv/");
  EXPECT_EQ(activeData()->value("viewTitle").toString(), "All TV Shows");
}

TEST_F(LibraryScreens, TheToggleRefusesWithoutDownloadedMovies) {
  begin(true);
  openAndAnswer(ViewsUtils::INDEX_MY_MOVIE, kMovieList);
  ASSERT_NE(myMovies(), nullptr);
  EXPECT_EQ(myMovies()->toggleDeleteButton()->text(), "Delete");
  indicatorLog.clear();
  myMovies()->toggleDeleteButton()->click();
  settleList();
  EXPECT_TRUE(errorShown(AIRMessageUtils::NO_LOCAL_ITEM_TO_DELETE));
  EXPECT_EQ(myMovies()->toggleDeleteButton()->text(), "Delete");
  // Library tiles have no delete mode to toggle.
  Core_Access_Movie_ItemRender* tile = tileAt(0);
  ASSERT_NE(tile, nullptr);
  tile->toggleDeleteMode();
  EXPECT_FALSE(tile->getDeletedMode());
  EXPECT_TRUE(shown()[0]->dataCache().isEmpty());
}

TEST_F(LibraryScreens, ATileScrolledOutAndBackKeepsItsDeleteModeAndTheToggleReachesOnlyMadeTiles) {
  begin(true);
  // More rows than the phone shows at once.
  for (int i = 0; i < 15; ++i)
    addMovieRow(QStringLiteral("ROW-%1").arg(100 + i), QStringLiteral("Row %1").arg(i));
  openAndAnswer(ViewsUtils::INDEX_MY_MOVIE, kMovieList);
  ASSERT_EQ(shown().size(), 19);
  DataGroup* group = list()->dataGroup();
  const auto [first, last] = group->indicesInView();
  ASSERT_EQ(first, 0);
  ASSERT_LT(last, 14);
  myMovies()->toggleDeleteButton()->click();
  settleList();
  EXPECT_EQ(myMovies()->toggleDeleteButton()->text(), "Done");
  auto* tile = tileAt(0);
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(tile->getDeletedMode());
  EXPECT_TRUE(tile->controlButton()->isVisibleTo(tile));
  EXPECT_EQ(tile->controlButton()->label(), "Delete");
  EXPECT_TRUE(shown()[0]->dataCache().value("deleteMode").toBool());
  // A tile the list had not made is left as it was.
  EXPECT_FALSE(shown()[14]->dataCache().value("deleteMode").toBool());

  group->setVerticalScrollPosition(group->maxScrollPosition().y());
  settleList();
  EXPECT_EQ(tileAt(0), nullptr);
  auto* far = tileAt(14);
  ASSERT_NE(far, nullptr);
  EXPECT_FALSE(far->getDeletedMode());
  group->setVerticalScrollPosition(0);
  settleList();
  tile = tileAt(0);
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(tile->getDeletedMode());
  EXPECT_FALSE(tile->renderHitArea()->isEnabled());

  // A tap on a poster in delete mode plays nothing; Done leaves the mode and a tap plays the row's file
  // (which the player refuses: nothing of it was downloaded).
  indicatorLog.clear();
  tap(tile->renderHitArea());
  settle();
  EXPECT_TRUE(indicatorLog.isEmpty());
  myMovies()->toggleDeleteButton()->click();
  settleList();
  EXPECT_FALSE(tileAt(0)->getDeletedMode());
  EXPECT_FALSE(tileAt(0)->controlButton()->isVisibleTo(tileAt(0)));
  tap(tileAt(0)->renderHitArea());
  settle();
  EXPECT_TRUE(indicated("You need to download at least"));
  if (CustomAlert::isShowing()) CustomAlert::cancel();
  // Back from another screen: the rebuilt screen starts with "Delete" and the items keep their modes.
  myMovies()->toggleDeleteButton()->click();
  settleList();
  ASSERT_EQ(myMovies()->toggleDeleteButton()->text(), "Done");
  ViewController::pushViewWithData(ViewsUtils::VIEW_ACCESS_EPISODE_VIEW, ViewData::create());
  settle();
  ASSERT_EQ(myMovies(), nullptr);
  ViewController::popToPreviousView();
  settleList();
  ASSERT_NE(myMovies(), nullptr);
  EXPECT_EQ(myMovies()->toggleDeleteButton()->text(), "Delete");
  ASSERT_NE(tileAt(0), nullptr);
  EXPECT_TRUE(tileAt(0)->getDeletedMode());
  EXPECT_EQ(myMovies()->originalLibraryMovieCollection().size(), 4);
  EXPECT_EQ(shown().size(), 19);
}

TEST_F(LibraryScreens, ShowsWithoutALibraryCollectionLeaveNoCacheAndLoadAnewOnReturn) {
  begin();
  addShowRow("PARA-3001", "Northern Lights");
  goOfflineByProbe();
  openLibrary(ViewsUtils::INDEX_MY_TV_SHOW);
  settleList();
  ASSERT_EQ(shownVendors(), QStringList({"PARA-3001"}));
  EXPECT_EQ(listMessage(), AIRMessageUtils::NO_INTERNET);
  const ViewDataPtr shows = activeData();
  tap(tileAt<Core_Access_TVShows_ItemRender>(0)->renderHitArea());
  settle();
  ASSERT_EQ(activeViewId(), ViewsUtils::VIEW_ACCESS_EPISODE_VIEW);
  EXPECT_FALSE(shows->dataCache());
  ViewController::popToPreviousView();
  settleList();
  EXPECT_EQ(shownVendors(), QStringList({"PARA-3001"}));
  EXPECT_EQ(listMessage(), AIRMessageUtils::NO_INTERNET);  // loaded anew
}

// The warning screen deletes the list: what comes after it finds none.
TEST_F(LibraryScreens, AfterTheWarningScreenTheToggleAndTheTilesFindNoList) {
  begin();
  addMovieRow("FOX-1002", "On the device");
  shop.script(LocalShop::apiPath(kMovieList), ShopReply::data(QJsonArray()), 1);
  openAndAnswer(ViewsUtils::INDEX_MY_MOVIE, kMovieList);
  ASSERT_EQ(screenWarning(), AIRMessageUtils::EMPTY_MY_MOVIES);
  ASSERT_EQ(list(), nullptr);
  myMovies()->toggleDeleteButton()->click();
  settle();
  EXPECT_EQ(myMovies()->toggleDeleteButton()->text(), "Done");
  // Leaving stores nothing to come back to: the return loads anew.
  ViewController::pushViewWithData(ViewsUtils::VIEW_ACCESS_EPISODE_VIEW, ViewData::create());
  settle();
  const int asked = repliesFrom(kMovieList);
  ViewController::popToPreviousView();
  ASSERT_TRUE(waitForReplies(kMovieList, asked + 1));
  settleList();
  EXPECT_EQ(shownVendors(), QStringList({"FOX-1002", "RS-1004", "SONY-1005", "UNI-1006"}));
}
