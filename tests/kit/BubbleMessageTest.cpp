/*
 * Tests the message bubble from its static placement and geometry functions up to the live widget
 * and the facade that owns a shared one. Time comes from a fake scheduler: showMessage waits 500
 * on it, then the bubble appears and a second delay hides it. The tests move that clock by hand to
 * just before a limit and then onto it. Live tests use a root of 1024 by 600 with a control at
 * (20, 30) of 80 by 40, from which the expected positions are computed.
 */
#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "framework/ApplicationRoot.h"
#include "framework/FakeScheduler.h"
#include "framework/LayerHost.h"
#include "framework/StyleSheet.h"
#include "framework/VectorIcon.h"
#include "kit/BubbleArrowPath.h"
#include "kit/GlobalBubbleMessage.h"
#include "kit/GlobalBubbleMessageArrowType.h"
#include "kit/GlobalMessage.h"
#include "kit/Skin_GlobalBubbleMessage_Default.h"
#include "support/TestEnvironment.h"

namespace {

using Arrow = GlobalBubbleMessageArrowType;
using BubbleSkin = Skin_GlobalBubbleMessage_Default;

class BubbleMessage : public ::testing::Test {
 protected:
  void SetUp() override {
    StyleSheet::setInstance(&sheet);
    root = std::make_unique<ApplicationRoot>();
    root->resize(1024, 600);
    root->show();
    control = new QWidget(root.get());
    control->setGeometry(20, 30, 80, 40);
    control->show();
  }
  void TearDown() override {
    // Takes the control and the facade's bubble, both children of root, down while the sheet is
    // still installed.
    root.reset();
    StyleSheet::setInstance(nullptr);
  }
  // Gives null when the bubble has no skin yet or one of another class.
  static BubbleSkin* skinOf(GlobalBubbleMessage* bubble) { return qobject_cast<BubbleSkin*>(bubble->skin()); }

  // No test hands the clock to a bubble, yet advancing it drives the bubble's timers. As the first
  // member it is destroyed last, after the widgets that may have timers on it.
  FakeScheduler clock;
  StyleSheet sheet;
  std::unique_ptr<ApplicationRoot> root;
  QWidget* control = nullptr;
};

struct PlaceCase {
  const char* what;
  QRect target;
  // Empty leaves the choice of the arrow to the placement.
  QString arrowType;
  bool showArrow;
  QPoint position;
  QString state;
};

}  // namespace

TEST(BubblePlacement, SideAndPositionFollowTheControl) {
  const QSize bubble(150, 60);
  const QSize app(1024, 600);
  // Beside the control the bubble keeps 5 away: x = 20 + 80 + 5 = 105, or on the other side 900 -
  // 150 - 5 = 745. At 794 the control's end plus the bubble's width, 874 + 150, is exactly 1024,
  // and that already sends the bubble to the other side. Near the bottom it goes above: y = 560 -
  // 60 - 5 = 495, with x = 20 + 5 = 25 on the left.
  const PlaceCase cases[] = {
      {"left of a wide application", {20, 30, 80, 40}, {}, true, {105, 30}, Arrow::LEFT},
      {"near the right edge", {900, 30, 80, 40}, {}, true, {745, 30}, Arrow::RIGHT},
      {"exactly at the rule's edge", {794, 30, 80, 40}, {}, true, {639, 30}, Arrow::RIGHT},
      {"near the bottom, left", {20, 560, 80, 40}, {}, true, {25, 495}, Arrow::BOTTOM_LEFT},
      // The right edge lies 15 beyond the application's.
      {"near the bottom, right", {900, 560, 80, 40}, {}, true, {889, 495}, Arrow::BOTTOM_RIGHT},
      {"an arrow type changes only the state", {20, 30, 80, 40}, Arrow::TOP_MIDDLE, true, {105, 30}, Arrow::TOP_MIDDLE},
      {"without the arrow", {20, 30, 80, 40}, Arrow::TOP_MIDDLE, false, {105, 30}, Arrow::NO_ARROW},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = GlobalBubbleMessage::place(c.target, bubble, app, c.arrowType, c.showArrow);
    EXPECT_EQ(p.position, c.position);
    EXPECT_EQ(p.state, c.state);
  }
}

