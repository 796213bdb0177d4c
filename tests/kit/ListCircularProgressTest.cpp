/*
 * Checks how a circular progress bar turns a value into percent text and a ring, and how Arc keeps
 * its angles and builds its path. The bar writes to two skin parts, a label and an arc; it cuts
 * the share to whole percent and takes the ring's end angle from that. A value equal to the stored
 * one stops in the bar, and an unchanged end angle stops in the arc, which redrawCount() makes
 * visible. The screenshot test samples pixels along the drawn ring.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>

#include <cmath>

#include <gtest/gtest.h>

#include "framework/Skin.h"
#include "framework/SkinRegistry.h"
#include "framework/StyleSheet.h"
#include "kit/Arc.h"
#include "kit/CircularProgressBar.h"
#include "skins/Skin_CircularProgressBar_Simple.h"
#include "support/TestEnvironment.h"

namespace {

// A bare skin whose label starts with its own text.
class BareProgressSkin : public Skin {
 protected:
  void createChildren() override {
    auto* arc = new Arc(this);
    // This text shows whether the bar has written to the label yet, since it stays until the bar
    // draws its first value.
    auto* label = new QLabel(QStringLiteral("--"), this);
    addPart("arcBar", arc);
    addPart("percentLabel", label);
  }
};

class CircularProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StyleSheet::setInstance(&sheet);  // no product skin replaces the bare one
    bar.attachSkin(new BareProgressSkin);
    bar.initialize();
  }
  void TearDown() override { StyleSheet::setInstance(nullptr); }
  QString text() const { return bar.percentLabel()->text(); }
  int end() const { return bar.arcBar()->endAngle(); }
  StyleSheet sheet;
  CircularProgressBar bar;
};

TEST_F(CircularProgressTest, PercentAndRingForValues) {
  struct Case {
    double value;
    const char* text;
    int end;
  };
  // The ring follows the whole percent and not the exact value, and both are cut down: 1/3 gives
  // 33%, and 33 x 3.6 = 118.8 becomes 118 where the exact value would give 120. In the same way
  // 0.999 gives 99%, and 356.4 becomes 356.
  const Case cases[] = {{0.5, "50%", 180}, {1.0 / 3, "33%", 118}, {0.999, "99%", 356}, {1, "100%", 360},
                        {0, "0%", 0}, {0.01, "1%", 3}};
  for (const Case& c : cases) {
    bar.setValue(c.value);
    EXPECT_EQ(text(), c.text) << c.value;
    EXPECT_EQ(bar.arcBar()->startAngle(), 0);
    EXPECT_EQ(end(), c.end) << c.value;
  }
}

TEST_F(CircularProgressTest, NewBarAtZeroKeepsItsSkinTextAndOutOfRangeChangesNothing) {
  EXPECT_EQ(end(), 0);
  bar.setValue(0);
  EXPECT_EQ(text(), "--");  // the stored value is already 0
  bar.setValue(0.25);
  // None of these five calls may change the text, the ring or the stored value, so the ring stays
  // at 25 x 3.6 = 90 degrees.
  bar.setValue(-0.1);
  bar.setValue(1.5);
  bar.setValue(std::nan(""));  // a download row's 0 of 0 bytes
  bar.setProgress(0.5, std::nan(""));
  bar.setProgress(1, 0);
  EXPECT_EQ(text(), "25%");
  EXPECT_EQ(end(), 90);
  EXPECT_DOUBLE_EQ(bar.value(), 0.25);
  bar.setMinimum(5);
  EXPECT_EQ(bar.minimum(), 0);
}

TEST_F(CircularProgressTest, MaximumIsStoredForLaterWritesAndEqualValuesAreNotRedrawn) {
  bar.setProgress(0.5, 2);
  EXPECT_EQ(text(), "25%");
  EXPECT_DOUBLE_EQ(bar.maximum(), 2);
  bar.setValue(1);
  EXPECT_EQ(text(), "50%");
  bar.setMaximum(4);  // only stored
  EXPECT_EQ(text(), "50%");
  const int redraws = bar.arcBar()->redrawCount();
  bar.setValue(1);  // same value: not redrawn, even with the new maximum
  EXPECT_EQ(text(), "50%");
  EXPECT_EQ(bar.arcBar()->redrawCount(), redraws);
  // The value changes but 2 of 4 is again 50%, so the arc gets 180 degrees a second time and skips
  // the redraw; 4 of 4 then moves it to 360 and adds one.
  bar.setValue(2);
  EXPECT_EQ(text(), "50%");  // 2 of 4
  EXPECT_EQ(bar.arcBar()->redrawCount(), redraws);  // same end angle
  bar.setValue(4);
  EXPECT_EQ(bar.arcBar()->redrawCount(), redraws + 1);
}

TEST(ArcTest, PathRunsAlongTheSweepAndClosesTheFullRing) {
  const QPointF c(50, 50);
  auto angleOf = [&](QPointF p) {
    // With y growing downwards the angles run clockwise. atan2 returns -180 to 180, so the point
    // at 300 degrees comes out as -60 and 360 is added.
    double a = qRadiansToDegrees(std::atan2(p.y() - c.y(), p.x() - c.x()));
    return a < 0 ? a + 360 : a;
  };
  const QPolygonF through0 = Arc::pathFor(300, 60, c, 40);
  // An end below the start sweeps through 0: from 300 to 60 is 120 degrees, and point 180 of 361
  // lies 60 degrees along, at 0.
  ASSERT_EQ(through0.size(), 361);
  EXPECT_NEAR(angleOf(through0.first()), 300, 1e-6);
  EXPECT_NEAR(through0[180].x(), 90, 1e-6);  // halfway: the 3 o'clock point
  EXPECT_NEAR(through0[180].y(), 50, 1e-6);
  EXPECT_NEAR(angleOf(through0.last()), 60, 1e-6);

  const QPolygonF full = Arc::pathFor(0, 360, c, 40);
  ASSERT_FALSE(full.isEmpty());
  EXPECT_NEAR(full.first().x(), full.last().x(), 1e-9);
  EXPECT_NEAR(full.first().y(), full.last().y(), 1e-9);

  // There is no path for a sweep of zero or for an angle outside 0 to 360.
  EXPECT_TRUE(Arc::pathFor(90, 90, c, 40).isEmpty());
  EXPECT_TRUE(Arc::pathFor(0, 0, c, 40).isEmpty());
  EXPECT_TRUE(Arc::pathFor(-10, 90, c, 40).isEmpty());
  EXPECT_TRUE(Arc::pathFor(0, 361, c, 40).isEmpty());
  const QPolygonF quarter = Arc::pathFor(0, 90, c, 40);
  EXPECT_NEAR(quarter.last().x(), 50, 1e-9);  // 90 degrees is straight down on screen
  EXPECT_NEAR(quarter.last().y(), 90, 1e-9);
}

QStringList g_messages;
// qInstallMessageHandler() takes a plain function pointer, so the handler cannot capture and
// collects into a global.
void captureMessages(QtMsgType, const QMessageLogContext&, const QString& m) { g_messages << m; }

TEST(ArcTest, AnglesAreWholeDegreesAndInvalidOnesAreReported) {
  Arc arc;
  arc.resize(40, 40);
  arc.setStartAngle(12.9);
  EXPECT_EQ(arc.startAngle(), 12);
  EXPECT_EQ(arc.redrawCount(), 0);  // the start angle only stores
  arc.setEndAngle(100.7);
  EXPECT_EQ(arc.endAngle(), 100);
  EXPECT_EQ(arc.redrawCount(), 1);
  arc.setEndAngle(100.2);
  EXPECT_EQ(arc.redrawCount(), 1);
  EXPECT_DOUBLE_EQ(arc.radius(), 20);
  // The setter stores 400 as it is; the message comes when the arc is painted, which grab()
  // forces.
  arc.setEndAngle(400);
  g_messages.clear();
  QtMessageHandler old = qInstallMessageHandler(captureMessages);
  QLoggingCategory::defaultCategory()->setEnabled(QtDebugMsg, true);
  arc.grab();
  qInstallMessageHandler(old);
  EXPECT_TRUE(g_messages.contains("Invalid angles, must be between 0 and 360. Current : 12 / 400")) << g_messages.join("|").toStdString();
}

TEST(CircularProgressSkinTest, FirstUpdateSizesAndTurnsTheArcOnce) {
  StyleSheet sheet;
  sheet.loadString("CircularProgressBar { skinClass: Skin_CircularProgressBar_Simple; }");
  StyleSheet::setInstance(&sheet);
  {
    // The inner block destroys the bar while the sheet is still installed.
    CircularProgressBar bar;
    bar.resize(40, 40);
    bar.show();
    bar.initialize();
    Component::validateAllNow();
    ASSERT_STREQ(bar.skin()->metaObject()->className(), "Skin_CircularProgressBar_Simple");
    EXPECT_EQ(bar.skin()->minimumSize(), QSize(25, 25));
    EXPECT_EQ(bar.arcBar()->size(), QSize(40, 40));
    // Angle 0 points to 3 o'clock, so the turn by -90 about the middle makes the ring start at the
    // top.
    EXPECT_EQ(bar.arcBar()->rotation(), -90);
    EXPECT_EQ(bar.arcBar()->transformCenter(), QPointF(20, 20));
    bar.resize(60, 60);
    Component::validateAllNow();
    EXPECT_EQ(bar.skin()->size(), QSize(60, 60));
    EXPECT_EQ(bar.arcBar()->size(), QSize(40, 40));  // kept its first size and centre
    EXPECT_EQ(bar.arcBar()->transformCenter(), QPointF(20, 20));
  }
  StyleSheet::setInstance(nullptr);
}

TEST(CircularProgressSkinTest, RingAt0_33And100PercentScreenshots) {
  StyleSheet sheet;
  sheet.loadString("CircularProgressBar { skinClass: Skin_CircularProgressBar_Simple; arcColor: 0x00FF00;"
                   " arcWeight: 6; circleColor: 0x202020; }");
  StyleSheet::setInstance(&sheet);
  struct Case {
    double value;
    const char* file;
    bool right;  // 3 o'clock: a quarter along the ring
    bool bottom;
    bool left;
    bool beforeTop;  // 350 degrees: the last stretch before the ring closes
  };
  // 33% ends at 118 degrees from the top, past 3 o'clock at 90 but short of the bottom at 180.
  const Case cases[] = {{0, "ring_0.png", false, false, false, false},
                        {0.33, "ring_33.png", true, false, false, false},
                        {1, "ring_100.png", true, true, true, true}};
  for (const Case& c : cases) {
    CircularProgressBar bar;
    bar.resize(80, 80);
    bar.show();
    bar.initialize();
    Component::validateAllNow();
    bar.setValue(c.value);
    const QImage shot = bar.grab().toImage();
    shot.save(QDir(TestEnvironment::screenshotDir()).filePath(c.file));
    auto green = [&](int x, int y) {
      const QColor px(shot.pixel(x, y));
      return px.green() > 200 && px.red() < 80;
    };
    // The ring runs 3 units inside the edge (half the stroke).
    EXPECT_EQ(green(77, 40), c.right) << c.file;
    EXPECT_EQ(green(40, 77), c.bottom) << c.file;
    EXPECT_EQ(green(3, 40), c.left) << c.file;
    // At 350 degrees from the top on a radius of 37, x = 40 - 37 sin 10 = 33.6 and y = 40 - 37 cos
    // 10 = 3.6.
    EXPECT_EQ(green(34, 4), c.beforeTop) << c.file;
    EXPECT_EQ(QColor(shot.pixel(40, 20)).rgb() & 0xFFFFFF, 0x202020u) << c.file;  // the circle behind
  }
  StyleSheet::setInstance(nullptr);
}

}  // namespace
