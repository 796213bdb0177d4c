/*
 * Renders a navigator with one pushed view inside an application root, once per device form, saves
 * the picture as a PNG and checks geometry and pixels. The device fixture and the style sheet are
 * reached through static accessors, so both are set before any widget is built. The expected
 * rectangles all follow from the bar height: the bar on top, the view in what is left.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QPushButton>

#include "framework/ActionBar.h"
#include "framework/ApplicationRoot.h"
#include "framework/DeviceProfile.h"
#include "framework/StyleSheet.h"
#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "support/TestEnvironment.h"

namespace {
class ColourView : public View {
 public:
  ColourView() {
    setTitle("Movies");
    auto* back = new QPushButton("Back");
    back->setFixedSize(80, 40);
    // Content given to the view ends up in the navigator's action bar once the view is pushed,
    // which is where the test looks for the buttons.
    setNavigationContent({back});
    auto* search = new QPushButton("Search");
    search->setFixedSize(90, 40);
    setActionContent({search});
  }

 protected:
  // One flat colour over the whole view lets a single pixel prove that the content was painted.
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x3366CC)); }
};
}  // namespace

class NavigatorScreenshot : public ::testing::TestWithParam<DeviceProfile::Form> {};

TEST_P(NavigatorScreenshot, NavigatorWithActionBarInEachForm) {
  const DeviceProfile::Form form = GetParam();
  if (form == DeviceProfile::Phone) DeviceProfile::usePhoneFixture();
  else DeviceProfile::useTabletFixture();
  StyleSheet sheet;
  sheet.loadString("ActionBar { backgroundColor: 0x202020; color: 0xFFFFFF; titleAlign: center; }");
  StyleSheet::setInstance(&sheet);

  ApplicationRoot root;
  root.resize(DeviceProfile::instance().applicationSize());
  auto* nav = new ViewNavigator(&root);
  nav->setGeometry(root.rect());
  const int barHeight = form == DeviceProfile::Phone ? 56 : 64;
  nav->setActionBarHeight(barHeight);
  root.show();
  nav->pushView<ColourView>();
  // The test runs no event loop, so pending validation is forced here, before the grab and the
  // geometry checks.
  root.validateNow();
  Component::validateAllNow();

  const QImage shot = root.grab().toImage();
  const QString name = form == DeviceProfile::Phone ? "framework_navigator_phone.png" : "framework_navigator_tablet.png";
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/" + name));

  EXPECT_EQ(nav->actionBar()->geometry(), QRect(0, 0, root.width(), barHeight));
  EXPECT_EQ(nav->contentGroup()->geometry(), QRect(0, barHeight, root.width(), root.height() - barHeight));
  EXPECT_EQ(nav->activeView()->size(), QSize(root.width(), root.height() - barHeight));
  // Bar colour in the middle gap between the title and the buttons, content colour below.
  EXPECT_EQ(shot.pixelColor(root.width() / 2, 2).rgb(), QColor(0x202020).rgb());
  EXPECT_EQ(shot.pixelColor(root.width() / 2, barHeight + 10).rgb(), QColor(0x3366CC).rgb());
  // The buttons sit at the bar's left and right edges.
  const QWidget* back = nav->actionBar()->navigationContent().first();
  const QWidget* search = nav->actionBar()->actionContent().first();
  EXPECT_EQ(back->mapTo(&root, QPoint(0, 0)).x(), 0);
  // Maps the point just past the button's right side, so the 90 wide button must start at the
  // root's width minus 90.
  EXPECT_EQ(search->mapTo(&root, QPoint(search->width(), 0)).x(), root.width());
  // The sheet is a local, so the shared pointer must be cleared before it is destroyed.
  StyleSheet::setInstance(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, NavigatorScreenshot, ::testing::Values(DeviceProfile::Phone, DeviceProfile::Tablet),
                         [](const auto& info) { return std::string(info.param == DeviceProfile::Phone ? "Phone" : "Tablet"); });
