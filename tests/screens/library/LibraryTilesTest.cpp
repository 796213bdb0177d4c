#include "framework/VectorIcon.h"
#include "screens/Core_Access_RenderWithIcon_ItemRender.h"
#include "screens/Core_Access_TVShows_ItemRender.h"
#include "screens/library/LibraryFixture.h"

TEST(LibraryTileRules, PlayIconSize) {
  struct Case {
    int poster;
    double percent, ratio;
    QSize size;
  };
  const Case cases[] = {
      {200, 40, 1, {80, 80}},   // 40 percent of the poster
      {200, 0, 1, {100, 100}},  // unset: half the poster
      {150, 0, 1.5, {75, 113}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(Core_Access_RenderWithIcon_ItemRender::playIconSizeFor(c.poster, c.percent, c.ratio), c.size);
  }
}

namespace {

class LibraryTiles : public LibraryFixture {};

}  // namespace

// A reused tile re-reads every item: the badge comes and goes with the
// Chromecast token, the rental label with the time.
TEST_F(LibraryTiles, ReusedTilesReadTheBadgeAndTheirStateFromEachItem) {
  begin();
  // More shows than one screen holds, castable and not in turn.
  QJsonArray shows;
  for (int i = 0; i < 40; ++i)
    shows.append(record(4000 + i, QStringLiteral("SH-%1").arg(i), QStringLiteral("Show %1").arg(i), {},
                        i % 2 ? "android,samsung-smart-tv" : "android,google-chromecast,samsung-smart-tv"));
  shop.script(LocalShop::apiPath(kShowList), ShopReply::data(shows), 1);
  openAndAnswer(ViewsUtils::INDEX_MY_TV_SHOW, kShowList);
  ASSERT_EQ(shown().size(), 40);
  DataGroup* group = list()->dataGroup();
  auto badgeShown = [&](int index) {
    auto* tile = tileAt<Core_Access_TVShows_ItemRender>(index);
    EXPECT_NE(tile, nullptr) << index;
    return tile && tile->castBadgeDisplayObject() && tile->castBadgeDisplayObject()->isVisibleTo(tile);
  };
  EXPECT_TRUE(badgeShown(0));
  EXPECT_FALSE(badgeShown(1));
  auto* first = tileAt<Core_Access_TVShows_ItemRender>(0);
  // The badge sits on the poster's bottom-left corner, 20 high and 26 wide.
  const QRect badge = first->castBadgeDisplayObject()->geometry();
  EXPECT_EQ(badge, QRect(0, first->iconSize().height() - 20, 26, 20));
  const int made = group->liveRendererCount();
  group->setVerticalScrollPosition(group->maxScrollPosition().y());
  settleList();
  EXPECT_EQ(group->liveRendererCount(), made);  // the tiles were reused
  const auto [firstShown, lastShown] = group->indicesInView();
  ASSERT_GT(firstShown, 10);
  for (int i = firstShown; i <= lastShown; ++i) EXPECT_EQ(badgeShown(i), i % 2 == 0) << i;
}

// The movie tile's three looks and its taps.
TEST_F(LibraryTiles, MovieTileStatesByItem) {
  begin();
  addMovieRow("WD-1001", "On the device");
  openAndAnswer(ViewsUtils::INDEX_MY_MOVIE, kMovieList);
  Core_Access_Movie_ItemRender* local = tileAt(0);
  Core_Access_Movie_ItemRender* library = tileAt(1);
  ASSERT_NE(local, nullptr);
  ASSERT_NE(library, nullptr);
  const QSize poster = local->iconSize();
  struct Look {
    Core_Access_Movie_ItemRender* tile;
    bool deleteMode;
    bool control;
    QString label;
    QRect controlRect;
    bool hitArea;
  };
  const Look idle{local, false, false, "Delete", {}, true};
  const Look deleting{local, true, true, "Delete", QRect(poster.width() - 40, 0, 40, 40), false};
  const Look download{library, false, true, "Download", QRect(0, poster.height() + 5, poster.width(), 40),
                      true};
  auto check = [](const Look& l) {
    EXPECT_EQ(l.tile->getDeletedMode(), l.deleteMode);
    EXPECT_EQ(l.tile->controlButton()->isVisibleTo(l.tile), l.control);
    EXPECT_EQ(l.tile->controlButton()->label(), l.label);
    if (l.control) {
      EXPECT_EQ(l.tile->controlButton()->geometry(), l.controlRect);
    }
    EXPECT_EQ(l.tile->renderHitArea()->isEnabled(), l.hitArea);
  };
  check(idle);
  check(download);
  EXPECT_NE(local->playIcon(), nullptr);
  EXPECT_EQ(local->playIcon()->width(), poster.width() * 40 / 100);
  EXPECT_EQ(local->height(), poster.height() + 5 + 40);
  // Toggled twice, a tile on the device is back in its normal mode.
  local->toggleDeleteMode();
  check(deleting);
  local->toggleDeleteMode();
  check(idle);
  library->toggleDeleteMode();
  check(download);
  // A tap on a library poster plays its stream.
  tap(library->renderHitArea());
  const DigitalItemPtr played = waitForPlayer();
  ASSERT_TRUE(played);
  EXPECT_EQ(played->vendorId(), "FOX-1002");
}
