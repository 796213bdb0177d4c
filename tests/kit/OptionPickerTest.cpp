#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "framework/LayerHost.h"
#include "framework/StyleSheet.h"
#include "kit/CustomAlert.h"
#include "kit/IconLabel.h"
#include "kit/OnLoadMultipleOptionsAlertView.h"
#include "shell/NavigationFixture.h"
#include "shell/ViewController.h"
#include "skins/Skin_OnLoadMultipleOptionsAlert.h"
#include "support/TestEnvironment.h"

namespace {

// The application on the stage (its home screen holds the back key at
// priority 1) and a picker added as the cast device search adds it: the whole
// application, the vertical layout, at the picker depth. The product style
// sheet gives the picker its skin.
class OptionPicker : public NavigationFixture {
 protected:
  void SetUp() override { startApplication(false); }
  void TearDown() override {
    if (picker) delete picker.data();
    NavigationFixture::TearDown();
  }

  OnLoadMultipleOptionsAlertView* open(const QList<CustomAlertButton>& known = {}, int delay = 30000) {
    picker = new OnLoadMultipleOptionsAlertView;
    picker->setTitle(QStringLiteral("Select a device"));
    picker->setMessage(QStringLiteral("Please select the device to connect"));
    if (!known.isEmpty()) picker->setButtons(known);
    picker->setLayoutType(CustomAlert::LAYOUT_VERTICAL);
    picker->setTimeOutDelay(delay);
    picker->setLoadingMessage(QStringLiteral("Searching for devices..."));
    picker->registerTimeOutHandler([this] { ++timeOuts; });
    QObject::connect(picker, &CustomAlert_View::closeCustomAlertEvent, picker,
                     [this](const CustomAlertEvent& e) { closes << e.value(); });
    app->layers()->addLayer(picker, LayerHost::PickerDepth);
    picker->initialize();
    settle();
    return picker;
  }

  QList<QAbstractButton*> options() const { return picker->buttonControls(); }
  QString styleNameOf(QAbstractButton* b) const { return b->property("styleName").toString(); }
  IconLabel* spinner() const { return picker->part<IconLabel>(QStringLiteral("messageIconLabel")); }
  QLabel* messageLabel() const { return picker->part<QLabel>(QStringLiteral("messageLb")); }
  bool pickerShows() const { return picker && app->layers()->contains(picker); }

  QPointer<OnLoadMultipleOptionsAlertView> picker;
  int timeOuts = 0;
  QVariantList closes;
};

TEST_F(OptionPicker, TheProductSheetGivesItsSkinWithAllParts) {
  open();
  ASSERT_NE(qobject_cast<Skin_OnLoadMultipleOptionsAlert*>(picker->skin()), nullptr)
      << picker->skinError().toStdString();
  EXPECT_NE(picker->part<QAbstractButton>(QStringLiteral("cancelButton")), nullptr);
  ASSERT_NE(spinner(), nullptr);
  EXPECT_TRUE(spinner()->isAnimating());
  EXPECT_EQ(spinner()->text(), QStringLiteral("Searching for devices..."));
  EXPECT_EQ(app->layers()->depthOf(picker), LayerHost::PickerDepth);
  EXPECT_FALSE(CustomAlert::isShowing()) << "the picker stays outside the alert facade";
}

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
    delete picker.data();
    picker = new OnLoadMultipleOptionsAlertView;
    if (!c.noOptionMessage.isNull()) picker->setNoOptionAfterTimeOutMessage(c.noOptionMessage);
    picker->setTimeOutDelay(10000);
    picker->registerTimeOutHandler([this] { ++timeOuts; });
    app->layers()->addLayer(picker, LayerHost::PickerDepth);
    picker->initialize();
    settle();
    EXPECT_TRUE(options().isEmpty()) << "no default Ok button";
    scheduler.advance(9999);
    EXPECT_EQ(timeOuts, 0);
    EXPECT_TRUE(spinner()->isAnimating());
    scheduler.advance(1);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FALSE(spinner()->isAnimating());
    EXPECT_EQ(messageLabel()->text(), c.expected);
    EXPECT_TRUE(options().isEmpty());
    EXPECT_TRUE(pickerShows()) << "the picker stays open after the time-out";
    scheduler.advance(60000);
    EXPECT_EQ(timeOuts, 1);
  }
}

