/*
 * Checks TiltingPane on two levels: the numbers geometryFor() derives from an angle, and the
 * pixels a pane paints into an image. The painting tests give a pane a single-coloured Swatch, so
 * a probed pixel tells content, border, reflection and black ground apart. Their fixture installs
 * a style sheet for each test, and its draw() completes the pending pass before rendering. Probes
 * stay a pixel or more away from most edges, where smoothing could blur the colour.
 */
#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include "framework/StyleSheet.h"
#include "kit/TiltingPane.h"
#include "support/TestEnvironment.h"

namespace {

// A content of one colour.
class Swatch : public QWidget {
 public:
  explicit Swatch(QColor color, QSize size) : m_color(color) { resize(size); }
  // Schedules a repaint only; a pane that holds a reflection of the old colour is told separately
  // through contentUpdated().
  void setColor(QColor color) {
    m_color = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_color); }

 private:
  QColor m_color;
};

// Expected values for one angle: t is sqrt(|angle| / 90), scale is 1 - t, and shear is 0.15 * t
// with the sign opposite to the angle. For 22.5, t = sqrt(0.25) = 0.5, scale = 0.5 and shear =
// -0.075.
struct AngleCase {
  double angle;
  double t, scale, shear;
};

class TiltingPaneTest : public ::testing::Test {
 protected:
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  // The global pointer refers to a member of this fixture, so it is cleared before that member is
  // destroyed.
  void TearDown() override { StyleSheet::setInstance(nullptr); }
  // The pane drawn on a black ground, after its pending pass.
  static QImage draw(TiltingPane& pane) {
    pane.validateNow();
    QImage image(pane.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    // DrawChildren without DrawWindowBackground leaves the black fill untouched wherever the pane
    // paints nothing.
    pane.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  }
  StyleSheet sheet;
};

}  // namespace

TEST(TiltingPaneGeometry, AngleGivesScaleShearAndFrame) {
  const AngleCase cases[] = {
      {0, 0, 1, 0}, {22.5, 0.5, 0.5, -0.075}, {-22.5, 0.5, 0.5, 0.075}, {90, 1, 0, -0.15}, {-90, 1, 0, 0.15}};
  const QSizeF content(200, 100);
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(c.angle);
    const auto g = TiltingPane::geometryFor(c.angle, 300, content);
    EXPECT_NEAR(g.t, c.t, 1e-12);
    EXPECT_NEAR(g.scale, c.scale, 1e-12);
    EXPECT_NEAR(g.shear, c.shear, 1e-12);
    EXPECT_NEAR(g.e, 100 * c.shear, 1e-12);
    EXPECT_NEAR(g.x0, 150 - 100 * c.scale, 1e-9);
    EXPECT_NEAR(g.x1, g.x0 + 200 * c.scale, 1e-9);
    // The content's transform: x-scale, y change per x, translation (x0, -e).
    EXPECT_NEAR(g.content.m11(), c.scale, 1e-12);
    EXPECT_NEAR(g.content.m12(), c.shear, 1e-12);
    EXPECT_EQ(g.content.m22(), 1);
    EXPECT_NEAR(g.content.dx(), g.x0, 1e-9);
    // Shifting by -e keeps the middle of the content level. At 22.5 the top edge starts at 7.5,
    // passes 100 * -0.075 + 7.5 = 0 half way and ends at -7.5.
    EXPECT_NEAR(g.content.dy(), -g.e, 1e-12);
    // The mirrored reflection starts at the content's lower edge.
    EXPECT_EQ(g.reflection.m22(), -1);
    EXPECT_NEAR(g.reflection.map(QPointF(0, 100)).y(), g.content.map(QPointF(0, 100)).y(), 1e-9);
  }

  // Frame corners at 22.5 (e = -7.5) and -22.5 (e = 7.5).
  const auto up = TiltingPane::geometryFor(22.5, 300, content);
  // Corners run top left, bottom left, bottom right, top right. A positive angle keeps the left
  // side 100 high and shortens the right one to 70 (22.5 to 92.5); a negative angle swaps the
  // sides.
  EXPECT_EQ(up.frame, QPolygonF({{100, 7.5}, {100, 107.5}, {200, 92.5}, {200, 22.5}}));
  const auto down = TiltingPane::geometryFor(-22.5, 300, content);
  EXPECT_EQ(down.frame, QPolygonF({{100, 22.5}, {100, 92.5}, {200, 107.5}, {200, 7.5}}));
  // Angle 0: the content's own rectangle, centred.
  EXPECT_EQ(TiltingPane::geometryFor(0, 300, content).frame, QPolygonF({{50, 0}, {50, 100}, {250, 100}, {250, 0}}));
}

