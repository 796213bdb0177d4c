/*
 * Checks the step logic without a button, a style sheet or a timer. Styles come from a lookup
 * function over a map, read() takes them in, and start() and next() hand out the icons in turn.
 */
#include <QMap>

#include <gtest/gtest.h>

#include "kit/TransitionIconSequence.h"

namespace {

// The map is captured by value, so the lookup stays usable after the caller's map is gone. A name
// not in the map gives an invalid QVariant, which stands for a style that is not set.
TransitionIconSequence::StyleLookup stylesOf(QMap<QString, QVariant> values) {
  return [values](const QString& name) { return values.value(name); };
}

TEST(TransitionIconSequence, StepsEndBeforeTheFirstMissingNumber) {
  struct Case {
    const char* name;
    QMap<QString, QVariant> styles;
    QStringList expected;
  } cases[] = {
      {"three steps",
       {{"transitionIconStep1", "a"}, {"transitionIconStep2", "b"}, {"transitionIconStep3", "c"}},
       {"a", "b", "c"}},
      {"gap at 3", {{"transitionIconStep1", "a"}, {"transitionIconStep2", "b"}, {"transitionIconStep4", "d"}},
       {"a", "b"}},
      {"no first step", {{"transitionIconStep2", "b"}}, {}},
      {"empty value ends it", {{"transitionIconStep1", "a"}, {"transitionIconStep2", ""}}, {"a"}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList got;
    for (const QVariant& v : TransitionIconSequence::readSteps(stylesOf(c.styles))) got << v.toString();
    EXPECT_EQ(got, c.expected);
  }
}

TEST(TransitionIconSequence, ReadsDelayAndEndIconOnlyWhenSet) {
  TransitionIconSequence unset;
  unset.read(stylesOf({{"transitionIconStep1", "a"}}));
  EXPECT_EQ(unset.delay(), 1000);
  EXPECT_FALSE(unset.endIcon().isValid());

  TransitionIconSequence set;
  set.read(stylesOf({{"transitionDelay", 500}, {"transitionEndIcon", "end"}}));
  EXPECT_EQ(set.delay(), 500);
  EXPECT_EQ(set.endIcon().toString(), "end");
  // A delay and an end icon alone make no sequence: start() has nothing to give and the index
  // stays at -1.
  EXPECT_TRUE(set.isEmpty());
  EXPECT_FALSE(set.start().isValid());
  EXPECT_EQ(set.index(), -1);
}

TEST(TransitionIconSequence, StepsWrapAroundWithoutEnd) {
  TransitionIconSequence seq;
  seq.read(stylesOf({{"transitionIconStep1", "1"}, {"transitionIconStep2", "2"}, {"transitionIconStep3", "3"}}));
  QStringList shown{seq.start().toString()};
  // From index 0, five steps over three icons end at 5 mod 3 = 2, the icon "3".
  for (int i = 0; i < 5; ++i) shown << seq.next().toString();
  EXPECT_EQ(shown, QStringList({"1", "2", "3", "1", "2", "3"}));
  EXPECT_EQ(seq.index(), 2);
  seq.reset();
  EXPECT_EQ(seq.index(), -1);
}

}  // namespace
