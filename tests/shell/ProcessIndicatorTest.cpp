/*
 * Exercises the static progress overlay and its interplay with the alert, on a fresh application
 * root for each case. The fixture installs a style sheet and an 800 by 600 root, and afterwards
 * cancels the alert, closes the overlay and disposes the indicator, since their static state would
 * otherwise reach the next case. A fake scheduler drives time, so animation frames and pending
 * timers can be compared exactly. The helpers inspect the root's layers directly instead of
 * trusting what the indicator says about itself.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "framework/Button.h"
#include "framework/ApplicationRoot.h"
#include "framework/FakeScheduler.h"
#include "framework/LayerHost.h"
#include "framework/StyleSheet.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlertNotifier.h"
#include "kit/CustomAlert_View.h"
#include "kit/ProcessIndicatorView.h"
#include "kit/SWFLoaderIconLabel.h"
#include "kit/ProcessIndicator.h"

namespace {

// Null except during the one case that captures the console. It is global because Qt takes the
// message handler as a plain function pointer, which cannot carry a captured list.
QStringList* g_console = nullptr;
void captureConsole(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // Keeps debug lines that start with dashes; while this handler is installed, other messages are
  // dropped and not passed on to the previous one.
  if (g_console && type == QtDebugMsg && text.startsWith("---")) g_console->append(text);
}

class ProcessIndicatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sheet goes in before the root is built and comes out after the root is destroyed, so it
    // is present for the whole life of the root's widgets.
    StyleSheet::setInstance(&sheet);
    root = std::make_unique<ApplicationRoot>();
    root->resize(800, 600);
    beneath = new QPushButton("beneath", root.get());
    beneath->setGeometry(10, 10, 100, 30);
    root->show();
  }
  void TearDown() override {
    // The alert and the overlay are closed while the root still exists. Disposing also brings back
    // the modal default and forgets the log target, neither of which close() is relied on to do.
    CustomAlert::cancel();
    ProcessIndicator::close();
    ProcessIndicator::dipose();
    root.reset();
    StyleSheet::setInstance(nullptr);
  }
  int overlays() const {
    int n = 0;
    // Counts by type among the real layers, so a second overlay left behind would show up even if
    // the indicator had lost track of it.
    for (QWidget* w : root->layers()->layers())
      if (qobject_cast<ProcessIndicatorView*>(w)) ++n;
    return n;
  }
  SWFLoaderIconLabel* loader() const {
    // Call this only while an overlay exists, because the view is dereferenced directly.
    return ProcessIndicator::view()->findChild<SWFLoaderIconLabel*>("loader");
  }
  // True when a click at the button's centre would reach it.
  bool beneathReachable() const {
    // Pending show, hide and layout events must run first, or the hit test below could see the
    // earlier state.
    QApplication::processEvents();
    const QPoint c = beneath->geometry().center();
    // Both halves are needed: the hit test finds a widget lying on top, while the layer host knows
    // whether a modal layer blocks the button. The button's geometry is in root coordinates, so
    // its centre (59, 24) can be used as it is.
    return root->childAt(c) == beneath && !root->layers()->isBlocked(beneath);
  }

  // Declared ahead of the root, so it is constructed before the root and destroyed after it.
  FakeScheduler scheduler;
  StyleSheet sheet;
  std::unique_ptr<ApplicationRoot> root;
  // Owned by the root as its Qt parent; the pointer dangles once the root is reset.
  QPushButton* beneath = nullptr;
};

TEST_F(ProcessIndicatorTest, RepeatedProgressSharesOneOverlayAndOneAnimation) {
  ProcessIndicator::showProgress("Initialising download...");
  ProcessIndicatorView* view = ProcessIndicator::view();
  ASSERT_TRUE(view);
  EXPECT_EQ(root->layers()->depthOf(view), 10000);
  EXPECT_EQ(view->geometry(), root->rect());
  EXPECT_TRUE(view->isVisible());
  EXPECT_TRUE(loader()->isAnimating());
  // Moves the animation on by 240 ms, so that a restart caused by the second message would show as
  // a different frame, and a duplicate animation as an extra timer.
  scheduler.advance(240);
  const int frame = loader()->swfHolder()->currentFrame();
  const int timers = scheduler.pendingCount();

  ProcessIndicator::showProgress("Downloading metadata...");
  EXPECT_EQ(ProcessIndicator::view(), view);
  EXPECT_EQ(overlays(), 1);
  EXPECT_EQ(loader()->text(), "Downloading metadata...");
  EXPECT_EQ(loader()->swfHolder()->currentFrame(), frame);  // not restarted
  EXPECT_EQ(scheduler.pendingCount(), timers);
}

TEST_F(ProcessIndicatorTest, CloseIsSafeInEitherStateAndTheFlagChangesNothing) {
  // Closing before anything was shown must do no harm, with or without the flag.
  ProcessIndicator::close();
  ProcessIndicator::close(true);
  EXPECT_FALSE(ProcessIndicator::isShowing());
  for (bool flag : {false, true}) {
    ProcessIndicator::showProgress("busy");
    // A QPointer, because closing may delete the view; the check below accepts a deleted view as
    // well as a hidden one.
    QPointer<ProcessIndicatorView> view = ProcessIndicator::view();
    ProcessIndicator::close(flag);
    EXPECT_FALSE(ProcessIndicator::isShowing());
    EXPECT_EQ(overlays(), 0);
    EXPECT_TRUE(!view || !view->isVisible());
  }
}

TEST_F(ProcessIndicatorTest, ErrorClosesTheOverlayBeforeTheWarningAlert) {
  bool overlayGoneWhenAlertCame = false;
  QObject::connect(static_cast<CustomAlertNotifier*>(CustomAlert::notifier()), &CustomAlertNotifier::stageEvent,
                   root.get(), [&](const CustomAlertEvent& e) {
                     // The order is sampled inside the added-to-stage event. Once error() has
                     // returned, both steps are finished and their order can no longer be told.
                     if (e.type() == CustomAlertEvent::HAS_BEEN_ADDED_TO_STAGE)
                       overlayGoneWhenAlertCame = !ProcessIndicator::isShowing() && overlays() == 0;
                   });
  // The optional separates a callback that never ran from one that ran with a null value, which is
  // what the "Ok" button delivers.
  std::optional<QVariant> got;
  ProcessIndicator::showProgress("Signing in...");
  ProcessIndicator::error("Invalid user", [&](const CustomAlertEvent& e) { got = e.value(); });
  EXPECT_TRUE(overlayGoneWhenAlertCame);
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(CustomAlert::view()->title(), "Information");
  EXPECT_EQ(CustomAlert::view()->message(), "Invalid user");
  ASSERT_EQ(CustomAlert::view()->buttonControls().size(), 1);
  EXPECT_EQ(CustomAlert::view()->buttonControls()[0]->label(), "Ok");
  CustomAlert::view()->buttonControls()[0]->click();
  ASSERT_TRUE(got.has_value());
  EXPECT_TRUE(got->isNull());

  // idle: only the alert
  ProcessIndicator::error("Server Connection failed.");
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_TRUE(CustomAlert::isShowing());
}

// What a screen disabled for the first error (its inputs) comes back when a
// second error replaces it.
TEST_F(ProcessIndicatorTest, AReplacedErrorAlertStillRunsItsCloseFunctionOnce) {
  int first = 0, second = 0;
  // Starts as a non-null text, so a null value afterwards proves that the callback wrote it.
  QVariant firstValue = "unset";
  ProcessIndicator::error("first", [&](const CustomAlertEvent& e) {
    ++first;
    firstValue = e.value();
  });
  ProcessIndicator::error("second", [&](const CustomAlertEvent&) { ++second; });
  // The replaced alert reports its closing during the second error() call, before any button is
  // clicked.
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(firstValue.isNull()) << "closed without a chosen button";
  EXPECT_EQ(second, 0);
  CustomAlert::view()->buttonControls()[0]->click();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(ProcessIndicatorTest, ModalFlagReachesAShowingOverlayAtOnce) {
  ProcessIndicator::showProgress("Loading...");
  ProcessIndicatorView* view = ProcessIndicator::view();
  // Modal is the mode in force when nobody has set one.
  EXPECT_TRUE(view->isBackgroundShown());
  EXPECT_FALSE(beneathReachable());

  // The player becomes ready while the overlay shows: its controls take touches at once.
  ProcessIndicator::setModalMode(false);
  EXPECT_FALSE(ProcessIndicator::modalMode());
  EXPECT_FALSE(view->isBackgroundShown());
  EXPECT_TRUE(loader()->isVisible());
  EXPECT_TRUE(beneathReachable());
  ProcessIndicator::setModalMode(true);
  EXPECT_TRUE(view->isBackgroundShown());
  EXPECT_FALSE(beneathReachable());
  // Left non-modal, so the next message checks that a text update does not bring the background
  // back.
  ProcessIndicator::setModalMode(false);

  ProcessIndicator::showProgress("Buffering...");
  EXPECT_EQ(ProcessIndicator::view(), view);
  EXPECT_FALSE(view->isBackgroundShown());
  EXPECT_TRUE(loader()->isVisible());
  EXPECT_TRUE(beneathReachable());

  // A new overlay takes the mode current at its creation.
  ProcessIndicator::close();
  ProcessIndicator::showProgress("Buffering...");
  EXPECT_FALSE(ProcessIndicator::view()->isBackgroundShown());
  EXPECT_TRUE(beneathReachable());
  ProcessIndicator::close();
  ProcessIndicator::setModalMode(true);
  ProcessIndicator::showProgress("Loading...");
  EXPECT_TRUE(ProcessIndicator::view()->isBackgroundShown());
  EXPECT_FALSE(beneathReachable());
}

TEST_F(ProcessIndicatorTest, ClosingTheModalOverlayGivesTheFocusBack) {
  auto* field = new QLineEdit(root.get());
  field->setGeometry(10, 60, 100, 30);
  field->show();
  // A widget reports focus only inside the active window, so the root is activated first.
  QApplication::setActiveWindow(root.get());
  field->setFocus();
  ProcessIndicator::showProgress("Searching...");
  EXPECT_FALSE(field->hasFocus());  // the modal overlay takes it
  // The second message must not record the focus owner again; the field would then be forgotten
  // and closing could not return to it.
  ProcessIndicator::showProgress("Still searching...");
  ProcessIndicator::close();
  EXPECT_TRUE(field->hasFocus());
}

TEST_F(ProcessIndicatorTest, OverlayAndAlertAreIndependent) {
  CustomAlert::show("Delete?", "Confirmation", {{"Yes", true, {}}});
  ProcessIndicator::showProgress("Deleting...");
  // The overlay was opened after the alert, yet the last layer, which is the topmost, must still
  // be the alert.
  const QList<QWidget*> layers = root->layers()->layers();
  ASSERT_EQ(layers.size(), 2);
  EXPECT_EQ(layers.last(), CustomAlert::view());  // the alert stays above the overlay
  EXPECT_EQ(root->layers()->topModalLayer(), CustomAlert::view());
  CustomAlert::view()->buttonControls()[0]->click();
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_TRUE(ProcessIndicator::isShowing());  // the overlay stays

  CustomAlert::show("Another", "T");
  ProcessIndicator::close();  // leaves the alert alone
  EXPECT_TRUE(CustomAlert::isShowing());
}

TEST_F(ProcessIndicatorTest, ConsoleAndLogTargetLines) {
  QStringList console, logged;
  g_console = &console;
  const auto previous = qInstallMessageHandler(captureConsole);
  ProcessIndicator::setLogView([&](const QString& t) { logged << t; });
  ProcessIndicator::setLogView(nullptr);  // ignored: the target stays
  ProcessIndicator::showProgress("Loading...");
  ProcessIndicator::error("Login failed for password=hunter2");
  ProcessIndicator::showProgress("");  // any message, even an empty one
  // The old handler returns before the assertions, since a failing ASSERT leaves the function at
  // once and the handler would then write to a list that is gone.
  qInstallMessageHandler(previous);
  g_console = nullptr;

  // A lower bound, because other debug text starting with the same dashes would be captured too.
  ASSERT_GE(console.size(), 3);
  EXPECT_EQ(console[0], "--- Loading... ---");
  EXPECT_EQ(console[1], "--- Login failed for password=*** ---");
  for (const QString& line : console) EXPECT_FALSE(line.contains("hunter2"));
  ASSERT_EQ(logged.size(), 3);
  EXPECT_EQ(logged[0], "-------PROGRESS-------\nLoading...\n------------------");
  EXPECT_EQ(logged[1], "---------ERROR-------\nLogin failed for password=***\n-------------------");
  EXPECT_EQ(logged[2], "-------PROGRESS-------\n\n------------------");

  // Switched off so that the return to modal after disposing can be seen.
  ProcessIndicator::setModalMode(false);
  ASSERT_TRUE(ProcessIndicator::isShowing());
  ProcessIndicator::dipose();
  EXPECT_TRUE(ProcessIndicator::modalMode());
  // The showing overlay is closed, not left on the application with nothing to close it.
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_EQ(overlays(), 0);
  ProcessIndicator::showProgress("after dipose");
  EXPECT_EQ(logged.size(), 3);  // target forgotten
  EXPECT_EQ(overlays(), 1);
  EXPECT_TRUE(ProcessIndicator::view()->isBackgroundShown());  // modal again
}

TEST_F(ProcessIndicatorTest, RedactionKeepsOrdinaryTextAndHidesSecretValues) {
  // Plain sentences must pass unchanged, while only the value after a sensitive key is masked:
  // "password=abc&user=joe" keeps everything from the "&" on, and the JSON row keeps its quotes
  // and its second member.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Loading...", "Loading..."},
      {"Your offline period has expired, please connect to Internet and try again.",
       "Your offline period has expired, please connect to Internet and try again."},
      {"password=abc&user=joe", "password=***&user=joe"},
      {"{\"sessionId\":\"0F3A\",\"x\":1}", "{\"sessionId\":\"***\",\"x\":1}"},
      {"Token: abc.def", "Token: ***"},
      {"cookie=PHPSESSID", "cookie=***"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProcessIndicator::redacted(c.in), c.out) << c.in;
}

}  // namespace
