/*
 * Runs the home screen against the local shop: its banners and three shelves, the ways leading out
 * of it, the question asked before leaving, and the fade of a banner tile. Most tests script the
 * shop's answers, call start() and wait for the lists, then tap or press and check the active view
 * and the requests the shop has logged. Scripts for the first requests have to be set before
 * start(), because the screen sends them as it opens. Navigation can replace the screen, so home()
 * is asked again after each push or pop. The fade tests need neither shop nor application and run
 * a single tile on a fake clock.
 */
#include <QAbstractButton>

#include "framework/Button.h"
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/CastDeviceUtils.h"
#include "cast/SamsungSmartTVHandler.h"
#include "framework/ActionBar.h"
#include "framework/BackKeyAdapter.h"
#include "framework/DataGroup.h"
#include "framework/StyleSheet.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/EffectNotifier.h"
#include "kit/IconLabel.h"
#include "kit/OnLoadMultipleOptionsAlertView.h"
#include "kit/ImageCache.h"
#include "screens/Core_BannerItemRender.h"
#include "screens/Core_DefaultWebsite_ItemRender.h"
#include "screens/View_HomeView.h"
#include "services/AIRMessageUtils.h"
#include "services/MobileMessageUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/ViewsUtils.h"
#include "support/ApplicationShopFixture.h"
#include "support/TestEnvironment.h"

namespace {

// These paths serve both to script an answer and to find the logged requests, so the two cannot
// drift apart.
const QByteArray kBanner = LocalShop::apiPath("index/getBanner/");
const QByteArray kDetails = LocalShop::apiPath("index/getProductDetails/");

class HomeScreen : public ApplicationShopFixture {
 protected:
  void start(bool asPhone = false, const QStringList& launch = {}) {
    // The form is stored before the application starts, so it is known while the screens are being
    // built.
    phone = asPhone;
    startApplication(launch);
    answerConnectivity();
  }
  // The result is null while another screen is on top. Tests use this to see that they are back
  // home, and should not keep the pointer across navigation.
  View_HomeView* home() const { return dynamic_cast<View_HomeView*>(active()); }
  static QList<int> idsOf(const ListBase* list) {
    QList<int> ids;
    for (const QVariant& v : list->dataProvider()) ids << v.value<DigitalItemPtr>()->productId();
    return ids;
  }
  // Banners name their product "productId" while shelf entries use "id", hence the key. An entry
  // without the key, or with a value that is no number, yields 0; that is how a banner without a
  // product shows up in the list.
  static QList<int> idsOf(const QJsonArray& entries, const char* key = "id") {
    QList<int> ids;
    for (const QJsonValue& v : entries) ids << v.toObject().value(key).toInt();
    return ids;
  }
  // Reads the first page straight from the catalogue, without a request, so the shop's request log
  // stays as the test expects it.
  QList<int> sectionIds(const QByteArray& section) {
    QJsonObject page;
    EXPECT_TRUE(shop.catalogue().page(section, 1, {}, &page));
    return idsOf(page.value("data").toArray());
  }
  // A hidden label gives the same empty text as a missing one, so an empty result means that
  // nothing is shown over the list.
  static QString labelOf(DynamicContentList* list) {
    IconLabel* label = list ? list->iconLabel() : nullptr;
    return label && label->isVisible() ? label->text() : QString();
  }
  QList<DynamicContentList*> shelves() const {
    return {home()->movieList(), home()->tvShowList(), home()->ryvKidzList()};
  }
  // Waits until the banners and the three shelves hold what the shop has.
  bool waitForLists() {
    // The screen may not exist on the first polls, so home() is tested before any of its lists is
    // touched. On a timeout the result is false and the caller's assertion ends the test.
    const bool ok = waitUntil([&] {
      return home() && !home()->bannerList()->dataProvider().isEmpty() &&
             !home()->movieList()->dataProvider().isEmpty() && !home()->tvShowList()->dataProvider().isEmpty() &&
             !home()->ryvKidzList()->dataProvider().isEmpty();
    });
    // The data can arrive before the tiles are laid out, and tests go on to tap them.
    settle();
    return ok;
  }
  // The key goes straight to the adapter, so the test does not depend on which widget has the
  // focus. The result tells whether the key was consumed.
  static bool press(Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    return BackKeyAdapter::instance().dispatchKeyPress(&event);
  }
  static QString alertMessage() { return CustomAlert::view() ? CustomAlert::view()->message() : QString(); }
  static void choose(const QString& label) {
    ASSERT_NE(CustomAlert::view(), nullptr);
    for (Button* b : CustomAlert::view()->buttonControls())
      if (b->label() == label) {
        b->click();
        // Leaves right after the click, because the click can close the alert and take the
        // remaining buttons with it.
        return;
      }
    // FAIL and ASSERT return from this helper alone. The calling test is marked as failed but
    // carries on.
    FAIL() << "no button " << label.toStdString();
  }
  // A real mouse event at the widget's centre, so whatever lies on top and handles the mouse takes
  // part as it would for a user.
  static void tap(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
  // The renderer of a list's item, scrolled into view.
  template <class Renderer>
  Renderer* rendererAt(ListBase* list, int index) {
    // A tile outside the viewport may have no renderer yet, so the list scrolls to it and settles
    // first. The result is null when the tile is of another class.
    list->ensureIndexIsVisible(index);
    settle();
    return dynamic_cast<Renderer*>(list->dataGroup()->getElementAt(index));
  }
};

}  // namespace

TEST(HomeRules, BannerRecordsTakeTheProductIdAndTheImage) {
  const QJsonArray answer{
      QJsonObject{{"productId", 1001}, {"image", "http://shop/b/1.png"}},
      QJsonObject{{"productId", "1002"}, {"image", "http://shop/b/2.png"}},
      QJsonObject{{"image", "http://shop/b/3.png"}},                                    // no product
      QJsonObject{{"productID", 1004}, {"imageUrl", "http://shop/b/4.png"}},            // other names
      QJsonValue(7)};                                                                     // no banner at all
  const QVariantList records = Core_HomeView::bannerRecordsFrom(answer);
  // Five entries give four records: the bare 7 is skipped, while an object with nothing usable in
  // it still becomes a record.
  ASSERT_EQ(records.size(), 4);
  const struct {
    int productId;
    const char* image;
  } expected[] = {{1001, "http://shop/b/1.png"}, {1002, "http://shop/b/2.png"}, {0, "http://shop/b/3.png"}, {0, ""}};
  // A product id sent as the text "1002" is read as a number. Keys are matched by exact case, so
  // "productID" and "imageUrl" leave the fourth record with 0 and an empty image.
  for (int i = 0; i < 4; ++i) {
    const DigitalItemPtr r = records[i].value<DigitalItemPtr>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->productId(), expected[i].productId) << i;
    EXPECT_EQ(r->imageUrl(), expected[i].image) << i;
  }
  // A single banner object in place of an array yields no records, rather than one.
  EXPECT_TRUE(Core_HomeView::bannerRecordsFrom(QJsonObject{{"productId", 1}}).isEmpty());
}

