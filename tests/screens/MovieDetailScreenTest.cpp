/*
 * Checks the movie detail screen, from its texts and packshot to what its buttons lead to. The
 * first two tests call static rules directly and need no application. The others run the
 * application against the local shop: start() comes first, then signIn() where an account matters,
 * then a record is fetched and opened, and the test reads the active screen or clicks its buttons.
 * Sign-in has to come before the fetch, because the fetch asks as a guest or as the account
 * depending on who is signed in. Clicks take effect through queued calls and shop replies, hence
 * the settle() and waitUntil() between a click and its checks.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>

#include <gtest/gtest.h>

#include "LocalShop.h"
#include "downloads/DatabaseUtils.h"
#include "framework/BackKeyAdapter.h"
#include "framework/ButtonBar.h"
#include "framework/ButtonBarButton.h"
#include "kit/ImageCache.h"
#include "screens/MovieDetailFixture.h"
#include "services/AIRMessageUtils.h"
#include "services/ConfigData.h"
#include "shell/PlaceholderMenu.h"

namespace {

TEST(DetailScreenRules, PackshotSizes) {
  struct Case {
    int appWidth;
    bool phone, small;
    int imageWidth;
    double ratio;
    QSize size;
  };
  // The small flag decides first: the style's image width of 280 or 150 is then ignored in favour
  // of a share of the application's width. Sizes are rounded down: 331 / 3 is 110.33 and gives
  // 110, and 110.33 * 1.42 is 156.67 and gives 156, not 157.
  const QList<Case> cases = {
      {800, false, true, 280, 1.0, {160, 160}},  // a small tablet: a fifth of the application
      {800, false, true, 280, 1.5, {160, 240}},
      {330, true, true, 150, 1.0, {110, 110}},   // a small phone: a third
      {331, true, true, 150, 1.42, {110, 156}},  // 110.33 and 156.7 rounded
      {1280, false, false, 280, 1.5, {280, 420}},  // otherwise the style
      {480, true, false, 0, 1.5, {0, 0}},          // no style: no size of its own
  };
  for (const Case& c : cases)
    EXPECT_EQ(Core_DetailView::packshotSizeFor(c.appWidth, c.phone, c.small, c.imageWidth, c.ratio), c.size)
        << c.appWidth << (c.phone ? " phone" : " tablet");
}

TEST(DetailScreenRules, LabelsShowNotAvailableAndTheirSuffix) {
  QLabel label;
  // Null and empty strings count alike as missing. A suffix does not rescue a missing text:
  // "minutes" alone still gives "N/A", not "N/A minutes".
  const QList<std::tuple<QString, QString, QString>> cases = {
      {QString(), QString(), "N/A"},       {"", "", "N/A"},
      {QString(), "minutes", "N/A"},       {"120", "minutes", "120 minutes"},
      {"Drama", QString(), "Drama"},
  };
  for (const auto& [text, suffix, shown] : cases) {
    // Puts in a text that no case expects, so a call that leaves the label alone cannot pass on
    // the previous case's result.
    label.setText("before");
    Core_DetailView::setDataForLabel(&label, text, suffix);
    EXPECT_EQ(label.text(), shown);
  }
  Core_DetailView::setDataForLabel(nullptr, "x");  // nothing happens
}

using MovieDetailRoads = MovieDetailFixture;

// What each account finds on a movie's screen (tablet: no bar).
TEST_F(MovieDetailRoads, EachAccountSeesWhatItMayStillBuy) {
  struct Case {
    const char* account;
    const char* password;
    int productId;
    QStringList labels;
  };
  // The order of the labels is compared too. Watch Now stands in the slot of the option the
  // account holds: for 1007 it comes second, where RENT HD would be, and for 1004 it comes just
  // before OWN HD, where OWN SD would be. Owning the HD version of 1002 leaves nothing else to
  // offer.
  const QList<Case> cases = {
      {"", "", 1002, {"RENT SD $3.99", "RENT HD $4.99", "OWN SD $10.99", "OWN HD $13.99"}},
      {kViewer, kViewerPassword, 1002, {"Watch Now"}},                              // owned in HD
      {kViewer, kViewerPassword, 1004, {"RENT HD $3.99", "Watch Now", "OWN HD $15.99"}},  // owned in SD only
      {kViewer, kViewerPassword, 1007, {"RENT SD $2.99", "Watch Now", "OWN SD $10.99", "OWN HD $13.99"}},  // rented
      {kViewer, kViewerPassword, 1001, {"RENT SD $2.99", "RENT HD $3.99", "OWN SD $9.99", "OWN HD $12.99"}},
      {kViewer, kViewerPassword, 1006, {"Watch Now"}},  // an SD title owned: no SD rental beside it
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.account).arg(c.productId).toStdString());
    // Has to precede openMovie(), whose product details call depends on the sign-in. The empty
    // account also clears a name and password left by an earlier case.
    signIn(c.account, c.password);
    Core_DetailView_Movie* screen = openMovie(c.productId);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(labelsOf(screen), c.labels);
    EXPECT_EQ(labelsOf(screen, true), c.labels);  // all shown: no bar on tablets
    EXPECT_EQ(screen->definitionBtnBar(), nullptr);
    // Goes back before the next case, so that the screens do not pile up on one another.
    ViewController::popToPreviousView();
    settle();
  }
}

TEST_F(MovieDetailRoads, TheMoviesTextsAndTheTrailer) {
  start();
  Core_DetailView_Movie* screen = openMovie(1001);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(activeClass(), "View_DetailView_Movie_Tablet");
  EXPECT_NE(screen->backButton(), nullptr);
  EXPECT_EQ(screen->titleLabel()->text(), "The Silent Harbour");
  EXPECT_EQ(screen->subInfoRuntime()->text(), "85 minutes");
  EXPECT_EQ(screen->subInfoRating()->text(), "G");
  EXPECT_EQ(screen->subInfoGenre()->text(), "Drama, Animation");
  EXPECT_EQ(screen->subInfoDirectors()->text(), "Ana Ilves");
  EXPECT_TRUE(screen->titleDescription()->text().startsWith("The Silent Harbour follows"));
  ASSERT_NE(screen->trailerButton(), nullptr);
  EXPECT_EQ(screen->trailerButton()->label(), "Trailer");
  // Taken before the click, because the player then replaces this screen and the screen pointer
  // should not be relied on afterwards.
  const DigitalItemPtr movie = screen->contentData();
  screen->trailerButton()->click();
  // Settling inside the condition matters: the way to the player can take several rounds of queued
  // calls, and each try has to run them.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return activeViewId() == ViewsUtils::VIEW_PLAYER;
  }));
  const DigitalItemPtr trailer = playedTitle();
  ASSERT_NE(trailer, nullptr);
  EXPECT_EQ(trailer->title(), "The Silent Harbour - Trailer");
  EXPECT_EQ(trailer->videoType(), AIRAppUtils::TYPE_TRAILER);
  EXPECT_EQ(trailer->playerLink(), movie->trailerUrl());
  EXPECT_EQ(trailer->imageUrl(), movie->imageUrl());
  EXPECT_EQ(trailer->vendorId(), "WD-1001");
  EXPECT_TRUE(shop.requestsTo(LocalShop::apiPath("index/getLink/")).isEmpty());  // its own link

  // A title without a trailer, a runtime, a genre or options: "N/A", no trailer, no buttons.
  QJsonObject bare = QJsonDocument::fromJson(R"({"data": {"id": 1001, "vendor_id": "WD-1001", "name": "Bare",
      "product_type": "movie", "rating": "G"}})").object();
  // Scripted before openMovie(), so that its product details call receives this bare record in
  // place of the shop's usual answer for 1001.
  shop.script(LocalShop::apiPath("index/getProductDetails/"), ShopReply::json(bare), 1);
  Core_DetailView_Movie* plain = openMovie(1001);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->trailerButton(), nullptr);
  EXPECT_EQ(plain->subInfoRuntime()->text(), "N/A");
  EXPECT_EQ(plain->subInfoGenre()->text(), "N/A");
  EXPECT_EQ(plain->titleDescription()->text(), "N/A");
  EXPECT_TRUE(plain->purchaseButtons().isEmpty());
}

TEST_F(MovieDetailRoads, DataThatIsNoTitleShowsNotAvailableAndNoButtons) {
  start();
  // A plain string where a title record is expected: the conversion yields no record, yet the
  // screen must still open and fill its labels.
  Core_DetailView_Movie* screen = open(QVariant("t1"));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->contentData(), nullptr);
  EXPECT_EQ(screen->titleLabel()->text(), "N/A");
  EXPECT_EQ(screen->subInfoRuntime()->text(), "N/A");
  EXPECT_TRUE(screen->purchaseButtons().isEmpty());
  EXPECT_EQ(screen->trailerButton(), nullptr);
}

TEST_F(MovieDetailRoads, ThePackshotIsKeptInTheRecord) {
  start();
  const DigitalItemPtr item = fetch(1002);
  ASSERT_NE(item, nullptr);
  Core_DetailView_Movie* screen = open(item);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->packshotSize(), QSize(280, 420));
  // The picture arrives asynchronously, so the test waits for it in the record's own cache. That
  // copy is what the second screen below must live on.
  ASSERT_TRUE(waitUntil([&] { return !item->dataCache().value(Core_DetailView::PACKSHOT_CACHE_KEY).value<QImage>().isNull(); }));
  settle();
  EXPECT_EQ(screen->image()->pixmap().size(), QSize(280, 420));
  // The next screen of the same record loads nothing, even with the image cache emptied.
  ImageCache::clearCache();
  ViewController::popToPreviousView();
  settle();
  // Must come after going back and before opening the record again; otherwise the home screen's
  // picture requests would be counted against the detail screen in the last loop.
  forgetTheHomeScreensRequests();  // home beneath loads its own pictures again
  Core_DetailView_Movie* again = open(item);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->image()->pixmap().size(), QSize(280, 420));
  // One more round of queued work gives a late picture request the chance to show up before the
  // requests are inspected.
  settle();
  for (const ShopRequest& r : shop.requests()) EXPECT_FALSE(r.path().startsWith("/images/")) << r.target.constData();
}

// Closed by its button or by the back key.
class SignedOutBuying : public MovieDetailFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SignedOutBuying, OpensTheSignInHoweverTheAlertCloses) {
  const bool byBackKey = GetParam();
  start(true);  // a phone highlights the index itself
  signIn("", "");
  Core_DetailView_Movie* screen = openMovie(1001);
  ASSERT_NE(screen, nullptr);
  PurchaseButton* rent = buttonLabelled(screen, "RENT SD $2.99");
  ASSERT_NE(rent, nullptr);
  rent->click();
  settle();
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), AIRMessageUtils::REQUIRED_LOGIN);
  // buttons() returns an optional, so its presence is asserted before the lines below dereference
  // it.
  ASSERT_TRUE(CustomAlert::view()->buttons().has_value());
  ASSERT_EQ(CustomAlert::view()->buttons()->size(), 1);
  EXPECT_EQ(CustomAlert::view()->buttons()->first().label, "Login Now");
  // The back key closes the alert without a button being chosen, yet both ways must end at the
  // sign-in screen with the account entry selected in the menu.
  if (byBackKey) {
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    BackKeyAdapter::instance().dispatchKeyPress(&back);
  } else {
    choose("Login Now");
  }
  settle();
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_LOGIN);
  auto* menu = dynamic_cast<PlaceholderMenu*>(app->mainApplicationMenu());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->selectedItem().value("index").toInt(), ViewsUtils::INDEX_USER_ACCOUNT);
}

// The generator turns the bool into the last part of the test's name. Such names must be unique
// and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Closing, SignedOutBuying, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ByTheBackKey" : "ByLoginNow"; });

TEST_F(MovieDetailRoads, CheckoutGetsTheOptionItsLabelThePackshotAndTheKind) {
  start();
  signIn(kViewer, kViewerPassword);
  const DigitalItemPtr item = fetch(1001);  // rated G: no warning
  struct Case {
    const char* label;
    const char* key;
    int videoType;
  };
  // One rental and one purchase, because the video type passed to checkout differs between them.
  // Both open the same fetched record, so the order can be compared with that record's own
  // options.
  for (const Case& c : {Case{"RENT HD $3.99", "RENT_HD", AIRAppUtils::TYPE_RENTALS},
                        Case{"OWN SD $9.99", "OWN_SD", AIRAppUtils::TYPE_MOVIES}}) {
    Core_DetailView_Movie* screen = open(item);
    ASSERT_NE(screen, nullptr);
    PurchaseButton* button = buttonLabelled(screen, c.label);
    ASSERT_NE(button, nullptr) << c.label;
    button->click();
    settle();
    EXPECT_FALSE(CustomAlert::isShowing());
    EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_PAYMENT_POPUP);
    const ViewDataPtr order = activeData();
    ASSERT_NE(order, nullptr);
    const QVariantMap option = order->value("orderData").toMap();
    EXPECT_EQ(option, item->purchaseOptions().toMap().value(c.key).toMap());
    // The shop numbers a title's options from 1 in this order after ten times the product id:
    // RENT_HD is second, so 1001 * 10 + 2 = 10012, and OWN_SD is third, 10013.
    EXPECT_EQ(option.value("id").toInt(), 1001 * 10 + (QStringList{"RENT_SD", "RENT_HD", "OWN_SD", "OWN_HD"}.indexOf(c.key) + 1));
    EXPECT_EQ(order->value("orderPreviewText").toString(), c.label);
    EXPECT_EQ(order->value("imageUrl").toString(), item->imageUrl());
    EXPECT_EQ(order->value("videoType").toInt(), c.videoType);
    ViewController::popToPreviousView();
    settle();
  }
}

TEST_F(MovieDetailRoads, TheRatingWarningAsksFirstAndOnlyYesGoesOn) {
  start();
  signIn(kViewer, kViewerPassword);
  const DigitalItemPtr item = fetch(1004);  // rated MA15+
  ASSERT_NE(item, nullptr);
  Core_DetailView_Movie* screen = open(item);
  ASSERT_NE(screen, nullptr);
  PurchaseButton* rent = buttonLabelled(screen, "RENT HD $3.99");
  ASSERT_NE(rent, nullptr);
  rent->click();
  settle();
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(alertMessage(), "This title is classified MA15+ and contains strong content restricted to persons 15 "
                            "years and over. Do you want to continue?");
  choose("No");
  settle();
  // Compares the pointer, not just the view id: "No" must leave this very screen in place, which
  // is also why the rent button can be clicked again below.
  EXPECT_EQ(active(), screen);
  EXPECT_FALSE(CustomAlert::isShowing());
  // The refusal is not remembered as an answer: the second click has to raise the warning again
  // for "Yes" to be chosen.
  rent->click();
  settle();
  choose("Yes");
  settle();
  EXPECT_EQ(activeViewId(), ViewsUtils::VIEW_PAYMENT_POPUP);
  EXPECT_EQ(activeData()->value("orderPreviewText").toString(), "RENT HD $3.99");
}

TEST_F(MovieDetailRoads, WatchNowPlaysTheRowOnTheDeviceOrElseTheStreamInSD) {
  start();
  signIn(kViewer, kViewerPassword);
  const DigitalItemPtr item = fetch(1002);  // owned in HD
  ASSERT_NE(item, nullptr);

  // No row: the stream, in SD.
  Core_DetailView_Movie* screen = open(item);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(labelsOf(screen), QStringList{"Watch Now"});
  screen->purchaseButtons().first()->click();
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return activeViewId() == ViewsUtils::VIEW_PLAYER;
  }));
  DigitalItemPtr played = playedTitle();
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->vendorId(), "FOX-1002");
  EXPECT_EQ(played->title(), "The Crimson Letter");
  EXPECT_EQ(played->videoType(), AIRAppUtils::TYPE_MOVIES);
  // The account owns the title in HD, but the stream is still requested in SD. The form sent to
  // the shop is checked as well, so record and request must agree.
  EXPECT_EQ(played->requestedLinkDefinition(), "sd480");
  EXPECT_EQ(played->imageUrl(), item->imageUrl());
  const QList<ShopRequest> links = shop.requestsTo(LocalShop::apiPath("index/getLink/"));
  ASSERT_EQ(links.size(), 1);
  EXPECT_EQ(links.first().form().value("definition"), "sd480");
  ViewController::popToPreviousView();
  settle();

  // A row on the device: that row's record, its local file.
  const QString folder = AIRAppUtils::getUserDefaultSaveFolderLocationFile();
  ASSERT_FALSE(folder.isEmpty());
  QDir().mkpath(folder);
  QFile file(QDir(folder).filePath("FOX-1002.mp4"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("video");
  file.close();
  DigitalItemPtr row = DigitalItemVO::create();
  row->setVendorId("FOX-1002");
  row->setTitle("The Crimson Letter");
  row->setFileName("FOX-1002.mp4");
  row->setDownloadLink("http://127.0.0.1/download/FOX-1002.mp4");
  row->setIsComplete(true);
  ASSERT_EQ(DatabaseUtils::insertNewMovie(row).size(), 1);
  // The streaming half above already made one getLink request; without clearing it, the final
  // check that none was made would fail.
  shop.clearRequests();
  screen = open(item);
  ASSERT_NE(screen, nullptr);
  screen->purchaseButtons().first()->click();
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return activeViewId() == ViewsUtils::VIEW_PLAYER;
  }));
  played = playedTitle();
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->fileName(), "FOX-1002.mp4");
  // The test gives the row no id, so this looks for the one it gets by being stored.
  EXPECT_GT(played->id(), 0);
  EXPECT_TRUE(played->playerLink().startsWith("file://")) << qPrintable(played->playerLink());
  EXPECT_TRUE(shop.requestsTo(LocalShop::apiPath("index/getLink/")).isEmpty());
}

TEST_F(MovieDetailRoads, ReadMoreShowsTheWholeSynopsisAndReadLessLimitsItAgain) {
  start();
  // Thirty repeats make 1439 characters, enough to overflow the four lines shown at first. The
  // trailing space is trimmed so that the full text can be compared exactly after Read More.
  const QString longText = QString("A long night in a city that never quite sleeps. ").repeated(30).trimmed();
  QJsonObject details{{"id", 1001}, {"vendor_id", "WD-1001"}, {"name", "Long"}, {"product_type", "movie"},
                      {"synopsis", longText}};
  shop.script(LocalShop::apiPath("index/getProductDetails/"), ShopReply::json(QJsonObject{{"data", details}}), 1);
  Core_DetailView_Movie* screen = openMovie(1001);
  ASSERT_NE(screen, nullptr);
  settle();
  Button* more = screen->readMoreButton();
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->objectName(), "readMoreButton");
  EXPECT_EQ(more->label(), "Read More");
  QLabel* synopsis = screen->titleDescription();
  // Right after the label in its container.
  auto* box = qobject_cast<QBoxLayout*>(synopsis->parentWidget()->layout());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->indexOf(more), box->indexOf(synopsis) + 1);
  // The line count depends on the wrapping width, so it is measured once and used for both limited
  // states.
  const int width = synopsis->contentsRect().width();
  EXPECT_EQ(Core_DetailView::laidOutLineCount(synopsis, synopsis->text(), width), screen->numberOfDisplayLines());
  EXPECT_EQ(screen->numberOfDisplayLines(), 4);
  // The shortened text must be a plain beginning of the synopsis, with nothing such as an ellipsis
  // added at the end.
  EXPECT_TRUE(longText.startsWith(synopsis->text()));
  more->click();
  // Checked without settle(): label and text must change within the click itself.
  EXPECT_EQ(more->label(), "Read Less");
  EXPECT_EQ(synopsis->text(), longText);
  more->click();
  EXPECT_EQ(more->label(), "Read More");
  EXPECT_EQ(Core_DetailView::laidOutLineCount(synopsis, synopsis->text(), width), 4);

  // A short synopsis gets no button.
  Core_DetailView_Movie* brief = openMovie(1002);
  ASSERT_NE(brief, nullptr);
  settle();
  EXPECT_EQ(brief->readMoreButton(), nullptr);
}

}  // namespace
