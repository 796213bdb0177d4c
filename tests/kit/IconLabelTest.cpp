/*
 * Checks a label that swaps its icon and turns it while something loads, and a variant that plays
 * a movie instead. A test loads style rules, builds the label in a shown window and initializes
 * it, which installs the skin and the default icon. After that show() and hide() drive it, while
 * the fake scheduler moves time forward, so angles and frames can be computed exactly.
 */
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include "framework/FakeScheduler.h"
#include "framework/StyleSheet.h"
#include "framework/VectorIcon.h"
#include "kit/IconLabel.h"
#include "kit/MovieLoader.h"
#include "kit/SWFLoaderIconLabel.h"
#include "kit/Skin_ProcessIndicatorView_Default_imgCls.h"

namespace {

// A vector and a bitmap icon, so that switching between the two also changes the kind of element
// shown.
const QString kLoader = QStringLiteral(":/icons/vector_loader.svg");
const QString kSplash = QStringLiteral(":/images/splash/splashLogo_320.jpg");

class IconLabelTest : public ::testing::Test {
 protected:
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  void TearDown() override { StyleSheet::setInstance(nullptr); }

  // A label with its skin, shown in a window.
  IconLabel* make(const QString& rules = {}) {
    // Replaces the rules of any earlier call. They must be in the sheet before initialize() below.
    sheet.clear();
    sheet.loadString(rules);
    // Destroys the previous window together with its label, so pointers from an earlier make()
    // must not be used after this.
    window = std::make_unique<QWidget>();
    window->resize(300, 100);
    auto* label = new IconLabel(window.get());
    window->show();
    label->initialize();
    return label;
  }
  // Counts only direct children of the holder, which shows whether an old icon was left behind
  // after a switch. The label must have a skin.
  int iconElements(IconLabel* label) const {
    QWidget* holder = label->skin()->findChild<QWidget*>("contentHolder");
    return int(holder->findChildren<QWidget*>("iconElement", Qt::FindDirectChildrenOnly).size());
  }