TEST_F(HomeScreen, TheFourRequestsGoOutTogetherEachUnderItsOwnLabel) {
  // Held replies keep the screen in its loading phase, which makes the labels and the four open
  // requests observable. Had the requests been chained, the second would never go out.
  for (const QByteArray& path : {kBanner, QByteArray("/watch-movies/"), QByteArray("/watch-tv/"), QByteArray("/kids/")})
    shop.script(path, ShopReply::stall());
  start();
  ASSERT_EQ(activeClass(), "View_HomeView");
  ASSERT_NE(home(), nullptr);
  // None is answered, so none waits for another.
  ASSERT_TRUE(waitUntil([&] {
    return shop.requestsTo(kBanner).size() == 1 && shop.requestsTo("/watch-movies/").size() == 1 &&
           shop.requestsTo("/watch-tv/").size() == 1 && shop.requestsTo("/kids/").size() == 1;
  }));
  EXPECT_EQ(shop.requestsTo("/watch-movies/").first().target, "/watch-movies/?p=1");
  EXPECT_EQ(shop.requestsTo("/watch-tv/").first().target, "/watch-tv/?p=1");
  EXPECT_EQ(shop.requestsTo("/kids/").first().target, "/kids/?p=1");
  const ShopRequest banner = shop.requestsTo(kBanner).first();
  EXPECT_FALSE(banner.hasHeader("Orvo_Cookie_Rewrite"));
  EXPECT_TRUE(banner.form().isEmpty());
  EXPECT_FALSE(ProcessIndicator::isShowing());  // the banner call carries no progress text
  // The labels remain as long as the requests are held, so there is no race with an arriving
  // answer here.
  EXPECT_EQ(labelOf(home()->bannerList()), AIRMessageUtils::LOADING);
  for (DynamicContentList* shelf : shelves()) EXPECT_EQ(labelOf(shelf), AIRMessageUtils::LOADING) << qPrintable(shelf->objectName());
  // Tablets: the menu bar stands above the screen, no action bar.
  EXPECT_FALSE(home()->actionBarVisible());
  EXPECT_FALSE(navigator()->actionBar()->isVisible());
}