TEST_F(BubbleMessage, TheFacadeShowsTheBubbleBesideTheControlThenHidesIt) {
  // Without a bubble the call is dropped: nothing is created, and no timer is left to fire later.
  GlobalMessage::showMessage("before the bubble exists", control);
  EXPECT_EQ(GlobalMessage::bubble(), nullptr);
  EXPECT_EQ(clock.pendingCount(), 0);

  GlobalMessage::initBubbleMessage();
  GlobalBubbleMessage* bubble = GlobalMessage::bubble();
  ASSERT_NE(bubble, nullptr);
  // A second call must keep the existing bubble and not replace it.
  GlobalMessage::initBubbleMessage();
  EXPECT_EQ(GlobalMessage::bubble(), bubble);
  EXPECT_EQ(bubble->parentWidget(), root.get());
  EXPECT_EQ(root->layers()->depthOf(bubble), 999);
  EXPECT_EQ(bubble->minimumSize(), QSize(100, 60));
  EXPECT_FALSE(bubble->isShown());
  EXPECT_EQ(bubble->state(), Arrow::BOTTOM_LEFT);

  GlobalMessage::showMessage("Choose HD for the best picture", control);
  // The bubble takes part in the layout as soon as the message is accepted, although it stays
  // hidden through the wait.
  EXPECT_TRUE(bubble->includeInLayout());
  EXPECT_TRUE(bubble->isHidden());
  // One short of the 500 wait; the next step of 1 reaches it.
  clock.advance(499);
  EXPECT_TRUE(bubble->isHidden());
  clock.advance(1);
  ASSERT_TRUE(bubble->isShown());
  EXPECT_EQ(bubble->pos(), QPoint(20 + 80 + 5, 30));
  EXPECT_EQ(bubble->state(), Arrow::LEFT);  // the facade shows the arrow
  ASSERT_NE(skinOf(bubble), nullptr);
  EXPECT_EQ(skinOf(bubble)->currentState(), Arrow::LEFT);
  EXPECT_EQ(bubble->part<QLabel>("lbMessage")->text(), "Choose HD for the best picture");
  EXPECT_GE(bubble->width(), 100);
  EXPECT_LE(bubble->width(), 200);
  EXPECT_GE(bubble->height(), 60);

  const QImage shot = root->grab().toImage();
  EXPECT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/kit_bubble_left.png"));
  // The body's background lies right of the arrow's column; the arrow points at the control.
  const QRect body = BubbleSkin::bodyRect(Arrow::LEFT, bubble->size()).translated(bubble->pos());
  // The rectangles are in the bubble's own coordinates and are moved by its position to fit the
  // picture of root. A grey value above 200 out of 255 stands for the light background.
  EXPECT_GT(qGray(shot.pixel(body.center().x(), body.bottom() - 3)), 200);
  const QRect arrow = BubbleSkin::arrowRect(Arrow::LEFT, bubble->size()).translated(bubble->pos());
  // Three pixels right of the centre, towards the wide base of an arrow that points left.
  EXPECT_GT(qGray(shot.pixel(arrow.center() + QPoint(3, 0))), 200);

  // The default hide delay of 5000 counts from the moment the bubble appeared, not from the call.
  clock.advance(4999);
  EXPECT_TRUE(bubble->isShown());
  clock.advance(1);
  EXPECT_FALSE(bubble->isShown());
  EXPECT_FALSE(bubble->includeInLayout());
}

