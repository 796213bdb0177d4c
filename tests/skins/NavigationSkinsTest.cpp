/*
 * Checks the skins of the view navigator and of the tablet and phone action bars through geometry,
 * visibility and painted pixels. A test loads a small sheet into the fixture, creates a bare host,
 * sets its size, initializes and validates it, and then reads the skin. The phone bar tests share
 * make(), which builds a bar with fixed button sizes, so that the expected rectangles can be
 * worked out by hand from the paddings and row heights.
 */
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "framework/ActionBar.h"
#include "framework/StyleSheet.h"
#include "framework/ViewNavigator.h"
#include "kit/FilledRect.h"
#include "skins/Skin_ActionBar_Mobile.h"
#include "skins/Skin_ActionBar_Tablet.h"
#include "skins/Skin_ViewNavigator.h"

namespace {

// The skins on bare hosts under a style sheet of the test's own.
class NavigationSkinsTest : public ::testing::Test {
 protected:
  // The global instance points at this member during a test, so TearDown() resets it before the
  // sheet is destroyed.
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  void TearDown() override { StyleSheet::setInstance(nullptr); }
  void load(const QString& text) { ASSERT_TRUE(sheet.loadString(text)); }
  StyleSheet sheet;
};

TEST_F(NavigationSkinsTest, NavigatorImageShowsOnlyForAPositiveContentBackgroundAlpha) {
  load("ViewNavigator { skinClass: Skin_ViewNavigator; backgroundImageTablet: \"images/background-tablet.svg\";"
       " backgroundImageMobile: \"images/background-mobile.svg\"; }");
  struct Case {
    QVariant alpha;
    bool shown;
    double expected;
  };
  // The invalid QVariant stands for an unset style. Unset, zero and negative values all hide the
  // image and read back as alpha 0, so -0.5 is not passed on; positive values are kept as they
  // are.
  const Case cases[] = {{QVariant(), false, 0}, {0, false, 0}, {-0.5, false, 0}, {0.5, true, 0.5}, {1, true, 1}};
  for (const Case& c : cases) {
    ViewNavigator navigator;
    navigator.setStyle("contentBackgroundAlpha", c.alpha);
    navigator.resize(320, 200);
    navigator.initialize();
    auto* skin = qobject_cast<Skin_ViewNavigator*>(navigator.skin());
    ASSERT_NE(skin, nullptr) << navigator.skinError().toStdString();
    // The sheet names a tablet and a mobile image, and either will do here, because the test does
    // not fix a device profile.
    EXPECT_TRUE(skin->backgroundSource().endsWith(".svg"));
    navigator.validateNow();
    const QImage shot = navigator.grab().toImage();
    EXPECT_EQ(skin->backgroundShown(), c.shown) << c.alpha.toString().toStdString();
    EXPECT_DOUBLE_EQ(skin->backgroundAlpha(), c.expected);
    // The point lies near the bottom right corner of the 320 x 200 navigator, so the picture must
    // reach that far and not just fill the top left.
    if (c.shown) { EXPECT_NE(QColor(shot.pixel(300, 190)).rgb(), QColor(Qt::white).rgb()); }
  }
  // Cover: the image fills the size whatever its aspect.
  const QPixmap wide = Skin_ViewNavigator::cover(":/images/background-mobile.svg", QSize(600, 100));
  EXPECT_EQ(wide.size(), QSize(600, 100));
}

// The picture of a new size is drawn ahead (on a worker) when the navigator
// is resized; what the skin paints is the cover of its size all the same,
// also when it was resized again before it painted.
TEST_F(NavigationSkinsTest, NavigatorPaintsTheCoverOfItsSizeAfterEachResize) {
  load("ViewNavigator { skinClass: Skin_ViewNavigator; backgroundImageTablet: \"images/background-tablet.svg\";"
       " backgroundImageMobile: \"images/background-mobile.svg\"; contentBackgroundAlpha: 1; }");
  ViewNavigator navigator;
  navigator.resize(320, 200);
  navigator.initialize();
  navigator.show();
  auto* skin = qobject_cast<Skin_ViewNavigator*>(navigator.skin());
  ASSERT_NE(skin, nullptr) << navigator.skinError().toStdString();
  const QString source = skin->backgroundSource();
  auto painted = [skin] {
    QImage shot(skin->size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    // The empty flags replace QWidget::render's defaults, which would also draw the window
    // background and the child widgets and so spoil the comparison.
    skin->render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());  // the skin alone, on nothing
    return shot;
  };
  // The last row is the delicate one: a picture for 180 x 400 may already be under way when the
  // size becomes 260 x 240, and the outdated one must not be painted.
  const QSize sizes[][2] = {{QSize(320, 200), QSize(320, 200)},   // as first laid out
                            {QSize(500, 300), QSize(500, 300)},   // resized, then painted
                            {QSize(180, 400), QSize(260, 240)}};  // resized twice before painting
  for (const auto& [first, last] : sizes) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(last.width()).arg(last.height()).toStdString());
    navigator.resize(first);
    navigator.resize(last);
    navigator.validateNow();
    ASSERT_EQ(skin->size(), last);
    const QImage expected = Skin_ViewNavigator::cover(source, last).toImage();
    // QImage treats images of different formats as unequal, so the cover is converted to the
    // format of the painted image.
    EXPECT_EQ(painted(), expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_TRUE(skin->backgroundShown());
  }
}

