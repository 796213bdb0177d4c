/*
 * Covers how a video definition is chosen and how a link for it is requested. The first tests call
 * VideoUtils and StudioDefUtils directly with words, link records and pairs of vendor and system.
 * The fixture tests sign in, ask the local shop for a link and look at the request or the
 * callback. The requested definition lives in the ModelLocator singleton: getVideoLink() sets it
 * before the reply comes and callbacks read it to pick a link, so overlapping requests must each
 * find their own value there.
 */
#include <QMap>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "support/BackendShopFixture.h"
#include "services/DataService.h"
#include "services/StudioDefUtils.h"
#include "services/VideoUtils.h"

namespace {

// Only two definitions are ever asked for in these cases. Words with hd in them, in any letter
// case, give hd720, so hd1080 is lowered to it; the rest, null and empty text included, give
// sd480.
TEST(VideoUtils, DefinitionsAreAskedAsHd720OrSd480) {
  const std::pair<QString, QString> cases[] = {
      {"HD", "hd720"},   {"Hd", "hd720"},    {"hd720", "hd720"}, {"hd1080", "hd720"}, {"SD", "sd480"},
      {"sd480", "sd480"}, {"qc", "sd480"},   {"ultra", "sd480"}, {"", "sd480"},       {QString(), "sd480"},
  };
  for (const auto& [given, asked] : cases) EXPECT_EQ(VideoUtils::normaliseDefinition(given), asked) << given.toStdString();
}

TEST(VideoUtils, ReadsTheBestLinkPresent) {
  // The definition is settled first and the link type is looked up only inside it. hd720 wins
  // here, so EST gives hd-est, while SS exists only under sd480 and gives null.
  const QJsonObject hdAndSd{{"hd720", QJsonObject{{"EST", "hd-est"}, {"HDS", "hd-hds"}}},
                            {"sd480", QJsonObject{{"EST", "sd-est"}, {"SS", "sd-ss"}}}};
  EXPECT_EQ(VideoUtils::getVideoSource(hdAndSd, "EST"), "hd-est");
  EXPECT_TRUE(VideoUtils::getVideoSource(hdAndSd, "SS").isNull());  // no fall-back to a lower definition
  // The definitions may sit at the top level or under a links member, and both shapes must read
  // the same.
  EXPECT_EQ(VideoUtils::getVideoSource(QJsonObject{{"links", hdAndSd}}, "HDS"), "hd-hds");
  EXPECT_TRUE(VideoUtils::getVideoSource(hdAndSd, "XYZ").isNull());
  EXPECT_TRUE(VideoUtils::getVideoSource(QJsonValue(), "EST").isNull());

  EXPECT_EQ(VideoUtils::getLinkDefinition(QJsonObject{{"sd480", QJsonObject{}}}), "sd480");
  // qc ranks above hd720 when both are present.
  EXPECT_EQ(VideoUtils::getLinkDefinition(QJsonObject{{"qc", QJsonObject{}}, {"hd720", QJsonObject{}}}), "qc");
  EXPECT_EQ(VideoUtils::getLinkDefinition(QJsonObject{{"links", QJsonObject{{"hd1080", QJsonObject{}}}}}), "hd1080");
  // Without link data the definition falls back to sd480, whereas getVideoSource() gives null for
  // the same input.
  EXPECT_EQ(VideoUtils::getLinkDefinition(QJsonValue()), "sd480");

  // Here hd1080 and qc stay definitions of their own, unlike in normaliseDefinition(). A word
  // matches in any letter case, but a key such as hd720 is not itself a word and gives an empty
  // string.
  const std::pair<QString, QString> words[] = {{"HD", "hd720"}, {"sd", "sd480"}, {"HD1080", "hd1080"},
                                               {"QC", "qc"},    {"hd720", ""},   {"", ""}};
  for (const auto& [word, dimension] : words) EXPECT_EQ(VideoUtils::getVideoDefinitionDimension(word), dimension);

  // Puts sd480 into the shared model first, so the hd720 checked afterwards can only have come
  // from the link data.
  VideoUtils::setCurrentRequestedVideoDefinition("");
  EXPECT_EQ(ModelLocator::getInstance()->requestedVideoDefinition(), "sd480");
  VideoUtils::setCurrentRequestedVideoDefinitionFromLinkData(hdAndSd);
  EXPECT_EQ(ModelLocator::getInstance()->requestedVideoDefinition(), "hd720");
}

TEST(StudioDefUtils, HighestDefinitionPerStudioAndSystem) {
  // An empty vendor gets sd480 even on an unsupported system, whereas FOX-1 gets no definition
  // there. A vendor without a dash, such as PARA, is still recognised.
  struct Case {
    const char* vendor;
    const char* os;
    const char* expected;  // nullptr: none
  } cases[] = {
      {"SONY-123", "Windows 7", "hd720"}, {"ABC-1", "Windows 7", "sd480"},  {"", "Windows 7", "sd480"},
      {"FOX-1", "Windows XP", "sd480"},   {"SONY-1", "Mac OS", "sd480"},    {"UNI-9", "Mac OS", "hd720"},
      {"sony-1", "Windows 8", "sd480"},   {"WD-5", "Windows 8", "hd720"},   {"FOX-1", "Unsupported OS", nullptr},
      {"FOX-1", "Mac OS 10.5.7", nullptr}, {"", "Unsupported OS", "sd480"}, {"-1", "Windows 7", "sd480"},
      {"PARA", "Mac OS", "hd720"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vendor) + " on " + c.os);
    const QString got = StudioDefUtils::getRightDefinitionForVendorID(c.vendor, c.os);
    if (c.expected) EXPECT_EQ(got, c.expected);
    else EXPECT_TRUE(got.isNull());
  }
  EXPECT_EQ(StudioDefUtils::rules().size(), 7);
  // This machine is no supported desktop system.
  EXPECT_TRUE(StudioDefUtils::getRightDefinitionForVendorID("FOX-1").isNull());
}

