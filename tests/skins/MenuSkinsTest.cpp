/*
 * Checks the menu skins in two settings. MenuSkinsTest runs the tablet bar and the phone side menu
 * inside a whole application, steps them through a click or a slide, and compares geometry, states
 * and screenshot pixels with the style values. MenuSkinStyles puts single hosts under a small
 * sheet written in the test, to pin down how unset, zero and special style values are treated. In
 * both, styles and content must be in place before a host is initialized, and pending work must be
 * settled or validated before results are read.
 */
#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "framework/StyleSheet.h"
#include "kit/FilledRect.h"
#include "shell/MenuFixture.h"
#include "skins/Skin_FlexibleMenu.h"
#include "skins/Skin_FlexibleMenuItem.h"
#include "skins/Skin_FlexibleMenuItem_Mobile.h"
#include "skins/Skin_FlexibleMenuItem_Tablet.h"
#include "skins/Skin_FlexibleMenu_Mobile.h"
#include "skins/Skin_FlexibleSubMenuItemPopup.h"
#include "skins/Skin_FlexibleSubMenuItem_Tablet.h"
#include "support/TestEnvironment.h"

namespace {

// A fatal assertion needs a function returning void and leaves just that function, so a failed
// write marks the test as failed while the calling test carries on.
void save(const QImage& image, const QString& name) {
  QDir().mkpath(TestEnvironment::screenshotDir());
  ASSERT_TRUE(image.save(TestEnvironment::screenshotDir() + "/" + name));
}

// Adds nothing to the fixture; googletest names a suite after its fixture class, so the subclass
// gives these tests a suite of their own.
class MenuSkinsTest : public MenuFixture {};

TEST_F(MenuSkinsTest, TabletBarWithADropDownOpen) {
  // The flag chooses the form of the application: false goes with mainMenu() here, true goes with
  // sideMenu() in the phone test.
  start(false);
  FlexibleMenu* bar = mainMenu();
  auto* barSkin = qobject_cast<Skin_FlexibleMenu*>(bar->skin());
  ASSERT_NE(barSkin, nullptr) << bar->skinError().toStdString();
  EXPECT_EQ(barSkin->currentState(), "normal");
  EXPECT_EQ(barSkin->scrollerLeft(), bar->styles().integer("menuPaddingLeft"));
  EXPECT_EQ(barSkin->scroller()->x(), barSkin->scrollerLeft());
  // QRect::bottom() is y + height - 1, so a border on the last pixel row ends at height - 1, not
  // at height.
  EXPECT_EQ(barSkin->borderBottom()->geometry().bottom(), bar->height() - 1);
  EXPECT_FALSE(barSkin->scroller()->horizontalScrollBar()->isVisible());

  auto* movies = entry<FlexibleMenuItem_Tablet>("Movies");
  auto* moviesSkin = qobject_cast<Skin_FlexibleMenuItem_Tablet*>(movies->skin());
  ASSERT_NE(moviesSkin, nullptr) << movies->skinError().toStdString();
  EXPECT_GE(movies->width(), 100);
  EXPECT_GE(movies->height(), 22);
  // itemPadding offsets the content holder; iconGap is the layout's gap.
  const Padding padding = movies->styles().padding("itemPadding");
  EXPECT_EQ(moviesSkin->contentHolder()->geometry().top(), padding.top);
  EXPECT_EQ(moviesSkin->contentHolder()->geometry().left(), padding.left);
  // The further - 1 again makes up for the inclusive bottom(): with a skin 40 high and a holder
  // ending on row 34, the space beneath is 40 - 34 - 1 = 5.
  EXPECT_EQ(moviesSkin->height() - moviesSkin->contentHolder()->geometry().bottom() - 1, padding.bottom);
  EXPECT_EQ(moviesSkin->hozLayout()->spacing(), movies->styles().integer("iconGap"));
  // The title stands in the entry's middle.
  QWidget* title = moviesSkin->menuTitle();
  // Halves are taken as doubles and a difference of 1 is allowed, because an odd height cannot be
  // centred exactly on whole pixels.
  EXPECT_NEAR(title->mapTo(movies, QPoint()).y() + title->height() / 2.0, movies->height() / 2.0, 1.0);
  // The style sheet's icon: 20 high, iconRatio 1.25 -> 16 wide.
  ASSERT_NE(movies->icon(), nullptr);
  EXPECT_EQ(movies->icon()->objectName(), "vectorIcon");
  EXPECT_EQ(moviesSkin->iconHolder()->size(), QSize(16, 20));

  // The click both selects the entry and opens its drop-down, so the popup and the selected state
  // are read after it.
  click(movies);
  FlexibleSubMenuItemPopup* dropDown = movies->subMenuItemsPopup();
  ASSERT_NE(dropDown, nullptr);
  EXPECT_EQ(moviesSkin->currentState(), "selected");
  EXPECT_EQ(moviesSkin->background()->fillColor(), QColor(0x1F9CD9));
  EXPECT_EQ(moviesSkin->background()->fillAlpha(), 1.0);
  auto* dropSkin = qobject_cast<Skin_FlexibleSubMenuItemPopup*>(dropDown->skin());
  ASSERT_NE(dropSkin, nullptr) << dropDown->skinError().toStdString();
  EXPECT_NE(dropSkin->shadow(), nullptr);
  EXPECT_GE(dropDown->width(), 80);
  EXPECT_GE(dropDown->height(), 40);
  // The drop-down starts where the entry's content ends.
  EXPECT_EQ(dropDown->y(), moviesSkin->contentHolder()->mapTo(app.get(), QPoint()).y() +
                               moviesSkin->contentHolder()->height());
  const QList<FlexibleMenuItem_Mobile*> subs = dropDown->entries();
  ASSERT_EQ(subs.size(), 4);
  auto* subSkin = qobject_cast<Skin_FlexibleSubMenuItem_Tablet*>(subs[0]->skin());
  ASSERT_NE(subSkin, nullptr) << subs[0]->skinError().toStdString();
  EXPECT_GE(subs[0]->height(), 22);
  // A highlight exists for a selected sub-entry only: the first one has none, while the second
  // gets one from setSelected() and the validation that applies the new state at once.
  EXPECT_EQ(subSkin->highlight(), nullptr);
  subs[1]->setSelected(true);
  subs[1]->validateNow();
  auto* selectedSkin = qobject_cast<Skin_FlexibleSubMenuItem_Tablet*>(subs[1]->skin());
  ASSERT_NE(selectedSkin->highlight(), nullptr);
  EXPECT_EQ(selectedSkin->highlight()->geometry(), selectedSkin->rect());
  // The selection has changed the drop-down, so the application is settled before the picture is
  // taken.
  settle();

  const QImage shot = app->grab().toImage();
  save(shot, "skins_menu_tablet_dropdown.png");
  // The grab is in device pixels while widget positions are logical, so points are scaled before a
  // pixel is read. At a ratio of 2 the point (3, 3) is found at (6, 6).
  const qreal dpr = shot.devicePixelRatio();
  // The open entry's fill, next to its title.
  const QPoint inEntry = movies->mapTo(app.get(), QPoint(3, 3));
  // The mask drops the alpha byte, which is 0xFF for an opaque pixel: 0xFF1F9CD9 becomes 0x1F9CD9.
  EXPECT_EQ(QColor(shot.pixel(inEntry * dpr)).rgb() & 0xFFFFFF, 0x1F9CD9u);
  // The selected sub-entry's highlight.
  const QPoint inSelected = subs[1]->mapTo(app.get(), QPoint(subs[1]->width() - 4, subs[1]->height() / 2));
  EXPECT_EQ(QColor(shot.pixel(inSelected * dpr)).rgb() & 0xFFFFFF, 0x1F9CD9u);
}

TEST_F(MenuSkinsTest, PhoneSideMenuOpenWithItsShadow) {
  start(true);
  FlexibleMenu_Mobile* menu = sideMenu();
  auto* skin = qobject_cast<Skin_FlexibleMenu_Mobile*>(menu->skin());
  ASSERT_NE(skin, nullptr) << menu->skinError().toStdString();
  EXPECT_EQ(skin->bg()->fillColor(), menu->styles().color("backgroundColor"));
  // The first of entries() is a header that has no selection state, hence the empty skin state;
  // the first of selectableEntries() is the home entry.
  FlexibleMenuItem* header = menu->entries().first();
  EXPECT_NE(qobject_cast<Skin_FlexibleMenuItem*>(header->skin()), nullptr) << header->skinError().toStdString();
  EXPECT_EQ(header->getCurrentSkinState(), "");
  FlexibleMenuItem_Mobile* home = menu->selectableEntries().first();
  auto* homeSkin = qobject_cast<Skin_FlexibleMenuItem_Mobile*>(home->skin());
  ASSERT_NE(homeSkin, nullptr) << home->skinError().toStdString();
  EXPECT_TRUE(home->selected());  // home is the first screen
  EXPECT_EQ(homeSkin->currentState(), "selected");
  EXPECT_TRUE(homeSkin->menuTitle()->styleSheet().contains("#ffffff"));
  const Padding padding = home->styles().padding("padding");
  EXPECT_EQ(homeSkin->hozLayout()->contentsMargins(), padding.margins());

  menu->showMenu();
  // Advancing the fixture's scheduler by 20 more than the slide's length brings the animation to
  // its end before the final positions are compared.
  scheduler.advance(FlexibleMenu_Mobile::SLIDE_MS + 20);
  settle();
  ASSERT_TRUE(menu->isOpen());
  // The open menu does not cover the navigator but pushes it left by its own width, so the two
  // meet at one edge. With an application 480 wide and a menu 300 wide, the navigator would stand
  // at -300 and the menu at 180.
  EXPECT_EQ(navigator()->x(), -menu->width());
  EXPECT_EQ(menu->geometry(), QRect(app->width() - menu->width(), 0, menu->width(), app->height()));
  EXPECT_EQ(header->width(), skin->contentGroup()->width());
  const QImage shot = app->grab().toImage();
  save(shot, "skins_menu_phone_open.png");
  const qreal dpr = shot.devicePixelRatio();
  // The menu's fill at the right, beneath the last entry.
  const QPoint inMenu(app->width() - 10, app->height() - 10);
  EXPECT_EQ(QColor(shot.pixel(inMenu * dpr)).rgb() & 0xFFFFFF, menu->styles().rgb("backgroundColor"));
  // The navigator ends at the menu's left edge and carries the shadow.
  const int edge = app->width() - menu->width();
  EXPECT_EQ(navigator()->geometry().right() + 1, edge);
  // A point 3 left of the edge must differ from the menu's fill, which shows that the fill stops
  // at the edge. The effect object itself is checked next.
  EXPECT_NE(QColor(shot.pixel(QPoint(edge - 3, app->height() - 10) * dpr)).rgb() & 0xFFFFFF,
            menu->styles().rgb("backgroundColor"));
  EXPECT_NE(qobject_cast<QGraphicsDropShadowEffect*>(navigator()->graphicsEffect()), nullptr);
}

// Each skin on a bare host, under a style sheet of the test's own.
class MenuSkinStyles : public ::testing::Test {
 protected:
  // The sheet is a member and googletest builds a new fixture for each test, so rules do not carry
  // over. TearDown() detaches it before it is destroyed, or the global instance would point to a
  // dead object.
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  void TearDown() override { StyleSheet::setInstance(nullptr); }
  void load(const QString& text) { ASSERT_TRUE(sheet.loadString(text)); }
  StyleSheet sheet;
};

TEST_F(MenuSkinStyles, PhoneMenuFillFollowsBackgroundColorWhenSet) {
  // Black has the colour value 0, the same number an unset style might read as. The two menus
  // differ in that style alone and show that an explicit 0 is honoured, while a missing value
  // gives DEFAULT_FILL.
  load("FlexibleMenu_Mobile { skinClass: Skin_FlexibleMenu_Mobile; } .black { backgroundColor: 0; }");
  FlexibleMenu_Mobile plain;
  plain.resize(300, 400);
  plain.initialize();
  plain.validateNow();
  auto* skin = qobject_cast<Skin_FlexibleMenu_Mobile*>(plain.skin());
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->bg()->fillColor(), QColor(QRgb(Skin_FlexibleMenu_Mobile::DEFAULT_FILL)));
  // The hint stays at 100 although the menu was resized to a height of 400.
  EXPECT_EQ(plain.sizeHint().height(), 100);
  FlexibleMenu_Mobile black;
  black.setStyleName("black");
  black.resize(300, 400);
  black.initialize();
  black.validateNow();
  EXPECT_EQ(qobject_cast<Skin_FlexibleMenu_Mobile*>(black.skin())->bg()->fillColor(), QColor(Qt::black));
}

