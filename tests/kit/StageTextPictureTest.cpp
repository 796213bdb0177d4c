/*
 * Exercises how an ExtendedStyleableStageText swaps its native field for a bitmap picture and
 * back: on an explicit freeze, while animations or view transitions run, and while another window
 * is active. The tests act on the component directly, through the EffectNotifier singleton or by
 * activating windows. The outcome is read from the picture, the field's visible flag and the stage
 * the field is attached to. Checks made straight after a call cover what happens synchronously;
 * later ones follow a settle, which runs the pending passes, or scheduler.advance(), which moves
 * the clock for fades and waits.
 */
#include <QDialog>
#include <QLabel>

#include "StageTextFixture.h"
#include "framework/LayerHost.h"
#include "kit/EffectNotifier.h"
#include "kit/StageTextProxyImage.h"

namespace {

using StageTextPictureTest = StageTextFixture;

void settleAll() { settleStage(); }

TEST_F(StageTextPictureTest, FreezeShowsAPictureAtTheOriginAndUnfreezeFadesItOut) {
  input->setText(QStringLiteral("frozen text"));
  input->freezeStageText();
  StageTextProxyImage* picture = input->proxyImage();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->parentWidget(), input);
  EXPECT_EQ(picture->geometry(), QRect(0, 0, 200, 30));
  EXPECT_EQ(picture->bitmap().size(), QSize(200, 30));
  EXPECT_TRUE(input->showProxyImage());
  EXPECT_FALSE(field()->visible());
  EXPECT_EQ(field()->stage(), nullptr) << "a frozen field is detached";
  settleAll();
  EXPECT_FALSE(field()->visible()) << "no commit shows a frozen field";

  // Attaching and showing the field happen inside this call, with no settle in between, so the
  // field is already live while the picture fades. A picture that still exists therefore does not
  // mean a hidden field.
  input->unFreezeStageText();
  EXPECT_TRUE(field()->visible());
  EXPECT_EQ(field()->stage(), root.get());
  EXPECT_TRUE(picture->isFading());
  // The steps bracket the 125 ms fade: 60 ms is about half way, 60 + 64 = 124 ms is just short of
  // the end, and 16 ms more makes 140 ms, past it.
  scheduler.advance(60);
  EXPECT_LT(picture->opacity(), 1.0);
  EXPECT_GT(picture->opacity(), 0.0);
  scheduler.advance(64);
  EXPECT_NE(input->proxyImage(), nullptr);
  scheduler.advance(16);
  EXPECT_EQ(input->proxyImage(), nullptr) << "gone once the 125 ms fade ends";
}

TEST_F(StageTextPictureTest, FreezingAHiddenFieldMakesNoPicture) {
  // With completion reports off, a new field stays hidden after settle(), which is the state
  // needed here. Freezing then only detaches the field, since nothing visible has to be replaced
  // by a picture.
  NativeTextField::setReportsCompletion(false);
  auto* waiting = new ExtendedStyleableStageText(false, group);
  waiting->setActualSize(100, 30);
  waiting->show();
  settle();
  ASSERT_FALSE(waiting->stageText()->visible());
  waiting->freezeStageText();
  EXPECT_EQ(waiting->proxyImage(), nullptr);
  EXPECT_EQ(waiting->stageText()->stage(), nullptr);
  scheduler.advance(1000);
  EXPECT_EQ(waiting->stageText()->stage(), nullptr) << "the end of the wait does not attach it";
}

TEST_F(StageTextPictureTest, UnfreezingAVisibleFieldChangesNothingAndOffScreenBothDoNothing) {
  input->unFreezeStageText();
  EXPECT_EQ(input->proxyImage(), nullptr);
  EXPECT_TRUE(fieldShows());

  // Losing its parent makes an unfrozen component release its field at once, so both calls below
  // run with stageText() null and must do nothing.
  input->setParent(nullptr);
  ASSERT_EQ(input->stageText(), nullptr);
  input->freezeStageText();
  input->unFreezeStageText();
  EXPECT_EQ(input->proxyImage(), nullptr);
  // No parent owns the component any more, so the test deletes it.
  delete input;
}

