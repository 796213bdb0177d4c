/*
 * Checks the catalogue screens against a local shop: paging, genre filter, search, new releases,
 * and the way to a product's details and back. The tests drive a screen by scrolling, picking a
 * genre or calling its event handler, then wait for the shop's replies and compare both the items
 * shown and the requests logged. A few plain tests come first and cover the static rules without
 * starting the application. Replies arrive asynchronously, so a check on the list's content has to
 * follow a wait.
 */
#include <QAbstractButton>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "framework/ActionBar.h"
#include "framework/DataGroup.h"
#include "framework/ItemRenderer.h"
#include "shell/CalloutButton_Genre.h"
#include "kit/CustomAlert.h"
#include "kit/DynamicContentList.h"
#include "kit/IconLabel.h"
#include "screens/AccessEvent.h"
#include "screens/Core_DefaultWebsite_ItemRender.h"
#include "screens/Core_DefaultWebsite_View.h"
#include "screens/Core_SearchView.h"
#include "services/AIRMessageUtils.h"
#include "services/MobileMessageUtils.h"
#include "services/ServiceRequestEngine.h"
#include "kit/ProcessIndicator.h"
#include "shell/ViewsUtils.h"
#include "support/ApplicationShopFixture.h"
#include "support/TestEnvironment.h"

namespace {

class CatalogueScreens : public ApplicationShopFixture {
 protected:
  void open(int menuIndex) {
    ViewController::goToViewBasedOnSelectedItem(menuIndex);
    settle();
  }
  // Drops the home screen's requests at the end, because later tests compare the shop's log with
  // exact lists and counts.
  void startOnline() {
    startApplication();
    answerConnectivity();
    forgetTheHomeScreensRequests();
  }
  Core_DefaultWebsite_View* screen() const { return dynamic_cast<Core_DefaultWebsite_View*>(active()); }
  DynamicContentList* list() const { return screen() ? screen()->itemList() : nullptr; }
  // Gives -1 when the active view is not a catalogue screen, so that case differs from an empty
  // list, and waitForItems() keeps waiting through it.
  int items() const { return screen() ? int(screen()->dataProvider().size()) : -1; }
  // Passes at once if the list already holds n items or more. Tests that need an exact number
  // check items() afterwards.
  bool waitForItems(int n) {
    const bool ok = waitUntil([&] { return items() >= n; });
    settle();
    return ok;
  }
  // Collects the full targets with their queries, in the order logged, so a test can see which
  // page and genre were asked for.
  QList<QByteArray> sectionTargets(const QByteArray& section) const {
    QList<QByteArray> out;
    for (const ShopRequest& r : shop.requestsTo(section)) out << r.target;
    return out;
  }
  // Scrolls the list to its end, as the viewer does.
  void scrollToEnd() {
    DataGroup* group = list()->dataGroup();
    group->setVerticalScrollPosition(group->maxScrollPosition().y());
    settle();
  }
  // An empty string covers three cases: no list, no label, or a label that is hidden. A test can
  // therefore use it to mean that no message is shown.
  QString labelText() const {
    IconLabel* label = list() ? list()->iconLabel() : nullptr;
    return label && label->isVisible() ? label->text() : QString();
  }
  // Picks a genre in the open callout by a tap on its row.
  void chooseGenre(const QString& text) {
    CalloutButton_Genre* callout = screen()->genreCallout();
    ASSERT_NE(callout, nullptr);
    callout->openDropDown();
    settle();
    const QVariantList genres = callout->itemList()->dataProvider();
    // Stays at -1 when no entry has this text, which the assertion below turns into a failure
    // naming the genre. If two entries had the same text, the last one would win.
    int index = -1;
    for (int i = 0; i < genres.size(); ++i)
      if (genres[i].toMap().value("text").toString() == text) index = i;
    ASSERT_GE(index, 0) << qPrintable(text);
    // The row is brought into view before its renderer is fetched, because a data group may hold
    // no renderer for a row outside its visible part.
    callout->itemList()->ensureIndexIsVisible(index);
    settle();
    ItemRenderer* row = callout->itemList()->dataGroup()->getElementAt(index);
    ASSERT_NE(row, nullptr);
    // What a tap on the row reports to its list.
    callout->itemList()->rendererClicked(row);
    settle();
  }
  // Keeps the list's order, so comparing two results checks the sequence as well as the content.
  QList<int> shownIds() const {
    QList<int> ids;
    for (const QVariant& v : screen()->dataProvider()) ids << v.value<DigitalItemPtr>()->productId();
    return ids;
  }
  static QList<int> idsOf(const QJsonArray& entries) {
    QList<int> ids;
    for (const QJsonValue& v : entries) ids << v.toObject().value("id").toInt();
    return ids;
  }
};

}  // namespace

