/*
 * Drives the real application against the local shop through two interrupted downloads. In the
 * first road the shop is killed and restarted under a running download, then the application is
 * restarted with no shop and plays what it stored. In the second a child process running this same
 * executable starts a download in the parent's home and is killed; the parent then starts the
 * application there and expects the download to finish. Each road is a table of steps for walk,
 * and a step relies on the screen, rows and files left by those before it.
 */
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "downloads/AIR_DownloadController.h"
#include "downloads/AIR_DownloadManager.h"
#include "downloads/DatabaseUtils.h"
#include "downloads/DownloadHandler.h"
#include "downloads/DownloadMode.h"
#include "e2e/RoadSteps.h"
#include "screens/Core_Access_MyMovieView.h"
#include "screens/Core_Access_Movie_ItemRender.h"
#include "player/DRMHandler_AIR.h"
#include "services/AppStorageUtils.h"
#include "shell/AIRAppUtils.h"

namespace {

// Must equal the suite and test name of the child road below. With a stale name the filter matches
// no test, the child downloads nothing and the parent's wait for a .metadata file times out.
constexpr const char* kChild = "DownloadRoads.DISABLED_ChildStartsADownloadUntilKilled";

// The demo viewer, signed in on an earlier run, downloads titles it owns
// while the shop or the application itself goes away, then watches them
// with no shop at all. The shop paces the downloads, so that they are still
// running when the test pulls the plug.
class DownloadRoads : public RoadSteps {
 protected:
  static constexpr const char* kUser = "viewer@localshop.test";
  static constexpr const char* kPassword = "demo-password-1";
  static constexpr int kMovie = 1002;  // FOX-1002, the demo's Clip A