TEST_F(TiltingPaneTest, TheExplicitAngleDecidesTheMeasuredWidth) {
  TiltingPane pane;
  pane.setContent(new Swatch(Qt::red, QSize(200, 100)));
  pane.initialize();
  for (const double angle : {0.0, 22.5, -22.5, 90.0, -90.0}) {
    SCOPED_TRACE(angle);
    pane.setAngle(angle);
    pane.validateNow();
    // The sign drops out of the width: 22.5 and -22.5 both give 100, 90 and -90 both give 0.
    EXPECT_NEAR(pane.widthForAngle(angle), 200 * (1 - std::sqrt(std::abs(angle) / 90)), 1e-9);
    EXPECT_EQ(pane.measuredSize(), QSize(qRound(pane.widthForAngle(angle)), 100));
    EXPECT_EQ(pane.angle(), angle);
  }
  // The actual angle alone turns the drawing, not the size.
  pane.setAngle(0);
  pane.validateNow();
  // setAngle() moves both angles, this call only the one used for drawing. The measured width
  // follows explicitAngle(), so it stays at 200.
  pane.setActualAngle(45);
  pane.validateNow();
  EXPECT_EQ(pane.measuredSize(), QSize(200, 100));
  EXPECT_EQ(pane.angle(), 45);
  EXPECT_EQ(pane.explicitAngle(), 0);
}

TEST_F(TiltingPaneTest, AtAngleZeroTheContentIsDrawnUntransformedAndCentred) {
  TiltingPane pane;
  pane.setContent(new Swatch(Qt::red, QSize(100, 60)));
  pane.resize(200, 140);
  pane.initialize();
  const QImage image = draw(pane);
  EXPECT_TRUE(image.save(TestEnvironment::screenshotDir() + "/kit_tiltingpane_flat.png"));
  // Content 100 wide in a pane of 200 covers x 50 to 149 and y 0 to 59; the probes lie just inside
  // and just outside.
  EXPECT_EQ(QColor(image.pixel(51, 1)), QColor(Qt::red));
  EXPECT_EQ(QColor(image.pixel(148, 58)), QColor(Qt::red));
  EXPECT_EQ(QColor(image.pixel(48, 30)), QColor(Qt::black));
  EXPECT_EQ(QColor(image.pixel(152, 30)), QColor(Qt::black));
  // No reflection without reflectionEnable.
  EXPECT_EQ(QColor(image.pixel(100, 100)), QColor(Qt::black));
  EXPECT_FALSE(pane.hasReflection());
}

TEST_F(TiltingPaneTest, TheTiltedContentStaysInsideItsFrame) {
  TiltingPane pane;
  pane.setContent(new Swatch(Qt::red, QSize(200, 100)));
  pane.resize(300, 140);
  pane.setAngle(22.5);
  pane.initialize();
  const QImage image = draw(pane);
  EXPECT_TRUE(image.save(TestEnvironment::screenshotDir() + "/kit_tiltingpane_22.png"));
  // Half as wide, between x 100 and 200; the left edge runs from 7.5 down to 107.5.
  EXPECT_EQ(QColor(image.pixel(102, 60)), QColor(Qt::red));
  // x = 102 is column 4 of the unscaled content, whose top is at 4 * -0.075 + 7.5 = 7.2, so y = 4
  // is still above it.
  EXPECT_EQ(QColor(image.pixel(102, 4)), QColor(Qt::black));
  EXPECT_EQ(QColor(image.pixel(198, 60)), QColor(Qt::red));
  EXPECT_EQ(QColor(image.pixel(96, 60)), QColor(Qt::black));
  EXPECT_EQ(QColor(image.pixel(204, 60)), QColor(Qt::black));
}

