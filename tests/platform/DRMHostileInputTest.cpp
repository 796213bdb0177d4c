/*
 * Feeds malformed, oversized and mismatched input to the three places where outside data enters:
 * the stream manifest parser, the stored licence reader and DRMManager's handling of licence
 * server answers. The first two are plain calls on byte arrays, with a well-formed case in the
 * table to show that the refusals come from the damage. The third signs in to the fixture's shop
 * once, then scripts one bad answer per row and waits for the manager's signal. A refusal has to
 * be visible to the caller, as an empty result or an error id.
 */
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "DRMPackager.h"
#include "platform/DRMAnswerTable.h"
#include "platform/DRMLicense.h"
#include "platform/DRMManager.h"
#include "platform/DynamicStreamManifest.h"
#include "support/DRMShopFixture.h"

namespace {

// The base for relative renditions, and nothing is fetched from it: hi.webm resolves to
// /media/title/hi.webm, while /other/lo.webm replaces the whole path.
const QUrl kManifestAddress("http://127.0.0.1:9/media/title/title.f4m");

// The body goes in unescaped, so a row can place any markup, broken or not, inside an otherwise
// valid manifest.
QByteArray manifestWith(const QByteArray& body) {
  return "<?xml version=\"1.0\"?>\n<manifest version=\"1\">" + body + "</manifest>";
}

TEST(DynamicStreamManifestInput, ReadsRenditionsAndRefusesWhatCannotPlay) {
  const QByteArray meta = QByteArray("{\"drm\":\"ryv-drm\"}").toBase64();
  struct Row {
    const char* name;
    QByteArray bytes;
    QStringList expectUrls;  // empty: refused
    QStringList expectDrm;   // per rendition: the metadata, or ""
  };
  // A rendition with an unwanted scheme is dropped and the others stay, and the manifest is
  // refused once none is left. A rendition naming unknown DRM metadata refuses the whole manifest
  // instead. In the "cut short" row the wrapper takes 44 of the 60 bytes, so the text ends inside
  // the url attribute, after a.we.
  const Row rows[] = {
      {"two renditions, ordered by bit rate",
       manifestWith("<drmMetadata id=\"a\">" + meta + "</drmMetadata>"
                    "<media url=\"hi.webm\" streamName=\"hd720\" bitrate=\"2000\" drmMetadataId=\"a\"/>"
                    "<media url=\"/other/lo.webm\" streamName=\"sd480\" bitrate=\"800\"/>"),
       {"http://127.0.0.1:9/other/lo.webm", "http://127.0.0.1:9/media/title/hi.webm"},
       {"", "{\"drm\":\"ryv-drm\"}"}},
      {"absolute https rendition", manifestWith("<media url=\"https://cdn.invalid/x.webm\" streamName=\"s\"/>"),
       {"https://cdn.invalid/x.webm"}, {""}},
      {"file, data and scheme-less renditions are left out",
       manifestWith("<media url=\"file:///etc/passwd\" streamName=\"a\"/><media url=\"data:,x\" streamName=\"b\"/>"
                    "<media url=\"javascript:alert(1)\" streamName=\"c\"/><media url=\"ok.webm\" streamName=\"d\"/>"),
       {"http://127.0.0.1:9/media/title/ok.webm"}, {""}},
      {"only a file rendition", manifestWith("<media url=\"file:///tmp/x.webm\" streamName=\"a\"/>"), {}, {}},
      {"no rendition", manifestWith(""), {}, {}},
      {"missing DRM metadata", manifestWith("<media url=\"a.webm\" streamName=\"a\" drmMetadataId=\"zz\"/>"), {}, {}},
      {"DRM metadata not base64", manifestWith("<drmMetadata id=\"a\">!!!</drmMetadata><media url=\"a.webm\"/>"), {}, {}},
      {"DRM metadata too large",
       manifestWith("<drmMetadata id=\"a\">" + QByteArray(20000, 'x').toBase64() + "</drmMetadata><media url=\"a\"/>"),
       {}, {}},
      {"another root", "<smil><media url=\"a.webm\"/></smil>", {}, {}},
      {"another version", "<manifest version=\"2\"><media url=\"a.webm\"/></manifest>", {}, {}},
      {"not XML", "\x00\x01\x02garbage", {}, {}},
      {"cut short", manifestWith("<media url=\"a.webm\"").left(60), {}, {}},
      {"entity expansion",
       "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
       "<manifest version=\"1\"><media url=\"&b;.webm\"/></manifest>",
       {}, {}},
      {"too large", manifestWith("<media url=\"a.webm\"/>" + QByteArray(DynamicStreamManifest::kMaxBytes, ' ')), {}, {}},
      {"too many renditions", manifestWith(QByteArray("<media url=\"a.webm\"/>").repeated(33)), {}, {}},
      {"deep nesting", manifestWith(QByteArray("<x>").repeated(5000) + QByteArray("</x>").repeated(5000)), {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Declared anew for each row, so a message left by an earlier refusal cannot satisfy the check
    // below.
    QString error;
    const auto manifest = DynamicStreamManifest::parse(row.bytes, kManifestAddress, &error);
    if (row.expectUrls.isEmpty()) {
      EXPECT_FALSE(manifest);
      EXPECT_FALSE(error.isEmpty());
      continue;
    }
    ASSERT_TRUE(manifest) << error.toStdString();
    QStringList urls, drm;
    // Both lists follow the parser's order, which is rising bit rate: the first row names the 2000
    // rendition first but expects the 800 one in front.
    for (const auto& r : manifest->renditions) {
      urls << r.url.toString();
      drm << QString::fromUtf8(r.drmMetadata);
    }
    EXPECT_EQ(urls, row.expectUrls);
    EXPECT_EQ(drm, row.expectDrm);
  }
  // The address has to end in a lower-case .f4m, so a query after it or an upper-case suffix makes
  // it something other than a manifest.
  EXPECT_TRUE(DynamicStreamManifest::isManifestAddress("http://h/a.f4m"));
  EXPECT_FALSE(DynamicStreamManifest::isManifestAddress("http://h/a.f4m?x"));
  EXPECT_FALSE(DynamicStreamManifest::isManifestAddress("http://h/a.F4M"));
}

TEST(DRMLicenseInput, StoredLicenceBytesAreCheckedWhole) {
  // The smallest licence the rows need, with short values that can be found again in the written
  // text. The damaged rows replace exact pieces of that text, so if toBytes() spelled a field
  // differently, the replacement would change nothing and the row would fail by reading
  // successfully.
  DRMLicense good;
  good.contentId = "C";
  good.keyId = QByteArray(16, 'i');
  good.key = QByteArray(32, 'k');
  good.viewer = "d/u/dev";
  good.offlineUntilMs = 5;
  const QByteArray bytes = good.toBytes();
  // Keys of 32 and 31 bytes both take 44 base64 characters, so the short key shows only after
  // decoding. The spaces in the last row are legal after JSON, which leaves the size as the reason
  // to refuse.
  const struct {
    const char* name;
    QByteArray bytes;
    bool reads;
  } rows[] = {
      {"as written", bytes, true},
      {"short key", QByteArray(bytes).replace(QByteArray(32, 'k').toBase64(), QByteArray(31, 'k').toBase64()), false},
      {"key not base64", QByteArray(bytes).replace(QByteArray(32, 'k').toBase64(), "@@@@"), false},
      {"no content", QByteArray(bytes).replace("\"contentId\":\"C\"", "\"contentId\":\"\""), false},
      {"negative expiry", QByteArray(bytes).replace("\"offlineUntil\":5", "\"offlineUntil\":-5"), false},
      {"not JSON", "licence", false},
      {"too large", bytes + QByteArray(DRMLicense::kMaxBytes, ' '), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DRMLicense::fromBytes(row.bytes).has_value(), row.reads);
  }
}

class DRMServerAnswers : public DRMShopFixture {};

// Whatever a licence server answers, the service answers with an id of the
// table, and keeps no licence it cannot use.
TEST_F(DRMServerAnswers, HostileLicenceAnswersBecomeErrors) {
  // A genuinely packaged title gives the rows a real key and key id, so a row can spoil one of
  // them and keep the other right.
  const DRMPackager::Package package = packageContent("HOSTILE-1");
  const QString keyId = QString::fromLatin1(package.keyId.toHex());
  auto licence = [&](const QJsonObject& l) { return ShopReply::json(QJsonObject{{"license", l}}); };
  const QString goodKey = QString::fromLatin1(package.key.toBase64());
  // Answers that fail in transport or cannot be read as an answer map to SERVER_CONNECTION_FAILED.
  // A readable licence whose key is unusable, or whose key id belongs to other content, maps to
  // INTERNAL_FAILURE. An error id sent as the text "3323" is still taken as the number 3323.
  const struct {
    const char* name;
    ShopReply reply;
    int expect;
  } rows[] = {
      {"not JSON", ShopReply::notJson(), DRMAnswerTable::SERVER_CONNECTION_FAILED},
      {"HTTP 500", ShopReply::raw("{}", 500), DRMAnswerTable::SERVER_CONNECTION_FAILED},
      {"too large", ShopReply::raw("{\"x\":\"" + QByteArray(40000, 'a') + "\"}"), DRMAnswerTable::SERVER_CONNECTION_FAILED},
      {"JSON array", ShopReply::raw("[1]"), DRMAnswerTable::SERVER_CONNECTION_FAILED},
      {"error id as text", ShopReply::error("3323", "x"), 3323},
      {"error not a number", ShopReply::error("boom", "x"), DRMAnswerTable::SERVER_CONNECTION_FAILED},
      {"key not base64", licence({{"keyId", keyId}, {"key", "%%%"}}), DRMAnswerTable::INTERNAL_FAILURE},
      {"short key", licence({{"keyId", keyId}, {"key", QString::fromLatin1(QByteArray(8, 'k').toBase64())}}),
       DRMAnswerTable::INTERNAL_FAILURE},
      {"another key id", licence({{"keyId", QString(32, 'a')}, {"key", goodKey}}), DRMAnswerTable::INTERNAL_FAILURE},
      {"redirect elsewhere", ShopReply::raw("", 302), DRMAnswerTable::SERVER_CONNECTION_FAILED},
      {"connection dropped", ShopReply::drop(), DRMAnswerTable::SERVER_CONNECTION_FAILED},
  };
  DRMManager drm(work.filePath("licences"));
  drm.setAllowedLicenseServers({shop.baseUrl()});
  bool authenticated = false;
  QObject::connect(&drm, &DRMManager::authenticationComplete, [&] { authenticated = true; });
  // Signing in happens before any answer is scripted, so the rows test the licence request alone.
  drm.authenticate(shop.licenseServerUrl(), ConfigData::domainName, drmUser(), kPassword);
  ASSERT_TRUE(waitUntil([&] { return authenticated; }));
  const DRMContentData content = drm.createContentData(package.metadata);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Until cleared: the network layer sends a request again once when its connection drops.
    shop.script("/drm/license", row.reply);
    int errorID = 0;
    bool status = false;
    // Both slots are connected before loadLicense(), so even a signal sent during that call is
    // caught.
    auto a = QObject::connect(&drm, &DRMManager::licenseError, [&](int id) { errorID = id; });
    auto b = QObject::connect(&drm, &DRMManager::licenseStatus, [&] { status = true; });
    drm.loadLicense(content, DRMManager::LoadSetting::ForceRefresh);
    // Waiting for either signal lets a wrongly accepted licence end the wait at once and fail the
    // checks below, instead of running into the time limit. An errorID of 0 stands for no error
    // yet.
    ASSERT_TRUE(waitUntil([&] { return errorID != 0 || status; }));
    // The slots hold references to this row's errorID and status, and the manager lives on into
    // the next row. Left connected, they would write to variables that no longer exist.
    QObject::disconnect(a);
    QObject::disconnect(b);
    shop.clearScript("/drm/license");
    EXPECT_EQ(errorID, row.expect);
    EXPECT_FALSE(status);
    // The manager is shared by all rows, so a licence kept from one bad answer would also show up
    // in the rows after it.
    EXPECT_FALSE(drm.heldLicense("HOSTILE-1"));
  }
}

}  // namespace