TEST_F(BubbleMessage, TheBubbleAloneShowsNoArrowAndTheLastQuickCallWins) {
  GlobalBubbleMessage bubble(root.get());
  EXPECT_TRUE(bubble.isHidden());
  EXPECT_FALSE(bubble.includeInLayout());
  bubble.showMessage("first", control);
  clock.advance(300);
  bubble.showMessage("second", control);
  // The first call's wait would end here. The second call has restarted it, so the bubble is due
  // at 300 + 500 = 800.
  clock.advance(200);  // 500 after the first call
  EXPECT_TRUE(bubble.isHidden());
  EXPECT_TRUE(bubble.isWaiting());
  clock.advance(300);
  ASSERT_TRUE(bubble.isShown());
  EXPECT_EQ(bubble.message(), "second");
  EXPECT_EQ(bubble.state(), Arrow::NO_ARROW);
  // The bubble called directly shows no arrow unless asked, whereas the facade asks for one.
  EXPECT_FALSE(skinOf(&bubble)->findChild<QWidget*>("arrowGraphic")->isVisibleTo(skinOf(&bubble)));

  // A new call hides the shown bubble and waits again; without a control it stays hidden.
  bubble.showMessage("third", nullptr);
  EXPECT_TRUE(bubble.isHidden());
  // Far beyond both the wait and the hide delay, so a timer left over from an earlier call would
  // have shown the bubble by now.
  clock.advance(10000);
  EXPECT_TRUE(bubble.isHidden());
}

TEST_F(BubbleMessage, TheHideDelayComesFromItsStyle) {
  struct DelayCase {
    QVariant style;
    int delay;
  };
  // A missing style and a zero both mean the default of 5000; only a real value such as 1200
  // replaces it.
  for (const DelayCase& c : {DelayCase{QVariant(), 5000}, DelayCase{0, 5000}, DelayCase{1200, 1200}}) {
    SCOPED_TRACE(c.style.toString().toStdString());
    GlobalBubbleMessage bubble(root.get());
    // The invalid QVariant of the first row stands for a style that is not set at all.
    if (c.style.isValid()) bubble.setStyle("messageHideDelay", c.style);
    bubble.initialize();
    EXPECT_EQ(bubble.hideDelay(), c.delay);
    bubble.showMessage("text", control, true);
    // One step crosses two timers: the hide timer starts only when the wait ends at 500, inside
    // the step, and must count from there. With a delay of 1200 the bubble is still shown at 1699
    // and gone at 1700.
    clock.advance(500 + c.delay - 1);
    EXPECT_TRUE(bubble.isShown());
    clock.advance(1);
    EXPECT_FALSE(bubble.isShown());
  }
}

TEST_F(BubbleMessage, TheClosePictureClosesTheBubble) {
  GlobalBubbleMessage bubble(root.get());
  bubble.initialize();
  auto* picture = bubble.part<VectorIcon>("closeButton");
  ASSERT_NE(picture, nullptr);
  // No style names a picture here, so the built-in one is used.
  EXPECT_EQ(picture->source(), GlobalBubbleMessage::BUILT_IN_CLOSE_ICON);
  EXPECT_TRUE(picture->isValid());
  bubble.showMessage("text", control, true, Arrow::TOP_MIDDLE);
  clock.advance(500);
  ASSERT_TRUE(bubble.isShown());
  EXPECT_EQ(bubble.state(), Arrow::TOP_MIDDLE);
  // The arrow type given in the call changes the state but not the place, which stays beside the
  // control.
  EXPECT_EQ(bubble.pos(), QPoint(105, 30));
  // Lets posted events such as a pending layout run first, because the click is aimed at the
  // centre of the picture.
  QApplication::processEvents();
  QTest::mouseClick(picture, Qt::LeftButton);
  EXPECT_FALSE(bubble.isShown());
  // The hide timer was running when the click came; closing by hand must cancel it, or it would
  // fire on a later message.
  EXPECT_EQ(clock.pendingCount(), 0);  // the auto-close is stopped

  GlobalBubbleMessage styled(root.get());
  // The style is set before initialize and holds a path relative to the resources, which comes
  // back with ":/" before it.
  styled.setStyle("closeButtonIcon", "icons/vector_warningIcon.svg");
  styled.initialize();
  EXPECT_EQ(styled.part<VectorIcon>("closeButton")->source(), ":/icons/vector_warningIcon.svg");
}

TEST_F(BubbleMessage, TheDefaultSkinIsSetWhenTheSheetGivesNone) {
  GlobalBubbleMessage bubble(root.get());
  bubble.initialize();
  // The default is stored as a style of the bubble itself, so it can be read back like one that
  // was set.
  EXPECT_EQ(bubble.getStyle("skinClass").toString(), GlobalBubbleMessage::DEFAULT_SKIN);
  ASSERT_NE(skinOf(&bubble), nullptr);
  // The lists are compared in order as well as in content.
  EXPECT_EQ(skinOf(&bubble)->states(), GlobalBubbleMessage::stateNames());
  // Eight places for an arrow and the state without one.
  EXPECT_EQ(GlobalBubbleMessage::stateNames().size(), 9);
}

