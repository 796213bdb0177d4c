/*
 * Exercises the busy overlay together with its default skin and the loader skin inside it. Styles
 * come from a sheet installed as the global instance, so rules must be loaded before the view is
 * initialised, which is when its skin is attached. Most tests get a view from make(), which builds
 * a new application root around it, and then inspect the skin's fill and loader. The tests cover
 * showing before a skin exists, the choice between style values and defaults, the delayed effect
 * of a modal change, and the picture as drawn.
 */
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/FakeScheduler.h"
#include "framework/LayerHost.h"
#include "framework/StyleSheet.h"
#include "kit/FilledRect.h"
#include "kit/MovieLoader.h"
#include "kit/ProcessIndicatorView.h"
#include "kit/SWFLoaderIconLabel.h"
#include "kit/Skin_ProcessIndicatorView_Default.h"
#include "kit/Skin_ProcessIndicatorView_Loader.h"
#include "support/TestEnvironment.h"

namespace {

class ProcessIndicatorViewTest : public ::testing::Test {
 protected:
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  // The root goes first so that its widgets are destroyed while the style sheet is still
  // installed; the global pointer is cleared before the sheet member itself dies.
  void TearDown() override {
    root.reset();
    StyleSheet::setInstance(nullptr);
  }
  // Old rules are cleared before the new ones load, so a test can call this repeatedly without
  // styles adding up. The view is returned uninitialised, and the previous root is replaced, so
  // pointers into the earlier tree must not be used afterwards.
  ProcessIndicatorView* make(const QString& rules = {}) {
    sheet.clear();
    sheet.loadString(rules);
    root = std::make_unique<ApplicationRoot>();
    root->resize(800, 500);
    root->show();
    auto* view = new ProcessIndicatorView;
    root->layers()->addLayer(view, LayerHost::BusyOverlayDepth, LayerHost::FullSize | LayerHost::Modal);
    return view;
  }
  // Gives null both when the view has no skin yet and when it wears another one.
  static Skin_ProcessIndicatorView_Default* skinOf(ProcessIndicatorView* v) {
    return qobject_cast<Skin_ProcessIndicatorView_Default*>(v->skin());
  }

