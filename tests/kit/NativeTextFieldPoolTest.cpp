/*
 * Exercises a static pool that lends native text fields to components, with plain QObjects as the
 * components. A field given back stays tied to its last component: that component gets it again
 * with its settings, while another one gets it reset and the tie ends. Single-line and multi-line
 * fields live in separate pools, which grow by five and later shrink back to five free fields. The
 * shrink runs on a timer that the fake scheduler moves forward, so the tests need no real waiting.
 */
#include <QObject>

#include <gtest/gtest.h>

#include "framework/FakeScheduler.h"
#include "kit/StageTextPool.h"
#include "platform/NativeTextField.h"

namespace {

class NativeTextFieldPoolTest : public ::testing::Test {
 protected:
  // The pool is static and outlives each test. Clearing it on both sides keeps fields, ties and
  // running timers from reaching the next test.
  void SetUp() override { StageTextPool::clear(); }
  void TearDown() override { StageTextPool::clear(); }

  // Virtual time in milliseconds: timers fire only when a test calls advance().
  FakeScheduler scheduler;
  QObject a, b, c;
};

TEST_F(NativeTextFieldPoolTest, MakesFiveAtATimeAndHandsOutFromTheEnd) {
  NativeTextField* first = StageTextPool::acquireStageText(&a, false);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->multiline());
  // Five made, one handed out. The list is a copy, so it still names the last free field after the
  // next acquire has taken it.
  const QList<NativeTextField*> free = StageTextPool::freeFields(false);
  EXPECT_EQ(free.size(), 4);
  EXPECT_FALSE(free.contains(first));
  EXPECT_TRUE(StageTextPool::freeFields(true).isEmpty());

  NativeTextField* second = StageTextPool::acquireStageText(&b, false);
  EXPECT_EQ(second, free.last()) << "handed out from the end";
  // Three fields are left after the second acquire, so these calls empty the pool and the next one
  // has to make five more and keep four.
  for (int i = 0; i < 3; ++i) StageTextPool::acquireStageText(&c, false);
  EXPECT_TRUE(StageTextPool::freeFields(false).isEmpty());
  StageTextPool::acquireStageText(&c, false);
  EXPECT_EQ(StageTextPool::freeFields(false).size(), 4) << "an empty pool makes five more";

  NativeTextField* multi = StageTextPool::acquireStageText(&a, true);
  EXPECT_TRUE(multi->multiline());
  EXPECT_EQ(StageTextPool::freeFields(true).size(), 4);
}

TEST_F(NativeTextFieldPoolTest, TiedFieldComesBackFromWhereverItLies) {
  NativeTextField* fa = StageTextPool::acquireStageText(&a, false);
  NativeTextField* fb = StageTextPool::acquireStageText(&b, false);
  fa->setText(QStringLiteral("a's password"));
  fa->setMaxChars(20);
  // Afterwards the free list ends with a's field and then b's. Taking simply from the end would
  // give a the wrong one.
  StageTextPool::releaseStageText(&a, fa);
  EXPECT_EQ(fa->text(), QString()) << "no text waits in a free field";
  StageTextPool::releaseStageText(&b, fb);  // a's field is no longer at the end

  NativeTextField* again = StageTextPool::acquireStageText(&a, false);
  EXPECT_EQ(again, fa);
  EXPECT_EQ(again->maxChars(), 20) << "its settings stay";
  // A tie counts as cached only while the field lies in the pool; a's is in use again, b's is not.
  EXPECT_FALSE(StageTextPool::hasCachedStageText(&a));
  EXPECT_TRUE(StageTextPool::hasCachedStageText(&b));
  EXPECT_EQ(StageTextPool::freeFields(false).last(), fb);
}