TEST_F(BubbleMessage, ShadowStylesWithAValueReplaceTheShadow) {
  GlobalBubbleMessage bubble(root.get());
  bubble.setStyle("shadowColor", 0xFF0000);
  bubble.setStyle("shadowDistance", 0);  // 0 counts as no value
  bubble.setStyle("shadowAngle", 180);
  bubble.setStyle("shadowAlpha", 0.8);
  bubble.setStyle("isInnerShadow", false);
  bubble.initialize();
  const BubbleSkin::Shadow shadow = skinOf(&bubble)->shadow();
  // A fresh Shadow holds the default values to compare with those that no style replaced.
  const BubbleSkin::Shadow defaults;
  EXPECT_EQ(shadow.color, QColor(0xFF, 0, 0));
  EXPECT_EQ(shadow.distance, defaults.distance);
  EXPECT_EQ(shadow.angle, 180);
  EXPECT_DOUBLE_EQ(shadow.alpha, 0.8);
  EXPECT_FALSE(shadow.inner);
  auto* effect = skinOf(&bubble)->findChild<QGraphicsDropShadowEffect*>("shadow");
  ASSERT_NE(effect, nullptr);
  // The angle of 180 turns the offset to the left, so x is the distance times -1. The distance is
  // still the default because the 0 was ignored.
  EXPECT_NEAR(effect->offset().x(), -defaults.distance, 1e-9);
  // QColor keeps alpha in whole steps, so the value read back is compared with a tolerance.
  EXPECT_NEAR(effect->color().alphaF(), 0.8, 0.01);
}

TEST(BubbleSkinGeometry, EachStatePlacesTheBodyAndTheArrow) {
  const QSize size(200, 80);
  using Dir = BubbleArrowPath::Direction;
  struct GeometryCase {
    QString state;
    QRect body;
    QRect arrow;  // null: no arrow
    // Compared only when the state has an arrow; in the last row it is a filler.
    Dir direction;
  };
  // A QRect built from two points includes both corners: (15, 0) to (189, 79) is 175 wide and 80
  // high. In the LEFT state the arrow fills columns 0 to 14 and the body starts at 15.
  const GeometryCase cases[] = {
      {Arrow::LEFT, QRect(QPoint(15, 0), QPoint(189, 79)), QRect(0, 5, 15, 20), Dir::Left},
      {Arrow::TOP_LEFT, QRect(QPoint(0, 20), QPoint(189, 79)), QRect(5, 0, 20, 15), Dir::Up},
      {Arrow::BOTTOM_LEFT, QRect(QPoint(0, 0), QPoint(189, 64)), QRect(0, 65, 20, 15), Dir::Down},
      {Arrow::RIGHT, QRect(QPoint(15, 0), QPoint(184, 79)), QRect(185, 5, 15, 20), Dir::Right},
      {Arrow::TOP_RIGHT, QRect(QPoint(0, 20), QPoint(189, 79)), QRect(165, 0, 20, 15), Dir::Up},
      {Arrow::BOTTOM_RIGHT, QRect(QPoint(0, 0), QPoint(189, 64)), QRect(165, 65, 20, 15), Dir::Down},
      {Arrow::TOP_MIDDLE, QRect(0, 0, 200, 80), QRect(90, 0, 20, 15), Dir::Up},
      {Arrow::BOTTOM_MIDDLE, QRect(QPoint(0, 0), QPoint(199, 64)), QRect(90, 65, 20, 15), Dir::Down},
      {Arrow::NO_ARROW, QRect(0, 0, 200, 80), QRect(), Dir::Down},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.state.toStdString());
    EXPECT_EQ(BubbleSkin::bodyRect(c.state, size), c.body);
    EXPECT_EQ(BubbleSkin::arrowRect(c.state, size), c.arrow);
    const auto g = BubbleSkin::geometryFor(c.state);
    // A default QRect is null, which marks the row without an arrow.
    EXPECT_EQ(g.hasArrow, !c.arrow.isNull());
    if (g.hasArrow) { EXPECT_EQ(g.direction, c.direction); }
  }
}

