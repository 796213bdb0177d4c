/*
 * Checks the option picker as a user meets it: waiting with no options, choosing, cancelling,
 * pressing back and running out of time. Most tests open the picker through the fixture, let
 * pending work run with settle(), then move the fake clock or click. Results arrive through
 * fixture state: timeOuts counts calls of the time-out handler, and closes collects the value
 * carried by each close event. A closed picker leaves its layer at once but is deleted only in a
 * later settle(), so the fixture's QPointer has to be checked before it is used after that.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include "framework/Button.h"
#include "kit/OptionPickerFixture.h"
#include "shell/MobileUtils.h"
#include "shell/ViewController.h"

namespace {
// The picker is built by hand rather than with open(), because the no-option message has to be set
// before the picker is added and initialised. A null QString skips the setter and so leaves the
// default text in place, which an empty string would not do.
TEST_F(OptionPicker, LeftAloneWithoutOptionsItSaysThereIsNothingToChoose) {
  struct Case {
    const char* name;
    QString noOptionMessage;  // null: the default
    QString expected;
  } cases[] = {
      {"default text", QString(), QStringLiteral("You do not have any option to select")},
      {"own text", QStringLiteral("No device found"), QStringLiteral("No device found")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timeOuts = 0;
    // Removes the picker of the previous round; in the first round the pointer is null and the
    // delete does nothing. The counter is reset as well, so that each case counts its own
    // time-out.
    delete picker.data();
    picker = new OnLoadMultipleOptionsAlertView;
    if (!c.noOptionMessage.isNull()) picker->setNoOptionAfterTimeOutMessage(c.noOptionMessage);
    picker->setTimeOutDelay(10000);
    picker->registerTimeOutHandler([this] { ++timeOuts; });
    app->layers()->addLayer(picker, LayerHost::PickerDepth);
    picker->initialize();
    settle();
    EXPECT_TRUE(options().isEmpty()) << "no default Ok button";
    // The delay is 10000 ms, so the clock stops 1 ms short, where the spinner must still run, and
    // the next single step reaches the limit.
    scheduler.advance(9999);
    EXPECT_EQ(timeOuts, 0);
    EXPECT_TRUE(spinner()->isAnimating());
    scheduler.advance(1);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FALSE(spinner()->isAnimating());
    EXPECT_EQ(messageLabel()->text(), c.expected);
    EXPECT_TRUE(options().isEmpty());
    EXPECT_TRUE(pickerShows()) << "the picker stays open after the time-out";
    // Six more delays pass to show that the time-out is not repeated.
    scheduler.advance(60000);
    EXPECT_EQ(timeOuts, 1);
  }
}

// Options handed over together get a position name followed by their type: the first of three
// becomes "first samsungSmartTVType", and the one without a type is plain "last". An option added
// afterwards gets only its type, and "last" stays where it was.
TEST_F(OptionPicker, KnownOptionsTakePositionNamesLaterOnesTheirOwnAlone) {
  open({{QStringLiteral("Living room"), QStringLiteral("tv1"), QStringLiteral("samsungSmartTVType")},
        {QStringLiteral("Kitchen"), QStringLiteral("cc1"), QStringLiteral("chromeCastType")},
        {QStringLiteral("Bedroom"), QStringLiteral("cc2"), QString()}});
  picker->addOption(QStringLiteral("Study"), QStringLiteral("cc3"), QStringLiteral("chromeCastType"));
  const QList<Button*> buttons = options();
  ASSERT_EQ(buttons.size(), 4);
  EXPECT_EQ(styleNameOf(buttons[0]), QStringLiteral("first samsungSmartTVType"));
  EXPECT_EQ(styleNameOf(buttons[1]), QStringLiteral("middle chromeCastType"));
  EXPECT_EQ(styleNameOf(buttons[2]), QStringLiteral("last"));
  EXPECT_EQ(styleNameOf(buttons[3]), QStringLiteral("chromeCastType"));
  EXPECT_EQ(buttons[3]->label(), QStringLiteral("Study"));
  EXPECT_GE(buttons[3]->minimumWidth(), 80);
  // Full width in the vertical layout, like the options known at once.
  settle();
  EXPECT_EQ(buttons[3]->width(), buttons[0]->width());

  // The close event carries the option's second string, "cc3", and not its label.
  buttons[3]->click();
  ASSERT_EQ(closes.size(), 1);
  EXPECT_EQ(closes[0].toString(), QStringLiteral("cc3"));
}

TEST_F(OptionPicker, AnOptionAfterTheTimeOutCanStillBeChosen) {
  open({}, 5000);
  scheduler.advance(5000);
  ASSERT_EQ(timeOuts, 1);
  // The clock has already reached the 5000 ms limit here. The new option does not replace the
  // no-option message, yet clicking it closes the picker with its value and does not run the
  // handler again.
  picker->addOption(QStringLiteral("Late TV"), QStringLiteral("late"), QStringLiteral("samsungSmartTVType"));
  EXPECT_EQ(messageLabel()->text(), QStringLiteral("You do not have any option to select"));
  ASSERT_EQ(options().size(), 1);
  options()[0]->click();
  ASSERT_EQ(closes.size(), 1);
  EXPECT_EQ(closes[0].toString(), QStringLiteral("late"));
  EXPECT_FALSE(pickerShows());
  EXPECT_EQ(timeOuts, 1);
}

// Closing by choice does not stop the timer. After 2000 ms and the choice, 27999 ms leave it 1 ms
// short of 30000, and the last step runs the handler although the picker is gone.
TEST_F(OptionPicker, AChoiceClosesAtOnceAndTheTimeOutStillRunsAtItsTime) {
  open({{QStringLiteral("Living room"), QStringLiteral("tv1"), QStringLiteral("samsungSmartTVType")}}, 30000);
  scheduler.advance(2000);
  options()[0]->click();
  ASSERT_EQ(closes.size(), 1);
  EXPECT_EQ(closes[0].toString(), QStringLiteral("tv1"));
  EXPECT_FALSE(pickerShows());
  EXPECT_EQ(timeOuts, 0);
  // This has to come before settle(): the picker is closed but not yet deleted, so its buttons can
  // still be reached.
  options()[0]->click();
  EXPECT_EQ(closes.size(), 1) << "a second tap does nothing";
  settle();  // the picker is discarded
  EXPECT_TRUE(picker.isNull());
  scheduler.advance(27999);
  EXPECT_EQ(timeOuts, 0);
  scheduler.advance(1);
  EXPECT_EQ(timeOuts, 1) << "the handler outlives the picker";
  scheduler.advance(60000);
  EXPECT_EQ(timeOuts, 1);
}

TEST_F(OptionPicker, CancelRunsTheHandlerOnceClosesWithoutValueAndGivesFocusBack) {
  open({{QStringLiteral("Kitchen"), QStringLiteral("cc1"), QStringLiteral("chromeCastType")}});
  View* screen = ViewController::getCurrentView();
  ASSERT_NE(screen, nullptr);
  // QApplication::focusWidget() reports a widget only in the active window, so the application
  // window is activated before focus is compared.
  QApplication::setActiveWindow(app.get());
  auto* cancel = picker->part<QAbstractButton>(QStringLiteral("cancelButton"));
  cancel->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), cancel);
  cancel->click();
  // Cancel runs the time-out handler immediately, without any clock step, and the null value in
  // the close event tells it from a choice.
  EXPECT_EQ(timeOuts, 1);
  ASSERT_EQ(closes.size(), 1);
  EXPECT_TRUE(closes[0].isNull());
  EXPECT_FALSE(pickerShows());
  EXPECT_EQ(QApplication::focusWidget(), screen) << "the focus goes back to the current screen";
  scheduler.advance(60000);
  EXPECT_EQ(timeOuts, 1) << "no time-out after a cancel";
}

TEST_F(OptionPicker, TheBackKeyCancelsAShowingAlertFirstThenThePicker) {
  open({{QStringLiteral("Kitchen"), QStringLiteral("cc1"), QStringLiteral("chromeCastType")}});
  int alertCloses = 0;
  CustomAlert::show(QStringLiteral("Something else"), QString(), {}, [&](const CustomAlertEvent&) { ++alertCloses; });
  settle();
  ASSERT_TRUE(CustomAlert::isShowing());

  EXPECT_TRUE(press(Qt::Key_Back));
  EXPECT_EQ(alertCloses, 1);
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_TRUE(pickerShows()) << "the first press cancels the alert only";
  EXPECT_EQ(timeOuts, 0);
  EXPECT_TRUE(closes.isEmpty());
  // Taken after the alert has used up the first press, so the comparison below covers only the
  // press that cancels the picker.
  const int stack = navigator()->length();

  EXPECT_TRUE(press(Qt::Key_Back));
  EXPECT_FALSE(pickerShows());
  ASSERT_EQ(closes.size(), 1);
  EXPECT_TRUE(closes[0].isNull());
  EXPECT_EQ(timeOuts, 1);
  EXPECT_EQ(navigator()->length(), stack) << "the screen's back handler stood aside";

  // Once the picker is gone the key belongs to the screens again.
  settle();
  // The one listener left is the home screen's; the picker must have taken its own away.
  EXPECT_EQ(MobileUtils::backKeyListenerCount(), 1);
}

// The picker's back handler holds priority 10: a registrant below it stands
// aside, one beside it hears the same press, one above it keeps the key.
// The framework's own back event always cancels the picker; other keys never do.
TEST_F(OptionPicker, ItsBackHandlerHoldsPriorityTen) {
  // The last two columns are the expected outcome. At priority 11 the other listener keeps the key
  // and the picker stays open; with the framework's event at the same 11, both act.
  struct Case {
    const char* name;
    int otherPriority;
    bool frameworkBack;  // the framework's back event instead of a key press
    Qt::Key key;
    bool pickerCancelled;
    bool otherActs;
  } cases[] = {
      {"a screen's priority 1", 1, false, Qt::Key_Back, true, false},
      {"priority 9", 9, false, Qt::Key_Back, true, false},
      {"the same priority", 10, false, Qt::Key_Escape, true, true},
      {"priority 11", 11, false, Qt::Key_Back, false, true},
      {"another key", 1, false, Qt::Key_A, false, false},
      {"the framework's back event", 11, true, Qt::Key_Back, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delete picker.data();
    closes.clear();
    timeOuts = 0;
    int otherActed = 0;
    // Declared before it is assigned because the lambda captures it by reference and passes the
    // listener itself to shouldActOnBackKey().
    MobileUtils::BackKeyListener other;
    other = MobileUtils::makeBackKeyListener([&](StageKeyEvent& e) {
      if (MobileUtils::shouldActOnBackKey(other, e)) ++otherActed;
    });
    MobileUtils::addBackKeyListenerToStage(other, c.otherPriority);
    open({{QStringLiteral("Kitchen"), QStringLiteral("cc1"), QStringLiteral("chromeCastType")}});
    ASSERT_TRUE(pickerShows());
    if (c.frameworkBack) {
      StageKeyEvent back;
      back.kind = StageKeyEvent::Kind::FrameworkBack;
      MobileUtils::dispatchStageKeyEvent(back);
      EXPECT_TRUE(back.defaultPrevented);
    } else {
      press(c.key);
    }
    EXPECT_EQ(!pickerShows(), c.pickerCancelled);
    EXPECT_EQ(closes.size(), c.pickerCancelled ? 1 : 0);
    EXPECT_EQ(timeOuts, c.pickerCancelled ? 1 : 0);
    EXPECT_EQ(otherActed > 0, c.otherActs);
    // The listener's lambda refers to locals of this round, so it must be off the stage before
    // they go out of scope.
    MobileUtils::removeBackKeyListenerFromStage(other);
    settle();
  }
}

}  // namespace