// Adds nothing to the fixture; GoogleTest takes the suite name from the class, so this gives these
// tests their own.
class VideoLinkShop : public BackendShopFixture {};

TEST_F(VideoLinkShop, LinkRequestEndToEnd) {
  signInModel();
  auto rec = std::make_shared<CallRecord>();
  VideoUtils::getVideoLink("FOX-1002_OWN_HD", VideoUtils::HDS, "hd1080", onSuccess(rec), onError(rec));
  EXPECT_EQ(ModelLocator::getInstance()->requestedVideoDefinition(), "hd720");  // before the reply
  // Waits for either kind of callback, so a failed call shows its error text in the next check
  // instead of running into the time-out.
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  ASSERT_EQ(rec->successes, 1) << rec->error.message().toStdString();
  const ShopRequest link = shop.requestsTo("/orvoMageApi/index/getLink/").value(0);
  const auto form = link.form();
  // The _OWN_HD ending is cut from the id before sending, and the definition goes out as hd720
  // although hd1080 was given.
  EXPECT_EQ(form.value("vendorId"), "FOX-1002");
  EXPECT_EQ(form.value("definition"), "hd720");
  EXPECT_EQ(form.value("platform"), "HDS");
  EXPECT_EQ(form.value("domainName"), ConfigData::domainName);
  EXPECT_TRUE(progressShown("Loading Data..."));
  // Picks the link as a caller would: the definition comes from the model, the reply is keyed by
  // it, and the link type is a member inside.
  const QString chosen = ModelLocator::getInstance()->requestedVideoDefinition();
  EXPECT_TRUE(rec->data.toObject().value(chosen).toObject().value("HDS").toString().startsWith(shop.baseUrl()));
}

TEST_F(VideoLinkShop, TwoRequestsInFlightEachReadTheirOwnDefinition) {
  signInModel();
  // A session first, so both requests leave at once.
  auto login = std::make_shared<CallRecord>();
  DataService::loginUserWithUsernameAndPassword({{"username", kUser}, {"pass", kPassword}}, onSuccess(login));
  ASSERT_TRUE(waitUntil([login] { return login->total() > 0; }));

  // Each callback notes what its own request saw.
  QMap<QString, QString> seen;   // vendor -> definition the callback read
  QMap<QString, QString> links;  // vendor -> link it picked by that definition
  // Makes the callback for one vendor. The name is captured by value because the parameter ends
  // when pick() returns, before any reply has come.
  auto pick = [&](const QString& vendor) {
    return [&, vendor](const QJsonValue& data) {
      const QString def = ModelLocator::getInstance()->requestedVideoDefinition();
      seen.insert(vendor, def);
      links.insert(vendor, data.toObject().value(def).toObject().value("EST").toString());
    };
  };
  // The sd request goes first on purpose. The second then leaves hd720 in the model while both are
  // in flight, and a first callback that simply read that value would see hd720 instead of sd480.
  VideoUtils::getVideoLink("FOX-1002", VideoUtils::EST, "sd", pick("FOX-1002"));
  VideoUtils::getVideoLink("SONY-1005", VideoUtils::EST, "hd", pick("SONY-1005"));
  EXPECT_EQ(ModelLocator::getInstance()->requestedVideoDefinition(), "hd720");
  ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen.value("FOX-1002"), "sd480");
  EXPECT_EQ(seen.value("SONY-1005"), "hd720");
  // An empty link would mean that the definition read did not fit the reply to that request.
  for (auto it = links.cbegin(); it != links.cend(); ++it) EXPECT_FALSE(it.value().isEmpty()) << it.key().toStdString();
}

TEST_F(VideoLinkShop, BackendErrorsReachTheErrorCallback) {
  signInModel();
  auto rec = std::make_shared<CallRecord>();
  VideoUtils::getVideoLink("WD-1001", VideoUtils::SS, "sd480", onSuccess(rec), onError(rec));
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  ASSERT_EQ(rec->errors, 1);
  // The code sent by the backend must reach the caller as it is, not folded into a general
  // failure.
  EXPECT_EQ(rec->error.error().toInt(), 10016);
}

}  // namespace