TEST_F(BubbleMessage, TheSkinLaysItsPartsOutForTheState) {
  GlobalBubbleMessage bubble(root.get());
  bubble.showMessage("A longer message that needs more than one line in the bubble", control, true,
                     Arrow::BOTTOM_RIGHT);
  clock.advance(500);
  BubbleSkin* skin = skinOf(&bubble);
  ASSERT_NE(skin, nullptr);
  // Brings the skin's layout up to date before its parts are measured.
  skin->validateNow();
  // The text is long enough to reach the greatest width, 200, so it wraps and the height grows
  // beyond the minimum of 60.
  EXPECT_EQ(bubble.width(), 200);
  EXPECT_GT(bubble.height(), 60);
  EXPECT_EQ(skin->findChild<QWidget*>("body")->geometry(), BubbleSkin::bodyRect(Arrow::BOTTOM_RIGHT, bubble.size()));
  QWidget* graphic = skin->findChild<QWidget*>("arrowGraphic");
  EXPECT_TRUE(graphic->isVisibleTo(skin));
  EXPECT_EQ(graphic->geometry(), BubbleSkin::arrowRect(Arrow::BOTTOM_RIGHT, bubble.size()));
  auto* arrow = bubble.part<BubbleArrowPath>("arrow");
  EXPECT_EQ(arrow->direction(), BubbleArrowPath::Direction::Down);
  // The raw drawing, 57.0625 wide and 30.4624 deep, stays as it is; only fittedPath scales it to
  // the box.
  EXPECT_EQ(arrow->data(), "M57.0625 0L28.5313 30.4624 0 0 57.0625 0Z");
  // The triangle fills its box, tip at the bottom centre.
  const QPainterPath fitted = arrow->fittedPath();
  // Width and height are scaled separately, 57.0625 to 20 and 30.4624 to 15, so the triangle fills
  // the box without keeping its proportions.
  EXPECT_EQ(fitted.boundingRect(), QRectF(0, 0, 20, 15));
  // At depth 13 of 15 the triangle is still 20 * 2 / 15, about 2.7, wide around x = 10. So x = 10
  // lies inside and x = 2 outside, which they would not if the tip were at the top.
  EXPECT_TRUE(fitted.contains(QPointF(10, 13)));
  EXPECT_FALSE(fitted.contains(QPointF(2, 13)));

  const QImage shot = root->grab().toImage();
  EXPECT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/kit_bubble_rightbottom.png"));
}

TEST(BubbleArrow, TheFourDrawingsHaveTheirBaseAndDepth) {
  using Dir = BubbleArrowPath::Direction;
  for (Dir d : {Dir::Left, Dir::Right, Dir::Up, Dir::Down}) {
    const QRectF bounds = BubbleArrowPath::parse(BubbleArrowPath::pathData(d)).boundingRect();
    // Arrows that point up or down have their base along the width; for left and right the two
    // measures change places.
    const bool across = d == Dir::Up || d == Dir::Down;
    EXPECT_NEAR(across ? bounds.width() : bounds.height(), 57.062, 0.001);
    EXPECT_NEAR(across ? bounds.height() : bounds.width(), 30.462, 0.002);
  }
  // A path with a curve command is rejected as a whole and gives an empty path, not the part
  // before the curve.
  EXPECT_TRUE(BubbleArrowPath::parse("M0 0C1 1 2 2 3 3Z").isEmpty());
}

TEST_F(BubbleMessage, AMiddleTopPositionCentresTheBubbleWithoutArrow) {
  GlobalBubbleMessage bubble(root.get());
  // The message is set without showMessage, so no wait is involved and the clock is not needed.
  bubble.setMessage("centred");
  bubble.setMiddleTopGlobalPosition(40);
  EXPECT_EQ(bubble.state(), Arrow::NO_ARROW);
  EXPECT_EQ(bubble.y(), 40);
  // Centred in the root's width of 1024: a bubble 200 wide would start at (1024 - 200) / 2 = 412.
  EXPECT_EQ(bubble.x(), (1024 - bubble.width()) / 2);
}