TEST_F(StageTextPictureTest, AFrozenComponentThatLeavesKeepsItsFieldOutOfThePool) {
  input->setText(QStringLiteral("kept"));
  input->freezeStageText();
  NativeTextField* own = field();
  // The frozen state changes what leaving does: the component keeps its own field instead of
  // handing it to the pool, where another component could pick it up.
  input->setParent(nullptr);
  EXPECT_EQ(input->stageText(), own);
  EXPECT_FALSE(StageTextPool::freeFields(false).contains(own));
  input->setParent(group);
  // QWidget::setParent() hides the widget, so it has to be shown again before the field can come
  // back. No unfreeze call is needed for that.
  input->show();
  settle();
  EXPECT_EQ(field(), own);
  EXPECT_EQ(field()->stage(), root.get()) << "coming back attaches it again";
}

// The component counts the effects running on its ancestors: group makes 1, root makes 2, and the
// two ends lead back to 0. The picture is taken at the first start and reused by the nested one,
// so the pointer must stay the same.
TEST_F(StageTextPictureTest, NestedAnimationsCaptureOnceAndGiveUpAtTheLastEnd) {
  EffectNotifier& effects = EffectNotifier::instance();
  effects.reportEffectStart(group);
  StageTextProxyImage* picture = input->proxyImage();
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(field()->visible());
  effects.reportEffectStart(root.get());
  EXPECT_EQ(input->proxyImage(), picture);
  EXPECT_EQ(input->numEffectsRunning(), 2);
  effects.reportEffectStart(input);  // the component itself is no ancestor
  EXPECT_EQ(input->numEffectsRunning(), 2);

  effects.reportEffectEnd(root.get());
  // One effect is still running here, so a full settle must leave the field hidden.
  settleAll();
  EXPECT_TRUE(input->showProxyImage());
  EXPECT_FALSE(field()->visible());
  effects.reportEffectEnd(group);
  // The picture's mark drops inside the last end call, while the field becomes visible only in the
  // pass after it.
  EXPECT_FALSE(input->showProxyImage());
  settleAll();
  EXPECT_TRUE(field()->visible()) << "shown on the next frame";
  scheduler.advance(125);
  settleAll();
  EXPECT_EQ(input->proxyImage(), nullptr);
}

TEST_F(StageTextPictureTest, WithoutAWindowManagerThePictureGoesAtTheLastAnimationEnd) {
  // This also destroys group and input, which are children of root, so neither input nor field()
  // may be used below. The test builds its own component under a plain QWidget instead.
  root.reset();  // no application root: no window manager is looked up
  auto stage = std::make_unique<QWidget>();
  stage->resize(300, 200);
  auto* box = new Component(stage.get());
  box->setGeometry(0, 0, 300, 200);
  auto* plain = new ExtendedStyleableStageText(false, box);
  plain->setActualSize(120, 30);
  stage->show();
  settleAll();
  ASSERT_TRUE(plain->stageText()->visible());
  EffectNotifier::instance().reportEffectStart(box);
  EXPECT_TRUE(plain->showProxyImage());
  EffectNotifier::instance().reportEffectEnd(box);
  settleAll();
  EXPECT_FALSE(plain->showProxyImage());
  EXPECT_TRUE(plain->stageText()->visible());
}