  void SetUp() override {
    // Set before the base SetUp, during which startShop hands the value to the shop. 2048 against
    // the fixture's 8192 is a quarter of the pace, so a file takes about four times as long and
    // there is time to interrupt it.
    downloadRate = 2048;
    RoadSteps::SetUp();
    signedInOnAnEarlierRun(kUser, kPassword);
  }
  void beforeShopStarts() override {
    // SONY-1005's download (Clip D, small rendition) may be watched offline for 3 s.
    QFile record(mediaFolder + QStringLiteral("/keys/DEMO-CLIP3-LO.json"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    QJsonObject key = QJsonDocument::fromJson(record.readAll()).object();
    // The same QFile is reopened for writing, so it has to be closed first. Truncate then drops
    // the old text, and the new text reaches the disk when record goes out of scope, before the
    // shop starts.
    record.close();
    key["offlineSeconds"] = 3;
    ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
    record.write(QJsonDocument(key).toJson());
  }

  // Asks DatabaseUtils again on each call, so a polling caller sees the current state; null while
  // the title has no row.
  DigitalItemPtr row(const QString& vendorId) const {
    const QList<DigitalItemPtr> rows = DatabaseUtils::getItemByVendorId(vendorId);
    return rows.isEmpty() ? DigitalItemPtr() : rows.first();
  }
  // The manager looks handlers up by download link, which comes from the row, so the result stays
  // null until the title has been recorded.
  DownloadHandler* handlerOf(const QString& vendorId) const {
    const DigitalItemPtr r = row(vendorId);
    auto manager = AIR_DownloadController::downloadManager();
    return r && manager ? manager->handlerFor(r->downloadLink()) : nullptr;
  }
  // What the killed run showed while it downloaded.
  static QString childPicture() { return TestEnvironment::screenshotDir() + QStringLiteral("/e2e-killed-run.png"); }
  QString folder() const { return AppStorageUtils::getUserDefaultSaveFolderLocationFile(); }
  QString fileOf(const QString& vendorId) const {
    const DigitalItemPtr r = row(vendorId);
    return r ? QDir(folder()).filePath(r->fileName()) : QString();
  }
  bool completes(const QString& vendorId, int guardMs = 60000) {
    return waitFor([&] { return row(vendorId) && row(vendorId)->isComplete(); }, guardMs);
  }
  // My Movies' tile of a title (scrolled into view).
  Core_Access_Movie_ItemRender* libraryTile(const QString& vendorId) {
    // Null stands for another active screen, a missing list or a title that is not in it, so
    // callers can poll this until the tile appears.
    auto* library = screen<Core_Access_MyMovieView>();
    if (!library || !library->itemList()) return nullptr;
    const QVariantList provider = library->dataProvider();
    for (int i = 0; i < provider.size(); ++i) {
      const DigitalItemPtr item = provider[i].value<DigitalItemPtr>();
      if (!item || item->vendorId() != vendorId) continue;
      // The provider index serves as the element index too. settle runs the deferred calls and
      // events that the scroll may have queued, so the tile is asked for after the list has
      // reacted.
      library->itemList()->ensureIndexIsVisible(i);
      settle();
      return qobject_cast<Core_Access_Movie_ItemRender*>(library->itemList()->dataGroup()->getElementAt(i));
    }
    return nullptr;
  }
  // The tile's Download button.
  void download(const QString& vendorId) {
    // Waiting for the controller to be free lets two download() calls follow each other. A failed
    // ASSERT returns from this helper alone: the calling lambda goes on, and walk stops the road
    // when the step is over.
    ASSERT_TRUE(waitFor([] { return !AIR_DownloadController::isBusy(); }));
    Core_Access_Movie_ItemRender* tile = nullptr;
    ASSERT_TRUE(waitFor([&] { return (tile = libraryTile(vendorId)) != nullptr; })) << vendorId.toStdString();
    ASSERT_EQ(tile->controlButton()->label(), "Download");
    tap(tile->controlButton());
  }
  // A tap on the tile's progress view pauses or resumes its download.
  void tapProgress(const QString& vendorId) {
    Core_Access_Movie_ItemRender* tile = libraryTile(vendorId);
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->observer(), nullptr);
    tap(tile->observer());
  }
  void restartOffline() {
    // The old application goes before the controller state it used is reset, as in TearDown. The
    // shop is killed before the new start, so the probe address set there has nobody answering and
    // the application comes up offline.
    app.reset();
    ViewController::reset();
    shop.kill();
    startApplication();
  }
};

TEST_F(DownloadRoads, TheShopStopsMidDownloadThenTheTitlesPlayOfflineOnTheirLicences) {
  walk(QStringLiteral("downloads-offline"),
       {
           {"start signed in",
            [&] { startApplication(); },
            [&] { ASSERT_TRUE(waitForView(QStringLiteral("homeView"), 30000)) << activeClass().toStdString(); }},
           {"My Movies",
            [&] { chooseFromBar(QStringLiteral("My Library"), QStringLiteral("My Movies")); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("accessMyMovieView")));
              EXPECT_TRUE(waitFor([&] { return libraryTile("FOX-1002") && libraryTile("SONY-1005"); }));
            }},
           {"two downloads start from their tiles, one at a time",
            [&] {
              download(QStringLiteral("FOX-1002"));
              download(QStringLiteral("SONY-1005"));
            },
            [&] {
              ASSERT_TRUE(waitFor([&] { return handlerOf("FOX-1002") && handlerOf("SONY-1005"); }))
                  << alertMessage().toStdString();
              const DigitalItemPtr r = row("FOX-1002");
              EXPECT_FALSE(r->isComplete());
              EXPECT_EQ(r->title(), "The Crimson Letter");
              // Posters and DRM data lie beside the videos to come.
              for (const char* vendor : {"FOX-1002", "SONY-1005"}) {
                EXPECT_TRUE(QFileInfo::exists(QDir(folder()).filePath(row(vendor)->fileName() + ".metadata"))) << vendor;
                EXPECT_TRUE(QFileInfo::exists(QDir(folder()).filePath(row(vendor)->posterFileName()))) << vendor;
              }
              EXPECT_TRUE(waitFor([&] { return handlerOf("FOX-1002")->bytesLoaded() > 0; }));
              // The tile shows the progress.
              ASSERT_NE(libraryTile("FOX-1002"), nullptr);
              EXPECT_NE(libraryTile("FOX-1002")->observer(), nullptr);
              // Both titles have a handler, but one transfer runs at a time: FOX-1002 is
              // downloading while SONY-1005 waits in an inactive mode.
              EXPECT_EQ(handlerOf("FOX-1002")->currentMode(), DownloadMode::DOWNLOADING);
              EXPECT_FALSE(DownloadMode::isActive(handlerOf("SONY-1005")->currentMode()));
            }},
           {"the shop stops mid-download",
            [&] { shop.kill(); },
            [&] {
              ASSERT_NE(handlerOf("FOX-1002"), nullptr);
              EXPECT_FALSE(row("FOX-1002")->isComplete());
              EXPECT_LT(QFileInfo(fileOf("FOX-1002")).size(), QFileInfo(servedDownload("FOX-1002")).size());
            }},
           {"the shop is back; resumed, the file completes byte for byte",
            [&] {
              // The same port is needed, because the running application was given its addresses
              // with that port at its start.
              ASSERT_TRUE(startShop(shop.port()));
              // The failed range keeps what arrived; the viewer pauses and resumes
              // the download with taps on its progress.
              tapProgress(QStringLiteral("FOX-1002"));
              // The same tap pauses and resumes, so the second one has to wait until the handler
              // reports PAUSE.
              ASSERT_TRUE(waitFor([&] { return handlerOf("FOX-1002")->currentMode() == DownloadMode::PAUSE; }));
              tapProgress(QStringLiteral("FOX-1002"));
            },
            [&] {
              ASSERT_TRUE(completes("FOX-1002")) << alertMessage().toStdString();
              // Equal hashes show that the resumed part joined the kept part at the right byte; a
              // gap or an overlap would change the sum.
              EXPECT_EQ(sha256(fileOf("FOX-1002")), sha256(servedDownload("FOX-1002")));
            }},
           {"the queued title follows",
            {},
            [&] {
              ASSERT_TRUE(completes("SONY-1005")) << alertMessage().toStdString();
              EXPECT_EQ(sha256(fileOf("SONY-1005")), sha256(servedDownload("SONY-1005")));
            }},
           {"no shop: the application starts offline in My Movies",
            [&] { restartOffline(); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("accessMyMovieView"), 30000)) << activeClass().toStdString();
              EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 2);
            }},
           {"the download plays on its offline licence",
            [&] {
              Core_Access_Movie_ItemRender* tile = nullptr;
              ASSERT_TRUE(waitFor([&] { return (tile = libraryTile("FOX-1002")) != nullptr; }));
              tap(tile->renderHitArea());
            },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("playerView")));
              ASSERT_TRUE(plays()) << alertMessage().toStdString();
              // The address shows that the player opened the stored file, and the colour below
              // shows that it is the clip of this title.
              EXPECT_TRUE(player()->loadedUrl().startsWith("file://"));
              EXPECT_TRUE(near(videoColour(), clipColour(kMovie))) << videoColour().name().toStdString();
            }},
           {"back",
            [&] {
              // Back does not leave the player at once: an alert asks first, and answerAlert fails
              // the step if it has no Yes button.
              pressBack();
              answerAlert(QStringLiteral("Yes"));
            },
            [&] { ASSERT_TRUE(waitForView(QStringLiteral("accessMyMovieView"))); }},
           {"an expired licence: the offline-period text",
            [&] {
              // The short licence has run out by now.
              Core_Access_Movie_ItemRender* tile = nullptr;
              ASSERT_TRUE(waitFor([&] { return (tile = libraryTile("SONY-1005")) != nullptr; }));
              tap(tile->renderHitArea());
            },
            [&] {
              ASSERT_TRUE(waitFor([] { return CustomAlert::isShowing(); }, 20000));
              EXPECT_EQ(alertMessage(), DRMHandler_AIR::OFFLINE_PERIOD_EXPIRED);
            }},
       });
}