TEST_F(NativeTextFieldPoolTest, AnotherComponentGetsTheFieldResetToTheCleanValues) {
  NativeTextField* fa = StageTextPool::acquireStageText(&a, false);
  // Read from the untouched field instead of being written out here, so the test does not depend
  // on what these two defaults are.
  const QString cleanKeyboard = fa->softKeyboardType();
  const bool cleanCorrect = fa->autoCorrect();
  fa->setText(QStringLiteral("secret"));
  fa->setDisplayAsPassword(true);
  fa->setMaxChars(4);
  fa->setRestrict(QStringLiteral("0-9"));
  fa->setEditable(false);
  fa->setSoftKeyboardType(QStringLiteral("number"));
  fa->setReturnKeyLabel(QStringLiteral("search"));
  fa->setAutoCapitalize(QStringLiteral("all"));
  fa->setAutoCorrect(!cleanCorrect);
  StageTextPool::releaseStageText(&a, fa);

  // This component has no tied field, so it gets the last free one, which is the one just changed
  // in every setting.
  NativeTextField* fb = StageTextPool::acquireStageText(&b, false);
  ASSERT_EQ(fb, fa);
  EXPECT_EQ(fb->text(), QString());
  EXPECT_FALSE(fb->displayAsPassword());
  EXPECT_EQ(fb->maxChars(), 0);
  EXPECT_EQ(fb->restrict(), QString());
  EXPECT_TRUE(fb->editable());
  EXPECT_EQ(fb->softKeyboardType(), cleanKeyboard);
  EXPECT_EQ(fb->returnKeyLabel(), QStringLiteral("default"));
  EXPECT_EQ(fb->autoCapitalize(), QStringLiteral("none"));
  EXPECT_EQ(fb->autoCorrect(), cleanCorrect);
  EXPECT_FALSE(StageTextPool::hasCachedStageText(&a));
  // The old field now belongs to the other component, so the first one cannot get it back and
  // starts with a different one.
  NativeTextField* other = StageTextPool::acquireStageText(&a, false);
  EXPECT_NE(other, fa);
}

TEST_F(NativeTextFieldPoolTest, CleanValuesComeFromTheFirstUntiedHandOut) {
  // The first field handed out is changed before anything is captured from a
  // second one: the values of that first field at hand-out are the clean ones.
  NativeTextField* first = StageTextPool::acquireStageText(&a, false);
  first->setReturnKeyLabel(QStringLiteral("go"));  // after capture: not clean
  StageTextPool::releaseStageText(&a, first);
  // If the clean values were captured at give-back or at this second hand-out, the label would
  // read "go".
  NativeTextField* fb = StageTextPool::acquireStageText(&b, false);
  EXPECT_EQ(fb, first);
  EXPECT_EQ(fb->returnKeyLabel(), QStringLiteral("default"));
}

TEST_F(NativeTextFieldPoolTest, ShrinksAfterTheLastGiveBackDestroyingTheLongestFree) {
  QObject owners[7];
  QList<NativeTextField*> held;
  for (QObject& o : owners) held << StageTextPool::acquireStageText(&o, false);
  // 5 + 5 made, 7 held: 3 free.
  ASSERT_EQ(StageTextPool::freeFields(false).size(), 3);
  // Three free fields become five after two give-backs, which starts no timer. The sixth one
  // starts it.
  StageTextPool::releaseStageText(&owners[0], held[0]);
  StageTextPool::releaseStageText(&owners[1], held[1]);
  EXPECT_FALSE(StageTextPool::shrinkPending(false)) << "five free fields are kept";
  StageTextPool::releaseStageText(&owners[2], held[2]);
  EXPECT_TRUE(StageTextPool::shrinkPending(false));
  // New arrivals go to the end, so the front of the list holds the fields that have been free
  // longest. Seven will be free when the timer fires, so these two are the surplus over five.
  const QList<NativeTextField*> longestFree = StageTextPool::freeFields(false).mid(0, 2);

  scheduler.advance(4000);
  StageTextPool::releaseStageText(&owners[3], held[3]);
  // One millisecond short of the interval since the last give-back, though 13999 have passed since
  // the timer first started.
  scheduler.advance(9999);
  EXPECT_EQ(StageTextPool::freeFields(false).size(), 7) << "the timer restarted at the last give-back";
  EXPECT_FALSE(StageTextPool::shrinkPending(true)) << "the multi-line pool has its own timer";

  // Taking fields while the shrink is pending does not cancel it.
  QPointer<NativeTextField> gone0 = longestFree[0];
  QPointer<NativeTextField> gone1 = longestFree[1];
  scheduler.advance(1);
  // Both destroyed fields had never been handed out. One such field and the four that came back
  // remain.
  EXPECT_EQ(StageTextPool::freeFields(false).size(), 5);
  EXPECT_TRUE(gone0.isNull());
  EXPECT_TRUE(gone1.isNull());
  EXPECT_FALSE(StageTextPool::shrinkPending(false));
  // The fields given back stay, still tied to their components.
  EXPECT_TRUE(StageTextPool::hasCachedStageText(&owners[0]));
  EXPECT_TRUE(StageTextPool::hasCachedStageText(&owners[3]));
}