TEST_F(HomeScreen, ListsFillFromTheShopAndBannersArePreloaded) {
  start();
  ASSERT_TRUE(waitForLists());
  // The ids are compared as lists, so the shop's order must be kept as well as its contents.
  EXPECT_EQ(idsOf(home()->bannerList()), idsOf(shop.catalogue().banners(), "productId"));
  EXPECT_EQ(idsOf(home()->movieList()), sectionIds("/watch-movies/"));
  EXPECT_EQ(idsOf(home()->tvShowList()), sectionIds("/watch-tv/"));
  EXPECT_EQ(idsOf(home()->ryvKidzList()), sectionIds("/kids/"));
  EXPECT_EQ(labelOf(home()->bannerList()), QString());
  for (DynamicContentList* shelf : shelves()) EXPECT_EQ(labelOf(shelf), QString());
  // Every banner image is loaded into the shared cache, shown or not.
  ContentCache* cache = ImageCache::getInstance()->cache;
  // The catalogue supplies the addresses rather than the visible tiles, so banners still off
  // screen are covered too.
  for (const QJsonValue& b : shop.catalogue().banners()) {
    const QString url = b.toObject().value("image").toString();
    EXPECT_TRUE(waitUntil([&] { return cache->contains(url); })) << qPrintable(url);
  }
  // Home never asks for a second page.
  EXPECT_EQ(shop.requestsTo("/watch-movies/").size(), 1);
}

TEST_F(HomeScreen, ABannerWithAProductOpensItsDetailsAndAReturnRestoresEveryList) {
  start();
  ASSERT_TRUE(waitForLists());
  const QList<int> banners = idsOf(home()->bannerList());
  // A real tap on the first banner reaches the banner list.
  auto* first = rendererAt<Core_BannerItemRender>(home()->bannerList(), 0);
  ASSERT_NE(first, nullptr);
  // A mouse tap here proves the way from tile to list; the second half of the test reports the tap
  // directly to the list instead.
  tap(first);
  EXPECT_TRUE(progressShown(AIRMessageUtils::LOADING));
  // The number of replies is counted from the start of the test, which is why the later wait asks
  // for 2 although one further request was made.
  ASSERT_TRUE(waitForReplies("index/getProductDetails/", 1));
  const ShopRequest asked = shop.requestsTo(kDetails).last();
  EXPECT_EQ(asked.form().value("productID"), QString::number(banners[0]));
  EXPECT_FALSE(asked.hasHeader("Orvo_Cookie_Rewrite"));  // nobody signed in
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_MOVIE_DETAILS);
  EXPECT_EQ(activeData()->value("info").value<DigitalItemPtr>()->productId(), banners[0]);
  EXPECT_FALSE(ProcessIndicator::isShowing());
  ViewController::popToPreviousView();
  settle();
  ASSERT_NE(home(), nullptr);

  // Taken before leaving, so the lists after the return can be compared with what the user saw.
  const QList<int> movies = idsOf(home()->movieList());
  const QList<int> shows = idsOf(home()->tvShowList());
  // The kids shelf left empty is asked for again on the return; the others are not.
  home()->ryvKidzList()->setDataProvider({});
  auto* tile = rendererAt<Core_BannerItemRender>(home()->bannerList(), 3);
  ASSERT_NE(tile, nullptr);
  const int centred = home()->bannerList()->getCenterVisibleItemIndex();
  // With the first banner in the centre the check after the return would also pass if the position
  // had been lost, since a new list starts there.
  ASSERT_GT(centred, 0);
  // The log is emptied before leaving, so that the counts at the end cover just the details call
  // and the return.
  shop.clearRequests();
  // What a tap on that banner reports to its list.
  home()->bannerList()->rendererClicked(tile);
  ASSERT_TRUE(waitForReplies("index/getProductDetails/", 2));
  EXPECT_EQ(activeData()->value("info").value<DigitalItemPtr>()->productId(), banners[3]);

  ViewController::popToPreviousView();
  settle();
  ASSERT_NE(home(), nullptr);
  EXPECT_EQ(idsOf(home()->bannerList()), banners);
  EXPECT_EQ(idsOf(home()->movieList()), movies);
  EXPECT_EQ(idsOf(home()->tvShowList()), shows);
  ASSERT_TRUE(waitUntil([&] { return !home()->ryvKidzList()->dataProvider().isEmpty(); }));
  EXPECT_EQ(idsOf(home()->ryvKidzList()), sectionIds("/kids/"));
  settle();
  // The list comes back at the position it was left in, and the dot under it has to agree.
  EXPECT_EQ(home()->bannerList()->getCenterVisibleItemIndex(), centred);
  EXPECT_EQ(home()->bannerList()->selectedDot(), centred);
  EXPECT_TRUE(shop.requestsTo(kBanner).isEmpty());
  EXPECT_TRUE(shop.requestsTo("/watch-movies/").isEmpty());
  EXPECT_TRUE(shop.requestsTo("/watch-tv/").isEmpty());
  // Exactly one request, for the shelf that was emptied. Filled shelves are restored from what was
  // kept and cost no request.
  EXPECT_EQ(shop.requestsTo("/kids/").size(), 1);
}

