/*
 * Drives the alert through its static interface on a real ApplicationRoot, with a style sheet
 * owned by the fixture. A test shows an alert, fetches the current view, clicks its buttons or
 * cancels it, and then checks the value handed to the callback, the layers, the focus and the
 * geometry. The showing alert is static state, so it outlives a test body and the fixture has to
 * close it. Rules must be loaded into the sheet, and the application resized, before the alert
 * that should follow them is shown.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "framework/Button.h"
#include "framework/ApplicationRoot.h"
#include "framework/BackKeyAdapter.h"
#include "framework/BackKeyEvent.h"
#include "framework/CallLater.h"
#include "framework/FakeScheduler.h"
#include "framework/LayerHost.h"
#include "framework/StyleSheet.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlertNotifier.h"
#include "kit/CustomAlert_View.h"
#include "kit/Skin_CustomAlert_View.h"
#include "support/TestEnvironment.h"

namespace {

class CustomAlertTest : public ::testing::Test {
 protected:
  // The starting width of 1024 is above the 700 limit, so the box is unlimited unless a test calls
  // open() with less.
  void SetUp() override {
    StyleSheet::setInstance(&sheet);
    root = std::make_unique<ApplicationRoot>();
    root->resize(1024, 600);
    root->show();
  }
  // Order matters: a still showing alert is cancelled while its application and sheet exist, and
  // the sheet is uninstalled before it dies with the fixture. Since cancel() runs the callback, an
  // alert whose callback captures a test's locals must be closed before that test body ends.
  void TearDown() override {
    CustomAlert::cancel();
    root.reset();
    StyleSheet::setInstance(nullptr);
  }
  // Resizes the application only. The event pass lets the new width settle before a test shows its
  // alert.
  void open(int width) {
    root->resize(width, 600);
    QApplication::processEvents();
  }
  // Looks the view up on each call, so after a replacement it finds the newer alert's buttons.
  // Gives null without a view and for an index out of range, as QList::value() returns a default
  // there.
  Button* button(int i) const {
    auto* v = CustomAlert::view();
    return v ? v->buttonControls().value(i) : nullptr;
  }
  // Uses the button unchecked, so i must be an index the showing alert has.
  QString styleNameOf(int i) const { return button(i)->property("styleName").toString(); }

  // Declared first and so destroyed last, after the sheet and the application.
  FakeScheduler scheduler;
  StyleSheet sheet;
  std::unique_ptr<ApplicationRoot> root;
};

TEST_F(CustomAlertTest, WarningAloneHasInformationTitleAndDefaultOkButton) {
  // The optional tells a callback that never ran from one that ran with a null value, which is
  // what the default button gives.
  std::optional<QVariant> received;
  CustomAlert::warning("Server Connection failed.", {}, [&](const CustomAlertEvent& e) {
    EXPECT_EQ(e.type(), CustomAlertEvent::CLOSE_CUSTOM_ALERT_EVENT);
    received = e.value();
  });
  ASSERT_TRUE(CustomAlert::isShowing());
  CustomAlert_View* view = CustomAlert::view();
  EXPECT_EQ(view->title(), "Information");
  EXPECT_EQ(view->findChild<QLabel*>("titleLb")->text(), "Information");
  EXPECT_EQ(view->findChild<QLabel*>("messageLb")->text(), "Server Connection failed.");
  ASSERT_EQ(view->buttonControls().size(), 1);
  EXPECT_EQ(button(0)->label(), "Ok");
  EXPECT_EQ(styleNameOf(0), "first");
  EXPECT_EQ(root->layers()->depthOf(view), 99999);
  EXPECT_TRUE(root->layers()->isModal(view));

  button(0)->click();
  ASSERT_TRUE(received.has_value());
  EXPECT_TRUE(received->isNull());
  EXPECT_FALSE(CustomAlert::isShowing());
}

TEST_F(CustomAlertTest, ButtonsCarryTheirValuesAndPlaceStyleNames) {
  struct Case {
    QList<CustomAlertButton> buttons;
    // Index of the button to click.
    int tap;
    QStringList styleNames;
    QVariant expected;
  } cases[] = {
      {{{"Yes", true, {}}, {"No", false, {}}}, 1, {"first", "last"}, false},
      {{{"Yes", true, {}}, {"No", false, {}}}, 0, {"first", "last"}, true},
      {{{"TV", "tv", "samsungSmartTVType"}, {"Phone", "phone", "mobileType"}, {"Cast", "cc", "chromeCastType"}},
       1,
       {"first samsungSmartTVType", "middle mobileType", "last chromeCastType"},
       "phone"},
      {{{"A", 1, {}}, {"B", {}, "mobileType"}, {"C", 3, {}}}, 1, {"first", "middle mobileType", "last"}, QVariant()},
      {{{"Only", 7, {}}}, 0, {"first"}, 7},
  };
  for (const Case& c : cases) {
    // A non-null start value, so that the null expected for button "B", which carries no value,
    // can only come from the callback.
    QVariant got = QStringLiteral("not called");
    int calls = 0;
    CustomAlert::show("Choose", CustomAlert::TITLE_CONFIRMATION, c.buttons, [&](const CustomAlertEvent& e) {
      got = e.value();
      ++calls;
    });
    ASSERT_EQ(CustomAlert::view()->buttonControls().size(), c.buttons.size());
    for (int i = 0; i < c.buttons.size(); ++i) {
      EXPECT_EQ(button(i)->label(), c.buttons[i].label);
      EXPECT_EQ(styleNameOf(i), c.styleNames[i]);
    }
    // Fetched before the tap, because button() looks at the showing alert only. With one button
    // the index is 1 - 1 = 0, so the same button is clicked twice.
    Button* other = button(c.tap == 0 ? int(c.buttons.size()) - 1 : 0);
    button(c.tap)->click();
    // The pointer is still good here: a closed view is destroyed by a deferred delete, not within
    // the click.
    other->click();  // a second tap on the same alert does nothing
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, c.expected) << c.styleNames.join(",").toStdString();
    EXPECT_EQ(got.isNull(), c.expected.isNull());
  }
}

// Fixes the order of work in a click: the alert stops counting as showing, the callback runs with
// the view still in place, the view leaves the layers, and a deferred delete destroys it.
TEST_F(CustomAlertTest, CallbackRunsWhileViewStillShownAndIsShowingAlreadyFalse) {
  // The callback holds this pointer by reference, so it can be filled in after show() returns. As
  // a QPointer it turns null when the view is destroyed, which the last check relies on.
  QPointer<CustomAlert_View> view;
  bool wasOnApplication = false, wasVisible = false, showingInside = true;
  CustomAlert::show("Delete?", CustomAlert::TITLE_CONFIRMATION, {{"Yes", true, {}}},
                    [&](const CustomAlertEvent&) {
                      wasOnApplication = view && view->parentWidget() == root.get();
                      wasVisible = view && view->isVisible();
                      showingInside = CustomAlert::isShowing();
                    });
  view = CustomAlert::view();
  button(0)->click();
  EXPECT_TRUE(wasOnApplication);
  EXPECT_TRUE(wasVisible);
  EXPECT_FALSE(showingInside);
  ASSERT_TRUE(view);  // discarded later, no longer on the application
  EXPECT_FALSE(root->layers()->contains(view));
  // Deferred deletes are posted events. Sending them here destroys the view at once, without a
  // running event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(view);
}

TEST_F(CustomAlertTest, NewerAlertReplacesTheShowingOneWhoseCloseWorkRunsAsACancel) {
  // The spy must exist before the first show(), or the first "added" event would be missed.
  QSignalSpy stage(static_cast<CustomAlertNotifier*>(CustomAlert::notifier()), &CustomAlertNotifier::stageEvent);
  int firstCalls = 0;
  // showingInFirst starts as true and firstValue as "unset", so the values checked later can only
  // have been written by the callback.
  bool secondCalled = false, showingInFirst = true;
  QVariant firstValue = "unset";
  CustomAlert::show("first", "T", {{"Yes", true, {}}}, [&](const CustomAlertEvent& e) {
    ++firstCalls;
    firstValue = e.value();
    showingInFirst = CustomAlert::isShowing();
  });
  QPointer<CustomAlert_View> first = CustomAlert::view();
  CustomAlert::show("second", "T", {{"TV", 1, {}}, {"Phone", 2, {}}},
                    [&](const CustomAlertEvent&) { secondCalled = true; }, CustomAlert::LAYOUT_VERTICAL, "leftAlign");
  CustomAlert_View* second = CustomAlert::view();
  ASSERT_NE(second, first.data());
  // The replaced alert's callback ran once, without a chosen button, before the newer one came.
  EXPECT_EQ(firstCalls, 1);
  EXPECT_TRUE(firstValue.isNull());
  EXPECT_FALSE(showingInFirst);
  // The replaced view may be awaiting its deferred delete or already be gone. Either will do, as
  // long as it is no layer any more.
  EXPECT_FALSE(first && root->layers()->contains(first));
  EXPECT_EQ(second->layoutType(), "vertical");
  EXPECT_TRUE(second->hasStyleName("leftAlign"));
  EXPECT_EQ(second->findChild<QWidget*>("buttonWrapper")->property("styleName").toString(), "vertical");
  ASSERT_EQ(root->layers()->layers().count(second), 1);
  EXPECT_EQ(root->layers()->layers().size(), 1);

  // Now the "Phone" button of the second alert. The first callback must not run again when this
  // one closes.
  button(1)->click();
  EXPECT_EQ(firstCalls, 1);
  EXPECT_TRUE(secondCalled);
  // added, added, removed: the replaced alert is never announced as removed
  QStringList types;
  // Each recorded emission carries the event as its first argument.
  for (const auto& args : stage) types << args.at(0).value<CustomAlertEvent>().type();
  EXPECT_EQ(types, (QStringList{"hasBeenAddedToStageCustomAlertEvent", "hasBeenAddedToStageCustomAlertEvent",
                                "hasBeenRemovedFromStageCustomAlertEvent"}));
}

TEST_F(CustomAlertTest, CancelGivesNullAndNothingWhenNoneShows) {
  CustomAlert::cancel();  // nothing showing: nothing happens
  int calls = 0;
  bool showingInside = true;
  QVariant value = "unset";
  CustomAlert::show("Quit?", "T", {{"Yes", true, {}}, {"No", false, {}}}, [&](const CustomAlertEvent& e) {
    ++calls;
    value = e.value();
    showingInside = CustomAlert::isShowing();
  });
  // Guarded, because cancel() may leave the view to a deferred delete or destroy it, and the check
  // below accepts both.
  QPointer<CustomAlert_View> view = CustomAlert::view();
  CustomAlert::cancel();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(value.isNull());
  EXPECT_FALSE(showingInside);
  EXPECT_FALSE(view && root->layers()->contains(view));
  // The callback was used up by the first cancel, so a second one must not run it again.
  CustomAlert::cancel();
  EXPECT_EQ(calls, 1);
}

TEST_F(CustomAlertTest, BackKeyReachesTheListenersBeneathTheModalAlertWhichCancelIt) {
  // A screen's back handler: with an alert showing it cancels it and does nothing else.
  int screenBacks = 0;
  // The adapter is one shared instance, so the connection is bound to the application: it ends
  // when TearDown destroys root, and key presses in later tests cannot reach this lambda and its
  // captured locals.
  QObject::connect(&BackKeyAdapter::instance(), &BackKeyAdapter::backKeyPressed, root.get(), [&](BackKeyEvent* e) {
    if (CustomAlert::isShowing()) {
      e->preventDefault();
      CustomAlert::cancel();
      return;
    }
    ++screenBacks;
  });
  QVariant value = "unset";
  CustomAlert::show("Quit?", "T", {{"Yes", true, {}}}, [&](const CustomAlertEvent& e) { value = e.value(); });
  // Qt gives keyboard focus only within the active window, so the window is activated before the
  // button is focused.
  QApplication::setActiveWindow(root.get());
  button(0)->setFocus();
  QTest::keyClick(button(0), Qt::Key_Escape);
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_TRUE(value.isNull());
  EXPECT_EQ(screenBacks, 0);
  // With the alert gone, the same key takes the other path through the handler and counts as a
  // screen back.
  QTest::keyClick(root.get(), Qt::Key_Escape);
  EXPECT_EQ(screenBacks, 1);
}

TEST_F(CustomAlertTest, AlertOpenedFromCallbackKeepsItsOwnCallback) {
  QStringList log;
  CustomAlert::show("one", "T", {{"Next", 1, {}}}, [&](const CustomAlertEvent&) {
    log << "one";
    // Runs in the middle of the first alert's closing. The work left after the callback must
    // remove the first view only, and leave the new view and its callback in place.
    CustomAlert::show("two", "T", {{"Done", 2, {}}}, [&](const CustomAlertEvent& e) { log << "two:" + e.value().toString(); });
  });
  button(0)->click();
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(CustomAlert::view()->message(), "two");
  EXPECT_TRUE(root->layers()->contains(CustomAlert::view()));
  // button(0) now finds "Done", the button of the second alert.
  button(0)->click();
  EXPECT_EQ(log, (QStringList{"one", "two:2"}));
  EXPECT_FALSE(CustomAlert::isShowing());
}

TEST_F(CustomAlertTest, UnknownLayoutKeepsHorizontalAndNullButtonListIsIgnored) {
  // Built directly and never shown, so no layer, callback or static alert state is involved.
  CustomAlert_View view;
  view.setLayoutType("grid");
  EXPECT_EQ(view.layoutType(), "horizontal");
  view.setLayoutType("tile");
  // An empty name is refused like an unknown one: it keeps "tile" and does not reset to
  // "horizontal".
  view.setLayoutType("");
  EXPECT_EQ(view.layoutType(), "tile");
  view.setButtons(QList<CustomAlertButton>{{"A", 1, {}}});
  // No list leaves the earlier buttons alone, whereas the empty list further down is a real value
  // and replaces them.
  view.setButtons(std::nullopt);
  ASSERT_TRUE(view.buttons().has_value());
  EXPECT_EQ(view.buttons()->size(), 1);
  view.setButtons(QList<CustomAlertButton>{});
  EXPECT_TRUE(view.buttons()->isEmpty());
}

// Expected widths and gaps follow CustomAlertRules: a style of 60 is raised to 80, and 12.7 is cut
// to 12. Full width comes from the vertical layout or from useButtonFullWidth.
TEST_F(CustomAlertTest, ButtonWidthGapAndFullWidthFollowTheStyles) {
  struct Case {
    QString rules;
    QString layout;
    int minWidth;
    int gap;
    bool fullWidth;
  } cases[] = {
      {"", "horizontal", 80, 20, false},
      {"CustomAlert_View { buttonMinWidth: 60; buttonGap: 0; }", "horizontal", 80, 0, false},
      {"CustomAlert_View { buttonMinWidth: 120; buttonGap: 12.7; }", "horizontal", 120, 12, false},
      {"CustomAlert_View { buttonMinWidth: 0; }", "horizontal", 80, 20, false},
      {"", "vertical", 80, 20, true},
      {"CustomAlert_View { useButtonFullWidth: true; }", "horizontal", 80, 20, true},
      {"CustomAlert_View { useButtonFullWidth: true; buttonGap: 8; }", "tile", 80, 8, true},
      {"", "tile", 80, 20, false},
  };
  for (const Case& c : cases) {
    // Without the clear, the rules of the previous case would stay in force. The alert of that
    // case is still showing and is replaced by the next show().
    sheet.clear();
    sheet.loadString(c.rules);
    // The long message makes the box wider than two buttons at their own size need. Otherwise the
    // horizontal cases could not tell filled width from natural width.
    CustomAlert::show("A message wide enough to make the box wider than its two buttons", "t",
                      {{"One", 1, {}}, {"Two", 2, {}}}, {}, c.layout);
    CustomAlert_View* view = CustomAlert::view();
    QApplication::processEvents();
    // Validation and then the activated layout settle the sizes, so the geometry read below is
    // final.
    view->validateNow();
    const std::string label = (c.rules + " / " + c.layout).toStdString();
    EXPECT_EQ(view->minimumButtonWidth(), c.minWidth) << label;
    EXPECT_EQ(view->buttonGap(), c.gap) << label;
    auto* wrapper = view->findChild<QWidget*>("buttonWrapper");
    wrapper->layout()->activate();
    for (Button* b : view->buttonControls()) {
      EXPECT_GE(b->width(), c.minWidth) << label;
      EXPECT_EQ(b->minimumWidth(), c.minWidth) << label;
    }
    const QRect a = button(0)->geometry(), b = button(1)->geometry();
    if (c.layout == "vertical") {
      // QRect::bottom() is top + height - 1, hence the extra 1. A button at top 0 with height 30
      // has bottom 29, and with the next one at top 50 the gap is 50 - 29 - 1 = 20.
      EXPECT_EQ(b.top() - a.bottom() - 1, c.gap) << label;
      EXPECT_EQ(a.width(), wrapper->width()) << label;
    } else if (c.layout == "horizontal") {
      // right() is likewise one less than the true edge. A tile layout takes neither branch, so
      // only its button widths are checked.
      EXPECT_EQ(b.left() - a.right() - 1, c.gap) << label;
      if (c.fullWidth) EXPECT_EQ(a.width() + b.width() + c.gap, wrapper->width()) << label;
      else EXPECT_LT(a.width() + b.width() + c.gap, wrapper->width()) << label;
    }
  }
}

TEST_F(CustomAlertTest, NarrowApplicationLimitsTheBoxAndMaxMessageWidthApplies) {
  sheet.loadString("CustomAlert_View { maxMessageWidth: 300; }");
  // One below the limit of 700, so the box may be 699 - 40 = 659 wide.
  open(699);
  CustomAlert::show("A message long enough to need more than one line in the box of the alert", "t");
  auto* skin = qobject_cast<Skin_CustomAlert_View*>(CustomAlert::view()->skin());
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->contentWrapper()->maximumWidth(), 659);
  EXPECT_EQ(CustomAlert::view()->findChild<QLabel*>("messageLb")->maximumWidth(), 300);
  CustomAlert::cancel();

  sheet.clear();
  // A width of 0 means no limit, so the label keeps QWIDGETSIZE_MAX, Qt's default maximum.
  sheet.loadString("CustomAlert_View { maxMessageWidth: 0; }");
  // The first width at which the box is no longer limited.
  open(700);
  CustomAlert::show("wide", "t");
  skin = qobject_cast<Skin_CustomAlert_View*>(CustomAlert::view()->skin());
  EXPECT_EQ(skin->contentWrapper()->maximumWidth(), QWIDGETSIZE_MAX);
  EXPECT_EQ(CustomAlert::view()->findChild<QLabel*>("messageLb")->maximumWidth(), QWIDGETSIZE_MAX);
}

TEST_F(CustomAlertTest, StyleNamesReachTheLabels) {
  sheet.loadString("CustomAlert_View { messageStyleName: alertMessage; titleStyleName: alertTitle; }");
  CustomAlert::show("m", "t");
  EXPECT_EQ(CustomAlert::view()->findChild<QLabel*>("messageLb")->property("styleName").toString(), "alertMessage");
  EXPECT_EQ(CustomAlert::view()->findChild<QLabel*>("titleLb")->property("styleName").toString(), "alertTitle");
  // An empty title hides its label, and a later non-empty one must bring it back. isHidden() is
  // asked because it reports the label's own state, whatever its parents do.
  CustomAlert::view()->setTitle("");
  EXPECT_TRUE(CustomAlert::view()->findChild<QLabel*>("titleLb")->isHidden());
  CustomAlert::view()->setMessage("changed while showing");
  CustomAlert::view()->setTitle("new title");
  EXPECT_EQ(CustomAlert::view()->findChild<QLabel*>("messageLb")->text(), "changed while showing");
  EXPECT_EQ(CustomAlert::view()->findChild<QLabel*>("titleLb")->text(), "new title");
  EXPECT_FALSE(CustomAlert::view()->findChild<QLabel*>("titleLb")->isHidden());
}

TEST_F(CustomAlertTest, FocusGoesBackAfterClose) {
  // Owned by the application and destroyed with it in TearDown.
  auto* field = new QLineEdit(root.get());
  field->show();
  QApplication::setActiveWindow(root.get());
  CustomAlert::show("m", "t");
  button(0)->setFocus();
  EXPECT_TRUE(root->layers()->isBlocked(field));  // nothing beneath the alert is reachable
  // Neither a direct setFocus() nor the Tab key may bring focus to a field beneath the alert.
  field->setFocus();
  QTest::keyClick(button(0), Qt::Key_Tab);
  EXPECT_FALSE(field->hasFocus());
  button(0)->click();
  EXPECT_FALSE(root->layers()->isBlocked(field));
  // With no return view set, focus falls back to the application itself.
  EXPECT_EQ(QApplication::focusWidget(), root.get());

  // This setting is static and stays after the alert has closed, so it is reset at the end, before
  // TearDown destroys the field it points to.
  CustomAlert::setReturnViewFocus(field);
  CustomAlert::show("m", "t");
  button(0)->setFocus();
  button(0)->click();
  EXPECT_TRUE(field->hasFocus());
  CustomAlert::setReturnViewFocus(nullptr);
}

TEST_F(CustomAlertTest, ScreenshotsNarrowAndWideWithOneToThreeButtons) {
  struct Case {
    const char* name;
    int width;
    QList<CustomAlertButton> buttons;
  } cases[] = {
      {"alert_narrow_1", 480, {}},
      {"alert_wide_2", 1024, {{"Yes", true, {}}, {"No", false, {}}}},
      {"alert_wide_3", 1024, {{"Samsung TV", 1, "samsungSmartTVType"}, {"This device", 2, "mobileType"}, {"Chromecast", 3, "chromeCastType"}}},
      {"alert_narrow_3_vertical", 480, {{"Samsung TV", 1, {}}, {"This device", 2, {}}, {"Chromecast", 3, {}}}},
  };
  for (const Case& c : cases) {
    open(c.width);
    CustomAlert::show("Do you want to remove this title from your device? It will need to be downloaded again.",
                      CustomAlert::TITLE_CONFIRMATION, c.buttons, {},
                      QString(c.name).contains("vertical") ? CustomAlert::LAYOUT_VERTICAL : CustomAlert::LAYOUT_HORIZONTAL);
    // Runs the deferred calls now. The event pass after it lets layout and painting finish before
    // the window is grabbed.
    CallLater::flushAll();
    QApplication::processEvents();
    CustomAlert_View* view = CustomAlert::view();
    auto* skin = qobject_cast<Skin_CustomAlert_View*>(view->skin());
    // Pixel positions in the image match widget positions only at a device pixel ratio of 1, which
    // the colour checks below depend on.
    const QImage shot = root->grab().toImage();
    ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/" + c.name + ".png"));
    EXPECT_EQ(view->geometry(), root->rect()) << c.name;
    // The box lies deep in the view, so its corner is mapped to application coordinates before it
    // is compared with the screenshot.
    const QRect box(skin->contentWrapper()->mapTo(root.get(), QPoint(0, 0)), skin->contentWrapper()->size());
    // At a width of 480 the box may take 480 - 40 = 440. At 1024 the application's own width is
    // the bound.
    EXPECT_LE(box.width(), c.width < 700 ? c.width - 40 : c.width) << c.name;
    // Centres of integer rectangles are rounded, hence the tolerance of 2 pixels.
    EXPECT_NEAR(box.center().x(), c.width / 2, 2) << c.name;
    // dimmed outside the box, the box itself light
    const QColor corner = shot.pixelColor(3, 3);
    EXPECT_LT(corner.lightness(), 140) << c.name;
    const QColor inside = shot.pixelColor(box.left() + 6, box.center().y());
    EXPECT_GT(inside.lightness(), 230) << c.name;
    // An empty list still produces the default button, so at least one is expected.
    const int n = std::max<int>(1, int(c.buttons.size()));
    ASSERT_EQ(view->buttonControls().size(), n);
    for (Button* b : view->buttonControls()) {
      const QRect r(b->mapTo(root.get(), QPoint(0, 0)), b->size());
      EXPECT_TRUE(box.contains(r)) << c.name;
    }
    CustomAlert::cancel();
  }
}

}  // namespace
