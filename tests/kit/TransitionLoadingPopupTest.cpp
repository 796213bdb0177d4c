/*
 * Opens the popup on an application root through the shared fixture and checks its labels, its
 * step icons and the ways it can close. Time moves only by scheduler.advance(), so steps and
 * delayed closes happen at exact moments. Icons are checked in both forms, as pictures that share
 * one image element and as widget classes made anew for each step. The closing tests count the
 * closed signal, which must come once however many closes are asked for.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/TransitionPopupFixture.h"

// A step icon given as a class: the popup makes one instance per step.
class TestStepIcon : public QWidget {
  Q_OBJECT
 public:
  // The counter goes up here and down in the destructor, so it holds the number of instances
  // alive, not the number ever made.
  explicit TestStepIcon(QWidget* parent = nullptr) : QWidget(parent) { ++made; }
  ~TestStepIcon() override { --made; }
  static inline int made = 0;
};
// Makes the class known by its name, since the rules of a test below name it as a bare word and
// not as a quoted path.
RYV_REGISTER_CLASS(TestStepIcon)

namespace {

TEST_F(TransitionPopup, StartsSteppingWhenMadeAndWritesItsLabels) {
  open();
  ASSERT_NE(popup->skin(), nullptr) << popup->skinError().toStdString();
  EXPECT_TRUE(popup->isAnimating());
  EXPECT_EQ(titleLabel()->text(), "Connecting in progress...");
  EXPECT_TRUE(popup->part<QLabel>("messageLabel")->text().startsWith("Please select ALLOW"));
  QStringList seen{popup->currentIcon().toString()};
  for (int i = 0; i < 3; ++i) {
    scheduler.advance(500);
    seen << popup->currentIcon().toString();
  }
  EXPECT_EQ(seen, QStringList({"icons/step1.svg", "icons/step2.svg", "icons/step3.svg", "icons/step1.svg"}));
  // Pictures share the one image element in the icon group.
  ASSERT_NE(popup->iconImage(), nullptr);
  // The style value is "icons/step1.svg"; the image element gets it with the resource prefix ":/"
  // in front.
  EXPECT_EQ(popup->iconImage()->source(), ":/icons/step1.svg");
  EXPECT_EQ(popup->iconImage()->parentWidget(), popup->part<QWidget>("iconHoler"));
  EXPECT_EQ(popup->part<QWidget>("iconHoler")->findChildren<VectorIcon*>().size(), 1);
}

TEST_F(TransitionPopup, WithoutAutoAnimatingWaitsForStart) {
  // The third argument turns automatic animation off, so no step is current until startAnimating()
  // is called.
  open(QString::fromLatin1(kRules), {480, 800}, false);
  EXPECT_FALSE(popup->isAnimating());
  EXPECT_FALSE(popup->currentIcon().isValid());
  popup->startAnimating();
  EXPECT_EQ(popup->currentIcon().toString(), "icons/step1.svg");
}

TEST_F(TransitionPopup, AClassIconIsMadeAnewForEachStep) {
  open(
      "TransitionLoadingPopup { skinClass: Skin_TransitionLoadingPopup; transitionIconStep1: TestStepIcon;"
      " transitionIconStep2: TestStepIcon; }");
  QWidget* first = popup->iconInstance();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(qobject_cast<TestStepIcon*>(first), nullptr);
  // These rules set no delay, so the default of 1000 brings the second step. Two instances have
  // been made by then, and a count of 1 shows that one is already destroyed.
  scheduler.advance(1000);
  EXPECT_NE(popup->iconInstance(), first);
  EXPECT_EQ(TestStepIcon::made, 1) << "the icon made before must go";
  EXPECT_EQ(popup->iconImage(), nullptr);
}

TEST_F(TransitionPopup, CloseWithDelayShowsTheEndAndClosesOnceAfterTwoSeconds) {
  open();
  QSignalSpy closed(popup.data(), &TransitionLoadingPopup::closed);
  scheduler.advance(500);
  popup->closeWithDelay();
  EXPECT_FALSE(popup->isAnimating());
  EXPECT_EQ(titleLabel()->text(), "Successfully connected");
  EXPECT_EQ(popup->currentIcon().toString(), "icons/done.svg");
  // The delayed close counts from the call and not from the last step: 1999 leaves the popup open,
  // 1 more closes it.
  scheduler.advance(1999);
  EXPECT_EQ(closed.count(), 0);
  EXPECT_TRUE(root->layers()->contains(popup));
  scheduler.advance(1);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(root->layers()->contains(popup));
  // Closing takes the popup out of its layer without deleting it, so it can still be questioned
  // below. The fixture deletes it at the end.
  EXPECT_EQ(popup->parentWidget(), nullptr);
  scheduler.advance(5000);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_EQ(popup->currentIcon().toString(), "icons/done.svg");
}

TEST_F(TransitionPopup, ACloseBeforeThePendingDelayedCloseDispatchesOnce) {
  open();
  QSignalSpy closed(popup.data(), &TransitionLoadingPopup::closed);
  // Three closes meet here: the delayed one, the direct one that overtakes it, and another after
  // the delay has run out. Only the first to take effect may emit closed.
  popup->closeWithDelay(2000);
  popup->close();
  EXPECT_EQ(closed.count(), 1);
  scheduler.advance(2000);
  popup->close();
  EXPECT_EQ(closed.count(), 1);
}

TEST_F(TransitionPopup, ATapOnTheCloseButtonCloses) {
  open();
  QSignalSpy closed(popup.data(), &TransitionLoadingPopup::closed);
  auto* button = popup->part<QAbstractButton>("closeButton");
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(root->layers()->contains(popup));
}

// The creator drops the popup on "close" by deleting it there, whichever way it closed.
TEST_F(TransitionPopup, TheCreatorMayDeleteItOnClose) {
  struct Case {
    const char* name;
    bool byTap;  // else the delayed close
  } cases[] = {{"a tap on the close button", true}, {"the delayed close", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sheet.clear();
    // Makes a new root and popup in each pass. The popup of the pass before has deleted itself by
    // then.
    open();
    int closes = 0;
    // The popup dies while it is still emitting closed, so its code may not touch a member after
    // the emit. The QPointer turns null, which the check below relies on.
    QObject::connect(popup.data(), &TransitionLoadingPopup::closed, popup.data(), [this, &closes] {
      ++closes;
      delete popup.data();
    });
    if (c.byTap) {
      popup->part<QAbstractButton>("closeButton")->click();
    } else {
      popup->closeWithDelay();
      scheduler.advance(TransitionLoadingPopup::DEFAULT_CLOSE_DELAY_MS);
    }
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(popup.isNull());
    scheduler.advance(5000);  // no step timer or delayed close left behind
    EXPECT_EQ(scheduler.pendingCount(), 0);
  }
}

TEST_F(TransitionPopup, WithoutStepsStoppingStillShowsTheEnd) {
  // With no steps the popup does not animate although it was opened to do so. Stopping must still
  // switch the title and the icon to the finished state.
  open(
      "TransitionLoadingPopup { skinClass: Skin_TransitionLoadingPopup; transitionEndIcon: 'icons/done.svg'; }");
  EXPECT_FALSE(popup->isAnimating());
  popup->stopAnimating();
  EXPECT_EQ(titleLabel()->text(), "Successfully connected");
  EXPECT_EQ(popup->currentIcon().toString(), "icons/done.svg");
}

}  // namespace

#include "TransitionLoadingPopupTest.moc"
