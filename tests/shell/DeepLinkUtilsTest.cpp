/*
 * Follows deep links from the raw invoke arguments to the detail screen they open. DeepLinkUtils
 * splits a link into host, action and vendor id and keeps these parts between calls; once the
 * application is set up, they become a product detail request, and the product type in the answer
 * picks the screen to push. The DeepLinkParts tests call the utility directly, while those on
 * DeepLinkOnShop run the application against a local shop and read back the requests it received.
 * There startApplication comes first and answerConnectivity second, since no link is followed
 * before the set-up is complete.
 */
#include <QJsonObject>

#include <gtest/gtest.h>

#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "services/DigitalItemVO.h"
#include "shell/DeepLinkUtils.h"
#include "shell/MobileUtils.h"
#include "shell/ViewsUtils.h"
#include "support/ApplicationShopFixture.h"

namespace {

const QString kSource = QStringLiteral("com.example.launcher");

QStringList invoke(const QString& link) { return {link, kSource}; }

struct LinkCase {
  const char* link;
  bool usable;
  QStringList parts;
};

}  // namespace

TEST(DeepLinkParts, LinkTextsAndTheirParts) {
  const LinkCase cases[] = {
      {"ryv://shop.example/watch-mobile/WD-1001", true, {"shop.example", "watch-mobile", "WD-1001"}},
      // A trailing "/" gives a fourth, empty part.
      {"ryv://shop.example/watch-mobile/WD-1001/", true, {"shop.example", "watch-mobile", "WD-1001", ""}},
      {"any-scheme://h/watch-mobile/WD-1001/extra/more", true, {"h", "watch-mobile", "WD-1001", "extra", "more"}},
      // Only the text up to a second "://" counts.
      {"ryv://h/watch-mobile://WD-1001", true, {"h", "watch-mobile"}},
      {"ryv://", true, {""}},
      {"ryv:/h/watch-mobile/WD-1001", false, {}},
      {"", false, {}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.link);
    const auto parts = DeepLinkUtils::partsOf(QString::fromLatin1(c.link));
    ASSERT_EQ(parts.has_value(), c.usable);
    if (parts) { EXPECT_EQ(*parts, c.parts); }
  }
}

TEST(DeepLinkParts, OnlyTwoArgumentInvokesReplaceTheKeptParts) {
  // These two checks need a state in which no link has been kept yet.
  EXPECT_FALSE(DeepLinkUtils::getInvokeArguments().has_value());
  EXPECT_FALSE(DeepLinkUtils::hasBeenInvokedByDeepLink());

  DeepLinkUtils::setInvokeArguments(invoke("ryv://h/watch-mobile/WD-1001"));
  ASSERT_TRUE(DeepLinkUtils::getInvokeArguments().has_value());
  EXPECT_EQ(DeepLinkUtils::getInvokeArguments()->value(2), "WD-1001");
  EXPECT_TRUE(DeepLinkUtils::hasBeenInvokedByDeepLink());

  // Ignored: one or three arguments, a first argument without "://"; the kept parts stay.
  DeepLinkUtils::setInvokeArguments({"ryv://h/watch-mobile/WD-2"});
  DeepLinkUtils::setInvokeArguments({"ryv://h/watch-mobile/WD-2", kSource, "x"});
  DeepLinkUtils::setInvokeArguments({"h/watch-mobile/WD-2", kSource});
  DeepLinkUtils::setInvokeArguments({});
  EXPECT_EQ(DeepLinkUtils::getInvokeArguments()->value(2), "WD-1001");

  // A usable link of other parts replaces them; with fewer than three the flag drops.
  DeepLinkUtils::setInvokeArguments(invoke("ryv://h/open/WD-3"));
  EXPECT_EQ(DeepLinkUtils::getInvokeArguments()->value(1), "open");
  // The flag does not look at the action: "open" with three parts sets it just as "watch-mobile"
  // did.
  EXPECT_TRUE(DeepLinkUtils::hasBeenInvokedByDeepLink());
  DeepLinkUtils::setInvokeArguments(invoke("ryv://h/watch-mobile"));
  EXPECT_EQ(*DeepLinkUtils::getInvokeArguments(), QStringList({"h", "watch-mobile"}));
  EXPECT_FALSE(DeepLinkUtils::hasBeenInvokedByDeepLink());
}

namespace {
class DeepLinkOnShop : public ApplicationShopFixture {
 protected:
  // Gives the vendor id of the item a detail screen was opened with. Missing view data or a
  // missing item gives an empty string, so a comparison fails instead of crashing on a null
  // pointer.
  static QString infoVendorId(const ViewDataPtr& data) {
    if (!data) return {};
    const DigitalItemPtr item = data->value("info").value<DigitalItemPtr>();
    return item ? item->vendorId() : QString();
  }
  // Returns the list as it stands at the moment of the call, so call it again after waiting for
  // further replies.
  QList<ShopRequest> detailRequests() const { return shop.requestsTo(LocalShop::apiPath("index/getProductDetails/")); }
};
}  // namespace

