#include <QDir>
#include <QFile>
#include <QMouseEvent>

#include "downloads/AIR_DownloadManager.h"
#include "downloads/DownloadHandlerObserver.h"
#include "framework/CallLater.h"
#include "framework/Range.h"
#include "screens/library/LibraryFixture.h"
#include "services/AIRMessageUtils.h"
#include "skins/Skin_MyMovie_DownloadHandlerObserver.h"

namespace {

class LibraryDownload : public LibraryFixture {
 protected:
  // The movie tile that shows the item of this vendor id (after the list settled).
  Core_Access_Movie_ItemRender* tileOf(const QString& vendor) {
    settleList();
    const QStringList vendors = shownVendors();
    return tileAt(int(vendors.indexOf(vendor)));
  }
  static void tapView(QWidget* view) {
    ASSERT_NE(view, nullptr);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &release);
  }
  bool waitForMode(DownloadHandlerObserver* view, const char* mode) {
    return waitUntil(
        [&] {
          settle();
          return view && view->currentDownloadMode() == QLatin1String(mode);
        },
        15000);
  }
  QString fileInFolder(const QString& name) const { return QDir(folder()).filePath(name); }
};

}  // namespace

// Download on a library tile, its progress, its completion, Delete with the
// confirmation, the library twin back; the toggle on the way.
TEST_F(LibraryDownload, DownloadProgressCompletionDeleteAndTheTwinBack) {
  begin();
  publish("FOX-1002");
  addMovieRow("WD-1001", "A Home Movie", true, QColor(0x7a, 0x4a, 0x1e));
  addMovieRow("SONY-1005", "The Broken Kingdom", true, QColor(0x1e, 0x4a, 0x7a));
  openAndAnswer(ViewsUtils::INDEX_MY_MOVIE, kMovieList);
  ASSERT_EQ(shownVendors(), QStringList({"WD-1001", "SONY-1005", "FOX-1002", "RS-1004", "UNI-1006"}));

  // Delete mode first: Download then leaves it before it starts.
  myMovies()->toggleDeleteButton()->click();
  settleList();
  ASSERT_EQ(myMovies()->toggleDeleteButton()->text(), "Done");
  Core_Access_Movie_ItemRender* library = tileOf("FOX-1002");
  ASSERT_NE(library, nullptr);
  EXPECT_FALSE(library->hasDeleteMode());
  EXPECT_EQ(library->controlButton()->label(), "Download");
  EXPECT_TRUE(library->controlButton()->isVisibleTo(library));
  EXPECT_TRUE(tileOf("WD-1001")->getDeletedMode());

  const QByteArray video = "/media/" + videoPathOf("FOX-1002").toUtf8();
  shop.scriptMediaFault(video, 0, MediaFault::of(MediaFault::Kind::StallAfter, 100000));
  library->controlButton()->click();
  EXPECT_EQ(myMovies()->toggleDeleteButton()->text(), "Delete");
  EXPECT_FALSE(tileOf("WD-1001")->getDeletedMode());
  // The queued download's new row takes the tile's place.
  ASSERT_TRUE(waitUntil(
      [&] {
        settle();
        return shown().size() == 5 && shown()[2]->id() > 0;
      },
      20000));
  const DigitalItemPtr row = shown()[2];
  EXPECT_EQ(row->vendorId(), "FOX-1002");
  EXPECT_EQ(row->downloadLink(), linkOf("FOX-1002"));
  EXPECT_FALSE(row->isComplete());
  EXPECT_TRUE(row->imageUrl().startsWith("file://")) << row->imageUrl().toStdString();
  Core_Access_Movie_ItemRender* downloading = tileOf("FOX-1002");
  ASSERT_NE(downloading, nullptr);
  EXPECT_TRUE(downloading->hasDeleteMode());
  EXPECT_FALSE(downloading->controlButton()->isVisibleTo(downloading));
  QPointer<DownloadHandlerObserver> view = downloading->observer();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(qobject_cast<Skin_MyMovie_DownloadHandlerObserver*>(view), nullptr);
  EXPECT_EQ(view->currentObservedDownloadUrl(), row->downloadLink());
  // Under the poster, as wide as it.
  EXPECT_EQ(view->geometry().top(), downloading->iconSize().height() + 5);
  EXPECT_EQ(view->width(), downloading->iconSize().width());
  ASSERT_TRUE(waitForMode(view, DownloadMode::DOWNLOADING));
  ASSERT_TRUE(waitUntil(
      [&] {
        settle();
        auto* bar = qobject_cast<Skin_MyMovie_DownloadHandlerObserver*>(view.data())->bar();
        return bar && bar->value() > 0;
      },
      15000));
  screenshot("library-my-movies-downloading-tablet.png");

  // The stalled transfer is paused and resumed from the view; it then ends by itself.
  tapView(view);
  ASSERT_TRUE(waitForMode(view, DownloadMode::PAUSE));
  shop.clearMediaFaults();
  tapView(view);
  ASSERT_TRUE(waitUntil(
      [&] {
        settle();
        return row->isComplete() && !downloading->observer();
      },
      30000));
  EXPECT_EQ(tileOf("FOX-1002"), downloading);  // the same tile switched by itself
  EXPECT_FALSE(downloading->controlButton()->isVisibleTo(downloading));
  const DigitalItemPtr stored = DatabaseUtils::getSelectedData(row->id());
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->isComplete());
  EXPECT_TRUE(QFile::exists(fileInFolder(row->fileName())));
  EXPECT_TRUE(QFile::exists(fileInFolder(row->posterFileName())));

  // Delete: "No" keeps everything, "Yes" removes the files and the row and brings the twin back.
  myMovies()->toggleDeleteButton()->click();
  settleList();
  ASSERT_TRUE(downloading->getDeletedMode());
  ASSERT_EQ(downloading->controlButton()->label(), "Delete");
  EXPECT_TRUE(downloading->controlButton()->hasStyleName("deleteMovieStyle"));
  downloading->controlButton()->click();
  settle();
  ASSERT_EQ(alertMessage(), AIRMessageUtils::DELETE_CONFIRMATION);
  answerAlert("No");
  settleList();
  EXPECT_TRUE(QFile::exists(fileInFolder(row->fileName())));
  EXPECT_EQ(shown()[2], row);
  downloading->controlButton()->click();
  settle();
  const QString videoFile = fileInFolder(row->fileName());
  const QString posterFile = fileInFolder(row->posterFileName());
  answerAlert("Yes");
  settleList();
  EXPECT_FALSE(QFile::exists(videoFile));
  EXPECT_FALSE(QFile::exists(posterFile));
  EXPECT_FALSE(DatabaseUtils::getSelectedData(row->id()));
  const DigitalItemPtr twin = shown()[2];
  EXPECT_NE(twin, row);
  EXPECT_EQ(twin->vendorId(), "FOX-1002");
  EXPECT_EQ(twin->id(), 0);
  EXPECT_TRUE(twin->downloadLink().isEmpty());
  EXPECT_EQ(myMovies()->originalLibraryMovieCollection().first(), twin);
  Core_Access_Movie_ItemRender* back = tileOf("FOX-1002");
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->hasDeleteMode());
  EXPECT_EQ(back->controlButton()->label(), "Download");
  EXPECT_EQ(back->observer(), nullptr);

  // A row without a twin: cleared, it stays and shows its library look.
  Core_Access_Movie_ItemRender* home = tileOf("WD-1001");
  ASSERT_TRUE(home->getDeletedMode());
  home->controlButton()->click();
  settle();
  answerAlert("Yes");
  settleList();
  EXPECT_EQ(shownVendors(), QStringList({"WD-1001", "SONY-1005", "FOX-1002", "RS-1004", "UNI-1006"}));
  EXPECT_TRUE(shown()[0]->downloadLink().isEmpty());
  EXPECT_EQ(home->controlButton()->label(), "Download");
  EXPECT_FALSE(home->hasDeleteMode());
  EXPECT_EQ(myMovies()->toggleDeleteButton()->text(), "Done");  // a movie row is left

  // The last row: one frame later the toggle reads "Delete" again.
  tileOf("SONY-1005")->controlButton()->click();
  settle();
  answerAlert("Yes");
  Component::validateAllNow();
  EXPECT_EQ(myMovies()->toggleDeleteButton()->text(), "Done");
  CallLater::flushAll();
  EXPECT_TRUE(DatabaseUtils::getMoviesList().isEmpty());
  EXPECT_EQ(myMovies()->toggleDeleteButton()->text(), "Delete");
}