TEST_F(StageTextPictureTest, AComponentRemovedDuringAViewTransitionKeepsItsFieldUntilItsEnd) {
  EffectNotifier& effects = EffectNotifier::instance();
  NativeTextField* own = field();
  effects.reportViewTransitionPrepare(nullptr);
  EXPECT_TRUE(input->viewTransitionRunning());
  EXPECT_TRUE(input->showProxyImage());
  // Outside a transition this would release the field immediately. Here the release is put off
  // until the running count reaches its end.
  input->setParent(nullptr);
  EXPECT_EQ(input->stageText(), own) << "nothing is released during the transition";
  effects.reportViewTransitionEnd(nullptr);
  EXPECT_EQ(input->stageText(), nullptr) << "released at the last animation's end";
  // The pool is asked by component pointer, so this comes before the delete.
  EXPECT_TRUE(StageTextPool::hasCachedStageText(input));
  EXPECT_EQ(input->proxyImage(), nullptr);
  delete input;

  auto* other = new ExtendedStyleableStageText(false, group);
  other->setActualSize(100, 30);
  other->show();
  settleAll();
  NativeTextField* otherField = other->stageText();
  effects.reportViewTransitionPrepare(nullptr);
  // The component leaves and returns while the release is still pending. The end of the transition
  // must look at where the component is then, not at the fact that it once left.
  other->setParent(nullptr);
  other->setParent(group);
  other->show();
  effects.reportViewTransitionEnd(nullptr);
  settleAll();
  EXPECT_EQ(other->stageText(), otherField) << "left and came back within one transition";
  EXPECT_TRUE(otherField->visible());
  EXPECT_EQ(otherField->stage(), root.get());
}

TEST_F(StageTextPictureTest, AnAlertAddedAsAnOrdinaryChildMakesNoPictureByItself) {
  auto* alert = new QLabel(QStringLiteral("alert"));
  alert->setAutoFillBackground(true);
  root->layers()->addLayer(alert, LayerHost::AlertDepth);
  settleAll();
  EXPECT_EQ(input->proxyImage(), nullptr);
  EXPECT_TRUE(fieldShows()) << "the field floats over the alert: the screen must disable its inputs";
  // childAt() returns the topmost child at a point, so getting the editor shows that a click there
  // would reach the field and not the alert.
  EXPECT_EQ(root->childAt(60, 80), field()->editor());
}

// Opens real top-level windows and makes them active, which leads the component to decide whether
// its picture must stand in. The decision depends on who owns the window, whether it is modal and
// whether it overlaps the field.
class StageTextFormTest : public StageTextFixture {
 protected:
  // A window of its own, opened from the group (an ancestor of the input).
  QDialog* openDialog(const QRect& rect, bool modal) {
    auto* dialog = new QDialog(group);
    dialog->setModal(modal);
    dialog->setGeometry(rect);
    dialog->show();
    // Activation is set explicitly, so the check does not wait for the window system to grant it.
    QApplication::setActiveWindow(dialog);
    settleAll();
    return dialog;
  }
  QRect globalInputRect() const { return QRect(input->mapToGlobal(QPoint(0, 0)), QSize(200, 30)); }
  QRect farAway() const { return globalInputRect().translated(0, 400); }
};

TEST_F(StageTextFormTest, AnOwnedNonModalWindowAwayFromTheFieldGivesThePictureUp) {
  QDialog* dialog = openDialog(farAway(), false);
  EXPECT_FALSE(input->showProxyImage());
  EXPECT_TRUE(fieldShows());
  // Ten pixels more on each side turn the 200 x 30 field into a 220 x 50 window that covers it
  // completely.
  dialog->setGeometry(globalInputRect().adjusted(-10, -10, 10, 10));
  settleAll();
  EXPECT_TRUE(input->showProxyImage()) << "the same window overlapping the field";
  EXPECT_FALSE(field()->visible());
  dialog->setGeometry(farAway());
  settleAll();
  EXPECT_FALSE(input->showProxyImage());
  EXPECT_TRUE(field()->visible());
}

TEST_F(StageTextFormTest, AModalWindowMakesThePictureStandInAndItsClosingGivesItUp) {
  // The place is the same as in the non-modal case, clear of the field, so modality alone brings
  // the picture in.
  QDialog* dialog = openDialog(farAway(), true);
  EXPECT_TRUE(input->showProxyImage());
  EXPECT_FALSE(field()->visible());
  dialog->hide();
  QApplication::setActiveWindow(root.get());
  settleAll();
  EXPECT_FALSE(input->showProxyImage());
  EXPECT_TRUE(field()->visible());
}

