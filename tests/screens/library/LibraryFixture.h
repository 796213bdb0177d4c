#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "downloads/AIR_DownloadController.h"
#include "downloads/AIR_DownloadManager.h"
#include "downloads/DatabaseUtils.h"
#include "framework/Button.h"
#include "framework/DataGroup.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/DynamicContentList.h"
#include "kit/IconLabel.h"
#include "screens/Core_AccessView.h"
#include "screens/Core_Access_Movie_ItemRender.h"
#include "screens/Core_Access_MyMovieView.h"
#include "screens/Core_Access_MyRentalView.h"
#include "screens/Core_Access_MyTVShows.h"
#include "screens/Core_Access_Rental_ItemRender.h"
#include "screens/Core_Access_TVShows_ItemRender.h"
#include "services/AppStorageUtils.h"
#include "shell/MobileUtils.h"
#include "shell/PlaceholderScreen.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewsUtils.h"
#include "support/ApplicationShopFixture.h"
#include "support/DRMShopFixture.h"
#include "support/OfflineProbe.h"
#include "support/TestEnvironment.h"

// The application on the local shop with the viewer signed in once it
// stands (the download manager then runs on the viewer's folder), the local
// database on disk, and the shop's licence server and media folder for the
// titles a test publishes. The player screen is a placeholder: a tile's play
// is followed up to the pushed screen.
class LibraryFixture : public DRMShopFixtureOn<ApplicationShopFixture> {
 protected:
  using Base = DRMShopFixtureOn<ApplicationShopFixture>;
  static constexpr const char* kMovieList = "index/getUserMovieList/";
  static constexpr const char* kShowList = "index/getUserTVList/";

  void SetUp() override {
    Base::SetUp();
    shop.setMediaDir(work.path());
    ScreenRegistry::registerScreen("Core_PlayerView",
                                   [] { return new PlaceholderScreen("Core_PlayerView"); });
  }
  void TearDown() override {
    AIR_DownloadController::destroyAllDownloadInDownloadManager();
    AIR_DownloadController::initialize(nullptr);
    Base::TearDown();
  }
  void begin(bool asPhone = false, bool signedIn = true) {
    phone = asPhone;
    startApplication();
    answerConnectivity();
    forgetTheHomeScreensRequests();
    if (!signedIn) return;
    // As a sign-in does: the model holds the viewer and the download manager starts on the viewer's folder.
    signInModel();
    MobileUtils::initializeDownloadManager();
    ASSERT_TRUE(AIR_DownloadController::downloadManager());
  }

  // --- Rows on the device -----------------------------------------------------------

  QString folder() const { return AppStorageUtils::getUserDefaultSaveFolderLocationFile(); }
  static QString videoPathOf(const QString& vendor) { return vendor + "/sd480/" + vendor + "_sd480.mp4"; }
  QString linkOf(const QString& vendor) const { return shop.baseUrl() + "/media/" + videoPathOf(vendor); }
  // A movie row of the viewer with a poster file of one colour in the download folder.
  // As at start-up, the row's download is in the manager's queue unless `queued` is false.
  DigitalItemPtr addMovieRow(const QString& vendor, const QString& title, bool complete = true,
                             const QColor& poster = QColor(0x2a, 0x6f, 0x4e), bool queued = true) {
    DigitalItemPtr item = DigitalItemVO::create();
    item->setVendorId(vendor);
    item->setTitle(title);
    item->setFileName(vendor + "_sd480.mp4");
    item->setDownloadLink(linkOf(vendor));
    item->setPosterFileName(vendor + ".png");
    const QList<DigitalItemPtr> rows = DatabaseUtils::insertNewMovie(item);
    EXPECT_EQ(rows.size(), 1);
    if (rows.isEmpty()) return {};
    if (complete) {
      rows.first()->setIsComplete(true);
      DatabaseUtils::updateVideoDownloadComplete(rows.first());
    }
    writePoster(vendor + ".png", poster);
    if (queued && AIR_DownloadController::downloadManager())
      AIR_DownloadController::downloadManager()->addItemByDigitalItem(rows.first());
    return rows.first();
  }
  DigitalItemPtr addShowRow(const QString& vendor, const QString& title) {
    DigitalItemPtr item = DigitalItemVO::create();
    item->setVendorId(vendor);
    item->setTitle(title);
    item->setPosterFileName(vendor + ".png");
    const QList<DigitalItemPtr> rows = DatabaseUtils::insertTVShows(item);
    EXPECT_EQ(rows.size(), 1);
    writePoster(vendor + ".png", QColor(0x6f, 0x2a, 0x5e));
    return rows.isEmpty() ? DigitalItemPtr() : rows.first();
  }
  void writePoster(const QString& name, const QColor& colour) const {
    QDir().mkpath(folder());
    QImage image(200, 284, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(QDir(folder()).filePath(name)));
  }
  static void removeAllRows() {
    for (const DigitalItemPtr& row : DatabaseUtils::getAllMovieAndEpisodes()) {
      if (AIR_DownloadController::downloadManager())
        AIR_DownloadController::deleteDownload(row->downloadLink());
      DatabaseUtils::deleteData(row->id());
    }
    for (const DigitalItemPtr& row : DatabaseUtils::getTVShowsList()) DatabaseUtils::deleteData(row->id());
  }