TEST_F(LibraryDownload, ATileWhoseDownloadTheManagerDoesNotHoldShowsTheRowWithoutProgress) {
  begin();
  addMovieRow("WD-1001", "Never queued", false, QColor(0x40, 0x40, 0x40), false);
  openAndAnswer(ViewsUtils::INDEX_MY_MOVIE, kMovieList);
  Core_Access_Movie_ItemRender* tile = tileOf("WD-1001");
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(tile->hasDeleteMode());
  EXPECT_EQ(tile->observer(), nullptr);
  EXPECT_FALSE(tile->controlButton()->isVisibleTo(tile));

  // Without a manager (signed out), Download and Delete say why through the indicator.
  AIR_DownloadController::destroyAllDownloadInDownloadManager();
  AIR_DownloadController::initialize(nullptr);
  indicatorLog.clear();
  tileOf("FOX-1002")->controlButton()->click();
  settle();
  EXPECT_TRUE(errorShown(AIR_DownloadController::INITIALIZE_FIRST));
  if (CustomAlert::isShowing()) CustomAlert::cancel();
  myMovies()->toggleDeleteButton()->click();
  settleList();
  tileOf("WD-1001")->controlButton()->click();
  settle();
  answerAlert("Yes");
  settle();
  EXPECT_TRUE(errorShown(AIR_DownloadController::INITIALIZE_FIRST));
  EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 1);  // nothing was deleted
  EXPECT_FALSE(shown()[0]->downloadLink().isEmpty());
}

// The download's answer comes after My Movies was left: it calls into nothing.
TEST_F(LibraryDownload, ADownloadQueuedAfterTheScreenWasLeftAnswersNoScreen) {
  begin();
  publish("RS-1004");
  openAndAnswer(ViewsUtils::INDEX_MY_MOVIE, kMovieList);
  Core_Access_Movie_ItemRender* tile = tileOf("RS-1004");
  ASSERT_NE(tile, nullptr);
  tile->controlButton()->click();
  EXPECT_TRUE(AIR_DownloadController::hasPendingCallback());
  openLibrary(ViewsUtils::INDEX_MY_RENTAL);
  ASSERT_NE(dynamic_cast<Core_Access_MyRentalView*>(active()), nullptr);
  ASSERT_TRUE(waitUntil(
      [&] {
        settle();
        return !DatabaseUtils::getMoviesList().isEmpty() && !AIR_DownloadController::isBusy();
      },
      20000));
  settle();
  EXPECT_FALSE(AIR_DownloadController::hasPendingCallback());
  EXPECT_EQ(DatabaseUtils::getMoviesList().first()->vendorId(), "RS-1004");
  // Back on My Movies the new row is listed from the database.
  openAndAnswer(ViewsUtils::INDEX_MY_MOVIE, kMovieList);
  EXPECT_EQ(shownVendors(), QStringList({"RS-1004", "FOX-1002", "SONY-1005", "UNI-1006"}));
}