TEST_F(MenuSkinStyles, BarGapIsHorizontalGapElseTen) {
  load("FlexibleMenu { skinClass: Skin_FlexibleMenu; } .wide { horizontalGap: 4; }");
  struct Case {
    QString styleName;
    int gap;
  };
  // An unset horizontalGap must give the default of 10 and a set one its own value. The constant
  // is checked separately, since the first row would follow it if it changed.
  const Case cases[] = {{"", FlexibleMenu::DEFAULT_HORIZONTAL_GAP}, {"wide", 4}};
  EXPECT_EQ(FlexibleMenu::DEFAULT_HORIZONTAL_GAP, 10);
  for (const Case& c : cases) {
    FlexibleMenu bar;
    if (!c.styleName.isEmpty()) bar.setStyleName(c.styleName);
    bar.setDataProvider({QVariantMap{{"label", "Home"}, {"index", 0}}});
    bar.resize(800, 60);
    bar.initialize();
    ASSERT_EQ(bar.entries().size(), 1) << bar.skinError().toStdString();
    // The gap is the spacing of the layout that holds the entries, reached through an entry's
    // parent. One entry is enough for this, and the assertion above guards first() against an
    // empty list.
    EXPECT_EQ(bar.entries().first()->parentWidget()->layout()->spacing(), c.gap) << c.styleName.toStdString();
  }
}