TEST_F(DeepLinkOnShop, ColdStartShowsTheFirstScreenThenPushesTheTitle) {
  startApplication(invoke("ryv://shop.example/watch-mobile/WD-1001"));
  // The link waits for the start-up.
  EXPECT_TRUE(DeepLinkUtils::hasBeenInvokedByDeepLink());
  EXPECT_TRUE(detailRequests().isEmpty());

  // Set up (after the genre answer): the link follows on the frame after the navigator stands.
  answerConnectivity();
  ASSERT_NE(navigator(), nullptr);
  // The request runs asynchronously, so the screen checks below mean something only after its
  // reply has arrived.
  ASSERT_TRUE(waitForReplies("index/getProductDetails/", 1));

  ASSERT_EQ(detailRequests().size(), 1);
  const ShopRequest request = detailRequests().first();
  EXPECT_EQ(request.form().value("vendorID"), "WD-1001");
  EXPECT_FALSE(request.form().contains("vendorId"));
  EXPECT_TRUE(request.header("Orvo_Cookie_Rewrite").isEmpty());  // nobody signed in
  EXPECT_TRUE(progressShown("Loading..."));
  EXPECT_FALSE(ProcessIndicator::isShowing());

  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_MOVIE_DETAILS);
  EXPECT_EQ(activeClass(), "View_DetailView_Movie_Tablet");
  EXPECT_EQ(infoVendorId(activeData()), "WD-1001");
  // Over the first screen, home.
  ASSERT_EQ(navigator()->length(), 2);
  // Removing the detail screen must uncover home, which shows that the link was pushed on top and
  // did not replace the first screen.
  navigator()->popView();
  settle();
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_HOME);
}

TEST_F(DeepLinkOnShop, WhileRunningEveryLinkIsFollowedAtOnceWithTheSessionWhenSignedIn) {
  startApplication();
  answerConnectivity();
  ASSERT_TRUE(MobileUtils::applicationHasSetupComplete());
  signInModel();
  // The shop issues the session and the model stores it, so the header check below compares
  // against a value the shop knows.
  const QString session = shop.issueSession(kUser);
  ModelLocator::getInstance()->setSessionID(session);

  // The trailing "/" adds a fourth, empty part; the link is followed all the same.
  const QString link = QStringLiteral("ryv://shop.example/watch-mobile/WD-1001/");
  app->onInvokeByOtherApplicationsEvent(invoke(link));
  EXPECT_TRUE(ProcessIndicator::isShowing());  // "Loading..." while the request runs
  // The same link again while the first request is still running: it is neither dropped nor
  // merged, so two requests go out.
  app->onInvokeByOtherApplicationsEvent(invoke(link));
  ASSERT_TRUE(waitForReplies("index/getProductDetails/", 2));
  ASSERT_EQ(detailRequests().size(), 2);
  EXPECT_EQ(detailRequests().at(0).header("Orvo_Cookie_Rewrite"), session.toUtf8());
  // Each answer pushes its own detail screen.
  EXPECT_EQ(navigator()->length(), 3);
  // The length of 3 is home plus one detail screen for each of the two answers.
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_MOVIE_DETAILS);
  EXPECT_TRUE(DeepLinkUtils::hasBeenInvokedByDeepLink());
}

TEST_F(DeepLinkOnShop, ProductTypesChooseTheDetailScreen) {
  startApplication();
  answerConnectivity();
  struct TypeCase {
    const char* vendor;
    const char* scriptedType;  // nullptr: the shop's own answer
    QString viewId;
  };
  // The last two rows script the answer, so the type is tested apart from the shop's own titles.
  // "bundle" shows the fallback: a type that is not known opens the TV show screen, not the movie
  // screen.
  const TypeCase cases[] = {
      {"PARA-3001", nullptr, ViewsUtils::VIEW_TV_SHOW_DETAILS},  // "tvseries"
      {"WD-1001", nullptr, ViewsUtils::VIEW_MOVIE_DETAILS},      // "movie"
      {"X-1", "bundle", ViewsUtils::VIEW_TV_SHOW_DETAILS},       // unknown type
      {"X-2", "movie", ViewsUtils::VIEW_MOVIE_DETAILS},
  };
  // Counts replies over the whole test, not per row: the third row waits for the third reply.
  // Waiting for 1 each time would be met at once by the first row's reply.
  int n = 0;
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.vendor);
    // The scripted answer has to be in place before the invoke below sends the request.
    if (c.scriptedType)
      shop.script(LocalShop::apiPath("index/getProductDetails/"),
                  ShopReply::data(QJsonObject{{"id", 7}, {"vendor_id", c.vendor}, {"name", "T"},
                                              {"product_type", c.scriptedType}}),
                  1);
    app->onInvokeByOtherApplicationsEvent(invoke(QStringLiteral("ryv://h/watch-mobile/%1").arg(c.vendor)));
    ASSERT_TRUE(waitForReplies("index/getProductDetails/", ++n));
    EXPECT_EQ(activeViewId(), c.viewId);
    EXPECT_EQ(infoVendorId(activeData()), c.vendor);
  }
}