TEST_F(HomeScreen, ABannerWithoutAProductOpensAllMoviesWithNoData) {
  start(true);
  ASSERT_TRUE(waitForLists());
  const QList<int> banners = idsOf(home()->bannerList());
  // Searches for the entry whose id reads as 0. If the catalogue had no such banner the index
  // would be -1 and the assertion stops the test.
  const int index = int(banners.indexOf(0));
  ASSERT_GE(index, 0);
  shop.clearRequests();
  // The handler reads the list's selection, so the index has to be set before it is called.
  home()->bannerList()->setSelectedIndex(index);
  home()->onBannerListItemClickEvent();
  settle();
  EXPECT_TRUE(shop.requestsTo(kDetails).isEmpty());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_MOVIES_WEBSITE_LIST);
  EXPECT_EQ(activeClass(), "Core_WebsiteItem_Movie");
  // The whole list opens without the extras that See More passes along: no title, no section and
  // no sorting by genre.
  EXPECT_FALSE(activeData()->contains("viewTitle"));
  EXPECT_FALSE(activeData()->contains("serviceDataName"));
  EXPECT_FALSE(activeData()->contains("sortByGenreEnabled"));
  // The phone's menu marks the entry itself, whereas the tablet marks the head of its section, as
  // the See More test shows.
  EXPECT_EQ(app->mainApplicationMenu()->selectedItem().value("index").toInt(), ViewsUtils::INDEX_MOVIES_ALL);
}

TEST_F(HomeScreen, AShelfTileOpensTheTitleByItsType) {
  start();
  ASSERT_TRUE(waitForLists());
  const struct {
    // A pointer to the getter is stored instead of the list, because each case goes away from home
    // and back and must ask the current screen for its shelf.
    DynamicContentList* (Core_HomeView::*shelf)() const;
    QString view;
  } cases[] = {{&Core_HomeView::tvShowList, ViewsUtils::VIEW_TV_SHOW_DETAILS},
               {&Core_HomeView::movieList, ViewsUtils::VIEW_MOVIE_DETAILS}};
  int asked = 0;
  for (const auto& c : cases) {
    ASSERT_NE(home(), nullptr);
    SCOPED_TRACE(qPrintable(c.view));
    auto* tile = rendererAt<Core_DefaultWebsite_ItemRender>((home()->*c.shelf)(), 1);
    ASSERT_NE(tile, nullptr);
    // The id is read before the tap, since the tile may be gone once the details screen has
    // replaced this one.
    const int id = tile->contentData()->productId();
    tap(tile->renderHitArea());
    ASSERT_TRUE(waitForReplies("index/getProductDetails/", ++asked));
    EXPECT_EQ(shop.requestsTo(kDetails).last().form().value("productID"), QString::number(id));
    EXPECT_EQ(activeViewId(), c.view);
    const DigitalItemPtr info = activeData()->value("info").value<DigitalItemPtr>();
    ASSERT_TRUE(info);
    // The expected values come from the catalogue itself, so the test holds when the demo titles
    // change.
    const QJsonObject details = shop.catalogue().productDetails(id, {}, false, {});
    EXPECT_EQ(info->productId(), id);
    EXPECT_EQ(info->title(), details.value("name").toString());
    EXPECT_EQ(info->vendorId(), details.value("vendor_id").toString());
    EXPECT_EQ(info->videoType(), c.view == ViewsUtils::VIEW_MOVIE_DETAILS ? AIRAppUtils::TYPE_MOVIES : AIRAppUtils::TYPE_TV_SHOWS);
    ViewController::popToPreviousView();
    settle();
  }
}

TEST_F(HomeScreen, ProductDetailsFailuresAndAnswersThatMakeNoRecord) {
  start();
  ASSERT_TRUE(waitForLists());
  // The first two cases must show a message and the third must stay silent: an array holding just
  // a number is a valid answer that yields no title to open.
  const struct {
    const char* name;
    ShopReply reply;
    QString error;  // shown; empty: none
  } cases[] = {{"lost in transport", ShopReply::drop(), MobileMessageUtils::GENERIC_ERROR_MESSAGE},
               {"backend error", ShopReply::error(10005, "No such product"), QStringLiteral("No such product")},
               {"no record", ShopReply::data(QJsonArray{1}), QString()}};
  int asked = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    indicatorLog.clear();
    shop.script(kDetails, c.reply);
    // The handler gets its event directly, without a tap, so the test is about the answer alone.
    home()->onGetProductDetailsEvent(AccessEvent(AccessEvent::GET_DETAILS, home()->movieList()->dataProvider()[0].value<DigitalItemPtr>()));
    EXPECT_TRUE(ProcessIndicator::isShowing());
    ASSERT_TRUE(waitForReplies("index/getProductDetails/", ++asked));
    EXPECT_FALSE(ProcessIndicator::isShowing());
    // Removes this case's reply before the next one is scripted, so no leftover can answer in its
    // place.
    shop.clearScripts();
    if (c.error.isEmpty()) EXPECT_FALSE(CustomAlert::isShowing());
    else EXPECT_TRUE(errorShown(c.error));
    EXPECT_EQ(activeClass(), "View_HomeView");
    // An alert left open would make the next case's check on a showing alert meaningless.
    if (CustomAlert::isShowing()) CustomAlert::cancel();
  }
}