  FakeScheduler scheduler;
  StyleSheet sheet;
  std::unique_ptr<QWidget> window;
};

TEST_F(IconLabelTest, InstallsItsOwnSkinAndTheDefaultIcon) {
  IconLabel* label = make(QString("IconLabel { defaultIcon: \"%1\"; iconWidth: 24; iconHeight: 0; }").arg(kLoader));
  ASSERT_TRUE(label->skin());
  EXPECT_STREQ(label->skin()->metaObject()->className(), "Skin_IconLabel");
  EXPECT_GE(label->skin()->minimumWidth(), 80);
  EXPECT_GE(label->skin()->minimumHeight(), 22);
  EXPECT_EQ(label->icon(), kLoader);
  ASSERT_TRUE(label->iconElement());
  EXPECT_EQ(label->iconElement()->width(), 24);               // iconWidth applies
  EXPECT_NE(label->iconElement()->maximumHeight(), 0);        // iconHeight 0 leaves its own height
  QWidget* holder = label->skin()->findChild<QWidget*>("contentHolder");
  EXPECT_EQ(holder->layout()->itemAt(0)->widget(), label->iconElement());  // the icon goes first
  EXPECT_TRUE(label->text().isEmpty());
  EXPECT_FALSE(label->isAnimating());
}

TEST_F(IconLabelTest, OneRotationAtATimeAndResetOnStop) {
  IconLabel* label = make(QString("IconLabel { defaultIcon: \"%1\"; loadingIcon: \"%2\"; animationDuration: 1000; }")
                              .arg(kSplash, kLoader));
  EXPECT_EQ(label->icon(), kSplash);
  label->show("Loading...", true);
  EXPECT_EQ(label->text(), "Loading...");
  EXPECT_EQ(label->icon(), kLoader);
  EXPECT_TRUE(label->isAnimating());
  // Taken while the icon turns, as the base for two checks: a repeated show() adds no timer, and
  // stopping takes exactly one away.
  const int timers = scheduler.pendingCount();
  scheduler.advance(200);
  // 200 ms of a 1000 ms turn is 0.2 * 360 = 72 degrees.
  EXPECT_NEAR(label->iconRotation(), 72.0, 0.01);
  label->show("Still loading", true);  // only the text changes
  EXPECT_EQ(scheduler.pendingCount(), timers);
  EXPECT_EQ(label->text(), "Still loading");
  scheduler.advance(300);
  // 200 + 300 = 500 ms is half a turn. A restart at the second show() would give 108.
  EXPECT_NEAR(label->iconRotation(), 180.0, 0.01);  // not restarted
  scheduler.advance(600);
  // 1.1 turns are 396 degrees, which wrap to 36.
  EXPECT_NEAR(label->iconRotation(), 36.0, 0.01);   // endless: 1100 ms is 1.1 turns
  EXPECT_EQ(iconElements(label), 1);

  label->show("Done", false);
  EXPECT_FALSE(label->isAnimating());
  EXPECT_EQ(label->iconRotation(), 0.0);
  EXPECT_EQ(label->icon(), kSplash);  // the default icon restored
  EXPECT_EQ(scheduler.pendingCount(), timers - 1);
  // Time goes on after the stop, and the angle must stay at 0.
  scheduler.advance(500);
  EXPECT_EQ(label->iconRotation(), 0.0);
  EXPECT_EQ(iconElements(label), 1);  // bitmap and vector never shown together
}

TEST_F(IconLabelTest, HideThenShowStartsFromZeroAndDefaultDurationIs1500) {
  // A missing duration and a duration of 0 both fall back to 1500 ms: 300 / 1500 * 360 = 72
  // degrees.
  for (const QString& duration : {QString(), QString("animationDuration: 0;")}) {
    IconLabel* label = make(QString("IconLabel { defaultIcon: \"%1\"; %2 }").arg(kLoader, duration));
    label->show("a", true);
    scheduler.advance(300);
    EXPECT_NEAR(label->iconRotation(), 72.0, 0.01) << duration.toStdString();  // 1500 ms per turn
    // Hiding also takes the label out of the layout and resets the angle, so the next show()
    // starts at 0 and does not resume at 72.
    label->hide();
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(label->includeInLayout());
    EXPECT_EQ(label->iconRotation(), 0.0);
    label->show("b", true);
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(label->includeInLayout());
    EXPECT_EQ(label->iconRotation(), 0.0);
    scheduler.advance(100);
    // 100 / 1500 * 360 = 24, counted from the second show() alone.
    EXPECT_NEAR(label->iconRotation(), 24.0, 0.01);
  }
}

TEST_F(IconLabelTest, WithoutLoadingIconTheDefaultIconTurnsAndWithoutDefaultTheLoadingIconStays) {
  IconLabel* label = make(QString("IconLabel { defaultIcon: \"%1\"; }").arg(kLoader));
  // Kept to prove by pointer that the element is reused and not built anew.
  QWidget* element = label->iconElement();
  label->show("x", true);
  EXPECT_EQ(label->iconElement(), element);  // same element turns
  scheduler.advance(300);
  EXPECT_GT(label->iconRotation(), 0.0);

  // A fresh label, since make() has destroyed the first one along with its window.
  label = make(QString("IconLabel { loadingIcon: \"%1\"; }").arg(kLoader));
  EXPECT_EQ(label->iconElement(), nullptr);  // no default icon: none yet
  label->show("x", true);
  ASSERT_TRUE(label->iconElement());
  // With no default icon to go back to, stopping only ends the turning.
  label->show("x", false);
  EXPECT_EQ(label->icon(), kLoader);  // stays, still
  EXPECT_EQ(label->iconRotation(), 0.0);
}

TEST_F(IconLabelTest, RotationWithoutIconElementRunsWithoutTarget) {
  IconLabel* label = make();
  label->show("no icon", true);
  // Animating is a state of the label and not of its icon, so it is true even with nothing to
  // turn.
  EXPECT_TRUE(label->isAnimating());
  scheduler.advance(100);
  EXPECT_EQ(label->iconElement(), nullptr);
  label->hide();
  EXPECT_FALSE(label->isAnimating());
}

TEST_F(IconLabelTest, SwfLabelPlaysItsMovieInsteadOfTurning) {
  // Set up by hand because make() builds a plain IconLabel. The loading icon here names a class
  // and not an image file.
  sheet.loadString(QString("SWFLoaderIconLabel { skinClass: Skin_ProcessIndicatorView_Loader; "
                           "loadingIcon: Skin_ProcessIndicatorView_Default_imgCls; }"));
  window = std::make_unique<QWidget>();
  auto* label = new SWFLoaderIconLabel(window.get());
  window->show();
  label->initialize();
  MovieLoader* movie = label->swfHolder();
  ASSERT_TRUE(movie);
  EXPECT_EQ(movie->source(), "Skin_ProcessIndicatorView_Default_imgCls");
  EXPECT_EQ(movie->sizeHint(), QSize(50, 50));
  // Initializing prepares the movie but leaves it hidden until show() asks for it.
  EXPECT_FALSE(movie->isVisible());
  label->show("Loading...", true);
  EXPECT_TRUE(movie->isVisible());
  EXPECT_TRUE(movie->isPlaying());
  const int frame = movie->currentFrame();
  scheduler.advance(Skin_ProcessIndicatorView_Default_imgCls::kFrameInterval * 3);
  // Three intervals move on three frames, and the modulo allows for wrapping past the last one.
  EXPECT_EQ(movie->currentFrame(), (frame + 3) % movie->frameCount());
  EXPECT_EQ(label->iconRotation(), 0.0);  // no rotation
  label->hide();
  EXPECT_FALSE(movie->isVisible());
  EXPECT_FALSE(movie->isPlaying());
  // Counted for the class, not for one label: playing on must not make the frames again.
  EXPECT_LE(Skin_ProcessIndicatorView_Default_imgCls::framesMade(), 1);
}

TEST_F(IconLabelTest, SkinWithoutRequiredPartIsRejected) {
  // The loader skin serves only the movie label: a plain label refuses it.
  IconLabel* label = make("IconLabel { skinClass: Skin_ProcessIndicatorView_Loader; }");
  // A refused skin is not kept, and the reason can be read from skinError().
  EXPECT_EQ(label->skin(), nullptr);
  EXPECT_FALSE(label->skinError().isEmpty());
  label->show("still safe", true);  // no parts: nothing to show, no crash
  EXPECT_TRUE(label->text().isEmpty());
}

}  // namespace
