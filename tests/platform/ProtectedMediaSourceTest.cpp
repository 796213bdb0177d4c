/*
 * Runs a media source against a local shop that serves both media and licences, and follows its
 * signals from start() to a key or a failure. A source first reports that it is prepared; for
 * protected content a licence is then requested, and either a key or a DRM error follows. The
 * viewer, the authentication and the licences held belong to the one DRMManager instance, so the
 * order of steps matters: a licence won by one source is there for the next. Spies are attached
 * before start() so that no signal is missed.
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "platform/DRMAnswerTable.h"
#include "platform/DecryptingDevice.h"
#include "platform/ProtectedMediaSource.h"
#include "support/DRMShopFixture.h"

namespace {

class ProtectedSource : public DRMShopFixture {
 protected:
  void SetUp() override {
    DRMShopFixture::SetUp();
    // Media links and local paths lead to the same folder: clear.webm written there is also
    // /media/clear.webm at the shop.
    shop.setMediaDir(work.path());
    DRMManager::instance().setViewer(drmUser());
  }
  bool authenticate() {
    bool done = false;
    auto c = QObject::connect(&DRMManager::instance(), &DRMManager::authenticationComplete, [&] { done = true; });
    DRMManager::instance().authenticate(shop.licenseServerUrl(), ConfigData::domainName, drmUser(), kPassword);
    waitUntil([&] { return done; });
    // The connection has no receiver object to end it, and its lambda writes to a local variable;
    // left connected, a later authentication would write to a stack frame that is gone.
    QObject::disconnect(c);
    return done;
  }
  void writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(work.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  }
};

// How each kind of address is prepared and when its bytes can be read.
TEST_F(ProtectedSource, KnowsProtectionFromTheHeaderAndWaitsForALicence) {
  const DRMPackager::Package file = packageContent("SRC-FILE");
  const DRMPackager::Package demanding = packageContent("SRC-HDCP", QString(), 86400, "digital");
  const DRMPackager::Package analog = packageContent("SRC-ANALOG", QString(), 86400, "analog");
  writeFile("clear.webm", QByteArray("\x1a\x45\xdf\xa3", 4) + QByteArray(5000, 'c'));
  struct Row {
    const char* name;
    QUrl url;
    QByteArray metadata;  // what the handler made content data of ("" none)
    bool expectDRM;
    int expectError;  // after authentication and play: 0 keyed, else the DRM error
    bool heldBefore;  // the service holds its licence already: keyed at once
  };
  // The order counts: the first row obtains the licence for SRC-FILE, and the second plays the
  // same content by link and finds it held.
  const Row rows[] = {
      {"a downloaded protected file", QUrl::fromLocalFile(file.videoPath), file.metadata, true, 0, false},
      {"a protected link", QUrl(shop.baseUrl() + "/media/SRC-FILE.webm"), file.metadata, true, 0, true},
      {"a clear file", QUrl::fromLocalFile(work.filePath("clear.webm")), "", false, 0, false},
      {"a clear link", QUrl(shop.baseUrl() + "/media/clear.webm"), "", false, 0, false},
      {"digital output protection demanded", QUrl::fromLocalFile(demanding.videoPath), demanding.metadata, true,
       DRMAnswerTable::NO_DIGITAL_PROTECTION_AVAILABLE, false},
      {"analog output protection demanded", QUrl::fromLocalFile(analog.videoPath), analog.metadata, true,
       DRMAnswerTable::NO_ANALOG_PLAYBACK_ALLOWED, false},
  };
  ASSERT_TRUE(authenticate());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProtectedMediaSource source(row.url);
    QSignalSpy prepared(&source, &ProtectedMediaSource::prepared);
    QSignalSpy keyed(&source, &ProtectedMediaSource::keyed);
    QSignalSpy drmError(&source, &ProtectedMediaSource::drmError);
    source.start();
    ASSERT_TRUE(waitUntil([&] { return prepared.size() == 1; }));
    EXPECT_EQ(source.hasDRM(), row.expectDRM);
    EXPECT_EQ(source.isKeyed(), row.heldBefore);
    // A held licence keys the source by the time prepared is seen, without a call to
    // requestLicense().
    EXPECT_EQ(keyed.size(), row.heldBefore ? 1 : 0);
    if (!row.expectDRM) {
      EXPECT_EQ(source.device(), nullptr);
      EXPECT_EQ(source.playUrl(), row.url);
      continue;
    }
    if (!row.metadata.isEmpty()) DRMManager::instance().createContentData(row.metadata);
    source.requestLicense();  // playback wanted: the source asks for the licence itself
    // Either outcome ends the wait, so a wrong one fails on the checks below and not by running
    // out of time. For the held row keyed already counts 1 and the wait ends at once.
    ASSERT_TRUE(waitUntil([&] { return keyed.size() + drmError.size() > 0; }));
    if (row.expectError == 0) {
      ASSERT_TRUE(source.isKeyed());
      ASSERT_TRUE(source.device()->seek(0));
      EXPECT_EQ(source.device()->read(16).size(), 16);
    } else {
      ASSERT_EQ(drmError.size(), 1);
      EXPECT_EQ(drmError.at(0).at(0).toInt(), row.expectError);
      EXPECT_FALSE(source.isKeyed());
    }
  }
}

TEST_F(ProtectedSource, ADynamicStreamOpensItsRenditionsAndNeedsAuthenticationToPlay) {
  const DRMPackager::Package low = packageContent("DYN-LOW", QString(), 86400, QString(), "title/low.webm");
  const DRMPackager::Package high = packageContent("DYN-HIGH", QString(), 86400, QString(), "title/high.webm");
  writeFile("title/title.f4m", DRMPackager::manifest({{"high.webm", "hd720", 2000, high.metadata},
                                                       {"low.webm", "sd480", 800, low.metadata}}));
  ProtectedMediaSource source(QUrl(shop.baseUrl() + "/media/title/title.f4m"));
  QSignalSpy prepared(&source, &ProtectedMediaSource::prepared);
  QSignalSpy needed(&source, &ProtectedMediaSource::authenticationNeeded);
  QSignalSpy keyed(&source, &ProtectedMediaSource::keyed);
  source.start();
  ASSERT_TRUE(waitUntil([&] { return prepared.size() == 1; }));
  ASSERT_TRUE(source.isDynamicStream());
  ASSERT_EQ(source.manifest()->renditions.size(), 2);
  // The manifest lists high.webm (2000) before low.webm (800), yet index 0 is the low one:
  // renditions are ordered by bit rate and not by their place in the manifest.
  EXPECT_EQ(source.renditionIndex(), 0);
  EXPECT_EQ(source.contentId(), "DYN-LOW");  // the lowest bit rate first
  EXPECT_TRUE(source.hasDRM());

  // Before authentication the request goes no further than a signal, raised during the call
  // itself, which is why the count is read without waiting. The wish is remembered, though: keyed
  // follows authenticate() below with no second request.
  source.requestLicense();
  ASSERT_EQ(needed.size(), 1);
  EXPECT_EQ(needed.at(0).at(0).toInt(), DRMAnswerTable::AUTHENTICATION_FAILED);
  EXPECT_TRUE(shop.requestsTo("/drm/license").isEmpty());

  ASSERT_TRUE(authenticate());  // the wanted licence follows the authentication
  ASSERT_TRUE(waitUntil([&] { return keyed.size() == 1; }));
  EXPECT_EQ(shop.requestsTo("/drm/license").size(), 1);

  // Another rendition: its own file and licence.
  ASSERT_TRUE(source.switchRendition(1));
  ASSERT_TRUE(waitUntil([&] { return prepared.size() == 2; }));
  EXPECT_EQ(source.contentId(), "DYN-HIGH");
  source.requestLicense();
  ASSERT_TRUE(waitUntil([&] { return keyed.size() == 2; }));
  // Two renditions give the indexes 0 and 1; 2 is refused.
  EXPECT_FALSE(source.switchRendition(2));
}

// The same bad.f4m gives two answers: by link it is read and found Unusable, while by local path
// it is NotFound although the file exists, so a manifest has to come from a server.
TEST_F(ProtectedSource, UnreadableSourcesFail) {
  writeFile("bad.f4m", "<manifest version=\"1\"/>");
  const struct {
    const char* name;
    QUrl url;
    int failure;
  } rows[] = {
      {"missing file", QUrl::fromLocalFile(work.filePath("none.webm")), ProtectedMediaSource::NotFound},
      {"missing link", QUrl(shop.baseUrl() + "/media/none.webm"), ProtectedMediaSource::NotFound},
      {"missing manifest", QUrl(shop.baseUrl() + "/media/none.f4m"), ProtectedMediaSource::NotFound},
      {"manifest without renditions", QUrl(shop.baseUrl() + "/media/bad.f4m"), ProtectedMediaSource::Unusable},
      {"manifest from a file", QUrl::fromLocalFile(work.filePath("bad.f4m")), ProtectedMediaSource::NotFound},
      {"nothing listens", QUrl("http://127.0.0.1:9/clip.webm"), ProtectedMediaSource::NetworkFailure},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ProtectedMediaSource source(row.url);
    QSignalSpy failed(&source, &ProtectedMediaSource::failed);
    source.start();
    ASSERT_TRUE(waitUntil([&] { return failed.size() == 1; }));
    EXPECT_EQ(failed.at(0).at(1).toInt(), row.failure);
  }
}

}  // namespace