TEST_F(HomeScreen, FailuresStayInTheirOwnList) {
  // The TV shelf's page holds no array; the banner call meets a backend error.
  shop.script("/watch-tv/", ShopReply::json(QJsonObject{{"currentPage", 1}, {"totalPages", 1}, {"data", QJsonObject{{"id", 1}}}}));
  // Both failures are scripted before the start, because the first requests go out as soon as the
  // screen opens.
  shop.script(kBanner, ShopReply::error(10005, "Banners are resting"));
  start();
  // An empty list may just as well be one still loading, so the wait also asks for the loading
  // labels to be gone. After that an empty TV or banner list means that its answer failed.
  ASSERT_TRUE(waitUntil([&] {
    return home() && !home()->movieList()->dataProvider().isEmpty() && !home()->ryvKidzList()->dataProvider().isEmpty() &&
           labelOf(home()->tvShowList()).isEmpty() && labelOf(home()->bannerList()).isEmpty();
  }));
  settle();
  EXPECT_TRUE(home()->tvShowList()->dataProvider().isEmpty());
  EXPECT_TRUE(home()->bannerList()->dataProvider().isEmpty());
  EXPECT_TRUE(errorShown("Banners are resting"));
  // The movie shelf is filled completely although two of its neighbours failed.
  EXPECT_EQ(idsOf(home()->movieList()), sectionIds("/watch-movies/"));
}

TEST_F(HomeScreen, SeeMoreOpensTheWholeSection) {
  start();
  const struct {
    const char* name;
    bool tv;
    bool group;  // a tap on the heading's group rather than its label
    QString view;
    QString section;
    QString title;
    int index;
  } cases[] = {
      {"movies label", false, false, ViewsUtils::VIEW_MOVIES_WEBSITE_LIST, "/watch-movies/", "All Movies", ViewsUtils::INDEX_MOVIES_ALL},
      {"movies group", false, true, ViewsUtils::VIEW_MOVIES_WEBSITE_LIST, "/watch-movies/", "All Movies", ViewsUtils::INDEX_MOVIES_ALL},
      {"tv label", true, false, ViewsUtils::VIEW_TV_SHOW_WEBSITE_LIST, "/watch-tv/", "All TV Shows", ViewsUtils::INDEX_TV_SHOWS_ALL},
      {"tv group", true, true, ViewsUtils::VIEW_TV_SHOW_WEBSITE_LIST, "/watch-tv/", "All TV Shows", ViewsUtils::INDEX_TV_SHOWS_ALL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens a fresh home screen, since the one before ended on another view. The shelves
    // need not be filled, as the headings do not depend on them.
    ViewController::pushViewWithData(ViewsUtils::VIEW_HOME, nullptr, ViewsUtils::INDEX_HOME);
    settle();
    View_HomeView* screen = home();
    ASSERT_NE(screen, nullptr);
    QWidget* target = c.tv ? (c.group ? screen->seeMoreTVShowGroup() : screen->seeMoreTVShowLabel())
                           : (c.group ? screen->seeMoreMoviesGroup() : screen->seeMoreMoviesLabel());
    ASSERT_NE(target, nullptr);
    if (!c.group) { EXPECT_EQ(static_cast<QLabel*>(target)->text(), "See More"); }
    // The point 2, 2 lies in the group's corner, away from the label in it, so the tap is handled
    // by the group.
    QTest::mouseClick(target, Qt::LeftButton, {}, c.group ? QPoint(2, 2) : target->rect().center());
    settle();
    EXPECT_EQ(activeViewId(), c.view);
    EXPECT_EQ(activeData()->value("serviceDataName").toString(), c.section);
    EXPECT_EQ(activeData()->value("viewTitle").toString(), c.title);
    EXPECT_TRUE(activeData()->value("isCallingAjaxHandler").toBool());
    EXPECT_TRUE(activeData()->value("sortByGenreEnabled").toBool());
    EXPECT_EQ(active()->title(), c.title);
    // The tablet lights the section head of the entry.
    EXPECT_EQ(app->mainApplicationMenu()->selectedItem().value("index").toInt(), NavigationTable::tabletHighlightIndex(c.index));
  }
}

TEST_F(HomeScreen, TheBackKeyAsksBeforeLeavingAndYesLeaves) {
  start();
  ASSERT_NE(home(), nullptr);
  EXPECT_TRUE(press(Qt::Key_Back));
  // The alert has to be there before its view is read in the lines below.
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), MobileMessageUtils::ASK_TO_QUIT_APPLICATION);
  EXPECT_EQ(CustomAlert::view()->title(), CustomAlert::TITLE_INFORMATION);
  // The back key again cancels the question instead of asking again.
  EXPECT_TRUE(press(Qt::Key_Escape));
  EXPECT_FALSE(CustomAlert::isShowing());
  // "No" stays.
  EXPECT_TRUE(press(Qt::Key_Back));
  choose("No");
  settle();
  EXPECT_FALSE(CustomAlert::isShowing());
  // The framework's own back event asks too.
  StageKeyEvent frameworkBack;
  frameworkBack.kind = StageKeyEvent::Kind::FrameworkBack;
  MobileUtils::dispatchStageKeyEvent(frameworkBack);
  // Marking the event as handled keeps the default action, leaving the application, from running
  // while the question is open.
  EXPECT_TRUE(frameworkBack.defaultPrevented);
  ASSERT_TRUE(CustomAlert::isShowing());
  // Asking must not leave by itself; the count rises to 1 only after Yes. The exit is counted here
  // instead of ending the process, so the home screen is still active afterwards.
  EXPECT_EQ(exits, 0);
  choose("Yes");
  settle();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(activeClass(), "View_HomeView");
}