TEST_F(TiltingPaneTest, TheReflectionNeedsReflectionEnableAndFadesTowardTheContent) {
  // reflectionAlpha alone draws nothing.
  {
    TiltingPane pane;
    pane.setStyle("reflectionAlpha", 1);
    pane.setContent(new Swatch(Qt::white, QSize(100, 50)));
    pane.resize(100, 100);
    pane.initialize();
    EXPECT_FALSE(pane.reflectionEnabled());
    EXPECT_EQ(QColor(draw(pane).pixel(50, 52)), QColor(Qt::black));
  }
  TiltingPane pane;
  pane.setStyle("reflectionEnable", true);
  auto* swatch = new Swatch(Qt::white, QSize(100, 50));
  pane.setContent(swatch);
  pane.resize(100, 100);
  pane.initialize();
  EXPECT_TRUE(pane.reflectionEnabled());
  // The style is not set on this pane, so this is the default.
  EXPECT_DOUBLE_EQ(pane.reflectionAlpha(), 0.3);
  const QImage image = draw(pane);
  EXPECT_TRUE(image.save(TestEnvironment::screenshotDir() + "/kit_tiltingpane_reflection.png"));
  ASSERT_TRUE(pane.hasReflection());
  // The bitmap: nothing above 60 %, fading in to full at the bottom.
  const QImage r = pane.reflection();
  EXPECT_EQ(qAlpha(r.pixel(50, 10)), 0);
  // 60 % of 50 rows is 30, so row 29 is the last fully transparent one.
  EXPECT_EQ(qAlpha(r.pixel(50, 29)), 0);
  EXPECT_GT(qAlpha(r.pixel(50, 49)), 240);
  EXPECT_LT(qAlpha(r.pixel(50, 40)), qAlpha(r.pixel(50, 47)));
  // Mirrored under the content at alpha 0.3: brightest right under its edge, gone further down.
  const int justBelow = qGray(image.pixel(50, 50));
  // White at alpha 0.3 over black gives about 76. Image row 50 shows bitmap row 49, row 65 shows
  // row 34, and row 75 shows row 24, which lies in the transparent part.
  EXPECT_NEAR(justBelow, 255 * 0.3, 12);
  EXPECT_LT(qGray(image.pixel(50, 65)), justBelow);
  EXPECT_EQ(QColor(image.pixel(50, 75)), QColor(Qt::black));

  // A content update throws the reflection away; the next drawing makes it anew.
  swatch->resize(100, 40);
  // Adding a child is enough to count as an update, and the new height of 40 is picked up when the
  // reflection is next made.
  new QWidget(swatch);  // the content reports an update
  EXPECT_FALSE(pane.hasReflection());
  draw(pane);
  EXPECT_TRUE(pane.hasReflection());
  EXPECT_EQ(pane.reflection().height(), 40);
  swatch->setColor(Qt::gray);
  // A colour change adds no child, so it is reported by hand.
  pane.contentUpdated();
  EXPECT_FALSE(pane.hasReflection());
  EXPECT_EQ(QColor(draw(pane).pixel(50, 20)), QColor(Qt::gray));
  pane.setContent(new Swatch(Qt::blue, QSize(80, 40)));
  EXPECT_FALSE(pane.hasReflection());
  // Replaced content is left without a parent, and deleting it falls to the caller.
  EXPECT_EQ(swatch->parent(), nullptr);
  delete swatch;
}

TEST_F(TiltingPaneTest, TheBorderNeedsColourAndThickness) {
  TiltingPane pane;
  pane.setContent(new Swatch(Qt::red, QSize(100, 60)));
  pane.resize(200, 80);
  pane.initialize();
  pane.setStyle("borderColor", 0x00FF00);
  // The content is centred, so x = 50 is its first column, where the border is drawn.
  EXPECT_EQ(QColor(draw(pane).pixel(50, 30)), QColor(Qt::red));  // no thickness: no border
  pane.setStyle("borderThickness", 4);
  QImage image = draw(pane);
  EXPECT_TRUE(image.save(TestEnvironment::screenshotDir() + "/kit_tiltingpane_border.png"));
  EXPECT_EQ(QColor(image.pixel(50, 30)), QColor(0, 255, 0));  // alpha 1 when unset
  pane.setStyle("borderAlpha", -1);
  // A negative alpha counts as unset and gives full opacity.
  EXPECT_EQ(QColor(draw(pane).pixel(50, 30)), QColor(0, 255, 0));
  pane.setStyle("borderAlpha", 0.5);
  const QColor half(draw(pane).pixel(50, 30));
  // Half green over red puts both channels near 128; the limits leave room for smoothing at the
  // edge.
  EXPECT_GT(half.green(), 100);
  EXPECT_GT(half.red(), 60);  // half over the content
}
