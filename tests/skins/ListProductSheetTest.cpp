/*
 * Checks which skins the application's own style sheet attaches to list, banner, progress and form
 * components, and how a list's loading label looks once drawn. Both tests start from the phone
 * fixture and a reset sheet, build their components under a local window set as the application
 * root, and initialize them before looking at a skin. The first test compares skin class names,
 * the second counts light pixels in a grab of the window. The root is global state, so it is
 * cleared before the window goes out of scope.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include "framework/CallLater.h"
#include "framework/DeviceProfile.h"
#include "framework/Range.h"
#include "framework/Skin.h"
#include "framework/StyleSheet.h"
#include "framework/VectorIcon.h"
#include "kit/BannerList.h"
#include "kit/CircularProgressBar.h"
#include "kit/DynamicContentList.h"
#include "kit/IconLabel.h"
#include "kit/Mobile_FormItem.h"
#include "services/Utils.h"
#include "support/TestEnvironment.h"

namespace {

// The application's own style sheet attaches the product skins by host type.
TEST(ListProductSheetTest, ProductSkinsAreAttachedByTheApplicationsSheet) {
  DeviceProfile::usePhoneFixture();
  StyleSheet::setInstance(nullptr);
  ASSERT_TRUE(StyleSheet::instance().errors().isEmpty()) << StyleSheet::instance().errors().join("\n").toStdString();
  QWidget window;
  window.resize(480, 800);
  Utils::setApplicationRoot(&window);
  auto* list = new DynamicContentList(&window);
  auto* banners = new BannerList(&window);
  auto* ring = new CircularProgressBar(&window);
  auto* form = new Mobile_FormItem(&window);
  auto* row = new Mobile_FormItem(&window);
  // The style name is the one difference between row and form, so it alone accounts for the
  // horizontal skin expected below.
  row->setStyleName("horizontalFormItem");
  auto* bar = new Range(&window);
  window.show();
  for (Component* c : std::initializer_list<Component*>{list, banners, ring, form, row, bar}) c->initialize();
  const std::pair<Component*, const char*> expected[] = {
      {list, "Skin_DynamicContentList_Extended"}, {banners, "Skin_BannerList"},
      {ring, "Skin_CircularProgressBar_Simple"},  {form, "Skin_FormItem"},
      {row, "Skin_HorizontalFormItem"},           {bar, "Skin_LightWeightProgressBar"}};
  for (const auto& [component, skin] : expected) {
    // The cast is unchecked, so a component added to the table must really derive from
    // SkinnableComponent.
    auto* s = static_cast<SkinnableComponent*>(component);
    ASSERT_TRUE(s->skin()) << skin;
    EXPECT_STREQ(s->skin()->metaObject()->className(), skin);
  }
  EXPECT_EQ(banners->bannerHeight(), 192);  // 480 x the sheet's image ratio 0.4
  Utils::setApplicationRoot(nullptr);
}

// A list's loading label on the dark screen: the spinner above light text.
TEST(ListProductSheetTest, TheListsLoadingLabelSpinsAboveLightText) {
  DeviceProfile::usePhoneFixture();
  StyleSheet::setInstance(nullptr);
  QWidget window;
  window.resize(480, 400);
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x101010));
  window.setPalette(dark);
  window.setAutoFillBackground(true);
  Utils::setApplicationRoot(&window);
  auto* list = new DynamicContentList(&window);
  list->setGeometry(0, 0, 480, 400);
  window.show();
  list->initialize();
  list->showLoadingAnimation();
  // Layout is brought up to date first and deferred calls are run after it, so that the label
  // exists with its text and spinner when it is read.
  Component::validateAllNow();
  CallLater::flush();
  IconLabel* label = list->iconLabel();
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->skin(), nullptr);
  EXPECT_STREQ(label->skin()->metaObject()->className(), "Skin_WarningIconLabel");
  EXPECT_EQ(label->text(), "Loading...");
  auto* spinner = label->findChild<VectorIcon*>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_TRUE(spinner->isVisible());
  const QImage shot = window.grab().toImage();
  QDir().mkpath(TestEnvironment::screenshotDir());
  shot.save(TestEnvironment::screenshotDir() + "/list-loading-label.png");
  auto* text = label->findChild<QLabel*>(QStringLiteral("labelDisplay"));
  ASSERT_NE(text, nullptr);
  const QRect r(text->mapTo(&window, QPoint()), text->size());
  int light = 0;
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
  // both loops. The window colour 0x101010 has grey 16, far below the threshold 0xB0 (176), so
  // background pixels do not count.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) light += qGray(shot.pixel(x, y)) > 0xB0;
  EXPECT_GT(light, 20) << "\"Loading...\" is drawn light on the dark screen";
  // Both positions are mapped into the label, which makes them comparable even if the two widgets
  // have different parents.
  EXPECT_LT(spinner->mapTo(label, QPoint()).y(), text->mapTo(label, QPoint()).y());
  Utils::setApplicationRoot(nullptr);
}

}  // namespace