TEST_F(HomeScreen, AfterADeepLinkTheBackKeyOffersTheCallingApplication) {
  // The application starts with a link and the word that follows it as launch arguments, and this
  // is what changes the question asked at the end.
  start(true, {"ryvplayer://localshop/watch-mobile/WD-1001", "launcher"});
  // The link's movie comes first; going back leads home.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return activeViewId() == ViewsUtils::VIEW_MOVIE_DETAILS;
  }));
  ViewController::popToPreviousView();
  settle();
  ASSERT_NE(home(), nullptr);
  EXPECT_TRUE(press(Qt::Key_Back));
  // The same key as in the test above, but a different question, because another application
  // brought the user here.
  EXPECT_EQ(alertMessage(), MobileMessageUtils::ASK_TO_RETURN_TO_PREVIOUS_APP);
  choose("Yes");
  settle();
  EXPECT_EQ(exits, 1);
}

TEST_F(HomeScreen, YesDisconnectsTheConnectedTvFirst) {
  // The TV must already be running its application when the search begins, so it is set up before
  // anything else.
  shop.tv().setApplication(QStringLiteral("Pravone"), QStringLiteral("demo-debug-app"));
  shop.tv().setState(QStringLiteral("running"));
  start();
  // Casting on, with the shop's TV as the debug device, chosen through the
  // manager's own search and picker.
  CastDeviceUtils::resetForTests();
  // The debug device is described by this configuration alone. Its route is the local shop's
  // address, so the calls meant for a TV end up in the shop's log.
  CastDeviceUtils::loadCastDeviceConfig(
      QStringLiteral("<devices><samsungSmartTVEnabled>true</samsungSmartTVEnabled>"
                     "<DEVICE_TYPE_SAMSUNG_SMART_TV>0</DEVICE_TYPE_SAMSUNG_SMART_TV>"
                     "<APP_NAME_SAMSUNG_SMART_TV>Pravone</APP_NAME_SAMSUNG_SMART_TV>"
                     "<APP_ID_SAMSUNG_SMART_TV>demo-tv-app</APP_ID_SAMSUNG_SMART_TV>"
                     "<DEBUG_DEVICE_ENABLED>true</DEBUG_DEVICE_ENABLED><DEBUG_DEVICE_TYPE>0</DEBUG_DEVICE_TYPE>"
                     "<DEBUG_DEVICE_NAME>Living Room</DEBUG_DEVICE_NAME>"
                     "<DEBUG_DEVICE_APP_ID>demo-debug-app</DEBUG_DEVICE_APP_ID>"
                     "<DEBUG_DEVICE_ROUTE_ID>%1</DEBUG_DEVICE_ROUTE_ID></devices>")
          .arg(shop.baseUrl())
          .toUtf8());
  CastDeviceUtils::startSearchingDevicesWithUsername(QStringLiteral("viewer@localshop.test"));
  ASSERT_NE(CastDeviceUtils::devicePicker(), nullptr);
  bool picked = false;
  for (Button* b : CastDeviceUtils::devicePicker()->buttonControls())
    if (!picked && b->label() == QStringLiteral("Living Room")) {
      b->click();
      picked = true;
    }
  ASSERT_TRUE(picked);
  // Being connected is not enough: the TV must also hold an open poll, as that is the way it later
  // hears of the disconnect.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return CastDeviceUtils::isConnected() && shop.tv().hasHeldPoll();
  }));
  bool deviceForgottenAtExit = false;
  // The device is looked at in the moment of leaving. A check after the exit could not tell
  // whether the disconnect came before it or after it.
  onExit = [&] { deviceForgottenAtExit = CastDeviceUtils::getSelectedDevice() == nullptr; };

  press(Qt::Key_Back);
  choose("Yes");
  settle();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(deviceForgottenAtExit);
  // The TV hears the disconnect and ends its receive loop, which ends the handler.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return CastDeviceUtils::currentDeviceHandler() == nullptr;
  }));
  // One disconnect and no more, sent to the debug application named in the configuration.
  EXPECT_EQ(shop.requestsTo("/ws/apps/demo-debug-app/disconnect").size(), 1);
}

