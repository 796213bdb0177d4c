/*
 * Checks the option picker with the skin that the product style sheet gives it: its parts, its
 * layer, and the size and place of its box on phone and tablet. The fixture supplies the
 * application and open(), which creates the picker. The tests that go through several sizes delete
 * the old picker, resize and settle the application, and open a new one, so each size starts
 * afresh.
 */
#include <gtest/gtest.h>

#include "framework/Button.h"
#include "kit/CustomAlertRules.h"
#include "kit/OptionPickerFixture.h"
#include "skins/Skin_OnLoadMultipleOptionsAlert.h"
#include "support/TestEnvironment.h"

namespace {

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

TEST_F(OptionPicker, ScreenshotsWithTheProductSkinOnPhoneAndTablet) {
  struct Case {
    const char* file;
    QSize app;
    bool narrowed;
  } cases[] = {{"option-picker-tablet.png", {1280, 800}, false}, {"option-picker-phone.png", {480, 800}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The earlier picker goes before the resize, so that the new one is laid out for the new size
    // from its start.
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
    // The box is mapped into the application, the coordinates used by the screenshot and by the
    // option buttons below.
    const QRect box(skin->contentWrapper()->mapTo(app.get(), QPoint(0, 0)), skin->contentWrapper()->size());
    // On the phone the limit is 480 - 40 = 440. The tablet sets no such maximum, but its box must
    // still keep within the same margin.
    if (c.narrowed) { EXPECT_EQ(skin->contentWrapper()->maximumWidth(), c.app.width() - 40); }
    EXPECT_LE(box.width(), c.app.width() - 40);
    EXPECT_NEAR(box.center().x(), c.app.width() / 2, 2);
    const QColor inside = shot.pixelColor(box.left() + 6, box.top() + 6);
    EXPECT_LT(inside.lightness(), 60) << "the box's dark fill";
    ASSERT_EQ(options().size(), 3);
    for (Button* b : options()) EXPECT_TRUE(box.contains(QRect(b->mapTo(app.get(), QPoint(0, 0)), b->size())));
  }
}

// Below a width of 700 the box's maximum is the width less 40, so 699 gives 659; from exactly 700
// on there is no maximum. The neighbours 699 and 700 pin the boundary.
TEST_F(OptionPicker, TheBoxIsNarrowedOnlyBelow700) {
  struct Case {
    int width;
    int expectedMax;  // QWIDGETSIZE_MAX: no maximum
  } cases[] = {{480, 440}, {699, 659}, {700, QWIDGETSIZE_MAX}, {1280, QWIDGETSIZE_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    delete picker.data();
    app->resize(c.width, 800);
    settle();
    open();
    auto* skin = qobject_cast<Skin_OnLoadMultipleOptionsAlert*>(picker->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->contentWrapper()->maximumWidth(), c.expectedMax);
  }
}

}  // namespace