TEST_F(NavigationSkinsTest, TabletBarKeepsItsBorderUnlessBorderVisibleIsFalse) {
  load("ActionBar { skinClass: Skin_ActionBar_Tablet; } .noBorder { borderVisible: false; }"
       " .withBorder { borderVisible: true; }");
  // The empty name matches neither extra rule and so covers the unset style, which keeps the
  // border just as an explicit true does.
  for (const QString& name : {QString(), QStringLiteral("withBorder"), QStringLiteral("noBorder")}) {
    ActionBar bar;
    bar.setStyleName(name);
    bar.resize(300, 50);
    bar.initialize();
    bar.validateNow();
    auto* skin = qobject_cast<Skin_ActionBar_Tablet*>(bar.skin());
    ASSERT_NE(skin, nullptr);
    if (name == QLatin1String("noBorder")) {
      EXPECT_EQ(skin->border(), nullptr);
    } else {
      ASSERT_NE(skin->border(), nullptr) << name.toStdString();
      // The border is one pixel high on the last row of a bar 50 high, so y = 50 - 1 = 49.
      EXPECT_EQ(skin->border()->geometry(), QRect(0, 49, 300, 1));
    }
  }
}

// A phone bar 300 x 100 with a 40-wide navigation and a 60-wide action group.
class PhoneBarTest : public NavigationSkinsTest {
 protected:
  // Puts the given declarations into a rule for the style name "t" and builds the bar with them.
  // Contents and size are set before initialize(), and the bar is validated before its skin, so
  // the geometry is final on return. The result is null if another skin was attached. A further
  // call replaces the bar, so pointers into the earlier one must not be kept.
  Skin_ActionBar_Mobile* make(const QString& styles, int width = 300, bool titleContent = false) {
    load("ActionBar { skinClass: Skin_ActionBar_Mobile; } ActionBar.t { " + styles + " }");
    bar = std::make_unique<ActionBar>();
    bar->setStyleName("t");
    bar->setTitle("Movies");
    auto* nav = new QPushButton("N");
    nav->setFixedSize(40, 30);
    auto* act = new QPushButton("A");
    act->setFixedSize(60, 30);
    bar->setNavigationContent({nav});
    bar->setActionContent({act});
    if (titleContent) {
      auto* content = new QLabel("content");
      bar->setTitleContent({content});
    }
    bar->resize(width, 100);
    bar->initialize();
    bar->show();
    bar->validateNow();
    auto* skin = qobject_cast<Skin_ActionBar_Mobile*>(bar->skin());
    if (skin) skin->validateNow();
    return skin;
  }
  // Looks the part up by object name in the current skin; make() must have run, because bar is
  // null until then.
  QWidget* group(const char* name) const { return bar->skin()->findChild<QWidget*>(name); }
  QLabel* title() const { return bar->skin()->findChild<QLabel*>("titleDisplay"); }
  std::unique_ptr<ActionBar> bar;
};