  FakeScheduler scheduler;
  StyleSheet sheet;
  std::unique_ptr<ApplicationRoot> root;
};

// The request to show comes before there is anything to draw. The view keeps the message and
// applies it when initialize() attaches the skin. The root is built by hand because make() would
// create a view of its own.
TEST_F(ProcessIndicatorViewTest, ShowBeforeTheSkinIsAttachedShowsOnceItIs) {
  sheet.loadString("");
  auto* view = new ProcessIndicatorView;  // not initialised: no skin yet
  view->show("Loading...");
  EXPECT_EQ(view->skin(), nullptr);
  EXPECT_EQ(view->message(), "Loading...");
  root = std::make_unique<ApplicationRoot>();
  root->resize(640, 480);
  root->show();
  root->layers()->addLayer(view, LayerHost::BusyOverlayDepth);
  view->initialize();
  ASSERT_TRUE(skinOf(view));
  SWFLoaderIconLabel* loader = skinOf(view)->loader();
  EXPECT_TRUE(loader->isAnimating());
  EXPECT_EQ(loader->text(), "Loading...");
  EXPECT_TRUE(view->isBackgroundShown());
  view->hide();
  EXPECT_FALSE(view->isVisible());
  EXPECT_FALSE(loader->isAnimating());
  EXPECT_EQ(view->message(), "Loading...");  // the remembered message stays
}

TEST_F(ProcessIndicatorViewTest, DefaultSkinPlaysTheBuiltInAnimationUnlessTheOverlayNamesAnIcon) {
  ProcessIndicatorView* view = make();
  view->initialize();
  SWFLoaderIconLabel* loader = skinOf(view)->loader();
  EXPECT_STREQ(loader->skin()->metaObject()->className(), "Skin_ProcessIndicatorView_Loader");
  EXPECT_EQ(loader->swfHolder()->source(), skinOf(view)->imgCls);
  EXPECT_EQ(loader->swfHolder()->sizeHint(), QSize(50, 50));
  view->show("x");
  EXPECT_TRUE(loader->swfHolder()->isPlaying());

  // A second make() replaces the tree, so the loader is looked up anew through the new view's
  // skin.
  view = make("ProcessIndicatorView { loadingIcon: \"icons/vector_loader.svg\"; }");
  view->initialize();
  EXPECT_FALSE(skinOf(view)->loader()->hasStyleOverride("loadingIcon"));
}

// A backgroundAlpha of 1 gives the same default fill as no rule at all, while 0 is honoured and
// makes the fill fully transparent. Other values pass through, as 0.8 does.
TEST_F(ProcessIndicatorViewTest, BackgroundFillFollowsColourAndAlphaRules) {
  struct Case {
    QString rules;
    QColor colour;
    double alpha;
  } cases[] = {
      {"", Qt::black, Skin_ProcessIndicatorView_Default::kDefaultFillAlpha},
      {"ProcessIndicatorView { backgroundAlpha: 1; }", Qt::black, Skin_ProcessIndicatorView_Default::kDefaultFillAlpha},
      {"ProcessIndicatorView { backgroundAlpha: 0; }", Qt::black, 0.0},
      {"ProcessIndicatorView { backgroundAlpha: 0.8; backgroundColor: 0x102030; }", QColor(0x10, 0x20, 0x30), 0.8},
      {"ProcessIndicatorView { backgroundColor: 0; }", Qt::black, Skin_ProcessIndicatorView_Default::kDefaultFillAlpha},
  };
  for (const Case& c : cases) {
    ProcessIndicatorView* view = make(c.rules);
    view->initialize();
    FilledRect* fill = skinOf(view)->bgColor();
    EXPECT_EQ(fill->fillColor(), c.colour) << c.rules.toStdString();
    EXPECT_DOUBLE_EQ(fill->fillAlpha(), c.alpha) << c.rules.toStdString();
  }
}

// The label stands in a plain window, without the overlay, so the skin class is set on it
// directly, and before initialize(), which creates the skin.
TEST_F(ProcessIndicatorViewTest, LoaderSkinReadsItsLabelsStylesWhenSetAndNotZero) {
  sheet.loadString(
      "SWFLoaderIconLabel { contentPadding: 1 2 3 4; glowColor: 0x00FF00; backgroundColor: 0x0000FF; borderColor: 0; }");
  QWidget window;
  auto* label = new SWFLoaderIconLabel(&window);
  label->setStyle("skinClass", "Skin_ProcessIndicatorView_Loader");
  label->initialize();
  auto* skin = qobject_cast<Skin_ProcessIndicatorView_Loader*>(label->skin());
  ASSERT_TRUE(skin);
  // The style lists its values as top, right, bottom, left, whereas QMargins starts at the left,
  // so "1 2 3 4" becomes (4, 1, 2, 3).
  EXPECT_EQ(skin->contentLayout()->contentsMargins(), QMargins(4, 1, 2, 3));  // left, top, right, bottom
  EXPECT_EQ(skin->glowFil()->color(), QColor(0, 255, 0));
  EXPECT_EQ(skin->bgColor()->fillColor(), QColor(0, 0, 255));
  EXPECT_EQ(skin->bgColor()->strokeColor(), QColor(0x55, 0x55, 0x55));  // 0 leaves the skin's own
}

// setModal() only records the wish; the next show() applies it to the background, the layer and
// the mouse handling together. A view that is not modal lets mouse events through to the screen
// beneath.
TEST_F(ProcessIndicatorViewTest, ModalChangeWaitsForTheNextShow) {
  ProcessIndicatorView* view = make();
  view->show("a");
  EXPECT_TRUE(view->isBackgroundShown());
  view->setModal(false);
  EXPECT_TRUE(view->isBackgroundShown());
  EXPECT_TRUE(root->layers()->isModal(view));
  view->show("b");
  EXPECT_FALSE(view->isBackgroundShown());
  EXPECT_FALSE(root->layers()->isModal(view));
  EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
  view->setModal(true);
  view->show("c");
  EXPECT_TRUE(view->isBackgroundShown());
  EXPECT_TRUE(root->layers()->isModal(view));
}

TEST_F(ProcessIndicatorViewTest, ScreenshotOfTheDefaultOverlay) {
  // Created without a parent because the root exists only after make(). Giving a widget a new
  // parent hides it in Qt, hence the show() below, and lower() puts it under the overlay.
  auto* under = new QLabel("screen beneath", nullptr);
  under->setStyleSheet("background: #ffffff;");
  ProcessIndicatorView* view = make();
  under->setParent(root.get());
  under->setGeometry(root->rect());
  under->show();
  under->lower();
  view->show("Preparing offline data support...");
  scheduler.advance(400);
  CallLater::flushAll();
  QApplication::processEvents();
  const QImage shot = root->grab().toImage();
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/busy_overlay_default.png"));
  // white beneath, dimmed by the 50 % black fill
  const QColor corner = shot.pixelColor(5, 5);
  // White at half strength is 255 x 0.5 = 127.5, and the tolerance of 6 leaves room for rounding.
  EXPECT_NEAR(corner.red(), 128, 6);
  SWFLoaderIconLabel* loader = skinOf(view)->loader();
  const QRect box(loader->mapTo(root.get(), QPoint(0, 0)), loader->size());
  // The root is 800 x 500, so a centred box has its middle at (400, 250).
  EXPECT_NEAR(box.center().x(), 400, 2);
  EXPECT_NEAR(box.center().y(), 250, 2);
  EXPECT_GE(box.width(), 50);
  // the box itself is dark
  EXPECT_LT(shot.pixelColor(box.left() + 3, box.center().y()).lightness(), 80);
}

}  // namespace
