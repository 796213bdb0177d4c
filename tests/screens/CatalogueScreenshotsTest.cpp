/*
 * Opens the movie list in phone and tablet form, compares column, tile and filter button with
 * fixed sizes, and saves a picture once the first posters are in. Layout is checked before the
 * posters arrive, so the sizes do not depend on the images. A separate test builds a bare
 * navigator without the application fixture and shows that an offline list asks the shop for
 * nothing.
 */
#include <QImage>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "framework/ActionBar.h"
#include "framework/CallLater.h"
#include "framework/DataGroup.h"
#include "framework/ViewNavigator.h"
#include "shell/CalloutButton_Genre.h"
#include "kit/DynamicContentList.h"
#include "kit/IconLabel.h"
#include "screens/Core_DefaultWebsite_ItemRender.h"
#include "screens/Core_DefaultWebsite_View.h"
#include "services/AIRMessageUtils.h"
#include "services/NetworkUtils.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewsUtils.h"
#include "support/ApplicationShopFixture.h"
#include "support/TestEnvironment.h"

namespace {

struct FormCase {
  bool phone;
  int columnWidth;  // (list width - paddings - gaps) / columns
  // The height is rounded up: 1.42 x 143 = 203.06 gives 204, and 1.42 x 240 = 340.8 gives 341.
  QSize tile;       // column width x ceil(1.42 x column width)
  QSize callout;
  const char* file;
};

class AllMoviesScreenshot : public ApplicationShopFixture, public ::testing::WithParamInterface<FormCase> {};

}  // namespace

TEST_P(AllMoviesScreenshot, PostersFillTheColumnsUnderTheFilter) {
  // The form has to be set before the application starts, as in the account fixture.
  phone = GetParam().phone;
  startApplication();
  answerConnectivity();
  ViewController::goToViewBasedOnSelectedItem(ViewsUtils::INDEX_MOVIES_ALL);
  settle();
  auto* screen = dynamic_cast<Core_DefaultWebsite_View*>(active());
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(waitUntil([&] { return screen->dataProvider().size() == 12; }));
  settle();
  DynamicContentList* list = screen->itemList();
  EXPECT_EQ(list->width(), screen->width());
  EXPECT_EQ(list->getStyle("columnWidth").toInt(), GetParam().columnWidth);
  auto* tile = dynamic_cast<Core_DefaultWebsite_ItemRender*>(list->dataGroup()->getElementAt(0));
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->size(), GetParam().tile);
  // The renderer's size and the rectangle the layout reserves for it must agree, or tiles would
  // overlap or leave gaps.
  EXPECT_EQ(list->dataGroup()->itemRect(0).size(), GetParam().tile);
  // The filter comes first in the action bar.
  ASSERT_FALSE(screen->actionContent().isEmpty());
  EXPECT_EQ(screen->actionContent().first(), screen->genreCallout());
  ASSERT_NE(navigator()->actionBar(), nullptr);
  EXPECT_EQ(navigator()->actionBar()->actionContent().first(), screen->genreCallout());
  EXPECT_TRUE(screen->genreCallout()->isVisible());
  EXPECT_EQ(screen->genreCallout()->size(), GetParam().callout);
  const QRect bar(navigator()->actionBar()->mapTo(app.get(), QPoint()), navigator()->actionBar()->size());
  // Both rectangles are mapped to the application first, because the button's own geometry is
  // relative to its parent.
  EXPECT_TRUE(bar.contains(QRect(screen->genreCallout()->mapTo(app.get(), QPoint()), screen->genreCallout()->size())));
  // The posters of the first row arrive from the shop.
  ASSERT_TRUE(waitUntil([&] {
    for (int i = 0; i < 3; ++i) {
      auto* t = dynamic_cast<Core_DefaultWebsite_ItemRender*>(list->dataGroup()->getElementAt(i));
      // A tile that is not there yet counts as not loaded, so the wait tries again and does not
      // dereference null.
      if (!t || !t->posterLoaded()) return false;
    }
    return true;
  }));
  settle();
  const QImage shot = app->grab().toImage();
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/" + GetParam().file));
  // A poster's middle is not the screen's background.
  const QPoint centre = tile->mapTo(app.get(), tile->rect().center());
  // Grabs are measured in device pixels and widgets in logical ones, so both points are scaled by
  // the ratio. At a ratio of 2, the point (2, 598) is read at (4, 1196).
  EXPECT_NE(shot.pixel(centre * shot.devicePixelRatio()), shot.pixel(QPoint(2, app->height() - 2) * shot.devicePixelRatio()));
}

INSTANTIATE_TEST_SUITE_P(Forms, AllMoviesScreenshot,
                         ::testing::Values(FormCase{true, 143, QSize(143, 204), QSize(120, 44), "screens_all_movies_phone.png"},
                                           FormCase{false, 240, QSize(240, 341), QSize(170, 44), "screens_all_movies_tablet.png"}),
                         [](const auto& info) { return info.param.phone ? "Phone" : "Tablet"; });

TEST(CatalogueOffline, TheListShowsTheWarningAndAsksForNothing) {
  // Listening once makes the system pick a free port. Closing it again leaves a probe address
  // where nothing is expected to answer, so the offline state needs no real network.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  NetworkUtils::setProbeAddress(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
  closed.close();
  NetworkUtils::initNetworkChangeDetection();
  // The offline state must be known before the view is pushed, because the screen is expected to
  // decide by it whether to ask for data.
  ASSERT_TRUE(waitUntil([] { return !NetworkUtils::isOnline(); }));

  LocalShop shop;
  // The shop is running and reachable, so an empty request log means that the screen did not ask,
  // not that it could not.
  ASSERT_TRUE(shop.listen(0));
  ConfigData::baseApiUrl = shop.baseUrl();
  ViewNavigator nav;
  nav.resize(800, 600);
  nav.initialize();
  nav.show();
  nav.pushView(ScreenRegistry::factoryFor("Core_WebsiteItem_Movie"),
               ViewData::create({{"serviceDataName", "/watch-movies/"}, {"sortByGenreEnabled", true}}));
  // There is no fixture to settle things here. Deferred calls run first, then events, then pending
  // deletions, which are sent explicitly because processEvents() does not deliver them outside a
  // running event loop.
  CallLater::flushAll();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* screen = dynamic_cast<Core_DefaultWebsite_View*>(nav.activeView());
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->warningLabel(), nullptr);
  EXPECT_EQ(screen->warningLabel()->text(), AIRMessageUtils::NO_INTERNET);
  EXPECT_EQ(screen->itemList(), nullptr);
  // Another round of events gives a request that was just sent the chance to reach the shop before
  // its log is read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(shop.requests().isEmpty());
}
