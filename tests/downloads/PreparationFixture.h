/*
 * Runs the real download manager and controller inside a test, with a local shop as the server and
 * the database and download folder on disk. A test publishes a title, which packages generated
 * bytes under the path the shop serves, then asks the controller for it and waits on the database
 * row. The helpers share the folder, the current manager and the controller's static state, and
 * startManager can be called again to replace the manager as a restart would.
 */
#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

#include "downloads/AIR_DownloadController.h"
#include "downloads/AIR_DownloadManager.h"
#include "downloads/DatabaseUtils.h"
#include "downloads/DownloadTestFixture.h"
#include "downloads/DownloadHandler.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "services/AppStorageUtils.h"
#include "services/DigitalItemVO.h"
#include "shell/AIRAppUtils.h"
#include "support/DRMShopFixture.h"

// The application's download manager on the signed-in viewer's folder, the
// local database on disk, and the shop serving protected titles under the
// links its catalogue hands out ("/media/<vendor>/<def>/<vendor>_<def>.mp4",
// with the ".metadata" beside).
class PreparationFixture : public DRMShopFixture {
 protected:
  void SetUp() override {
    DRMShopFixture::SetUp();
    shop.setMediaDir(work.path());
    // Comes before the folder is read, because the folder belongs to the signed-in viewer.
    signInModel();
    DatabaseUtils::setupDatabaseConnection();
    // Set on the class, not on one manager, so they also hold for a manager that a test starts
    // later.
    AIR_DownloadManager::setLocalContentHooks(
        {&AIRAppUtils::isVideoRecordExisted, &AIRAppUtils::deleteLocalContentInformation});
    folder = AppStorageUtils::getUserDefaultSaveFolderLocationFile();
    ASSERT_FALSE(folder.isEmpty());
    DownloadHandler::setIdleTimeoutMs(3000);
    startManager();
  }
  void TearDown() override {
    // The controller is static: its downloads are ended while it still has the manager, which is
    // then taken away so that it does not carry over to the next test.
    AIR_DownloadController::destroyAllDownloadInDownloadManager();
    AIR_DownloadController::initialize(nullptr);
    CustomAlert::cancel();
  }

  void startManager() {
    manager = std::make_shared<AIR_DownloadManager>();
    manager->initialize(folder, 2);
    AIR_DownloadController::initialize(manager);
  }

  // Packages the title's download under its catalogue link; the clear bytes' sha256.
  QByteArray publish(const QString& vendor, int size = 300000) {
    const QString clear = work.filePath(vendor + ".clear");
    QFile f(clear);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray bytes(size, '\0');
    // The i / 97 term keeps the bytes from repeating every 256: for FOX-1002, eight characters
    // long, byte 0 is 8 and byte 256 is 10 (7936 + 2 + 8, low eight bits). The pattern repeats
    // only after 24832 bytes. Names of equal length give equal clear bytes.
    for (int i = 0; i < size; ++i) bytes[i] = char((i * 31 + i / 97 + vendor.size()) & 0xff);
    f.write(bytes);
    f.close();
    packageContent(vendor, clear, 24 * 3600, QString(), videoPathOf(vendor));
    // This is the hash of the bytes before packaging; a downloaded file is compared with
    // servedSha, the hash of the packaged file.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
  }
  static QString videoNameOf(const QString& vendor) { return vendor + "_sd480.mp4"; }
  static QString videoPathOf(const QString& vendor) { return vendor + "/sd480/" + videoNameOf(vendor); }

  DigitalItemPtr title(const QString& vendor, int productId, int type) const {
    DigitalItemPtr item = DigitalItemVO::create();
    item->setVendorId(vendor);
    item->setProductId(productId);
    item->setTitle("Title " + vendor);
    item->setVideoType(type);
    item->setImageUrl(shop.baseUrl() + QStringLiteral("/images/posters/%1.png").arg(productId));
    return item;
  }
  DigitalItemPtr movie() const { return title("FOX-1002", 1002, AppStorageUtils::TYPE_MOVIES); }
  DigitalItemPtr show() const { return title("PARA-3001", 3001, AppStorageUtils::TYPE_TV_SHOWS); }
  DigitalItemPtr episode() const { return title("PARA-5001", 5001, AppStorageUtils::TYPE_EPISODE); }

  QString inFolder(const QString& name) const { return QDir(folder).filePath(name); }
  bool exists(const QString& name) const { return QFile::exists(inFolder(name)); }
  static QByteArray sha256Of(const QString& path) { return fileSha256(path); }
  QByteArray servedSha(const QString& vendor) const { return sha256Of(work.filePath(videoPathOf(vendor))); }

  // Requests a movie and waits for the front's answer or the end of the preparation.
  DownloadItemPtr downloadMovie(const DigitalItemPtr& item) {
    DownloadItemPtr queued;
    bool answered = false;
    AIR_DownloadController::downloadMovie(item, [&](const DownloadItemPtr& r) {
      queued = r;
      answered = true;
    });
    // The second condition ends the wait when the preparation stops without calling back; the
    // result is then null.
    waitUntil([&] { return answered || (!AIR_DownloadController::isBusy() && !ProcessIndicator::isShowing()); },
              15000);
    return queued;
  }
  bool waitForComplete(int rowId, int ms = 30000) {
    return waitUntil(
        [&] {
          const DigitalItemPtr row = DatabaseUtils::getSelectedData(rowId);
          return row && row->isComplete();
        },
        ms);
  }
  static QString alertMessage() { return CustomAlert::view() ? CustomAlert::view()->message() : QString(); }
  // The texts of the errors shown since the log was last cleared.
  QStringList errorsShown() const {
    QStringList out;
    // Section 1 to -2 drops an entry's first and last lines, so an entry of three lines gives its
    // middle line.
    for (const QString& entry : indicatorLog)
      if (entry.contains("ERROR")) out.append(entry.section('\n', 1, -2));
    return out;
  }

  QString folder;
  std::shared_ptr<AIR_DownloadManager> manager;
};