TEST_F(NativeTextFieldPoolTest, TiedFieldsAreDestroyedByTheShrinkAndTheirComponentsGetCleanOnes) {
  QObject owners[6];
  QList<NativeTextField*> held;
  for (QObject& o : owners) held << StageTextPool::acquireStageText(&o, false);
  // Ten made, six held; giving all six back leaves ten free, the four never
  // handed out first, then the fields in the order they came back.
  held[0]->setText(QStringLiteral("owner 0"));
  for (int i = 0; i < 6; ++i) StageTextPool::releaseStageText(&owners[i], held[i]);
  const QList<NativeTextField*> free = StageTextPool::freeFields(false);
  ASSERT_EQ(free.size(), 10);
  EXPECT_EQ(free.mid(4), held);
  // Tracks the first owner's field through the shrink; held[0] itself must not be dereferenced
  // afterwards.
  QPointer<NativeTextField> ownersField = held[0];

  // The multi-line pool has its own timer and is not shrunk with this one.
  QObject m[6];
  QList<NativeTextField*> heldMulti;
  for (QObject& o : m) heldMulti << StageTextPool::acquireStageText(&o, true);
  // Four free multi-line fields become five here, which starts no timer. The give-back 5000 later
  // makes six, so this timer ends at 15000, while the single-line one ends at 10000.
  StageTextPool::releaseStageText(&m[0], heldMulti[0]);
  scheduler.advance(5000);
  StageTextPool::releaseStageText(&m[1], heldMulti[1]);
  ASSERT_TRUE(StageTextPool::shrinkPending(true));

  scheduler.advance(5000);
  // Ten free fields shrink to the last five. The four unused ones go first, then the first
  // owner's, and its tie goes with it.
  EXPECT_EQ(StageTextPool::freeFields(false), held.mid(1));
  EXPECT_TRUE(ownersField.isNull());
  EXPECT_FALSE(StageTextPool::hasCachedStageText(&owners[0]));
  EXPECT_TRUE(StageTextPool::hasCachedStageText(&owners[1]));
  EXPECT_EQ(StageTextPool::freeFields(true).size(), 6);

  NativeTextField* replacement = StageTextPool::acquireStageText(&owners[0], false);
  // The field was tied to the last owner, who loses it, as the check on the cached tie below
  // shows.
  EXPECT_EQ(replacement, held[5]) << "another field, from the end";
  EXPECT_EQ(replacement->text(), QString());
  EXPECT_FALSE(StageTextPool::hasCachedStageText(&owners[5]));

  // Time is now 15000, when the multi-line timer fires and brings its six free fields down to
  // five.
  scheduler.advance(5000);
  EXPECT_EQ(StageTextPool::freeFields(true).size(), 5);
}

TEST_F(NativeTextFieldPoolTest, AShrinkWithFiveOrFewerFreeDestroysNothing) {
  QObject owners[6];
  QList<NativeTextField*> held;
  for (QObject& o : owners) held << StageTextPool::acquireStageText(&o, false);
  StageTextPool::releaseStageText(&owners[0], held[0]);
  StageTextPool::releaseStageText(&owners[1], held[1]);
  ASSERT_TRUE(StageTextPool::shrinkPending(false));
  // These two owners have nothing cached, so each takes a field from the end. That lowers the six
  // free fields to four before the timer runs out.
  StageTextPool::acquireStageText(&owners[4], false);
  StageTextPool::acquireStageText(&owners[5], false);
  const QList<NativeTextField*> before = StageTextPool::freeFields(false);
  // With four free there is no surplus over five, so the list must stay the same in content and
  // order.
  scheduler.advance(StageTextPool::poolTimerInterval);
  EXPECT_EQ(StageTextPool::freeFields(false), before);
}

TEST_F(NativeTextFieldPoolTest, ADestroyedComponentLosesItsTie) {
  auto* owner = new QObject;
  NativeTextField* field = StageTextPool::acquireStageText(owner, false);
  StageTextPool::releaseStageText(owner, field);
  EXPECT_TRUE(StageTextPool::hasCachedStageText(owner));
  // The tie must end with the component, or a new object at the same address could be taken for
  // the old one. The field itself stays in the pool.
  delete owner;
  EXPECT_EQ(StageTextPool::tiedComponent(field), nullptr);
  EXPECT_EQ(StageTextPool::freeFields(false).last(), field);
}

}  // namespace