TEST_F(HomeScreen, YesWithoutADeviceSendsNothingToATv) {
  start();
  press(Qt::Key_Back);
  choose("Yes");
  settle();
  EXPECT_EQ(exits, 1);
  // The whole log is searched by path prefix, so any call to a TV application would be noticed,
  // not just a disconnect.
  for (const ShopRequest& r : shop.requests()) EXPECT_FALSE(r.path().startsWith("/ws/apps/")) << r.target.constData();
}

// Each form's picture with the banners above the three shelves.
class HomeScreenshot : public HomeScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(HomeScreenshot, BannersAboveTheShelves) {
  const bool asPhone = GetParam();
  start(asPhone);
  ASSERT_TRUE(waitForLists());
  View_HomeView* screen = home();
  // Scrolls the banner list to its start, so the picture always shows the first banner in the
  // centre.
  auto* banner = rendererAt<Core_BannerItemRender>(screen->bannerList(), 0);
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return banner->posterLoaded();
  }));
  // Every poster made for the picture has arrived.
  for (DynamicContentList* shelf : shelves()) {
    // Brings each shelf back to its first tile before the posters are waited for, so the picture
    // does not depend on an earlier scroll position.
    ASSERT_NE(rendererAt<Core_DefaultWebsite_ItemRender>(shelf, 0), nullptr);
    DataGroup* group = shelf->dataGroup();
    ASSERT_TRUE(waitUntil([&] {
      settle();
      // Elements that are missing or of another class are passed over; a single tile without its
      // poster makes the poll go round again.
      for (int i = 0; i < group->numElements(); ++i)
        if (auto* tile = dynamic_cast<Core_DefaultWebsite_ItemRender*>(group->getElementAt(i)))
          if (!tile->posterLoaded()) return false;
      return true;
    }));
  }
  const QImage shot = app->grab().toImage();
  // Saving returns false when the directory is missing or not writable, which fails the test
  // instead of silently leaving no picture.
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + QStringLiteral("/screens_home_%1.png").arg(asPhone ? "phone" : "tablet")));

  QWidget* wrapper = screen->contentWrapper();
  // The lists may have different parents, so their tops are mapped into the common wrapper before
  // they are compared.
  const auto top = [&](QWidget* w) { return w->mapTo(wrapper, QPoint(0, 0)).y(); };
  // Touching is allowed: a banner list ending at 300 passes with the movies starting at 300 and
  // fails with 299.
  EXPECT_LT(top(screen->bannerList()) + screen->bannerList()->height(), top(screen->movieList()) + 1);
  EXPECT_LT(top(screen->movieList()), top(screen->tvShowList()));
  EXPECT_LT(top(screen->tvShowList()), top(screen->ryvKidzList()));
  // The banner's height follows its width by imageRatio; the list adds the dots under it.
  const double ratio = StyleReader(banner).number("imageRatio");
  // A ratio missing from the style would read as no usable number, and the height check below
  // would then say nothing.
  ASSERT_GT(ratio, 0);
  // The pixel of tolerance covers rounding. With a width of 375 and a ratio of 0.5 the exact
  // height is 187.5, and both 187 and 188 pass.
  EXPECT_NEAR(banner->height(), banner->width() * ratio, 1);
  EXPECT_EQ(screen->bannerList()->height(), banner->height() + BannerList::kDotsArea);
  // Poster tiles fit their shelf.
  EXPECT_LE(screen->movieList()->dataGroup()->getElementAt(0)->height(), screen->movieList()->height());
  if (asPhone) {
    EXPECT_EQ(banner->width(), app->width());
    EXPECT_TRUE(screen->actionBarVisible());
  } else {
    // No action bar: the screen starts right under the menu bar.
    EXPECT_FALSE(navigator()->actionBar()->isVisible());
    // The menu height can be fractional while widgets stand on whole pixels, hence the rounding.
    EXPECT_EQ(screen->mapTo(app.get(), QPoint(0, 0)).y(), qRound(app->menuHeightForTablet()));
    EXPECT_EQ(screen->bannerList()->mapTo(app.get(), QPoint(0, 0)).y(),
              qRound(app->menuHeightForTablet()) + StyleReader(screen).padding("viewPadding").top);
    EXPECT_EQ(banner->width(), StyleReader(screen->bannerList()).integer("columnWidth"));
  }
}

// The parameter supplies the suffix of the test name, phone or tablet, which matches the suffix of
// the picture.
INSTANTIATE_TEST_SUITE_P(Forms, HomeScreenshot, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "phone" : "tablet"; });

