/*
 * Checks how the alert, busy overlay, icon label and splash skins turn style rules into layout,
 * colours and animation, using the application's own style sheet plus rules added by a test. The
 * fixture installs that sheet globally, builds a root window or a single label on demand, and
 * drives time through a fake scheduler. Rules must be loaded before the component that reads them
 * is created. Some tests also grab the root, save the picture and sample its pixels. The skins
 * declared here use Q_OBJECT, which is why the .moc file is included at the end.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

#include "framework/Button.h"
#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/DeviceProfile.h"
#include "framework/FakeScheduler.h"
#include "framework/LayerHost.h"
#include "framework/StyleSheet.h"
#include "framework/VectorIcon.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/FilledRect.h"
#include "kit/IconLabel.h"
#include "kit/ProcessIndicatorView.h"
#include "kit/SplashLoadingView.h"
#include "kit/ProcessIndicator.h"
#include "skins/Skin_CustomAlert.h"
#include "skins/Skin_ExtendedIconLabel.h"
#include "skins/Skin_LoadingIconLabel.h"
#include "skins/Skin_ProcessIndicatorView_Loader.h"
#include "skins/Skin_ProcessIndicatorView_Pravone.h"
#include "skins/Skin_SplashLoadingView.h"
#include "skins/Skin_WarningIconLabel.h"
#include "support/TestEnvironment.h"

namespace {

// A splash skin with the spinner only, and one with the picture only.
class IconOnlySplashSkin : public Skin {
  Q_OBJECT
 protected:
  void createChildren() override {
    auto* icon = new IconLabel(this);
    // The part name is the key: the refusal of the skin without an icon reports this very name,
    // "loadingIcon".
    addPart("loadingIcon", icon);
  }
};
class PictureOnlySplashSkin : public Skin {
  Q_OBJECT
 protected:
  void createChildren() override { addPart("backgroundImage", new VectorIcon(this)); }
};

// The application's own style sheet (every file of :/styles/).
class AlertSkinsTest : public ::testing::Test {
 protected:
  // The sheet is a member of the fixture, so a fresh one is installed for each test and rules
  // added by one test do not reach the next.
  void SetUp() override {
    StyleSheet::setInstance(&sheet);
    sheet.loadDirectory();
  }
  // The order matters: the alert and the overlay are closed while the root still exists, and the
  // global sheet pointer is cleared before the sheet member is destroyed.
  void TearDown() override {
    CustomAlert::cancel();
    ProcessIndicator::close();
    root.reset();
    DeviceProfile::resetForTesting();
    StyleSheet::setInstance(nullptr);
  }
  // Replaces the root of an earlier call. The new root is constructed before the old one is
  // deleted, so loops close their alert, overlay or splash before calling this again.
  void makeRoot(int width, int height = 800) {
    root = std::make_unique<ApplicationRoot>();
    root->resize(width, height);
    root->show();
    QApplication::processEvents();
  }
  // Loads the extra rules first, so they are in place when initialize() runs. The label belongs to
  // the holder, and the next call replaces the holder, so a returned pointer is good only until
  // then or until the fixture ends.
  IconLabel* makeLabel(const QString& styleName, const QString& extraRules = {}) {
    if (!extraRules.isEmpty()) sheet.loadString(extraRules);
    holder = std::make_unique<QWidget>();
    auto* label = new IconLabel(holder.get());
    label->setStyleName(styleName);
    holder->show();
    label->initialize();
    return label;
  }

  FakeScheduler scheduler;
  StyleSheet sheet;
  std::unique_ptr<ApplicationRoot> root;
  std::unique_ptr<QWidget> holder;
};

TEST_F(AlertSkinsTest, StyleSheetOfTheAreaLoadsCleanly) {
  // A separate sheet, never installed as the instance, keeps the errors and the rule count to this
  // one file.
  StyleSheet own;
  ASSERT_TRUE(own.loadString([] {
    QFile f(":/styles/20-alert.style");
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  }()));
  EXPECT_TRUE(own.errors().isEmpty());
  EXPECT_GT(own.ruleCount(), 5);
}

TEST_F(AlertSkinsTest, ProductAlertSkinAndItsWidthRule) {
  struct Case {
    // Below 700 the box may be 40 pixels narrower than the root: 699 gives 659 and 480 gives 440.
    // From 700 on, QWIDGETSIZE_MAX means no limit, so 699 and 700 test both sides of the switch.
    int width;
    int max;
  } cases[] = {{699, 659}, {700, QWIDGETSIZE_MAX}, {480, 440}, {1280, QWIDGETSIZE_MAX}};
  for (const Case& c : cases) {
    makeRoot(c.width);
    CustomAlert::show("A message", "Information");
    auto* skin = qobject_cast<Skin_CustomAlert*>(CustomAlert::view()->skin());
    ASSERT_TRUE(skin) << c.width;
    EXPECT_EQ(skin->contentWrapper()->maximumWidth(), c.max) << c.width;
    EXPECT_TRUE(skin->findChild<QLabel*>("titleLb"));
    CustomAlert::cancel();
  }
}

TEST_F(AlertSkinsTest, LeftAlignedChoiceListWithDeviceMarks) {
  // Added before the alert is shown, so that the button styled "mobileType" has an icon to pick
  // up.
  sheet.loadString("QPushButton.mobileType { icon: \"icons/vector_loader.svg\"; }");
  makeRoot(1024, 600);
  CustomAlert::show("Play on", "Choose a device",
                    {{"Living room", 1, "samsungSmartTVType"}, {"This device", 2, "mobileType"}, {"Other", 3, ""}},
                    {}, CustomAlert::LAYOUT_VERTICAL, "leftAlign");
  CustomAlert_View* view = CustomAlert::view();
  EXPECT_TRUE(view->findChild<QLabel*>("messageLb")->alignment() & Qt::AlignLeft);
  EXPECT_TRUE(view->findChild<QLabel*>("titleLb")->alignment() & Qt::AlignLeft);
  // The application's cast style marks the TV; the rule above this device; a device of no kind gets nothing.
  EXPECT_FALSE(view->buttonControls()[0]->icon().isNull());
  EXPECT_FALSE(view->buttonControls()[1]->icon().isNull());
  EXPECT_TRUE(view->buttonControls()[2]->icon().isNull());
  CustomAlert::cancel();
  // The second alert is shown without "leftAlign" and must be centred again, so the alignment may
  // not carry over from the alert before it.
  CustomAlert::show("Plain", "T");
  EXPECT_TRUE(CustomAlert::view()->findChild<QLabel*>("messageLb")->alignment() & Qt::AlignHCenter);
}

// Zero and one are treated differently here. An alpha of 1 ends up as 0.6, the same as with no
// extra rule, while an alpha of 0 is kept and makes the fill invisible. A colour of 0 does not
// give black but leaves 07090D in place.
TEST_F(AlertSkinsTest, ProductOverlayAppliesFillRulesAndTurnsTheLoaderIcon) {
  struct Case {
    QString rules;
    QColor colour;
    double alpha;
  } cases[] = {
      {"", QColor(0x07, 0x09, 0x0D), 0.6},  // the sheet's values
      {"ProcessIndicatorView { backgroundAlpha: 1; }", QColor(0x07, 0x09, 0x0D), 0.6},
      {"ProcessIndicatorView { backgroundAlpha: 0; backgroundColor: 0; }", QColor(0x07, 0x09, 0x0D), 0.0},
      {"ProcessIndicatorView { backgroundColor: 0x334455; backgroundAlpha: 0.25; }", QColor(0x33, 0x44, 0x55), 0.25},
  };
  for (const Case& c : cases) {
    // Starts again from the application's files; otherwise the rules of the previous case would
    // still apply.
    sheet.clear();
    sheet.loadDirectory();
    sheet.loadString(c.rules);
    makeRoot(1024, 600);
    ProcessIndicator::showProgress("Loading...");
    auto* skin = qobject_cast<Skin_ProcessIndicatorView_Pravone*>(ProcessIndicator::view()->skin());
    ASSERT_TRUE(skin) << c.rules.toStdString();
    EXPECT_EQ(skin->bgColor()->fillColor(), c.colour) << c.rules.toStdString();
    EXPECT_DOUBLE_EQ(skin->bgColor()->fillAlpha(), c.alpha) << c.rules.toStdString();
    IconLabel* loader = skin->loader();
    EXPECT_TRUE(qobject_cast<pravone::Skin_ProcessIndicatorView_Loader*>(loader->skin()));
    EXPECT_EQ(loader->icon(), ":/icons/vector_loader.svg");
    EXPECT_EQ(loader->text(), "Loading...");
    scheduler.advance(300);  // 1200 ms per turn in the sheet
    // 300 ms is a quarter of the 1200 ms turn, hence 90 degrees.
    EXPECT_NEAR(loader->iconRotation(), 90.0, 0.01);
    ProcessIndicator::close();
  }
}

TEST_F(AlertSkinsTest, ProductLoaderReadsPaddingAndColour) {
  IconLabel* label = makeLabel("processIndicatorLoader");
  auto* skin = qobject_cast<pravone::Skin_ProcessIndicatorView_Loader*>(label->skin());
  ASSERT_TRUE(skin);
  // QMargins takes left, top, right, bottom, so the bottom padding of 16 is smaller than the top
  // one of 20.
  EXPECT_EQ(skin->contentLayout()->contentsMargins(), QMargins(28, 20, 28, 16));
  EXPECT_EQ(skin->bgColor()->fillColor(), QColor(0x1E, 0x23, 0x2B));
  EXPECT_EQ(skin->contentLayout()->direction(), QBoxLayout::TopToBottom);
  // This local hides the fixture's member of the same name; it is a widget inside the skin, looked
  // up by its object name.
  QWidget* holder = label->skin()->findChild<QWidget*>("contentHolder");
  EXPECT_EQ(holder->layout()->itemAt(0)->widget(), label->iconElement());  // icon above the label
}

TEST_F(AlertSkinsTest, LoadingIconLabelShowsTheIconAloneWhateverItsText) {
  IconLabel* label = makeLabel("loadingIconLabel", "IconLabel.loadingIconLabel { contentPadding: 2 4 6 8; }");
  ASSERT_TRUE(qobject_cast<Skin_LoadingIconLabel*>(label->skin()));
  // The text is passed on purpose: it must be dropped, leaving text() empty and the skin without a
  // QLabel, while the animation flag still takes effect.
  label->show("You will not read this", true);
  EXPECT_TRUE(label->text().isEmpty());
  EXPECT_TRUE(label->skin()->findChildren<QLabel*>().isEmpty());
  EXPECT_TRUE(label->isAnimating());
  // The rule lists top, right, bottom, left, whereas QMargins starts at the left: "2 4 6 8"
  // becomes (8, 2, 4, 6).
  EXPECT_EQ(qobject_cast<Skin_LoadingIconLabel*>(label->skin())->hozLayout()->contentsMargins(), QMargins(8, 2, 4, 6));
}

// The colour alone decides whether a background exists: with none, or with 0, no rectangle is made
// even if an alpha is given. Once there is a colour, an alpha of 0 counts as not set and yields
// 1.0, unlike in the overlay, where 0 is kept.
TEST_F(AlertSkinsTest, ExtendedIconLabelBackgroundRules) {
  struct Case {
    QString rules;
    bool hasBackground;
    QColor colour;
    double alpha;
    double radius;
  } cases[] = {
      {"IconLabel.x { skinClass: Skin_ExtendedIconLabel; }", false, {}, 0, 0},
      {"IconLabel.x { skinClass: Skin_ExtendedIconLabel; backgroundColor: 0; backgroundAlpha: 0.5; }", false, {}, 0, 0},
      {"IconLabel.x { skinClass: Skin_ExtendedIconLabel; backgroundColor: 0xFF0000; }", true, QColor(255, 0, 0), 1.0, 0},
      {"IconLabel.x { skinClass: Skin_ExtendedIconLabel; backgroundColor: 0x00FF00; backgroundAlpha: 0; borderRadius: 0; }",
       true, QColor(0, 255, 0), 1.0, 0},
      {"IconLabel.x { skinClass: Skin_ExtendedIconLabel; backgroundColor: 0x0000FF; backgroundAlpha: 0.4; borderRadius: 9; }",
       true, QColor(0, 0, 255), 0.4, 9},
  };
  for (const Case& c : cases) {
    IconLabel* label = makeLabel("x", c.rules);
    auto* skin = qobject_cast<Skin_ExtendedIconLabel*>(label->skin());
    ASSERT_TRUE(skin) << c.rules.toStdString();
    // An ASSERT, because the checks below dereference the rectangle when one is expected. For the
    // cases without a background the colour, alpha and radius columns are not read.
    ASSERT_EQ(skin->backgroundRect() != nullptr, c.hasBackground) << c.rules.toStdString();
    EXPECT_EQ(skin->findChild<FilledRect*>("background") != nullptr, c.hasBackground) << c.rules.toStdString();
    if (c.hasBackground) {
      EXPECT_EQ(skin->backgroundRect()->fillColor(), c.colour) << c.rules.toStdString();
      EXPECT_DOUBLE_EQ(skin->backgroundRect()->fillAlpha(), c.alpha) << c.rules.toStdString();
      EXPECT_DOUBLE_EQ(skin->backgroundRect()->radius(), c.radius) << c.rules.toStdString();
    }
    label->show("text", false);
    EXPECT_EQ(label->text(), "text");
    // Removes this case's rule for IconLabel.x, so that an alpha or radius cannot leak into the
    // next case.
    sheet.clear();
    sheet.loadDirectory();
  }
}

// A gap of 0 counts as not set and gives 10, while the application's sheet, with no extra rule,
// gives 12. The two numbers thus tell the fallback from the styled value.
TEST_F(AlertSkinsTest, WarningIconLabelPutsTheIconAboveTheTextWithItsGap) {
  for (const auto& [rules, gap] : {std::pair<QString, int>{"IconLabel.warningIconLabel { gap: 0; }", 10},
                                   std::pair<QString, int>{"", 12}}) {
    sheet.clear();
    sheet.loadDirectory();
    IconLabel* label = makeLabel("warningIconLabel", rules);
    auto* skin = qobject_cast<Skin_WarningIconLabel*>(label->skin());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->verLayout()->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(skin->verLayout()->spacing(), gap) << rules.toStdString();
  }
}

TEST_F(AlertSkinsTest, SplashShowsTheImageOfTheFormAndSpinsFromTheFirstFrame) {
  struct Case {
    DeviceProfile::Form form;
    QSize size;
    QString image;
    const char* shot;
  } cases[] = {
      {DeviceProfile::Phone, {480, 800}, ":/images/splash/splashLogo_320.svg", "splash_phone"},
      {DeviceProfile::Tablet, {1280, 800}, ":/images/splash/splashLogo_800.jpg", "splash_tablet"},
  };
  for (const Case& c : cases) {
    // The form has to be set before the splash is created, since the expected picture depends on
    // it: the SVG for a phone, the JPG for a tablet.
    DeviceProfile::setForTesting(c.form, c.size);
    makeRoot(c.size.width(), c.size.height());
    // Created without a parent and handed to the layer host; the end of the loop takes it out of
    // the host and deletes it, before the next case replaces the root.
    auto* splash = new SplashLoadingView;
    root->layers()->addLayer(splash, LayerHost::PopupDepth);
    splash->initialize();
    ASSERT_TRUE(qobject_cast<Skin_SplashLoadingView*>(splash->skin()));
    ASSERT_TRUE(splash->backgroundImage());
    EXPECT_EQ(splash->backgroundImage()->source(), c.image);
    EXPECT_TRUE(splash->backgroundImage()->isValid());
    IconLabel* icon = splash->loadingIcon();
    EXPECT_TRUE(icon->isAnimating());
    EXPECT_EQ(icon->text(), "Loading...");
    // Time, deferred calls and pending events are all brought up to date before the grab, so that
    // the picture shows a settled layout.
    scheduler.advance(400);
    CallLater::flushAll();
    QApplication::processEvents();
    const QImage shot = root->grab().toImage();
    ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/" + c.shot + ".png"));
    // The orange mark of the picture lies above the spinner, in the middle.
    const QRect iconBox(icon->mapTo(root.get(), QPoint(0, 0)), icon->size());
    // The spinner is centred to within 3 pixels and lies wholly in the lower half of the screen.
    EXPECT_NEAR(iconBox.center().x(), c.size.width() / 2, 3);
    EXPECT_GT(iconBox.top(), c.size.height() / 2);
    EXPECT_LT(iconBox.bottom(), c.size.height());
    // The sample point scales with the screen. For 480 x 800 it is x = 240 - 57 = 183 and y = 336,
    // left of the middle and above the spinner. High red here, with the low blue checked further
    // down, identifies orange.
    const QColor mark = shot.pixelColor(c.size.width() / 2 - int(std::min(c.size.width(), c.size.height()) * 0.12),
                                        int(c.size.height() * 0.42));
    EXPECT_GT(mark.red(), 180) << c.shot;
    // The picture fills the screen: no darker band at the top or the bottom.
    EXPECT_EQ(splash->backgroundImage()->size(), c.size);
    const QColor top = shot.pixelColor(c.size.width() / 2, 2);
    EXPECT_GT(top.blue(), 0x28) << c.shot << ": the top row is the picture's light end, not a band";
    const QColor bottom = shot.pixelColor(10, c.size.height() - 3);
    // Blue must lie between 5 and 21, the dark end of the picture, near the left edge and just
    // above the last row.
    EXPECT_NEAR(bottom.blue(), 0x0d, 8) << c.shot;
    EXPECT_LT(mark.blue(), 120) << c.shot;
    root->layers()->removeLayer(splash);
    delete splash;
  }
}

TEST_F(AlertSkinsTest, SplashSkinWithoutPictureStillSpinsAndOneWithoutIconIsRefused) {
  makeRoot(480, 800);
  auto* splash = new SplashLoadingView(root.get());
  // The picture is optional: the skin is accepted, backgroundImage() stays null and the spinner
  // runs at once.
  ASSERT_TRUE(splash->attachSkin(new IconOnlySplashSkin));
  EXPECT_EQ(splash->backgroundImage(), nullptr);
  ASSERT_TRUE(splash->loadingIcon());
  EXPECT_TRUE(splash->loadingIcon()->isAnimating());

  auto* bare = new SplashLoadingView(root.get());
  // The icon is required: attachSkin returns false, the error names the missing part and the view
  // is left with no skin.
  EXPECT_FALSE(bare->attachSkin(new PictureOnlySplashSkin));
  EXPECT_TRUE(bare->skinError().contains("loadingIcon"));
  EXPECT_EQ(bare->skin(), nullptr);
}

TEST_F(AlertSkinsTest, ScreenshotsOfTheProductAlertAndOverlay) {
  makeRoot(1024, 600);
  auto* screen = new QLabel("Movies", root.get());
  screen->setStyleSheet("background: #f0f0f0; font-size: 40px;");
  screen->setAlignment(Qt::AlignCenter);
  // The light label covers the whole root, so the pixel at (5, 5) shows the overlay blended over a
  // known colour.
  screen->setGeometry(root->rect());
  screen->show();
  ProcessIndicator::showProgress("Downloading metadata...");
  scheduler.advance(200);
  CallLater::flushAll();
  QApplication::processEvents();
  QImage shot = root->grab().toImage();
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/busy_overlay_product.png"));
  // 60 % of a near-black fill over the light screen
  EXPECT_LT(shot.pixelColor(5, 5).lightness(), 110);
  // The screen's f0 is 240; 40 % of it is 96, and 60 % of the fill adds about 4 to 8, so a
  // lightness near 102 is expected. Above 110 the overlay would be too weak, below 70 too strong.
  EXPECT_GT(shot.pixelColor(5, 5).lightness(), 70);

  // The overlay goes first, so that it does not darken the picture of the alert.
  ProcessIndicator::close();
  CustomAlert::show("Your offline period has expired, please connect to Internet and try again.",
                    CustomAlert::TITLE_WARNING, {{"Retry", 1, {}}, {"Cancel", 0, {}}});
  CallLater::flushAll();
  QApplication::processEvents();
  shot = root->grab().toImage();
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/alert_product_wide_2.png"));
  auto* skin = qobject_cast<Skin_CustomAlert*>(CustomAlert::view()->skin());
  // The box is mapped to root coordinates because the pixels are read from a grab of the root.
  const QRect box(skin->contentWrapper()->mapTo(root.get(), QPoint(0, 0)), skin->contentWrapper()->size());
  EXPECT_LT(shot.pixelColor(box.left() + 5, box.center().y()).lightness(), 60);  // the dark box
  for (Button* b : CustomAlert::view()->buttonControls()) EXPECT_GE(b->width(), 110);
}

}  // namespace

#include "AlertSkinsTest.moc"