TEST_F(PhoneBarTest, WithoutGroupsHeightTheRowsFillThePaddedHeight) {
  Skin_ActionBar_Mobile* skin = make("paddingLeft: 5; paddingRight: 7; paddingTop: 4; paddingBottom: 6;");
  ASSERT_NE(skin, nullptr);
  EXPECT_TRUE(skin->showsNavigation());
  EXPECT_TRUE(skin->showsAction());
  EXPECT_FALSE(skin->showsTitleContent());
  EXPECT_FALSE(skin->hasSeparatorLine());
  // With no contentGroupsHeight the rows take what the paddings leave, 100 - 4 - 6 = 90, which
  // also places the separator. The title starts there and gets the rest above the bottom padding,
  // 100 - 90 - 6 = 4.
  EXPECT_EQ(skin->separatorLineY(), 90);
  EXPECT_EQ(group("navigationGroup")->geometry(), QRect(5, 4, 40, 90));
  EXPECT_EQ(group("actionGroup")->geometry(), QRect(300 - 60 - 7, 4, 60, 90));
  EXPECT_EQ(title()->geometry(), QRect(5 + 40, 90, 300, 4));  // pT - S high
  EXPECT_TRUE(title()->isVisibleTo(skin));
}

TEST_F(PhoneBarTest, GroupsHeightAndSeparatorPlaceTheTitleOnTheSecondRow) {
  Skin_ActionBar_Mobile* skin = make(
      "paddingTop: 4; paddingBottom: 6; contentGroupsHeight: 60; hasSeparatorLine: true;"
      " separatorLineHeight: 2; separatorLineColor: 0xFF0000; titlePaddingLeft: 8;");
  ASSERT_NE(skin, nullptr);
  // The separator stands at contentGroupsHeight less the top padding, 60 - 4 = 56, which is also
  // the height of the groups. The title follows the line at 56 + 2 = 58 and is 36 high.
  EXPECT_EQ(skin->separatorLineY(), 56);
  EXPECT_EQ(skin->separatorLineHeight(), 2);
  EXPECT_EQ(group("navigationGroup")->geometry(), QRect(0, 4, 40, 56));
  EXPECT_EQ(title()->geometry(), QRect(40 + 8, 58, 300, 100 - 56 - 6 - 2));
  const QImage shot = bar->grab().toImage();
  // Row 57 is the last row of the line, just above the title at 58.
  EXPECT_EQ(QColor(shot.pixel(150, 57)).rgb() & 0xFFFFFF, 0xFF0000u);
}

TEST_F(PhoneBarTest, CentredTitleUsesTheWholeWidth) {
  Skin_ActionBar_Mobile* skin = make("titleAlign: center; paddingLeft: 10; paddingRight: 10;");
  ASSERT_NE(skin, nullptr);
  // The groups do not shift the centre: between them, from 50 to 230, it would be 140, but the
  // title is centred on 150, the middle of the bar.
  EXPECT_EQ(title()->x(), qRound((300 - title()->sizeHint().width()) / 2.0));
}

TEST_F(PhoneBarTest, BarNoWiderThanItsPaddingsHidesTheTitle) {
  // A width of 20 less the paddings 10 + 10 leaves nothing, and the title disappears together with
  // its group.
  Skin_ActionBar_Mobile* skin = make("paddingLeft: 10; paddingRight: 10;", 20);
  ASSERT_NE(skin, nullptr);
  EXPECT_FALSE(title()->isVisibleTo(skin));
  EXPECT_FALSE(group("titleGroup")->isVisibleTo(skin));
}

TEST_F(PhoneBarTest, TitlePaddingsWithoutRoomStartTheTitleAtZero) {
  // The paddings add up to 400 in a bar 300 wide. The title then falls back to x = 0 and stays
  // visible, unlike in the case above.
  Skin_ActionBar_Mobile* skin = make("titlePaddingLeft: 200; titlePaddingRight: 200;");
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(title()->x(), 0);
  EXPECT_TRUE(title()->isVisibleTo(skin));
}

TEST_F(PhoneBarTest, TitleContentTakesTheFirstRow) {
  Skin_ActionBar_Mobile* skin = make("paddingLeft: 5; paddingRight: 5; contentGroupsHeight: 50;", 300, true);
  ASSERT_NE(skin, nullptr);
  EXPECT_TRUE(skin->showsTitleContent());
  EXPECT_FALSE(title()->isVisibleTo(skin));
  // The group starts after the left padding and the navigation, 5 + 40, but its width is the bar
  // less both paddings, 300 - 10 = 290, without a deduction for the button groups. Its height is
  // contentGroupsHeight.
  EXPECT_EQ(group("titleGroup")->geometry(), QRect(5 + 40, 0, 290, 50));
}

}  // namespace
