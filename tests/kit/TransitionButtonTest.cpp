/*
 * Drives a TransitionButton by style rules and a fake clock, and checks which icon it shows at
 * each moment. A test hands its rules to make(), starts or stops the animation, moves time on with
 * scheduler.advance() and compares shown(), the name of the current icon. Time stands still
 * between the calls to advance(), so a delay can be checked to the millisecond. The sheet is
 * reached through a global instance, which the fixture installs before a test and clears after it.
 */
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

#include "framework/FakeScheduler.h"
#include "framework/StyleSheet.h"
#include "kit/TransitionButton.h"
#include "support/TestEnvironment.h"

namespace {

// Each test: the fake timer service and a style sheet of its own.
class TransitionButtonTest : public ::testing::Test {
 protected:
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  // The button goes while the sheet is still installed. The global pointer is cleared next,
  // because the sheet is a member of the fixture and dies with it.
  void TearDown() override {
    button.reset();
    StyleSheet::setInstance(nullptr);
  }
  // The rules are loaded before the button is built and polished, so that polishing finds them. A
  // call replaces the button made before, which lets a test call it in a loop. A rule error fails
  // the test but does not stop it.
  TransitionButton& make(const QString& rules) {
    EXPECT_TRUE(sheet.loadString(rules)) << sheet.errors().join("; ").toStdString();
    button = std::make_unique<TransitionButton>();
    button->ensurePolished();
    return *button;
  }
  QString shown() const { return button->iconStyle().toString(); }

  // Members are destroyed in reverse order, so the timer service outlives the sheet and the
  // button.
  FakeScheduler scheduler;
  StyleSheet sheet;
  std::unique_ptr<TransitionButton> button;
};

TEST_F(TransitionButtonTest, StepsThroughTheIconsEveryDelayWithoutEnd) {
  make(
      "TransitionButton { icon: 'plain.svg'; transitionDelay: 500; transitionIconStep1: 's1.svg';"
      " transitionIconStep2: 's2.svg'; transitionIconStep3: 's3.svg'; }");
  EXPECT_EQ(shown(), "plain.svg");
  button->startAnimating();
  EXPECT_TRUE(button->isAnimating());
  QStringList seen{shown()};
  for (int i = 0; i < 4; ++i) {
    // 499 and then 1 make up the delay of 500: the first advance must change nothing, the second
    // must bring the next step.
    scheduler.advance(499);
    EXPECT_EQ(shown(), seen.last()) << "changed before the delay";
    scheduler.advance(1);
    seen << shown();
  }
  // The start shows s1 and four delays follow, so the three steps wrap once: 1, 2, 3, 1, 2.
  EXPECT_EQ(seen, QStringList({"s1.svg", "s2.svg", "s3.svg", "s1.svg", "s2.svg"}));
}

TEST_F(TransitionButtonTest, DrawsTheIconItShows) {
  // Writes a real picture to disk, because this test looks at pixels and not only at icon names.
  auto square = [](const QString& name, const char* colour) {
    const QString path = TestEnvironment::home() + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                              "<rect width='32' height='32' fill='%1'/></svg>")
                   .arg(QString::fromLatin1(colour))
                   .toUtf8());
    return path;
  };
  const QString red = square("red.svg", "#ff0000");
  const QString blue = square("blue.svg", "#0000ff");
  // No icon and no delay are set here, so the button starts blank and steps after the default
  // 1000.
  make(QStringLiteral("TransitionButton { transitionIconStep1: '%1'; transitionIconStep2: '%2'; }").arg(red, blue));
  EXPECT_TRUE(button->icon().isNull()) << "no plain icon";
  auto centre = [this] {
    const QImage image = button->icon().pixmap(button->iconSize()).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
  };
  button->startAnimating();
  EXPECT_EQ(centre(), QColor(Qt::red));
  scheduler.advance(1000);
  EXPECT_EQ(centre(), QColor(Qt::blue));
}

