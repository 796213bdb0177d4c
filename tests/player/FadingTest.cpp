/*
 * Checks fading controls on a FakeScheduler: hiding 3000 ms after it is asked for, showing again,
 * and the override cursor that goes with both. Stage puts a component on a shown root with its
 * mode already chosen; the tests call it or send it input, advance the clock and read the state.
 * Only the change to and from full screen is awaited in real time. The override cursor belongs to
 * the whole application, so a component has to give it back before the next test.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

#include <functional>

#include "framework/ApplicationRoot.h"
#include "framework/FakeScheduler.h"
#include "framework/VectorIcon.h"
#include "kit/AlphaFade.h"
#include "player/FadingButton.h"
#include "player/FadingComponent.h"
#include "player/PlayerScreenControlButton.h"

namespace {
// overrideCursor() is null while no override is set, so it is tested before the shape is read.
bool pointerHidden() {
  return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BlankCursor;
}

// A manual fading component on a shown root, its creation complete.
struct Stage {
  // Declared first and so destroyed last: the root deletes the component while the clock still
  // exists.
  FakeScheduler clock;
  ApplicationRoot root;
  FadingComponent* c;
  explicit Stage(bool fullScreenMode = false, bool rollOver = false) {
    root.resize(400, 300);
    c = new FadingComponent(&root);
    // Both settings must come before initialize, which fixes the mode; with neither set it is
    // Manual.
    c->setIsVisibleOnMouseMove(fullScreenMode);
    c->setWillListenToMouseEvent(rollOver);
    c->setGeometry(0, 250, 400, 50);
    root.show();
    c->initialize();
  }
};
}  // namespace

// In the second case the call at 2000 replaces the one at 0, so the component hides at 2000 + 3000
// = 5000 and plays one effect. In the third, the fadeIn at 1000 cancels the pending fade-out and
// neither effect plays.
TEST(FadingComponent, FadeCallsAtTimesGiveOneFadeOutOrNone) {
  struct Step {
    qint64 at;
    char call;  // 'o' fadeOut, 'i' fadeIn
  };
  struct Case {
    const char* name;
    // Ascending and on multiples of 100: the loop compares times for equality, so a step at 2050
    // would never run and would hold back those after it.
    std::vector<Step> steps;
    qint64 hiddenAt;   // -1: never hidden up to the end
    int fadeOuts;      // fade-out effects played
    int fadeIns;       // fade-in effects played
    bool shownAtEnd;
  };
  const Case cases[] = {
      {"OneFadeOut", {{0, 'o'}}, 3000, 1, 0, false},
      {"AskedAgainAt2000", {{0, 'o'}, {2000, 'o'}}, 5000, 1, 0, false},
      {"FadeInWithinTheDelay", {{0, 'o'}, {1000, 'i'}}, -1, 0, 0, true},
      {"FadeInOnAShownOne", {{0, 'i'}}, -1, 0, 0, true},
      {"FadeOutWhenHiddenDoesNothing", {{0, 'o'}, {3500, 'o'}}, 3000, 1, 0, false},
      {"HiddenThenFadeIn", {{0, 'o'}, {4000, 'i'}, {4100, 'i'}}, 3000, 1, 1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Stage s;
    ASSERT_EQ(s.c->mode(), FadingComponent::Mode::Manual);
    const qint64 start = s.clock.now();
    qint64 hiddenAt = -1;
    size_t next = 0;
    // Each tick moves the clock, makes the calls due and only then reads the state, so hiddenAt is
    // the first tick at which the component is no longer shown.
    for (qint64 t = 0; t <= 9000; t += 100) {
      s.clock.advanceTo(start + t);
      while (next < k.steps.size() && k.steps[next].at == t) {
        k.steps[next].call == 'o' ? s.c->fadeOut() : s.c->fadeIn();
        ++next;
      }
      if (hiddenAt < 0 && !s.c->isShown()) hiddenAt = t;
    }
    EXPECT_EQ(hiddenAt, k.hiddenAt);
    EXPECT_EQ(s.c->fadeOutEffect()->playCount(), k.fadeOuts);
    EXPECT_EQ(s.c->fadeInEffect()->playCount(), k.fadeIns);
    EXPECT_EQ(s.c->isShown(), k.shownAtEnd);
    // Faded out: alpha 0 and the pointer hidden; shown: alpha 1 and the pointer back.
    EXPECT_DOUBLE_EQ(s.c->alpha(), k.shownAtEnd ? 1.0 : 0.0);
    EXPECT_EQ(pointerHidden(), !k.shownAtEnd);
  }
  EXPECT_FALSE(pointerHidden());
}

TEST(FadingComponent, AutoHideFadesAndTheModeIsFixedAtCreation) {
  Stage s(false, true);
  EXPECT_EQ(s.c->mode(), FadingComponent::Mode::RollOver);
  s.c->setIsVisibleOnMouseMove(true);  // too late: no effect
  EXPECT_EQ(s.c->mode(), FadingComponent::Mode::RollOver);
  // Roll-over acts only while autoHide is on.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 255));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(s.c, &leave);
  EXPECT_FALSE(s.c->isFadeOutPending());
  s.c->setAutoHide(true);
  // Switching autoHide on starts the delay by itself, without another leave event.
  EXPECT_TRUE(s.c->isFadeOutPending());
  QCoreApplication::sendEvent(s.c, &enter);
  EXPECT_FALSE(s.c->isFadeOutPending());
  QCoreApplication::sendEvent(s.c, &leave);
  s.clock.advance(3000);
  EXPECT_FALSE(s.c->isShown());
  s.c->setAutoHide(false);
  EXPECT_TRUE(s.c->isShown());
}

TEST(FadingComponent, FullScreenWithoutInputHidesAndInputOrLeavingShows) {
  Stage s(true);
  ASSERT_EQ(s.c->mode(), FadingComponent::Mode::FullScreenHiding);
  // Outside full screen nothing hides it.
  s.clock.advance(5000);
  EXPECT_TRUE(s.c->isShown());

  s.root.showFullScreen();
  // The fake clock stands still during this wait, so the whole delay still lies ahead: after 2999
  // ms the component is shown, 1 ms later it is hidden.
  ASSERT_TRUE(QTest::qWaitFor([&] { return s.c->isFullScreenPeriod(); }, 2000));
  s.clock.advance(2999);
  EXPECT_TRUE(s.c->isShown());
  s.clock.advance(1);
  EXPECT_FALSE(s.c->isShown());
  EXPECT_TRUE(pointerHidden());
  // One key press shows it, and the 3000 ms begin anew.
  QTest::keyClick(&s.root, Qt::Key_A);
  EXPECT_TRUE(s.c->isShown());
  EXPECT_FALSE(pointerHidden());
  s.clock.advance(2000);
  QTest::mouseMove(&s.root, QPoint(10, 10));
  // This is 4000 ms after the key press but only 2000 after the mouse move; the next 1000 complete
  // the delay.
  s.clock.advance(2000);
  EXPECT_TRUE(s.c->isShown());
  s.clock.advance(1000);
  EXPECT_FALSE(s.c->isShown());
  // Leaving full screen while hidden shows it, and no timer is left.
  s.root.showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !s.c->isFullScreenPeriod(); }, 2000));
  EXPECT_TRUE(s.c->isShown());
  s.clock.advance(10000);
  EXPECT_TRUE(s.c->isShown());
  EXPECT_FALSE(pointerHidden());
}

TEST(FadingComponent, APointerHiddenComesBackWhenTheComponentLeavesOrDies) {
  for (bool destroy : {false, true}) {
    Stage s;
    s.c->fadeOut();
    s.clock.advance(3000);
    ASSERT_TRUE(pointerHidden());
    // Deleting the component also removes it from the root's children, so it is not deleted twice.
    // setParent(nullptr) ends the root's ownership instead, and the test has to delete it after
    // the check.
    if (destroy) delete s.c;
    else s.c->setParent(nullptr);
    EXPECT_FALSE(pointerHidden()) << destroy;
    if (!destroy) delete s.c;
  }
}

TEST(FadingButton, LabelAndNoIconApplyWhenTheButtonComesOnly) {
  ApplicationRoot root;
  auto* before = new FadingButton(&root);
  before->setLabel(QStringLiteral("Go Back"));
  before->setNoIcon(true);
  // The core button takes the label and the icon setting here; the setLabel that follows no longer
  // reaches it.
  before->initialize();
  ASSERT_NE(before->coreButton(), nullptr);
  EXPECT_EQ(before->coreButton()->objectName(), QStringLiteral("coreButton"));
  EXPECT_EQ(before->coreButton()->text(), QStringLiteral("Go Back"));
  EXPECT_TRUE(before->coreButton()->icon().isNull());
  EXPECT_EQ(before->mode(), FadingComponent::Mode::FullScreenHiding);
  before->setLabel(QStringLiteral("Later"));
  EXPECT_EQ(before->coreButton()->text(), QStringLiteral("Go Back"));
  int clicks = 0;
  QObject::connect(before, &FadingButton::clicked, [&] { ++clicks; });
  before->coreButton()->click();
  EXPECT_EQ(clicks, 1);
}

TEST(PlayerScreenControlButton, TheIconGlowsAndCallsOnlyWithACallback) {
  for (bool withCallback : {false, true}) {
    SCOPED_TRACE(withCallback);
    ApplicationRoot root;
    root.resize(400, 300);
    auto* b = new PlayerScreenControlButton(&root);
    int calls = 0;
    if (withCallback) b->setCallBackFunctionOnButtonIcon([&] { ++calls; });
    b->setGeometry(root.rect());
    root.show();
    b->initialize();
    VectorIcon* icon = b->buttonIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(icon->source().endsWith(QLatin1String("player-play-large.svg")));
    b->showPlayIcon(true);
    b->validateNow();
    EXPECT_TRUE(icon->isVisible());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(icon, &enter);
    // Only an icon with a callback glows. Without one the pointer is null, so the colour is read
    // in the other case only.
    EXPECT_EQ(b->currentGlow() != nullptr, withCallback);
    if (withCallback) { EXPECT_EQ(b->currentGlow()->color(), QColor(0x3f, 0xa9, 0xf5)); }
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(calls, withCallback ? 1 : 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(icon, &leave);
    EXPECT_EQ(b->currentGlow(), nullptr);
    b->showPlayIcon(false);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FALSE(icon->includeInLayout());
  }
}
