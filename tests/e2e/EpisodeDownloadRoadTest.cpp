/*
 * Follows one TV episode from the shop to offline playback on a tablet. The viewer opens the
 * show's details, downloads an episode from its row and waits until the stored file matches the
 * shop's; then the application is restarted without a shop and the episode is found and watched
 * from the device. The helpers look up the active screen, the row and the database entry again on
 * each call, so the steps can poll them while the screens change.
 */
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "downloads/DatabaseUtils.h"
#include "e2e/RoadSteps.h"
#include "screens/Core_Access_TVShows_ItemRender.h"
#include "screens/Core_DetailView_TVShow.h"
#include "screens/Core_ItemList_View.h"
#include "screens/Core_EpisodeItemRenderer.h"
#include "services/AppStorageUtils.h"
#include "shell/AIRAppUtils.h"

namespace {

// A tablet with the demo viewer signed in (on an earlier run): an episode of
// the TV show it owns downloads from the show's details, then plays offline.
class EpisodeDownloadRoad : public RoadSteps {
 protected:
  static constexpr const char* kUser = "viewer@localshop.test";
  static constexpr const char* kPassword = "demo-password-1";
  // The show's number finds its tile in the shop's list; the episode's number below selects the
  // clip colour that playback is checked against.
  static constexpr int kShow = 3001;
  static constexpr int kEpisode = 5001;  // PARA-5001
  static inline const QString kEpisodeTitle = QStringLiteral("Episode 1: Thaw");

  void SetUp() override {
    RoadSteps::SetUp();
    signedInOnAnEarlierRun(kUser, kPassword);
  }
  Core_DetailView_TVShow* show() const { return screen<Core_DetailView_TVShow>(); }
  // Serves both the shop's details view and the offline episodes view, as each is reached through
  // the cast in show(). The index in the data provider is used as the row index; null means
  // another screen or no such title.
  Core_EpisodeItemRenderer* row(const QString& title) const {
    if (!show()) return nullptr;
    const QVariantList items = show()->dataProvider();
    for (int i = 0; i < items.size(); ++i)
      if (items[i].value<DigitalItemPtr>()->title() == title) return show()->rowAt(i);
    return nullptr;
  }
  static Button* rowButton(const Core_EpisodeItemRenderer* r, const QString& label) {
    // A null row counts as one without buttons, so a wait can call this before the row exists.
    for (Button* b : r ? r->buttons() : QList<Button*>())
      if (b->label() == label) return b;
    return nullptr;
  }
  // My TV Shows' tile of the show.
  Core_Access_TVShows_ItemRender* showTile() const {
    auto* library = dynamic_cast<Core_ItemList_View*>(active());
    if (!library || !library->itemList()) return nullptr;
    const QVariantList items = library->dataProvider();
    for (int i = 0; i < items.size(); ++i)
      if (items[i].value<DigitalItemPtr>() && items[i].value<DigitalItemPtr>()->title() == QLatin1String("Northern Lights"))
        return qobject_cast<Core_Access_TVShows_ItemRender*>(library->itemList()->dataGroup()->getElementAt(i));
    return nullptr;
  }
  // Null until the download has been recorded, which is how the steps below notice that it has
  // started.
  DigitalItemPtr stored() const {
    const QList<DigitalItemPtr> rows = DatabaseUtils::getItemByVendorId(QStringLiteral("PARA-5001"));
    return rows.isEmpty() ? DigitalItemPtr() : rows.first();
  }
};

TEST_F(EpisodeDownloadRoad, AnEpisodeDownloadsFromItsRowAndPlaysOffline) {
  walk(QStringLiteral("episode-download"),
       {
           {"start signed in",
            [&] { startApplication(); },
            [&] { ASSERT_TRUE(waitForView(QStringLiteral("homeView"), 30000)) << activeClass().toStdString(); }},
           {"All TV Shows",
            [&] { chooseFromBar(QStringLiteral("TV Shows"), QStringLiteral("All TV Shows")); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("websiteTVShowView")));
              ASSERT_TRUE(waitFor([&] { return listed() > 0; }));
            }},
           {"the show's details and its episodes",
            [&] {
              Core_DefaultWebsite_ItemRender* tile = nullptr;
              // The list can have entries before this show's tile can be found, so the tile gets a
              // wait of its own.
              ASSERT_TRUE(waitFor([&] { return (tile = tileOf(kShow)) != nullptr; }));
              tap(tile->renderHitArea());
            },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("tvShowsDetailsView")));
              // Waiting for the Download button covers three things at once: the episodes are
              // loaded, the row is built and the episode can be downloaded.
              ASSERT_TRUE(waitFor([&] { return rowButton(row(kEpisodeTitle), Core_EpisodeItemRenderer::DOWNLOAD_LABEL); }))
                  << alertMessage().toStdString();
            }},
           {"the episode downloads: its progress shows",
            [&] { tap(rowButton(row(kEpisodeTitle), Core_EpisodeItemRenderer::DOWNLOAD_LABEL)); },
            [&] {
              ASSERT_TRUE(waitFor([&] { return stored() != nullptr; })) << alertMessage().toStdString();
              EXPECT_TRUE(waitFor([&] { return row(kEpisodeTitle) && row(kEpisodeTitle)->observer(); }));
            }},
           {"it completes",
            {},
            [&] {
              ASSERT_TRUE(waitFor([&] { return stored() && stored()->isComplete(); }, 60000));
              EXPECT_EQ(sha256(QDir(AppStorageUtils::getUserDefaultSaveFolderLocationFile()).filePath(stored()->fileName())),
                        sha256(servedDownload(QStringLiteral("PARA-5001"))));
              // The stored row and the row on the screen are separate, so the screen gets its own
              // wait after the database reports completion.
              EXPECT_TRUE(waitFor([&] {
                return row(kEpisodeTitle) && row(kEpisodeTitle)->renderState() == QLatin1String("completeDownloadContentState");
              }));
            }},
           {"no shop: the application starts offline in My TV Shows",
            [&] {
              // The application goes first, then the controller state, then the shop, so the new
              // start finds nobody at the probe address and opens the library on the device.
              app.reset();
              ViewController::reset();
              shop.kill();
              startApplication();
            },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("accessMyTVShowView"), 30000)) << activeViewId().toStdString();
              ASSERT_TRUE(waitFor([&] { return showTile() != nullptr; }));
            }},
           {"the show's episodes on the device",
            [&] { tap(showTile()->renderHitArea()); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("accessEpisodeView")));
              // The same row now offers Watch where the shop's view offered Download.
              ASSERT_TRUE(waitFor([&] { return rowButton(row(kEpisodeTitle), Core_EpisodeItemRenderer::WATCH_LABEL); }));
            }},
           {"Watch plays the download offline",
            [&] { tap(rowButton(row(kEpisodeTitle), Core_EpisodeItemRenderer::WATCH_LABEL)); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("playerView")));
              ASSERT_TRUE(plays()) << alertMessage().toStdString();
              EXPECT_TRUE(player()->loadedUrl().startsWith("file://"));
              // Comparing the picture's colour with the one expected for 5001 shows that this
              // episode is playing and not merely that something is.
              EXPECT_TRUE(near(videoColour(), clipColour(kEpisode))) << videoColour().name().toStdString();
            }},
       });
}

}  // namespace