// The application's side of the road below: started by it in a process of its
// own on its HOME, against its shop; killed by it.
TEST_F(DownloadRoads, DISABLED_ChildStartsADownloadUntilKilled) {
  // Ends the test at once when it is run by hand with disabled tests included, since without the
  // variable there is no parent to kill it.
  ASSERT_TRUE(qEnvironmentVariableIsSet(kParentShopPort));
  startApplication();
  ASSERT_TRUE(waitForView(QStringLiteral("homeView"), 30000));
  chooseFromBar(QStringLiteral("My Library"), QStringLiteral("My Movies"));
  ASSERT_TRUE(waitForView(QStringLiteral("accessMyMovieView")));
  download(QStringLiteral("FOX-1002"));
  ASSERT_TRUE(waitFor([&] { return libraryTile("FOX-1002") && libraryTile("FOX-1002")->observer(); }));
  app->grab().save(childPicture());
  // Keeps the event loop turning so that the download proceeds. Returning instead would run
  // TearDown and close the application in an orderly way, which is not the case under test.
  QTest::qWait(120000);  // killed long before
}

TEST_F(DownloadRoads, TheApplicationKilledMidDownloadLosesNothing) {
  QProcess child;
  QString metadata;
  // Looks through the whole test home for the first .metadata file, or gives an empty string. The
  // Hidden flag also makes the iterator enter hidden directories. The child downloads one title,
  // so the first hit is taken as its own.
  const auto findMetadata = [&] {
    QDirIterator it(TestEnvironment::home(), {QStringLiteral("*.metadata")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
  };
  walk(QStringLiteral("downloads-killed"),
       {
           {"another run starts a download",
            [&] {
              // setProcessEnvironment replaces the whole environment, so it starts from a copy of
              // this one. The shared home puts the child's rows and files where this process will
              // look, and the port makes the child's SetUp attach to the running shop and start
              // none.
              QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
              env.insert(QStringLiteral("RYV_TEST_HOME"), TestEnvironment::home());
              env.insert(QString::fromLatin1(kParentShopPort), QString::number(shop.port()));
              child.setProcessEnvironment(env);
              child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
              child.setStandardOutputFile(QProcess::nullDevice());
              // A picture from an earlier run would otherwise pass for this child's.
              QFile::remove(childPicture());
              child.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + kChild});
              ASSERT_TRUE(child.waitForStarted());
            },
            [&] {
              // Prepared: its DRM data lies in the download folder; the paced video is on its way.
              ASSERT_TRUE(waitFor([&] { return !(metadata = findMetadata()).isEmpty(); }, 60000));
            }},
           {"SIGKILL mid-download",
            [&] {
              QTest::qWait(1500);
              // SIGKILL leaves the child no chance to run destructors or TearDown. Waiting for its
              // end makes exitStatus valid and ensures that two processes are not using the same
              // home when the next step starts the application.
              child.kill();
              child.waitForFinished();
              otherProcessPicture = QImage(childPicture());
            },
            [&] {
              // Tells the kill from a child that ended by itself, for example after a failed
              // assertion, which would be a normal exit.
              EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
              // The video's path is the metadata path without its ending: clip.mp4.metadata
              // becomes clip.mp4.
              const QString video = metadata.chopped(qstrlen(".metadata"));
              EXPECT_LT(QFileInfo(video).size(), QFileInfo(servedDownload("FOX-1002")).size());
            }},
           {"started again: the download goes on and completes",
            [&] { startApplication(); },
            [&] {
              ASSERT_TRUE(waitForView(QStringLiteral("homeView"), 30000));
              ASSERT_NE(row("FOX-1002"), nullptr);
              // No tap resumes the download here; starting the application has to be enough.
              ASSERT_TRUE(completes("FOX-1002")) << alertMessage().toStdString();
              EXPECT_EQ(sha256(fileOf("FOX-1002")), sha256(servedDownload("FOX-1002")));
            }},
           {"rows and files agree",
            [&] {
              chooseFromBar(QStringLiteral("My Library"), QStringLiteral("My Movies"));
              ASSERT_TRUE(waitForView(QStringLiteral("accessMyMovieView")));
            },
            [&] {
              QStringList rowFiles;
              for (const DigitalItemPtr& r : DatabaseUtils::getAllMovieAndEpisodes()) {
                rowFiles << r->fileName() << r->fileName() + ".metadata" << r->posterFileName();
                EXPECT_TRUE(r->isComplete()) << r->vendorId().toStdString();
                EXPECT_EQ(QFileInfo(QDir(folder()).filePath(r->fileName())).size(),
                          QFileInfo(servedDownload(r->vendorId())).size());
              }
              EXPECT_EQ(rowFiles.size(), 3);  // one title
              // The folder must hold exactly the three files named by the row, so both a missing
              // file and a leftover fail the comparison. Both lists are sorted because the order
              // does not matter.
              QStringList onDisk = QDir(folder()).entryList(QDir::Files);
              rowFiles.sort();
              onDisk.sort();
              EXPECT_EQ(onDisk, rowFiles);
              EXPECT_TRUE(libraryTile("FOX-1002") != nullptr);
            }},
       });
}

}  // namespace