TEST_F(DeepLinkOnShop, OtherActionsAndEmptyVendorIdsOpenNothing) {
  startApplication();
  answerConnectivity();
  // Three ways to miss: another action with a vendor id, the right action with an empty third
  // part, and the right action with only two parts.
  for (const char* link : {"ryv://h/watch-desktop/WD-1001", "ryv://h/watch-mobile/", "ryv://h/watch-mobile"}) {
    SCOPED_TRACE(link);
    app->onInvokeByOtherApplicationsEvent(invoke(link));
    // Asks for the kept link once more by hand, so that the link is shown to be refused by
    // invokeDeepLink too and not merely left waiting.
    DeepLinkUtils::invokeDeepLink();
    settle();
  }
  // The last link was kept although nothing opened: its two parts are the host and the action.
  EXPECT_EQ(DeepLinkUtils::getInvokeArguments()->size(), 2);
  EXPECT_TRUE(detailRequests().isEmpty());
  EXPECT_EQ(navigator()->length(), 1);
  EXPECT_FALSE(ProcessIndicator::isShowing());
}

TEST_F(DeepLinkOnShop, ABackendErrorShowsItsMessage) {
  startApplication();
  answerConnectivity();
  app->onInvokeByOtherApplicationsEvent(invoke("ryv://h/watch-mobile/NO-SUCH-TITLE"));
  ASSERT_TRUE(waitForReplies("index/getProductDetails/", 1));
  // Asserted, not just expected, because the next line reads the alert's view.
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(CustomAlert::view()->message(), "Current Product Does Not Exist");
  EXPECT_FALSE(ProcessIndicator::isShowing());
  // Only the first screen is there; a failed request pushes no detail screen.
  EXPECT_EQ(navigator()->length(), 1);
}

TEST_F(DeepLinkOnShop, AHostileVendorIdTravelsAsOneUnchangedField) {
  startApplication();
  answerConnectivity();
  // Form syntax, a path, a query and non-ASCII in the vendor id: one field, as given.
  const QString vendor = QStringLiteral("WD-1001&productID=1&vendorID=WD-1002%26=?x#y..\u00e9");
  // The "/" after the vendor id ends the third part, so "..", ".." and "x" become parts four to
  // six and stay out of the request.
  app->onInvokeByOtherApplicationsEvent(invoke(QStringLiteral("ryv://h/watch-mobile/") + vendor + "/../../x"));
  ASSERT_TRUE(waitForReplies("index/getProductDetails/", 1));
  ASSERT_EQ(detailRequests().size(), 1);
  const QMap<QString, QString> form = detailRequests().first().form();
  // The text must survive form encoding and decoding exactly. The "%26" in it stays three
  // characters; decoded once too often, it would turn into "&".
  EXPECT_EQ(form.value("vendorID"), vendor);
  EXPECT_FALSE(form.contains("productID"));
  // One field in total: a raw "&" would have split the value and added productID as a second
  // field.
  EXPECT_EQ(form.size(), 1);
  // The shop knows no such title: its message, no detail screen.
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(CustomAlert::view()->message(), "Current Product Does Not Exist");
  EXPECT_EQ(navigator()->length(), 1);
}

TEST(DeepLinkParts, ADesktopLaunchGivesTheLinkAndItsSource) {
  // A launch without arguments gives an empty list, which setInvokeArguments ignores.
  EXPECT_TRUE(DeepLinkUtils::invokeFromCommandLine({}).isEmpty());
  const QStringList invoke = DeepLinkUtils::invokeFromCommandLine({"ryv://h/watch-mobile/WD-1001"});
  // The source is filled in as the second argument because setInvokeArguments accepts exactly two.
  EXPECT_EQ(invoke, QStringList({"ryv://h/watch-mobile/WD-1001", DeepLinkUtils::COMMAND_LINE_SOURCE}));
  // One link on the command line is a usable invoke.
  DeepLinkUtils::setInvokeArguments(invoke);
  EXPECT_TRUE(DeepLinkUtils::hasBeenInvokedByDeepLink());
  // A further argument does not lengthen the list; with three entries the invoke would be ignored.
  EXPECT_EQ(DeepLinkUtils::invokeFromCommandLine({"ryv://a/b/c", "extra"}).size(), 2);
}
