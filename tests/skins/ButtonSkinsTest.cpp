/*
 * Checks six button skins by building buttons from small style texts and looking at what comes
 * out. ButtonStage takes the style text, add() gives a button with the named style, and shot()
 * returns its picture in the up or down state, from which single pixels are compared. Static
 * helpers such as glowSquare, labelRect and fillRect are also called with plain numbers. The last
 * test uses the application's own sheet and a real CustomAlert instead, and puts the global style
 * sheet back to null at its end.
 */
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include "ButtonSkinTestSupport.h"
#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/VectorIcon.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "skins/Skin_ButtonWithLogo.h"
#include "skins/Skin_FlatButton.h"
#include "skins/Skin_IconButton.h"
#include "skins/Skin_MobileAlertButton.h"
#include "skins/Skin_MobileButton.h"
#include "skins/Skin_VectorIconButton.h"

namespace {

// Sizes of the icon button from its styles, and where its glow's square stands.
TEST(VectorIconButtonSkin, SizeFromItsStylesAndTheGlowSquareCentredOnTheButton) {
  struct Case {
    const char* styles;
    QSize size;
    QRect glow;
  } cases[] = {
      {"", {40, 40}, {0, 0, 40, 40}},
      {"iconHeight: 0; iconRatio: 0;", {40, 40}, {0, 0, 40, 40}},  // 0 counts as unset
      {"iconHeight: 40; iconRatio: 2.5;", {100, 40}, {0, -30, 100, 100}},
      {"iconHeight: 30; iconRatio: 0.5; padding: 5 6 7 8;", {29, 42}, {-7, 0, 42, 42}},
      {"iconHeight: 21; iconRatio: 1.5; padding: 1;", {34, 23}, {0, -6, 34, 34}},  // round(31.5) = 32
  };
  // The first and third padding numbers add to the height, the second and fourth to the width. For
  // 5 6 7 8 that is 30 * 0.5 + 6 + 8 = 29 wide and 30 + 5 + 7 = 42 high. The glow's square takes
  // the longer side, 42, and starts at (29 - 42) / 2 = -6.5, which goes to -7; likewise -5.5 goes
  // to -6.
  for (const Case& c : cases) {
    ButtonStage stage(QStringLiteral("Button.b { skinClass: Skin_VectorIconButton; %1 }").arg(c.styles));
    Button* b = stage.add("b");
    ASSERT_TRUE(qobject_cast<Skin_VectorIconButton*>(b->skin())) << c.styles;
    EXPECT_EQ(b->minimumSize(), c.size) << c.styles;
    EXPECT_EQ(b->sizeHint(), c.size) << c.styles;
    EXPECT_EQ(Skin_VectorIconButton::glowSquare(c.size), c.glow) << c.styles;
  }
}

// The opacity drops by 0.2 at the second stop and by 0.4 at the third, and the last stop is
// transparent whatever the start. From 0.3 the third stop would be -0.1 and has to become 0; from
// 0.1 the second is already cut.
TEST(VectorIconButtonSkin, GlowOpacitiesFallOffAndAreClampedAtZero) {
  struct Case {
    double alpha;
    double expected[4];
  } cases[] = {{1.0, {1.0, 0.8, 0.6, 0}}, {0.5, {0.5, 0.3, 0.1, 0}}, {0.3, {0.3, 0.1, 0, 0}}, {0.1, {0.1, 0, 0, 0}}};
  for (const Case& c : cases) {
    const QGradientStops stops = Skin_VectorIconButton::glowStops(QColor(0x123456), c.alpha);
    ASSERT_EQ(stops.size(), 4);
    const double at[] = {0, 100.0 / 255, 150.0 / 255, 1};
    for (int i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(stops[i].first, at[i]);
      EXPECT_NEAR(stops[i].second.alphaF(), c.expected[i], 0.01) << c.alpha << " stop " << i;
      // rgb() puts an opaque alpha in its top byte; the mask leaves the three colour bytes, which
      // must not change from stop to stop.
      EXPECT_EQ(stops[i].second.rgb() & 0xFFFFFF, 0x123456u);
    }
  }
}

// Unstyled: 40 x 40, a black glow at full opacity at the centre while pressed,
// nothing to see otherwise.
TEST(VectorIconButtonSkin, PressedShowsTheGlowAndReleasedShowsNothing) {
  ButtonStage stage("Button.plain { skinClass: Skin_VectorIconButton; }"
                    "Button.red { skinClass: Skin_VectorIconButton; downColor: 0xFF0000; downColorAlpha: 0.5; }");
  for (const char* name : {"plain", "red"}) {
    Button* b = stage.add(name);
    const QImage up = ButtonStage::shot(b, "up");
    EXPECT_LT(up.pixelColor(20, 20).alpha(), 10) << name;
    const QImage down = ButtonStage::shot(b, "down");
    const QColor centre = down.pixelColor(20, 20);
    const QColor corner = down.pixelColor(1, 1);
    if (QLatin1String(name) == QLatin1String("plain")) {
      EXPECT_TRUE(near(centre, Qt::black)) << centre.name().toStdString();
      EXPECT_GT(centre.alpha(), 240);
    } else {
      // An alpha of 0.5 is about 0.5 * 255 = 128 in the picture, with some room for the gradient.
      EXPECT_GT(centre.red(), 200);
      EXPECT_NEAR(centre.alpha(), 128, 12);
    }
    EXPECT_LT(corner.alpha(), 20) << name;  // the glow fades out before the square's corners
  }
}

// An .svg icon gets a VectorIcon and the .jpg a bitmap holder; the pointer to the other kind stays
// null. The vector icon stands inside the padding at (10, 10) and is 20 * 1.355 = 27.1 wide, which
// becomes 27.
TEST(VectorIconButtonSkin, AVectorIconWithItsAlphaAndANewIconStyleBuildsItAgain) {
  ButtonStage stage(
      "Button.i { skinClass: Skin_VectorIconButton; icon: \"icons/vector_menuButton.svg\"; iconHeight: 20;"
      " iconRatio: 1.355; iconAlpha: 0.5; padding: 10 10 10 10; }"
      "Button.bmp { skinClass: Skin_VectorIconButton; icon: \"images/splash/splashLogo_320.jpg\"; }");
  Button* b = stage.add("i");
  auto* skin = qobject_cast<Skin_VectorIconButton*>(b->skin());
  ASSERT_TRUE(skin && skin->vectorIcon());
  EXPECT_EQ(skin->vectorIcon()->geometry(), QRect(10, 10, 27, 20));
  EXPECT_DOUBLE_EQ(skin->vectorIcon()->alpha(), 0.5);
  EXPECT_EQ(skin->bitmapHolder(), nullptr);
  // A QPointer turns null when its object is destroyed, so it can show that the old icon is gone
  // after the style change and not left behind the new one.
  QPointer<VectorIcon> first = skin->vectorIcon();
  b->setStyle("icon", "icons/vector_searchIcon.svg");
  QApplication::processEvents();
  EXPECT_TRUE(first.isNull());
  ASSERT_TRUE(skin->vectorIcon());
  EXPECT_EQ(skin->vectorIcon()->source(), ":/icons/vector_searchIcon.svg");

  Button* bitmap = stage.add("bmp");
  auto* bitmapSkin = qobject_cast<Skin_VectorIconButton*>(bitmap->skin());
  ASSERT_TRUE(bitmapSkin->bitmapHolder());
  EXPECT_EQ(bitmapSkin->vectorIcon(), nullptr);
  EXPECT_EQ(bitmapSkin->bitmapHolder()->geometry(), QRect(0, 0, 40, 40));
}

// The icon button alone is 20 + 4 + 4 = 28 each way. The logo is 30 * 3 = 90 wide and starts after
// the left padding, the icon and the gap, 4 + 20 + 6 = 30, so it ends at 120 and leaves the right
// padding of 4.
TEST(ButtonWithLogoSkin, TheLogoStandsRightOfTheIconAndTheIconMovesDown) {
  ButtonStage stage(
      "Button.l { skinClass: Skin_ButtonWithLogo; icon: \"icons/vector_homeIcon.svg\"; iconHeight: 20; iconRatio: 1;"
      " padding: 4 4 4 4; logo: \"icons/navigation-logo.svg\"; logoHeight: 30; logoRatio: 3; gap: 6; }"
      "Button.none { skinClass: Skin_ButtonWithLogo; }");
  Button* b = stage.add("l");
  auto* skin = qobject_cast<Skin_ButtonWithLogo*>(b->skin());
  ASSERT_TRUE(skin && skin->logoDisplay() && skin->vectorIcon());
  // 28 + 90 + 6 wide, 28 + 30 high
  EXPECT_EQ(b->minimumSize(), QSize(124, 58));
  b->resize(124, 58);
  Component::validateAllNow();
  EXPECT_EQ(skin->logoDisplay()->geometry(), QRect(30, 4, 90, 30));
  EXPECT_EQ(skin->vectorIcon()->geometry(), QRect(4, 9, 20, 20));  // 4 + round(10 / 2)
  // Without logo styles it is the icon button.
  EXPECT_EQ(stage.add("none")->minimumSize(), QSize(40, 40));
}

// The icon's shape in the state's colour; pressed without downColor it is white.
TEST(IconButtonSkin, TheIconShowsInTheColourOfTheState) {
  struct Case {
    const char* styles;
    QColor up;
    QColor down;
  } cases[] = {
      {"", Qt::white, Qt::white},
      {"upColor: 0x00FF00;", QColor(0x00FF00), Qt::white},
      {"upColor: 0x00FF00; downColor: 0x0000FF;", QColor(0x00FF00), QColor(0x0000FF)},
  };
  for (const Case& c : cases) {
    ButtonStage stage(QStringLiteral("Button.c { skinClass: Skin_IconButton; icon: \"icons/vector_menuButton.svg\";"
                                     " iconHeight: 40; iconRatio: 1.355; %1 }")
                          .arg(c.styles));
    Button* b = stage.add("c");
    // Skin_VectorIconButton turns 27.1 into 27, but this skin goes up to the next whole pixel, so
    // the two cannot share one rounding.
    EXPECT_EQ(b->minimumSize(), QSize(55, 40)) << c.styles;  // 54.2 wide, not rounded down
    // The middle bar of the menu drawing, and the gap above it.
    const QImage up = ButtonStage::shot(b, "up");
    EXPECT_TRUE(near(up.pixelColor(27, 20), c.up)) << c.styles << " " << up.pixelColor(27, 20).name().toStdString();
    // The gap must stay clear: a skin that filled the whole rectangle with the state's colour
    // would still pass the check of the bar.
    EXPECT_LT(up.pixelColor(27, 13).alpha(), 20) << c.styles;
    const QImage down = ButtonStage::shot(b, "down");
    EXPECT_TRUE(near(down.pixelColor(27, 20), c.down)) << c.styles;
  }
  // Without a source there is no shape to colour, so the result is a clear image and not a red
  // square.
  const QImage none = Skin_IconButton::tinted(QString(), QSize(4, 4), Qt::red);
  EXPECT_EQ(none.pixelColor(1, 1).alpha(), 0);
}

// The height is the label's, but at least 21, plus 60. Lines need both a borderColor and four
// flags; with three flags or without a colour the button shows its plain fill.
TEST(MobileAlertButtonSkin, SixtyHigherOnceAndLinesOnlyForFourFlags) {
  ButtonStage stage(
      "Button.a { skinClass: Skin_MobileAlertButton; paddingTop: 0; paddingBottom: 0; fontSize: 14; }"
      "Button.three { skinClass: Skin_MobileAlertButton; borderColor: 0xFF0000; drawLineTopRightBottomLeft: true true true; }"
      "Button.four { skinClass: Skin_MobileAlertButton; borderColor: 0xFF0000; borderThickness: 2;"
      " drawLineTopRightBottomLeft: true false true false; upBackgroundColor: 0x101010; downBackgroundColor: 0x00FF00; }"
      "Button.noColor { skinClass: Skin_MobileAlertButton; drawLineTopRightBottomLeft: true true true true; }");
  Button* a = stage.add("a", "Ok");
  auto* skin = qobject_cast<Skin_MobileAlertButton*>(a->skin());
  ASSERT_TRUE(skin);
  // The framework's measure (at least 21 high) and 60 more.
  const int label = std::max(skin->labelPreferredSize().height(), 21);
  EXPECT_EQ(a->sizeHint().height(), label + 60);
  // Measuring again must give the same height. If the 60 were added to the last result and not to
  // a fresh measure, three more rounds would end at label + 240.
  for (int i = 0; i < 3; ++i) {
    a->invalidateSize();
    skin->invalidateSize();
    Component::validateAllNow();
  }
  EXPECT_EQ(a->sizeHint().height(), label + 60);

  for (const char* name : {"three", "noColor"}) {
    Button* b = stage.add(name, "Yes");
    b->resize(100, 80);
    const QImage img = ButtonStage::shot(b, "up");
    EXPECT_TRUE(near(img.pixelColor(50, 0), Qt::white)) << name;  // no line, the default white fill
    EXPECT_TRUE(near(ButtonStage::shot(b, "down").pixelColor(50, 0), QColor(0x666666))) << name;
  }
  // The flags stand for top, right, bottom and left, so true false true false draws the two
  // horizontal lines. The bottom one lies on 80 - 1 = 79 and is 2 thick, so it covers rows 78 and
  // 79.
  Button* four = stage.add("four", "Yes");
  four->resize(100, 80);
  QImage img = ButtonStage::shot(four, "up");
  EXPECT_TRUE(near(img.pixelColor(50, 0), Qt::red));        // top
  EXPECT_TRUE(near(img.pixelColor(50, 78), Qt::red));       // bottom, from h - 1
  EXPECT_TRUE(near(img.pixelColor(99, 40), QColor(0x101010)));  // no right line
  EXPECT_TRUE(near(img.pixelColor(5, 40), QColor(0x101010)));
  img = ButtonStage::shot(four, "down");
  EXPECT_TRUE(near(img.pixelColor(5, 40), QColor(0x00FF00)));
}

TEST(MobileAlertButtonSkin, LabelBesideTheIconAndTheLinesOfEachSide) {
  struct Case {
    QSize button;
    bool centred;
    QRect expected;
  } cases[] = {
      // available 80 x 40: x = (80 - 30 - 20 - 5) / 2 + 25, y = (40 - 16) / 2, width 30 + 10
      {{100, 60}, true, {37, 12, 40, 16}},
      {{100, 60}, false, {35, 12, 40, 16}},
      // narrower than the label: the width is cut to w - 20
      {{40, 60}, true, {7, 12, 20, 16}},
  };
  // The centred x is 12.5 + 25 = 37.5, cut to 37. In the 40 wide button the spare width is 20 - 30
  // - 20 - 5 = -35, so x is -17.5 + 25 = 7.5, cut to 7; halving in whole numbers first would give
  // -17 + 25 = 8. Without centring x is the left margin, the icon and the gap, 10 + 20 + 5 = 35.
  for (const Case& c : cases)
    EXPECT_EQ(Skin_MobileAlertButton::labelRect(c.button, QMargins(10, 10, 10, 10), QSize(30, 16), QSize(20, 20), 5,
                                                c.centred),
              c.expected)
        << c.button.width() << " " << c.centred;

  using L = QList<QLineF>;
  // The lists are compared in order and with the direction of each line: the bottom one runs from
  // right to left at 50 - 1 = 49, while the right one stands at the full width, x = 100.
  EXPECT_EQ(Skin_MobileAlertButton::borderLines({100, 50}, {true, true, true, true}),
            (L{{0, 0, 100, 0}, {100, 0, 100, 50}, {100, 49, 0, 49}, {0, 0, 0, 50}}));
  EXPECT_EQ(Skin_MobileAlertButton::borderLines({100, 50}, {false, true, false, false}), (L{{100, 0, 100, 50}}));
  EXPECT_TRUE(Skin_MobileAlertButton::borderLines({100, 50}, {true, true, true, true, true}).isEmpty());
}

TEST(FlatButtonSkin, PressedFillAndTheRightMargin) {
  // The fill starts 5 above the button and is 10 higher. A margin of 10 or 12 also takes 5 off
  // each side, 100 - 2 * 5 = 90, so the inset does not grow with the margin; 9.5 and 0 leave the
  // full width.
  struct Case {
    double margin;
    QRect fill;
  } cases[] = {{12, {5, -5, 90, 50}}, {10, {5, -5, 90, 50}}, {9.5, {0, -5, 100, 50}}, {0, {0, -5, 100, 50}}};
  for (const Case& c : cases) EXPECT_EQ(Skin_FlatButton::fillRect({100, 40}, c.margin), c.fill) << c.margin;

  ButtonStage stage("Button.f { skinClass: Skin_FlatButton; marginRight: 12; paddingLeft: 4; paddingRight: 4; }"
                    "Button.bad { skinClass: Skin_FlatButton; marginRight: wide; paddingLeft: 4; paddingRight: 4; }"
                    "Button.icon { skinClass: Skin_FlatButton; icon: \"icons/vector_cart.svg\"; iconHeight: 20;"
                    " iconRatio: 1.5; iconGap: 7; }");
  Button* f = stage.add("f", "Go");
  Button* bad = stage.add("bad", "Go");
  EXPECT_DOUBLE_EQ(qobject_cast<Skin_FlatButton*>(f->skin())->marginRight(), 12);
  EXPECT_DOUBLE_EQ(qobject_cast<Skin_FlatButton*>(bad->skin())->marginRight(), 0);
  // The value "wide" is no number and reads as 0. Label and padding are the same for both buttons,
  // so their widths differ by the margin alone.
  EXPECT_EQ(f->sizeHint().width(), bad->sizeHint().width() + 12);
  f->resize(100, 40);
  QImage img = ButtonStage::shot(f, "down");
  EXPECT_LT(img.pixelColor(2, 20).alpha(), 10);  // outside the inset fill
  // The pressed fill has an opacity of about 0.4, as 0.4 * 255 = 102.
  EXPECT_NEAR(img.pixelColor(50, 2).alpha(), 102, 4);
  EXPECT_TRUE(near(img.pixelColor(50, 2), QColor(0x666666)));
  EXPECT_LT(ButtonStage::shot(f, "up").pixelColor(50, 2).alpha(), 10);

  Button* icon = stage.add("icon");
  auto* skin = qobject_cast<Skin_FlatButton*>(icon->skin());
  EXPECT_EQ(skin->iconSize(), QSize(30, 20));
  EXPECT_EQ(skin->layoutGap(), 7);
}

TEST(MobileButtonSkin, ItsFacesAreTheButtonDrawingsWithoutAFill) {
  ButtonStage stage("Button.m { skinClass: Skin_MobileButton; }");
  Button* b = stage.add("m", "Play");
  b->resize(200, 50);
  auto* skin = qobject_cast<Skin_MobileButton*>(b->skin());
  ASSERT_TRUE(skin);
  EXPECT_FALSE(skin->fillsBackground());
  EXPECT_TRUE(QSvgRenderer(skin->upFace()).isValid());
  EXPECT_TRUE(QSvgRenderer(skin->downFace()).isValid());
  const QImage up = ButtonStage::shot(b, "up");
  const QImage down = ButtonStage::shot(b, "down");
  // The released face is a lighter grey gradient, the pressed face darker with a blue rim.
  EXPECT_GT(up.pixelColor(100, 12).lightness(), down.pixelColor(100, 12).lightness() + 15);
  EXPECT_GT(down.pixelColor(100, 1).blue(), down.pixelColor(100, 1).red() + 60);
  EXPECT_EQ(up.pixelColor(0, 0).alpha(), 0);  // the rounded corner: no fill behind the face
}

// The application's sheet dresses the alert's buttons: 60 higher than their
// label, in the box's colours, with a line above.
TEST(MobileAlertButtonSkin, TheAlertsButtonsWearItFromTheApplicationsSheet) {
  // The global instance points to this local object. It is declared before root, so it outlives
  // the widgets that take their styles from it.
  StyleSheet sheet;
  sheet.loadDirectory();
  StyleSheet::setInstance(&sheet);
  ApplicationRoot root;
  root.resize(1024, 600);
  root.show();
  QApplication::processEvents();
  CustomAlert::show("Delete this download?", "Confirmation", {{"Yes", 1, {}}, {"No", 0, {}}});
  CallLater::flushAll();
  Component::validateAllNow();
  QApplication::processEvents();
  const QList<Button*> buttons = CustomAlert::view()->buttonControls();
  ASSERT_EQ(buttons.size(), 2);
  for (Button* b : buttons) {
    auto* skin = qobject_cast<Skin_MobileAlertButton*>(b->skin());
    ASSERT_TRUE(skin);
    EXPECT_EQ(b->height(), std::max(skin->labelPreferredSize().height(), 21) + 60);
    EXPECT_GE(b->width(), 110);
    const QImage img = ButtonStage::transparentShot(b);
    EXPECT_TRUE(near(img.pixelColor(b->width() / 2, 0), QColor(0x4A5361)));
    EXPECT_TRUE(near(img.pixelColor(4, b->height() / 2), QColor(0x2A313C)));
  }
  EXPECT_EQ(buttons[0]->y(), buttons[1]->y());
  // The alert is closed and the instance cleared while root and sheet still exist; otherwise a
  // later test would meet a pointer to a destroyed sheet.
  CustomAlert::cancel();
  StyleSheet::setInstance(nullptr);
}

}  // namespace