TEST_F(MenuSkinStyles, TabletEntryKeepsItsOwnGapAndOffsetsWhenTheStylesAreUnsetOrZero) {
  load("FlexibleMenuItem_Tablet { skinClass: Skin_FlexibleMenuItem_Tablet; iconGap: 0; }");
  FlexibleMenuItem_Tablet item;
  item.setContent(QVariantMap{{"label", "Movies"}});
  item.initialize();
  auto* skin = qobject_cast<Skin_FlexibleMenuItem_Tablet*>(item.skin());
  ASSERT_NE(skin, nullptr);
  // A skin without a host serves as the reference: its gap and margins are untouched by styles. An
  // iconGap of 0 and a missing itemPadding must leave the hosted skin with the same values, so
  // zero does not mean "no gap" here.
  Skin_FlexibleMenuItem_Tablet fresh;
  fresh.initialize();
  EXPECT_EQ(skin->hozLayout()->spacing(), fresh.hozLayout()->spacing());
  EXPECT_EQ(skin->layout()->contentsMargins(), fresh.layout()->contentsMargins());
  EXPECT_EQ(skin->menuTitle()->text(), "Movies");
  EXPECT_EQ(item.bottomPadding(), 0);
  EXPECT_EQ(skin->minimumSize(), QSize(100, 22));
}