// The banner tile's fade, on the fake clock.
class BannerTileFade : public ::testing::Test {
 protected:
  // Can be called several times in one test. The sheet is emptied first so that rules of an
  // earlier case do not linger, and it is installed before the tile is built and initialised,
  // because the tile takes its sizes and alpha from it. Replacing the window deletes the earlier
  // tile along with it, so a kept pointer to that tile is no longer valid.
  Core_BannerItemRender* make(const QString& rules) {
    sheet.clear();
    sheet.loadString("Core_BannerItemRender { renderWidth: 200; renderHeight: 80; " + rules + " }");
    StyleSheet::setInstance(&sheet);
    window = std::make_unique<QWidget>();
    tile = new Core_BannerItemRender(window.get());
    window->show();
    tile->initialize();
    return tile;
  }
  void TearDown() override {
    // The window goes first, taking the tile with it, while the style sheet is still installed.
    // The global pointer is then cleared, as the sheet is a member of this fixture and dies with
    // it.
    window.reset();
    StyleSheet::setInstance(nullptr);
  }
  // Declared first, so the clock exists before any tile and is destroyed after the window that
  // holds it.
  FakeScheduler clock;
  StyleSheet sheet;
  std::unique_ptr<QWidget> window;
  Core_BannerItemRender* tile = nullptr;
};

TEST_F(BannerTileFade, NonCentredBannersStandAtTheirAlpha) {
  // An alpha of 0 behaves like no setting at all and gives 0.5; a positive value such as 0.3 is
  // taken as it is.
  const struct {
    const char* rules;
    double alpha;
  } cases[] = {{"", 0.5}, {"nonCenterAlpha: 0;", 0.5}, {"nonCenterAlpha: 0.3;", 0.3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rules);
    make(c.rules);
    tile->setProperty("isVisibleIndex", false);
    EXPECT_DOUBLE_EQ(tile->alpha(), c.alpha);
    // A banner moving out of the centre jumps to its alpha; the fade runs just for the way in.
    EXPECT_EQ(tile->fade(), nullptr);
  }
}

TEST_F(BannerTileFade, TheCentredBannerFadesInAndReportsTheEffect) {
  make("");
  // The notifier is shared by the whole process, so the spies are attached before the first change
  // and count from there.
  QSignalSpy started(&EffectNotifier::instance(), &EffectNotifier::effectStarted);
  QSignalSpy ended(&EffectNotifier::instance(), &EffectNotifier::effectEnded);
  tile->setProperty("isVisibleIndex", false);
  ASSERT_DOUBLE_EQ(tile->alpha(), 0.5);
  tile->setProperty("isVisibleIndex", true);
  ASSERT_NE(tile->fade(), nullptr);
  EXPECT_EQ(tile->fade()->duration(), AlphaFade::DEFAULT_DURATION_MS);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0][0].value<QWidget*>(), tile);
  clock.advance(AlphaFade::DEFAULT_DURATION_MS / 2);
  // Half the time covers half the way from 0.5 to 1, which is 0.75. The tolerance allows for the
  // alpha moving in frames rather than continuously.
  EXPECT_NEAR(tile->alpha(), 0.75, 0.05);
  EXPECT_TRUE(ended.isEmpty());
  // The extra frame makes sure that the last step has run, as it need not fall exactly on the full
  // duration.
  clock.advance(AlphaFade::DEFAULT_DURATION_MS / 2 + AlphaFade::FRAME_MS);
  EXPECT_DOUBLE_EQ(tile->alpha(), 1.0);
  EXPECT_EQ(tile->fade(), nullptr);  // forgotten at its end
  ASSERT_EQ(ended.size(), 1);
  EXPECT_EQ(ended[0][0].value<QWidget*>(), tile);

  // Told again while fading: opaque at once.
  tile->setProperty("isVisibleIndex", false);
  tile->setProperty("isVisibleIndex", true);
  clock.advance(100);
  ASSERT_NE(tile->fade(), nullptr);
  tile->setProperty("isVisibleIndex", true);
  EXPECT_EQ(tile->fade(), nullptr);
  EXPECT_DOUBLE_EQ(tile->alpha(), 1.0);
  // The second fade started once and ended once. Cutting it short by the repeated call counts as
  // its end, so listeners waiting for one are not left hanging.
  EXPECT_EQ(started.size(), 2);
  EXPECT_EQ(ended.size(), 2);
  // Set aside while fading: at its alpha at once, and the fade stays stopped.
  tile->setProperty("isVisibleIndex", true);
  // The tile stood opaque with no fade under way, so the call above has begun a third one, and it
  // is now partly done.
  clock.advance(100);
  tile->setProperty("isVisibleIndex", false);
  EXPECT_DOUBLE_EQ(tile->alpha(), 0.5);
  // Advances past the time at which the fade would have finished. A fade still running would have
  // lifted the alpha to 1 by now.
  clock.advance(AlphaFade::DEFAULT_DURATION_MS);
  EXPECT_DOUBLE_EQ(tile->alpha(), 0.5);
  // Stopping the third fade reports its end once, and the time that has passed since adds no
  // second report.
  EXPECT_EQ(ended.size(), 3);
}
