/*
 * Runs the link service against a local shop: each request's vendor, definition and operating
 * system go in, and the tests compare the form the shop received with the reply or error that came
 * back. The service is a single shared instance, and its studio check and operating system source
 * are set through static functions, so a test sets what it depends on before asking. Replies
 * arrive asynchronously, hence the waits before results are read.
 */
#include <QJsonObject>

#include <gtest/gtest.h>

#include "services/BaseDataService.h"
#include "services/DigitalVideoLinkService.h"
#include "services/VideoUtils.h"
#include "support/BackendShopFixture.h"

namespace {

class DigitalVideoLinkShop : public BackendShopFixture {
 protected:
  void SetUp() override {
    BackendShopFixture::SetUp();
    signInModel();
  }
  // Reads the shop's log anew on each call, so sizes taken before and after a request tell whether
  // something was sent.
  QList<ShopRequest> linkRequests() const { return shop.requestsTo(LocalShop::apiPath("index/getLink/")); }
  // The three-argument arg() fills all places in one pass, so a percent sign inside a value is not
  // taken for a placeholder.
  QString link(const QString& vendor, const QString& definition, const QString& file) const {
    return shop.baseUrl() + QStringLiteral("/media/%1/%2/%3").arg(vendor, definition, file);
  }
};

// Each row is one request. In the first, "FOX-1002_OWN_HD" with "HD" goes out as vendor "FOX-1002"
// and definition "hd720"; on Windows XP the same studio's "hd1080" drops to "sd480". With the
// check off, even an unsupported system gets the definition asked for. The last row has the check
// on, so the loop ends with the switch as it was found.
TEST_F(DigitalVideoLinkShop, TheStudioRuleDecidesTheDefinitionOrEndsTheRequest) {
  struct Case {
    const char* name;
    bool studioCheck;
    QString os;
    QString vendor;
    QString definition;
    // Sent (empty: nothing is sent, the error arrives)
    QString sentVendor;
    QString sentDefinition;
    QString errorMessage;
  } cases[] = {
      {"Windows 7 allows HD for the studio", true, "Windows 7", "FOX-1002_OWN_HD", "HD", "FOX-1002", "hd720", {}},
      {"an older Windows gets SD", true, "Windows XP", "FOX-1002", "hd1080", "FOX-1002", "sd480", {}},
      {"a Mac follows the studio's column", true, "Mac OS", "SONY-1005", "hd720", "SONY-1005", "sd480", {}},
      {"SD is asked as it is", true, "Windows 7", "FOX-1002", "sd", "FOX-1002", "sd480", {}},
      {"no check: the definition as asked", false, "Unsupported OS", "FOX-1002", "Hd", "FOX-1002", "hd720", {}},
      {"an unsupported system", true, "Unsupported OS", "FOX-1002", "hd720", {}, {},
       "The selected video is not supported for your operating system."},
      {"an old Mac", true, "Mac OS 10.5.7", "FOX-1002", "hd720", {}, {},
       "The selected video is not supported for MAC Operating System versions below Mac OS 10.5.7"},
  };
  DigitalVideoLinkService* service = DigitalVideoLinkService::getInstance();
  EXPECT_EQ(service, DigitalVideoLinkService::getInstance());
  EXPECT_TRUE(DigitalVideoLinkService::studioRequirementChecking());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DigitalVideoLinkService::setStudioRequirementChecking(c.studioCheck);
    // The lambda owns a copy of the name, because the installed source can outlive this row and
    // the local table.
    DigitalVideoLinkService::setOperatingSystemSource([os = c.os] { return os; });
    const qsizetype sentBefore = linkRequests().size();
    // A new record for each row, so total() counts this row's callbacks alone.
    auto rec = std::make_shared<CallRecord>();
    QObject player;
    service->getLink(kUser, kPassword, c.vendor, c.definition, VideoUtils::HDS, onSuccess(rec), onError(rec), true,
                     &player);
    EXPECT_EQ(service->targetPlayer(), &player);
    EXPECT_TRUE(service->downgrade());
    // Waiting here also keeps the local player alive until the request has ended.
    ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
    if (!c.errorMessage.isEmpty()) {
      ASSERT_EQ(rec->errors, 1);
      EXPECT_EQ(rec->error.asRecord(), (QJsonObject{{"details", c.os}, {"message", c.errorMessage}}));
      // The refusal comes before the network: the error names the system, and the shop's log has
      // not grown.
      EXPECT_EQ(linkRequests().size(), sentBefore);
      continue;
    }
    ASSERT_EQ(rec->successes, 1) << rec->error.message().toStdString();
    ASSERT_EQ(linkRequests().size(), sentBefore + 1);
    const ShopRequest sent = linkRequests().last();
    EXPECT_EQ(sent.form(), (QMap<QString, QString>{{"domainName", ConfigData::domainName},
                                                   {"vendorId", c.sentVendor},
                                                   {"definition", c.sentDefinition},
                                                   {"platform", "HDS"}}));
    EXPECT_TRUE(sent.hasHeader("Orvo_Cookie_Rewrite"));
    EXPECT_TRUE(progressShown(DigitalVideoLinkService::LOADING_MESSAGE));
    EXPECT_EQ(rec->data.toObject(), (QJsonObject{{"data", link(c.sentVendor, c.sentDefinition, "stream.f4m")}}));
    // The model receives the definition actually sent, not the one asked for.
    EXPECT_EQ(ModelLocator::getInstance()->requestedVideoDefinition(), c.sentDefinition);
  }
}

TEST_F(DigitalVideoLinkShop, TheModelsUserAsksForDownloadsAndAFailureShowsItsMessage) {
  DigitalVideoLinkService::setOperatingSystemSource([] { return QStringLiteral("Windows 8"); });
  DigitalVideoLinkService* service = DigitalVideoLinkService::getInstance();
  auto rec = std::make_shared<CallRecord>();
  service->getDownloadLinkBasedOnModel("FOX-1002", "hd720", onSuccess(rec));
  ASSERT_TRUE(waitUntil([rec] { return rec->total() > 0; }));
  EXPECT_EQ(service->username(), kUser);
  EXPECT_EQ(linkRequests().last().form().value("platform"), "EST");
  EXPECT_EQ(rec->data.toObject().value("data").toString(), link("FOX-1002", "hd720", "FOX-1002_hd720.mp4"));

  // A title the viewer does not own: the backend's message in the busy indicator.
  service->getStreamingLinkBasedOnModel("WD-1001", "sd480", onSuccess(rec));
  // No error callback was passed, so the wait watches the displayed message. The record is reused
  // from the download, and its count staying at 1 shows that the failure did not call onSuccess.
  ASSERT_TRUE(waitUntil([this] { return errorShown("The requested video is not available"); }));
  EXPECT_EQ(rec->successes, 1);
  EXPECT_EQ(linkRequests().last().form().value("platform"), "HDS");
}

}  // namespace