TEST_F(StageTextFormTest, AWindowNotOwnedByAnAncestorMakesThePictureStandIn) {
  // Without a parent the dialog belongs to no ancestor of the input, so even a distant, non-modal
  // one counts as covering. It also has to be deleted by hand.
  auto* stranger = new QDialog(nullptr);
  stranger->setGeometry(farAway());
  stranger->show();
  QApplication::setActiveWindow(stranger);
  settleAll();
  EXPECT_TRUE(input->showProxyImage());
  delete stranger;
  QApplication::setActiveWindow(root.get());
  settleAll();
  EXPECT_FALSE(input->showProxyImage());
}

TEST_F(StageTextPictureTest, ACommitDuringTheUnfreezeFadeHidesTheFieldUntilTheFormCheckClearsTheMark) {
  input->freezeStageText();
  input->unFreezeStageText();
  ASSERT_TRUE(field()->visible());
  // Forces a commit at once. The fading picture still has its mark set, and the commit goes by
  // that mark, so it hides the field that unfreezing had just shown.
  input->invalidateProperties();
  input->validateNow();
  EXPECT_FALSE(field()->visible()) << "the picture still stands in";
  // The input sits at (10, 20) in its group, so x = 11 is a real move; moving to the same place
  // would cause no update.
  input->move(11, 20);  // a viewport update runs the topmost-form check
  settleAll();
  EXPECT_FALSE(input->showProxyImage());
  EXPECT_TRUE(field()->visible());
}

}  // namespace

namespace {

using StageTextTransitionTest = StageTextFixture;

TEST_F(StageTextTransitionTest, OnAndroidATransitionWaitsForAFieldThatHasNotCompleted) {
  // The flags are static and apply to the existing input too, so the second half has to read them
  // again to leave Android behaviour.
  ExtendedStyleableStageText::readPlatformFlags(QStringLiteral("AND 6,4,2,0"), QStringLiteral("Linux 5.10"));
  EffectNotifier& effects = EffectNotifier::instance();
  NativeTextField::setReportsCompletion(false);
  input->setActualSize(220, 30);  // a resize: the field must report its completion again
  settle();
  ASSERT_TRUE(input->completeEventPending());
  effects.reportViewTransitionPrepare(nullptr);
  EXPECT_TRUE(effects.transitionsSuspended());
  scheduler.advance(1000);  // the wait for the completion ends
  EXPECT_FALSE(effects.transitionsSuspended());
  effects.reportViewTransitionEnd(nullptr);
  settle();
  EXPECT_FALSE(input->viewTransitionRunning());
  EXPECT_TRUE(field()->visible());

  // Elsewhere the navigator is never held back.
  ExtendedStyleableStageText::readPlatformFlags(QStringLiteral("LNX 6,4,2,0"), QStringLiteral("Linux 5.10"));
  // 230 differs from 220, so this is a real resize again, and completion reports are still off.
  // Only the platform flags differ from the first half.
  input->setActualSize(230, 30);
  settle();
  effects.reportViewTransitionPrepare(nullptr);
  EXPECT_FALSE(effects.transitionsSuspended());
  effects.reportViewTransitionEnd(nullptr);
}

TEST_F(StageTextTransitionTest, TheAncestorWatchFollowsAReparentedAncestor) {
  auto* other = new Component(root.get());
  other->setGeometry(100, 150, 300, 100);
  other->show();
  settle();
  // The list runs from the nearest ancestor to the root.
  EXPECT_EQ(input->watchedAncestors(), (QList<QWidget*>{group, root.get()}));
  group->setParent(other);
  group->move(0, 0);
  group->show();
  settle();
  EXPECT_EQ(input->watchedAncestors(), (QList<QWidget*>{group, other, root.get()}));
  // The viewport is the sum of the offsets up to the root: 100 + 0 + 10 = 110 and 150 + 0 + 20 =
  // 170.
  EXPECT_EQ(field()->viewPort(), QRect(110, 170, 200, 30));
  other->move(120, 150);
  settle();
  EXPECT_EQ(field()->viewPort(), QRect(130, 170, 200, 30)) << "the new ancestor is heard";
  other->hide();
  settle();
  EXPECT_FALSE(field()->visible());
}

}  // namespace