TEST_F(TransitionButtonTest, TheSequenceEndsAtTheFirstMissingStep) {
  // Step 3 is missing, so the sequence is a and b alone, and d.svg must not turn up in two full
  // rounds.
  make(
      "TransitionButton { transitionIconStep1: 'a.svg'; transitionIconStep2: 'b.svg';"
      " transitionIconStep4: 'd.svg'; }");
  button->startAnimating();
  QStringList seen{shown()};
  for (int i = 0; i < 3; ++i) {
    scheduler.advance(1000);  // the default delay
    seen << shown();
  }
  EXPECT_EQ(seen, QStringList({"a.svg", "b.svg", "a.svg", "b.svg"}));
}

TEST_F(TransitionButtonTest, StopShowsTheEndIconOrTheDefaultIcon) {
  struct Case {
    const char* name;
    const char* endIconRule;
    bool showEndIcon;
    bool animateFirst;
    const char* expected;
  } cases[] = {
      {"end icon asked and set", "transitionEndIcon: 'end.svg';", true, true, "end.svg"},
      {"end icon asked, none set: the icon it had at the start", "", true, true, "plain.svg"},
      {"end icon not asked", "transitionEndIcon: 'end.svg';", false, true, "plain.svg"},
      {"not animating still shows the end icon", "transitionEndIcon: 'end.svg';", true, false, "end.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the sheet so that the end icon of the case before cannot reach this one.
    sheet.clear();
    make(QStringLiteral("TransitionButton { icon: 'plain.svg'; transitionIconStep1: 's1.svg';"
                        " transitionIconStep2: 's2.svg'; %1 }")
             .arg(QString::fromLatin1(c.endIconRule)));
    if (c.animateFirst) {
      button->startAnimating();
      scheduler.advance(1000);
      // s2.svg differs from each expected icon, so a stop that changed nothing would be noticed.
      ASSERT_EQ(shown(), "s2.svg");
    }
    button->stopAnimating(c.showEndIcon);
    EXPECT_FALSE(button->isAnimating());
    EXPECT_EQ(button->sequence().index(), -1);
    EXPECT_EQ(shown(), QString::fromLatin1(c.expected));
    const QString after = shown();
    // Five default delays; a timer left running would have moved the icon on.
    scheduler.advance(5000);
    EXPECT_EQ(shown(), after) << "the steps went on after the stop";
  }
}

TEST_F(TransitionButtonTest, ASecondStartChangesNothing) {
  make("TransitionButton { transitionIconStep1: 'a.svg'; transitionIconStep2: 'b.svg'; }");
  button->startAnimating();
  scheduler.advance(1000);
  // A second timer would show up in this count. It would also step twice in the next 1000, from b
  // over a back to b, which the last check would catch.
  const int pending = scheduler.pendingCount();
  button->startAnimating();
  EXPECT_EQ(shown(), "b.svg");
  EXPECT_EQ(button->sequence().index(), 1);
  EXPECT_EQ(scheduler.pendingCount(), pending);
  scheduler.advance(1000);
  EXPECT_EQ(shown(), "a.svg");
}

TEST_F(TransitionButtonTest, WithoutStepsStartingDoesNothing) {
  // With an end icon but no steps, a start must neither set a timer nor touch the icon, while a
  // stop still shows the end icon.
  make("TransitionButton { icon: 'plain.svg'; transitionEndIcon: 'end.svg'; }");
  button->startAnimating();
  EXPECT_FALSE(button->isAnimating());
  EXPECT_EQ(scheduler.pendingCount(), 0);
  EXPECT_EQ(shown(), "plain.svg");
  button->stopAnimating();
  EXPECT_EQ(shown(), "end.svg");
}

TEST_F(TransitionButtonTest, TakesANewEndIconWhenItsStyleNameChanges) {
  make(
      "TransitionButton { icon: 'plain.svg'; transitionIconStep1: 'a.svg'; transitionEndIcon: 'end.svg'; }"
      "TransitionButton.connected { transitionEndIcon: 'connected.svg'; transitionIconStep1: 'other.svg'; }");
  // The new style name matches the second rule, which changes both the end icon and step 1. Only
  // the end icon is taken over, since the steps were read when the button was polished.
  button->setStyleName("connected");
  EXPECT_EQ(button->sequence().endIcon().toString(), "connected.svg");
  button->startAnimating();
  EXPECT_EQ(shown(), "a.svg") << "step icons are read only once";
  button->stopAnimating();
  EXPECT_EQ(shown(), "connected.svg");
}

}  // namespace