TEST(CatalogueRules, NextPageThreshold) {
  struct Case {
    int position, listHeight, contentHeight, bottom;
    bool loads;
  };
  // Equality already counts as reached. 1349 + 600 = 1949 falls one short of 2000 - 50 = 1950,
  // while 1300 + 600 = 1900 exactly meets 2000 - 100.
  const Case cases[] = {
      {1350, 600, 2000, 50, true},  // 1350 + 600 >= 2000 - 50
      {1349, 600, 2000, 50, false},
      {1300, 600, 2000, 100, true},
      {0, 600, 500, 50, true},  // content shorter than the list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(Core_DefaultWebsite_View::reachesNextPage(c.position, c.listHeight, c.contentHeight, c.bottom), c.loads);
  }
}

TEST(CatalogueRules, SearchTextOnTheWire) {
  struct Case {
    const char* input;
    const char* target;
  };
  // A space travels as a plus. The first typed plus is dropped and a later one is sent as %2B, so
  // "a+b+c" becomes ab%2Bc. Escaping & and = keeps "x&p=2" inside q, where it cannot add a page
  // parameter.
  const Case cases[] = {
      {"ab cd", "index/search/?q=ab+cd"},
      {"ab cd ef", "index/search/?q=ab+cd+ef"},
      {"a+b c", "index/search/?q=ab+c"},
      {"a+b+c", "index/search/?q=ab%2Bc"},
      {"x&p=2", "index/search/?q=x%26p%3D2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(ServiceRequestEngine::endpointTarget(Core_SearchView::searchEndpoint(c.input)), QByteArray(c.target));
  }
}

TEST(CatalogueRules, AccessEventKeepsTypeItemAndElementAndForgetsADestroyedElement) {
  const AccessEvent bare(AccessEvent::PLAY_VIDEO);
  EXPECT_EQ(bare.type(), "playVideoAccessEvent");
  EXPECT_TRUE(bare.itemData().isNull());
  EXPECT_EQ(bare.eventTarget(), nullptr);

  DigitalItemPtr item = DigitalItemVO::create();
  auto* tile = new QWidget;
  const AccessEvent event(AccessEvent::GET_DETAILS, item, tile);
  // The event passes through a QVariant and back, and must come out with the same type, the same
  // item pointer and the same widget.
  const AccessEvent copy = AccessEvent::fromPayload(event.toPayload());
  EXPECT_EQ(copy.type(), "getDetailsAccessEvent");
  EXPECT_EQ(copy.itemData(), item);
  EXPECT_EQ(copy.eventTarget(), tile);
  // The copy must notice the widget's end by itself. Holding a plain pointer would leave it
  // pointing at freed memory.
  delete tile;
  EXPECT_EQ(copy.eventTarget(), nullptr);
  // A payload of another type, here an int, gives an event with an empty type instead of a
  // failure.
  EXPECT_EQ(AccessEvent::fromPayload(QVariant(3)).type(), QString());
}

TEST_F(CatalogueScreens, PagesFollowTheScrollOnePageAtATime) {
  startOnline();
  open(ViewsUtils::INDEX_MOVIES_ALL);
  ASSERT_EQ(activeClass(), "Core_WebsiteItem_Movie");
  EXPECT_EQ(screen()->title(), "All Movies");
  ASSERT_TRUE(waitForItems(12));
  EXPECT_TRUE(screen()->isListeningToScroll());
  // Three pages of 12 make the 36 items that the scrolling below collects.
  EXPECT_EQ(screen()->totalPage(), 3);

  scrollToEnd();
  EXPECT_EQ(labelText(), AIRMessageUtils::LOADING_MORE_TITLE);
  // More scrolling while page 2 is on its way asks for nothing more.
  list()->dataGroup()->setVerticalScrollPosition(list()->dataGroup()->verticalScrollPosition() - 40);
  // The step back by 40 makes this a real movement. Without it the list would already stand at its
  // end and its position would not change.
  scrollToEnd();
  ASSERT_TRUE(waitForItems(24));
  scrollToEnd();
  ASSERT_TRUE(waitForItems(36));
  EXPECT_FALSE(screen()->isListeningToScroll());  // the last page
  scrollToEnd();
  // The exact list proves two things at once: the repeated scroll did not ask for page 2 again,
  // and the scroll after the last page did not ask for a page 4.
  EXPECT_EQ(sectionTargets("/watch-movies/"),
            (QList<QByteArray>{"/watch-movies/?p=1", "/watch-movies/?p=2", "/watch-movies/?p=3"}));
  EXPECT_EQ(labelText(), QString());
}

TEST_F(CatalogueScreens, AFailedPageEndsPagingForTheVisit) {
  startOnline();
  const std::pair<const char*, ShopReply> failures[] = {{"backend error", ShopReply::error(10005, "Bad page")},
                                                        {"dropped connection", ShopReply::drop()}};
  // Each pass opens the section anew, so the second one also shows that paging works again on a
  // new visit after the first one's failure.
  for (const auto& [name, reply] : failures) {
    SCOPED_TRACE(name);
    shop.clearRequests();
    open(ViewsUtils::INDEX_MOVIES_ALL);
    ASSERT_TRUE(waitForItems(12));
    // Every try fails (the HTTP client tries a dropped request once more).
    shop.script("/watch-movies/", reply);
    scrollToEnd();
    // The item count does not change on a failure, so the loading label going away is the sign
    // that the failed request has been dealt with.
    ASSERT_TRUE(waitUntil([&] { return labelText().isEmpty(); }));
    settle();
    // Normal answers are back before the next scroll. From here a further page could load, so its
    // absence is the screen's own doing.
    shop.clearScripts();
    EXPECT_EQ(items(), 12);  // what was shown stays
    EXPECT_FALSE(screen()->isListeningToScroll());
    list()->dataGroup()->setVerticalScrollPosition(0);
    scrollToEnd();
    // Page 2 is left out of the counts, as a dropped connection is tried again and gives more
    // requests than an error answer. One request for page 1 shows that scrolling did not restart
    // the list.
    EXPECT_EQ(sectionTargets("/watch-movies/").count("/watch-movies/?p=1"), 1);
    EXPECT_EQ(sectionTargets("/watch-movies/").count("/watch-movies/?p=3"), 0);
    EXPECT_FALSE(CustomAlert::isShowing());  // no message
  }
}

TEST_F(CatalogueScreens, GenreFilterReloadsPageOneAndClearingBringsTheTitleBack) {
  startOnline();
  open(ViewsUtils::INDEX_MOVIES_ALL);
  ASSERT_TRUE(waitForItems(12));
  ASSERT_NE(screen()->genreCallout(), nullptr);
  EXPECT_EQ(screen()->genreCallout()->label(), "Filter By Genre");
  // Leaves nothing but the filter's own request for the comparison below.
  shop.clearRequests();
  chooseGenre("All");
  EXPECT_EQ(labelText(), AIRMessageUtils::LOADING_SORT_DATA);
  EXPECT_FALSE(screen()->isListeningToScroll());
  ASSERT_TRUE(waitForItems(12));
  // "All" is a choice like the others and sends genre=0. The target without a genre is what
  // clearing the filter produces, further down.
  EXPECT_EQ(sectionTargets("/watch-movies/"), QList<QByteArray>{"/watch-movies/?p=1&genre=0"});
  EXPECT_EQ(screen()->title(), "Sort By 'All'");
  EXPECT_EQ(items(), 12);  // page 1 again, not appended
  EXPECT_TRUE(screen()->isListeningToScroll());

  // TV shows: nothing is a comedy.
  open(ViewsUtils::INDEX_TV_SHOWS_ALL);
  ASSERT_TRUE(waitForItems(10));
  EXPECT_FALSE(screen()->isListeningToScroll());  // one page
  chooseGenre("Comedy");
  // Zero items cannot serve as the end of the wait, since the list may also be empty while
  // loading. The message tells the two apart.
  ASSERT_TRUE(waitUntil([&] { return labelText() == AIRMessageUtils::FILTER_NOT_FOUND; }));
  EXPECT_EQ(items(), 0);
  EXPECT_EQ(screen()->title(), "Sort By 'Comedy'");
  EXPECT_EQ(screen()->warningLabel(), nullptr);  // inside the list, not over the screen
  EXPECT_EQ(sectionTargets("/watch-tv/").last(), "/watch-tv/?p=1&genre=9");

  screen()->genreCallout()->openDropDown();
  settle();
  screen()->genreCallout()->clearSortButton()->click();
  settle();
  EXPECT_EQ(screen()->title(), "All TV Shows");
  EXPECT_EQ(labelText(), AIRMessageUtils::LOADING);
  ASSERT_TRUE(waitForItems(10));
  // Clearing removes the genre parameter altogether and starts again at page 1.
  EXPECT_EQ(sectionTargets("/watch-tv/").last(), "/watch-tv/?p=1");
}

TEST_F(CatalogueScreens, AnAnswerAskedForBeforeAFilterChangeIsDropped) {
  startOnline();
  open(ViewsUtils::INDEX_MOVIES_ALL);
  // Page 1 unfiltered is on its way when the viewer picks a genre.
  ASSERT_EQ(items(), 0);
  // The handler is called directly, without opening the callout. That would settle several times
  // and could let the first answer in before the genre changes.
  screen()->onGenreSelectedEvent(QVariantMap{{"text", "Comedy"}, {"value", 9}});
  ASSERT_TRUE(waitUntil([&] { return shop.requestsTo("/watch-movies/").size() == 2 && items() > 0; }));
  QJsonObject comedy;
  ASSERT_TRUE(shop.catalogue().page("/watch-movies/", 1, "9", &comedy));
  // Let the unfiltered answer arrive too, whichever came first.
  ASSERT_TRUE(waitUntil([&] { return finishedPaths.count("/watch-movies/") >= 2; }));
  settle();
  // The expected ids come from the shop's own catalogue for genre 9, so the test holds no list of
  // films.
  EXPECT_EQ(shownIds(), idsOf(comedy.value("data").toArray()));
}

TEST_F(CatalogueScreens, AReturnRestoresTheListWithoutARequest) {
  startOnline();
  open(ViewsUtils::INDEX_MOVIES_ALL);
  ASSERT_TRUE(waitForItems(12));
  scrollToEnd();
  ASSERT_TRUE(waitForItems(24));
  list()->dataGroup()->setVerticalScrollPosition(333);
  const QList<int> before = shownIds();
  // Kept to check that the return brings back this very data object, not a new one with equal
  // content.
  const ViewDataPtr listData = activeData();

  // Index 13 lies on the second page, which holds indexes 12 to 23, so the item opened is one that
  // paging brought in.
  screen()->onGetProductDetailsEvent(AccessEvent(AccessEvent::GET_DETAILS, screen()->dataProvider()[13].value<DigitalItemPtr>()));
  ASSERT_TRUE(waitForReplies("index/getProductDetails/", 1));
  ASSERT_EQ(activeViewId(), "movieDetailsView");
  // What the screens ask the backend; posters still on their way may come later.
  const auto dataRequests = [&] {
    QStringList paths;
    for (const ShopRequest& r : shop.requests())
      if (!r.path().startsWith("/images/")) paths << QString::fromUtf8(r.path());
    return paths;
  };
  // Taken after the details reply, so a difference later can come from nothing but the return
  // itself.
  const QStringList requests = dataRequests();

  ViewController::popToPreviousView();
  settle();
  ASSERT_EQ(activeData(), listData);
  EXPECT_EQ(shownIds(), before);
  EXPECT_EQ(list()->dataGroup()->verticalScrollPosition(), 333);
  EXPECT_EQ(screen()->currentLoadedPage(), 2);
  EXPECT_EQ(screen()->totalPage(), 3);
  EXPECT_TRUE(screen()->isListeningToScroll());
  EXPECT_EQ(screen()->title(), "All Movies");
  EXPECT_EQ(dataRequests(), requests);
  // Paging goes on from page 3.
  scrollToEnd();
  ASSERT_TRUE(waitForItems(36));
  // The next request is for page 3, which shows that the page counter came back with the items and
  // paging did not start over.
  EXPECT_EQ(sectionTargets("/watch-movies/").last(), "/watch-movies/?p=3");
}

TEST_F(CatalogueScreens, AReturnToAFilteredListKeepsItsGenre) {
  startOnline();
  open(ViewsUtils::INDEX_MOVIES_ALL);
  ASSERT_TRUE(waitForItems(12));
  chooseGenre("Action");
  ASSERT_TRUE(waitUntil([&] { return screen()->title() == "Sort By 'Action'"; }));
  // Leaves the filtered list for a details screen, so that the return has to rebuild title, genre
  // and callout selection.
  screen()->onGetProductDetailsEvent(AccessEvent(AccessEvent::GET_DETAILS, screen()->dataProvider()[0].value<DigitalItemPtr>()));
  ASSERT_TRUE(waitForReplies("index/getProductDetails/", 1));
  ViewController::popToPreviousView();
  settle();
  EXPECT_EQ(screen()->title(), "Sort By 'Action'");
  EXPECT_EQ(screen()->genreOption(), "5");
  EXPECT_EQ(screen()->originalViewTitle(), "All Movies");
  EXPECT_EQ(screen()->genreCallout()->getSelectedSortByGenreItem().toMap().value("text"), "Action");
  // Clearing it brings the section's own title back.
  screen()->onGenreSelectedEvent(QVariant());
  // An invalid QVariant in the handler call above stands for no genre. The title changes within
  // that call, so there is nothing to wait for.
  EXPECT_EQ(screen()->title(), "All Movies");
}

TEST_F(CatalogueScreens, TheVariantPicksTheDetailScreen) {
  startOnline();
  const QJsonObject show = shop.catalogue().productDetails(3001, {}, false, {});
  ASSERT_EQ(show.value("product_type").toString(), "tvseries");
  // A TV show in the movie list opens the movie details.
  open(ViewsUtils::INDEX_MOVIES_ALL);
  ASSERT_TRUE(waitForItems(12));
  DigitalItemPtr record = DigitalItemVO::create();
  // The record holds just an id, and that id is what the request must carry as productID.
  record->setProductId(3001);
  screen()->onGetProductDetailsEvent(AccessEvent(AccessEvent::GET_DETAILS, record));
  // Read straight after the call, before events run, because the overlay goes away once the answer
  // is in.
  EXPECT_TRUE(progressShown(AIRMessageUtils::LOADING));
  ASSERT_TRUE(waitForReplies("index/getProductDetails/", 1));
  EXPECT_EQ(activeViewId(), "movieDetailsView");
  EXPECT_EQ(activeData()->value("info").value<DigitalItemPtr>()->productId(), 3001);
  const ShopRequest asked = shop.requestsTo(LocalShop::apiPath("index/getProductDetails/")).last();
  EXPECT_EQ(asked.form().value("productID"), "3001");
  EXPECT_FALSE(asked.hasHeader("Orvo_Cookie_Rewrite"));  // nobody signed in
  EXPECT_FALSE(ProcessIndicator::isShowing());

  // The search opens the TV show details for it, from a tap on its tile.
  ViewController::pushViewWithData(ViewsUtils::VIEW_SEARCH_CONTENT,
                                   ViewData::create({{"searchInput", show.value("name").toString()}}));
  settle();
  ASSERT_EQ(activeClass(), "Core_SearchView");
  EXPECT_EQ(screen()->title(), "Search for '" + show.value("name").toString() + "'");
  ASSERT_TRUE(waitForItems(1));
  auto* tile = dynamic_cast<Core_DefaultWebsite_ItemRender*>(list()->dataGroup()->getElementAt(0));
  ASSERT_NE(tile, nullptr);
  ASSERT_EQ(tile->contentData()->productId(), 3001);
  // A real mouse click on the tile's hit area covers the path from tile to screen, which the
  // direct handler call above leaves out.
  QTest::mouseClick(tile->renderHitArea(), Qt::LeftButton, {}, tile->renderHitArea()->rect().center());
  // Two replies, because the count includes the one for the movie list above.
  ASSERT_TRUE(waitForReplies("index/getProductDetails/", 2));
  EXPECT_EQ(activeViewId(), "tvShowsDetailsView");
  EXPECT_EQ(activeData()->value("info").value<DigitalItemPtr>()->productId(), 3001);
}

TEST_F(CatalogueScreens, ALostDetailsAnswerClosesTheOverlayWithTheGenericMessage) {
  startOnline();
  open(ViewsUtils::INDEX_MOVIES_ALL);
  ASSERT_TRUE(waitForItems(12));
  shop.script(LocalShop::apiPath("index/getProductDetails/"), ShopReply::drop());
  screen()->onGetProductDetailsEvent(AccessEvent(AccessEvent::GET_DETAILS, screen()->dataProvider()[0].value<DigitalItemPtr>()));
  // Waits for the message itself, since a dropped request is tried once more and the failure shows
  // after the second try.
  ASSERT_TRUE(waitUntil([&] { return errorShown(MobileMessageUtils::GENERIC_ERROR_MESSAGE); }));
  shop.clearScripts();
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_EQ(activeClass(), "Core_WebsiteItem_Movie");
  // An answer that makes no record opens nothing.
  shop.script(LocalShop::apiPath("index/getProductDetails/"), ShopReply::data(QJsonArray{1}), 1);
  screen()->onGetProductDetailsEvent(AccessEvent(AccessEvent::GET_DETAILS, screen()->dataProvider()[0].value<DigitalItemPtr>()));
  // The dropped request counted twice because of its retry, so the third entry in the log is the
  // one that gets this answer.
  ASSERT_TRUE(waitUntil([&] { return shop.requestsTo(LocalShop::apiPath("index/getProductDetails/")).size() >= 3; }));
  ASSERT_TRUE(waitUntil([] { return !ProcessIndicator::isShowing(); }));
  settle();
  // The overlay has closed and the movie list is still the active screen, so an answer without a
  // usable record does not navigate.
  EXPECT_EQ(activeClass(), "Core_WebsiteItem_Movie");
}

TEST_F(CatalogueScreens, NewReleasesComeInOneCallWithoutASession) {
  startOnline();
  open(ViewsUtils::INDEX_TV_SHOWS_NEW_RELEASE);
  ASSERT_EQ(activeClass(), "Core_WebsiteItem_TVShow");
  ASSERT_TRUE(waitForReplies("index/getNewReleaseTvSeries/", 1));
  // The whole list is there after one reply. With no further page to load, the screen neither
  // listens to scrolling nor offers a genre filter.
  EXPECT_EQ(items(), int(shop.catalogue().newReleases(true).size()));
  EXPECT_EQ(screen()->genreCallout(), nullptr);
  EXPECT_FALSE(screen()->isListeningToScroll());
  const auto asked = shop.requestsTo(LocalShop::apiPath("index/getNewReleaseTvSeries/"));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_FALSE(asked.first().hasHeader("Orvo_Cookie_Rewrite"));
  EXPECT_EQ(labelText(), QString());
}

TEST_F(CatalogueScreens, ASearchWithoutResultsShowsItsWarning) {
  startOnline();
  ViewController::pushViewWithData(ViewsUtils::VIEW_SEARCH_CONTENT, ViewData::create({{"searchInput", "zzqx"}}));
  settle();
  ASSERT_TRUE(waitForReplies("index/search/", 1));
  // An empty search puts its warning on the screen itself and removes the list, unlike an empty
  // genre filter, which keeps the list and shows the message inside it.
  ASSERT_NE(screen()->warningLabel(), nullptr);
  EXPECT_EQ(screen()->warningLabel()->text(), AIRMessageUtils::SEARCH_NOT_FOUND);
  EXPECT_TRUE(screen()->hasStyleName("searchNotFound"));
  EXPECT_EQ(screen()->itemList(), nullptr);  // the whole content went
  EXPECT_EQ(shop.requestsTo(LocalShop::apiPath("index/search/")).first().target,
            "/orvoMageApi/index/search/?q=zzqx");
  const QImage shot = app->grab().toImage();
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/screens_search_not_found_tablet.png"));
  const QRect label = screen()->warningLabel()->geometry();
  EXPECT_LE(label.width(), 800);
  // Allows 2 pixels, as halving an odd width rounds the centre.
  EXPECT_NEAR(label.center().x(), screen()->width() / 2, 2);
}
