/*
 * Runs one parameterised test over the movie page for two products, signed in or out, on phone and
 * tablet. Each run starts the application, opens the movie and waits for its picture. It then
 * checks button order, layout and the SD/HD bar against the row's expectations and saves a
 * screenshot. Where the bar stays, the test goes on to choose HD, checks the labels again and
 * saves a second picture.
 */
#include <QImage>

#include <gtest/gtest.h>

#include "framework/ButtonBar.h"
#include "framework/ButtonBarButton.h"
#include "screens/MovieDetailFixture.h"
#include "support/TestEnvironment.h"

namespace {

struct OptionCase {
  // Goes into both the test's name and the picture's file name, so keep to letters, digits and
  // underscores.
  const char* name;
  bool phone;
  const char* account;  // "" signed out
  int productId;
  QStringList buttons;  // in order
  bool bar;             // the phone's SD/HD bar stays
  QStringList shown;    // shown at first (SD on a phone with the bar)
  QStringList shownHd;  // shown once HD is chosen (with the bar)
};

class MovieDetailScreenshot : public MovieDetailFixture, public ::testing::WithParamInterface<OptionCase> {};

const QStringList kFour{"RENT SD $3.99", "RENT HD $4.99", "OWN SD $10.99", "OWN HD $13.99"};
// "Watch Now" stands where "OWN SD" would, and no SD rental is offered.
const QStringList kSdOwned{"RENT HD $3.99", "Watch Now", "OWN HD $15.99"};

}  // namespace

TEST_P(MovieDetailScreenshot, ButtonsInTheirOrderAndTheBar) {
  const OptionCase& c = GetParam();
  start(c.phone);
  signIn(c.account, *c.account ? kViewerPassword : "");
  Core_DetailView_Movie* screen = openMovie(c.productId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(activeClass(), c.phone ? "View_DetailView_Movie_Mobile" : "View_DetailView_Movie_Tablet");
  // The packshot arrives from the shop.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !screen->image()->pixmap().isNull();
  }));
  settle();
  EXPECT_EQ(labelsOf(screen), c.buttons);
  EXPECT_EQ(labelsOf(screen, true), c.shown);
  QWidget* holder = screen->buttonHolder();
  ASSERT_NE(holder, nullptr);
  // Shown buttons stand in order, one under the other on a phone, across its whole width.
  QList<PurchaseButton*> shown;
  for (PurchaseButton* b : screen->purchaseButtons())
    if (b->isVisibleTo(screen)) shown << b;
  // Compares neighbours, so a lone "Watch Now" passes with nothing to compare.
  for (int i = 1; i < shown.size(); ++i) {
    if (c.phone) EXPECT_GT(shown[i]->y(), shown[i - 1]->y());
    else EXPECT_GT(shown[i]->x(), shown[i - 1]->x());
  }
  for (PurchaseButton* b : shown) {
    EXPECT_GE(b->height(), 21);
    if (c.phone) {
      EXPECT_EQ(b->width(), holder->width()) << qPrintable(b->label());
    }
  }
  if (c.phone) { EXPECT_GT(holder->width(), 400); }  // the column's width on a 480 wide phone
  ButtonBar* bar = screen->definitionBtnBar();
  if (c.bar) {
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisibleTo(screen));
    EXPECT_EQ(bar->dataProvider(), (QVariantList{"SD", "HD"}));
    EXPECT_EQ(bar->selectedIndex(), 0);
    // The added 1 lets the two touch: a bar ending at 140 passes with the holder at 140, but not
    // at 139.
    EXPECT_LT(bar->y() + bar->height(), holder->y() + 1);  // above the buttons
  } else {
    EXPECT_EQ(bar, nullptr);  // removed
  }
  // Grabbed before the click below, so a phone with the bar is pictured with SD chosen.
  const QImage shot = app->grab().toImage();
  const QString file = QStringLiteral("screens_movie_detail_%1_%2.png").arg(c.name, c.phone ? "phone" : "tablet");
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/" + file));
  if (c.bar) {
    // Index 1 is "HD" in the data provider checked above. With kSdOwned this turns the single
    // "Watch Now" into all three buttons.
    bar->buttons().at(1)->click();
    settle();
    EXPECT_EQ(labelsOf(screen, true), c.shownHd);
    const QImage hd = app->grab().toImage();
    ASSERT_TRUE(hd.save(TestEnvironment::screenshotDir() + "/" +
                        QStringLiteral("screens_movie_detail_%1_phone_hd.png").arg(c.name)));
  }
}

// Names repeat across phone and tablet rows; the suffix keeps test names unique, as in
// "four_for_sale_Phone". Product 1002 serves two outcomes, and only the account differs.
INSTANTIATE_TEST_SUITE_P(
    Options, MovieDetailScreenshot,
    ::testing::Values(
        OptionCase{"four_for_sale", true, "", 1002, kFour, true, {"RENT SD $3.99", "OWN SD $10.99"},
                   {"RENT HD $4.99", "OWN HD $13.99"}},
        OptionCase{"four_for_sale", false, "", 1002, kFour, false, kFour, {}},
        OptionCase{"sd_owned", true, "viewer@localshop.test", 1004, kSdOwned, true, {"Watch Now"}, kSdOwned},
        OptionCase{"sd_owned", false, "viewer@localshop.test", 1004, kSdOwned, false, kSdOwned, {}},
        OptionCase{"hd_owned", true, "viewer@localshop.test", 1002, {"Watch Now"}, false, {"Watch Now"}, {}},
        OptionCase{"hd_owned", false, "viewer@localshop.test", 1002, {"Watch Now"}, false, {"Watch Now"}, {}}),
    [](const auto& info) { return std::string(info.param.name) + (info.param.phone ? "_Phone" : "_Tablet"); });