TEST_F(MenuSkinStyles, EntryIconsFollowHeightRatioAndPreferTheVectorIcon) {
  load("FlexibleMenuItem { skinClass: Skin_FlexibleMenuItem; }"
       ".both { iconHeight: 20; iconRatio: 1.5; vectorIcon: \"icons/menu-home.svg\"; bitmapIcon: \"images/x.png\"; }"
       ".bitmap { iconHeight: 21; bitmapIcon: \"icons/menu-tv.svg\"; }"
       ".zero { iconHeight: 20; iconRatio: 0; vectorIcon: \"icons/menu-tv.svg\"; }"
       ".half { iconHeight: 20; iconRatio: 0.5; vectorIcon: \"icons/menu-tv.svg\"; }");
  struct Case {
    QString styleName;
    QSize holder;
    QString kind;
  };
  // The height is iconHeight and the width is iconHeight divided by iconRatio, rounded: 20 / 1.5 =
  // 13.3 gives 13, and 20 / 0.5 gives 40. An unset or zero ratio gives a square, 21 x 21 and 20 x
  // 20, so nothing is divided by zero. The first rule names both kinds of icon and the vector one
  // wins.
  const Case cases[] = {{"both", {13, 20}, "vectorIcon"},
                        {"bitmap", {21, 21}, "bitmapIcon"},
                        {"zero", {20, 20}, "vectorIcon"},
                        {"half", {40, 20}, "vectorIcon"}};
  for (const Case& c : cases) {
    FlexibleMenuItem item;
    // The style name travels in the record, not through setStyleName(); the item takes it over
    // from its content, which is how one record can choose its own icon.
    item.setContent(QVariantMap{{"label", c.styleName}, {"styleName", c.styleName}});
    item.initialize();
    auto* skin = qobject_cast<Skin_FlexibleMenuItem*>(item.skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(item.hasStyleName(c.styleName));
    EXPECT_EQ(skin->iconHolder()->size(), c.holder) << c.styleName.toStdString();
    ASSERT_NE(item.icon(), nullptr) << c.styleName.toStdString();
    EXPECT_EQ(item.icon()->objectName(), c.kind);
    EXPECT_EQ(item.icon()->size(), c.holder);
  }
  // A record without a style name has no icon; a plain text only a title.
  FlexibleMenuItem none;
  none.setContent(QVariantMap{{"label", "None"}});
  none.initialize();
  EXPECT_EQ(none.icon(), nullptr);
  EXPECT_EQ(none.menuName(), "None");
  FlexibleMenuItem text;
  text.setContent(QStringLiteral("Just a title"));
  text.initialize();
  EXPECT_EQ(qobject_cast<Skin_FlexibleMenuItem*>(text.skin())->menuTitle()->text(), "Just a title");
  // Plain text reaches the title but is no record with a label, so the name stays a null string,
  // which is stricter than an empty one.
  EXPECT_TRUE(text.menuName().isNull());
}

}  // namespace
