#include <QApplication>

#include <gtest/gtest.h>

#include "framework/DeviceProfile.h"
#include "framework/Range.h"
#include "framework/Skin.h"
#include "framework/StyleSheet.h"
#include "kit/BannerList.h"
#include "kit/CircularProgressBar.h"
#include "kit/DynamicContentList.h"
#include "kit/Mobile_FormItem.h"
#include "services/Utils.h"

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
  row->setStyleName("horizontalFormItem");
  auto* bar = new Range(&window);
  window.show();
  for (Component* c : std::initializer_list<Component*>{list, banners, ring, form, row, bar}) c->initialize();
  const std::pair<Component*, const char*> expected[] = {
      {list, "Skin_DynamicContentList_Extended"}, {banners, "Skin_BannerList"},
      {ring, "Skin_CircularProgressBar_Simple"},  {form, "Skin_FormItem"},
      {row, "Skin_HorizontalFormItem"},           {bar, "Skin_LightWeightProgressBar"}};
  for (const auto& [component, skin] : expected) {
    auto* s = static_cast<SkinnableComponent*>(component);
    ASSERT_TRUE(s->skin()) << skin;
    EXPECT_STREQ(s->skin()->metaObject()->className(), skin);
  }
  EXPECT_EQ(banners->bannerHeight(), 192);  // 480 x the sheet's image ratio 0.4
  Utils::setApplicationRoot(nullptr);
}

}  // namespace
