/*
 * Checks how DeviceProfile tells phones from tablets by physical diagonal, and how an override
 * replaces that decision. The profile is one shared instance that keeps its first decision, so
 * tests that depend on its state start with a reset or a fixture.
 */
#include <gtest/gtest.h>

#include "framework/DeviceProfile.h"

TEST(DeviceProfile, DiagonalOfSixInchesOrMoreIsATablet) {
  struct Case {
    QSize pixels;
    double dpi;
    DeviceProfile::Form form;
  };
  // The diagonal in pixels is divided by the dpi: 576x768 gives 960 / 160 = 6.0, which already
  // counts as a tablet, while 575x768 gives about 959.4 / 160 = 5.996.
  const Case cases[] = {
      {{480, 800}, 160, DeviceProfile::Phone},    // 5.83 in
      {{1280, 800}, 160, DeviceProfile::Tablet},  // 9.43 in
      {{576, 768}, 160, DeviceProfile::Tablet},   // exactly 6.0 in
      {{575, 768}, 160, DeviceProfile::Phone},    // just under 6
      {{1080, 1920}, 480, DeviceProfile::Phone},  // 4.59 in, dense phone
      {{1536, 2048}, 320, DeviceProfile::Tablet}, // 8 in
      {{600, 800}, 160, DeviceProfile::Tablet},   // 6.25 in: a tablet (the limit is 6, not 6.5)
  };
  for (const Case& c : cases)
    EXPECT_EQ(DeviceProfile::formFor(c.pixels, c.dpi), c.form) << c.pixels.width() << "x" << c.pixels.height();
  EXPECT_NEAR(DeviceProfile::diagonalInches({576, 768}, 160), 6.0, 1e-9);
}

TEST(DeviceProfile, DecidedOnceAndOverriddenFromTheCommandLineOrEnvironment) {
  DeviceProfile::resetForTesting();
  DeviceProfile& p = DeviceProfile::instance();
  EXPECT_FALSE(p.isDecided());
  EXPECT_EQ(p.decide({480, 800}, 160), DeviceProfile::Phone);
  EXPECT_EQ(p.decide({1280, 800}, 160), DeviceProfile::Phone);  // never decided again
  EXPECT_TRUE(p.isPhone());
  EXPECT_EQ(p.deviceType(), 0);

  EXPECT_EQ(DeviceProfile::overrideFromEnvironment({"app", "--form", "tablet"}), DeviceProfile::Tablet);
  EXPECT_EQ(DeviceProfile::overrideFromEnvironment({"app", "--form=phone"}), DeviceProfile::Phone);
  // The capitalised value shows that case does not matter here. The variable applies only when the
  // command line names no form, as the next two checks show.
  qputenv("RYV_FORM", "Tablet");
  EXPECT_EQ(DeviceProfile::overrideFromEnvironment({"app"}), DeviceProfile::Tablet);
  EXPECT_EQ(DeviceProfile::overrideFromEnvironment({"app", "--form", "phone"}), DeviceProfile::Phone);
  // The reference p is used again below, so the reset must keep the same object alive.
  DeviceProfile::resetForTesting();
  EXPECT_EQ(p.decide({480, 800}, 160), DeviceProfile::Tablet);  // the override wins over the stage
  // Removed before the last check, so that Undecided comes from the unknown name alone.
  qunsetenv("RYV_FORM");
  EXPECT_EQ(DeviceProfile::overrideFromEnvironment({"app", "--form", "watch"}), DeviceProfile::Undecided);
}

TEST(DeviceProfile, FixturesAndDensity) {
  DeviceProfile::usePhoneFixture();
  EXPECT_TRUE(DeviceProfile::instance().isPhone());
  EXPECT_EQ(DeviceProfile::instance().applicationSize(), QSize(480, 800));
  EXPECT_EQ(DeviceProfile::instance().runtimeDpi(), 160);
  EXPECT_DOUBLE_EQ(DeviceProfile::instance().scaleFactor(), 1.0);
  DeviceProfile::useTabletFixture();
  EXPECT_TRUE(DeviceProfile::instance().isTablet());
  EXPECT_EQ(DeviceProfile::instance().applicationWidth(), 1280);
  // 96 lands on the lowest class listed, 120, and 213 goes up to 240. The other densities already
  // equal their class.
  const std::pair<double, int> classes[] = {{96, 120}, {160, 160}, {213, 240}, {320, 320}, {480, 480}, {640, 640}};
  for (auto [dpi, cls] : classes) EXPECT_EQ(DeviceProfile::dpiClassFor(dpi), cls) << dpi;
}