TEST_F(OptionPicker, KnownOptionsTakePositionNamesLaterOnesTheirOwnAlone) {
  open({{QStringLiteral("Living room"), QStringLiteral("tv1"), QStringLiteral("samsungSmartTVType")},
        {QStringLiteral("Kitchen"), QStringLiteral("cc1"), QStringLiteral("chromeCastType")},
        {QStringLiteral("Bedroom"), QStringLiteral("cc2"), QString()}});
  picker->addOption(QStringLiteral("Study"), QStringLiteral("cc3"), QStringLiteral("chromeCastType"));
  const QList<QAbstractButton*> buttons = options();
  ASSERT_EQ(buttons.size(), 4);
  EXPECT_EQ(styleNameOf(buttons[0]), QStringLiteral("first samsungSmartTVType"));
  EXPECT_EQ(styleNameOf(buttons[1]), QStringLiteral("middle chromeCastType"));
  EXPECT_EQ(styleNameOf(buttons[2]), QStringLiteral("last"));
  EXPECT_EQ(styleNameOf(buttons[3]), QStringLiteral("chromeCastType"));
  EXPECT_EQ(buttons[3]->text(), QStringLiteral("Study"));
  EXPECT_GE(buttons[3]->minimumWidth(), 80);
  // Full width in the vertical layout, like the options known at once.
  settle();
  EXPECT_EQ(buttons[3]->width(), buttons[0]->width());

  buttons[3]->click();
  ASSERT_EQ(closes.size(), 1);
  EXPECT_EQ(closes[0].toString(), QStringLiteral("cc3"));
}

TEST_F(OptionPicker, AnOptionAfterTheTimeOutCanStillBeChosen) {
  open({}, 5000);
  scheduler.advance(5000);
  ASSERT_EQ(timeOuts, 1);
  picker->addOption(QStringLiteral("Late TV"), QStringLiteral("late"), QStringLiteral("samsungSmartTVType"));
  EXPECT_EQ(messageLabel()->text(), QStringLiteral("You do not have any option to select"));
  ASSERT_EQ(options().size(), 1);
  options()[0]->click();
  ASSERT_EQ(closes.size(), 1);
  EXPECT_EQ(closes[0].toString(), QStringLiteral("late"));
  EXPECT_FALSE(pickerShows());
  EXPECT_EQ(timeOuts, 1);
}

TEST_F(OptionPicker, AChoiceClosesAtOnceAndTheTimeOutStillRunsAtItsTime) {
  open({{QStringLiteral("Living room"), QStringLiteral("tv1"), QStringLiteral("samsungSmartTVType")}}, 30000);
  scheduler.advance(2000);
  options()[0]->click();
  ASSERT_EQ(closes.size(), 1);
  EXPECT_EQ(closes[0].toString(), QStringLiteral("tv1"));
  EXPECT_FALSE(pickerShows());
  EXPECT_EQ(timeOuts, 0);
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
  QApplication::setActiveWindow(app.get());
  auto* cancel = picker->part<QAbstractButton>(QStringLiteral("cancelButton"));
  cancel->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), cancel);
  cancel->click();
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
  const int stack = navigator()->length();

  EXPECT_TRUE(press(Qt::Key_Back));
  EXPECT_FALSE(pickerShows());
  ASSERT_EQ(closes.size(), 1);
  EXPECT_TRUE(closes[0].isNull());
  EXPECT_EQ(timeOuts, 1);
  EXPECT_EQ(navigator()->length(), stack) << "the screen's back handler stood aside";

  // Once the picker is gone the key belongs to the screens again.
  settle();
  EXPECT_EQ(MobileUtils::backKeyListenerCount(), 1);
}

TEST_F(OptionPicker, ScreenshotsWithTheProductSkinOnPhoneAndTablet) {
  struct Case {
    const char* file;
    QSize app;
    bool narrowed;
  } cases[] = {{"option-picker-tablet.png", {1280, 800}, false}, {"option-picker-phone.png", {480, 800}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    delete picker.data();
    app->resize(c.app);
    settle();
    open({{QStringLiteral("Living room TV"), QStringLiteral("tv1"), QStringLiteral("samsungSmartTVType")},
          {QStringLiteral("Kitchen"), QStringLiteral("cc1"), QStringLiteral("chromeCastType")}});
    picker->addOption(QStringLiteral("Study"), QStringLiteral("cc3"), QStringLiteral("chromeCastType"));
    settle();
    auto* skin = qobject_cast<Skin_OnLoadMultipleOptionsAlert*>(picker->skin());
    ASSERT_NE(skin, nullptr);
    const QImage shot = app->grab().toImage();
    shot.save(TestEnvironment::screenshotDir() + "/" + c.file);
    EXPECT_EQ(picker->geometry(), QRect(QPoint(0, 0), c.app));
    const QRect box(skin->contentWrapper()->mapTo(app.get(), QPoint(0, 0)), skin->contentWrapper()->size());
    if (c.narrowed) EXPECT_EQ(skin->contentWrapper()->maximumWidth(), c.app.width() - 40);
    EXPECT_LE(box.width(), c.app.width() - 40);
    EXPECT_NEAR(box.center().x(), c.app.width() / 2, 2);
    const QColor inside = shot.pixelColor(box.left() + 6, box.top() + 6);
    EXPECT_LT(inside.lightness(), 60) << "the box's dark fill";
    ASSERT_EQ(options().size(), 3);
    for (QAbstractButton* b : options()) EXPECT_TRUE(box.contains(QRect(b->mapTo(app.get(), QPoint(0, 0)), b->size())));
  }
}

}  // namespace