  // Packages a title's download under its catalogue link (sd480).
  void publish(const QString& vendor, int size = 400000) {
    const QString clear = work.filePath(vendor + ".clear");
    QFile f(clear);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = char((i * 13 + i / 101) & 0xff);
    f.write(bytes);
    f.close();
    packageContent(vendor, clear, 24 * 3600, QString(), videoPathOf(vendor));
  }

  // --- The screens --------------------------------------------------------------------

  void openLibrary(int menuIndex) {
    ViewController::goToViewBasedOnSelectedItem(menuIndex);
    settle();
  }
  // Opens the screen and waits for its library answer.
  void openAndAnswer(int menuIndex, const char* endpoint) {
    const int before = repliesFrom(endpoint);
    openLibrary(menuIndex);
    ASSERT_TRUE(waitForReplies(endpoint, before + 1));
    settleList();
  }
  Core_AccessView* screen() const { return dynamic_cast<Core_AccessView*>(active()); }
  Core_Access_MyMovieView* myMovies() const { return dynamic_cast<Core_Access_MyMovieView*>(active()); }
  DynamicContentList* list() const { return screen() ? screen()->itemList() : nullptr; }
  void settleList() {
    settle();
    if (list()) {
      list()->validateNow();
      if (list()->dataGroup()) list()->dataGroup()->refresh();
    }
    settle();
  }
  QList<DigitalItemPtr> shown() const {
    QList<DigitalItemPtr> items;
    if (screen())
      for (const QVariant& v : screen()->dataProvider()) items << v.value<DigitalItemPtr>();
    return items;
  }
  QStringList shownVendors() const {
    QStringList out;
    for (const DigitalItemPtr& item : shown()) out << (item ? item->vendorId() : QStringLiteral("<none>"));
    return out;
  }
  // The whole-screen warning's text, or "".
  QString screenWarning() const {
    IconLabel* label = screen() ? screen()->warningLabel() : nullptr;
    return label ? label->text() : QString();
  }
  // The list's own message, or "".
  QString listMessage() const {
    IconLabel* label = list() ? list()->iconLabel() : nullptr;
    return label && label->isVisibleTo(list()) ? label->text() : QString();
  }
  template <typename Tile = Core_Access_Movie_ItemRender>
  Tile* tileAt(int index) const {
    DataGroup* group = list() ? list()->dataGroup() : nullptr;
    return group ? qobject_cast<Tile*>(group->getElementAt(index)) : nullptr;
  }
  static void tap(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  static void answerAlert(const QString& label) {
    ASSERT_TRUE(CustomAlert::isShowing());
    for (Button* b : CustomAlert::view()->buttonControls())
      if (b->label() == label) return b->click();
    FAIL() << "no button " << label.toStdString();
  }
  // Waits for the player screen a play pushes (a stream asks for its link first); its title.
  DigitalItemPtr waitForPlayer() {
    if (!waitUntil([&] {
          settle();
          return activeClass() == "Core_PlayerView";
        }))
      return {};
    return qvariant_cast<DigitalItemPtr>(activeData()->value(ViewController::KEY_VIDEO_DATA));
  }
  bool indicated(const QString& text) const {
    for (const QString& entry : indicatorLog)
      if (entry.contains(text)) return true;
    return false;
  }
  static QString alertMessage() { return CustomAlert::view() ? CustomAlert::view()->message() : QString(); }
  // Every shown tile's poster has come (or failed to).
  bool postersShown() {
    return waitUntil([&] {
      settle();
      DataGroup* group = list() ? list()->dataGroup() : nullptr;
      if (!group) return true;
      for (ItemRenderer* r : group->activeRenderers()) {
        auto* tile = qobject_cast<Core_ImageItemRenderer*>(r);
        if (tile && !tile->iconUrl().isEmpty() && !tile->posterLoaded()) return false;
      }
      return true;
    });
  }
  QString screenshot(const QString& name) {
    settleList();
    postersShown();
    const QString path = TestEnvironment::screenshotDir() + "/" + name;
    app->grab().toImage().save(path);
    return path;
  }
  // A library record as the shop answers it.
  QJsonObject record(int id, const QString& vendor, const QString& name, const QString& timeLeft = {},
                     const QString& platforms = "android,google-chromecast") {
    QJsonObject o{{"id", id},
                  {"name", name},
                  {"vendor_id", vendor},
                  {"price", "$3.99"},
                  {"definition", "SD"},
                  {"purchased", true},
                  {"supported_platforms", platforms},
                  {"imageUrl", shop.baseUrl() + QStringLiteral("/images/posters/%1.png").arg(id)}};
    if (!timeLeft.isNull()) o["time_left"] = timeLeft;
    return o;
  }
};
