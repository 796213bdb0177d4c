/*
 * Places widgets through AIRAppUtils on a shown ApplicationRoot and checks where its LayerHost
 * puts them. A modal popup brings a shared backdrop one layer beneath it, so depth 0 gives -1 and
 * depth 100 gives 99. The steps build on each other: later checks depend on the popups still in
 * the layers.
 */
#include <QWidget>

#include <gtest/gtest.h>

#include "framework/ApplicationRoot.h"
#include "framework/LayerHost.h"
#include "shell/AIRAppUtils.h"

TEST(AIRAppUtilsPopup, DepthsBackdropAndRemoval) {
  ApplicationRoot root;
  root.resize(800, 480);
  root.show();
  LayerHost* layers = root.layers();

  auto* splash = new QWidget;
  splash->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  AIRAppUtils::addPopup(splash, 1000);
  EXPECT_EQ(layers->depthOf(splash), 1000);
  EXPECT_EQ(splash->parentWidget(), &root);
  EXPECT_EQ(splash->geometry(), QRect(0, 0, 800, 480));
  EXPECT_FALSE(AIRAppUtils::sharedBackdrop());

  auto* modal = new QWidget;
  modal->resize(100, 50);
  AIRAppUtils::addPopup(modal, 0, true, true);
  QWidget* backdrop = AIRAppUtils::sharedBackdrop();
  ASSERT_TRUE(backdrop);
  EXPECT_EQ(layers->depthOf(modal), 0);
  EXPECT_EQ(layers->depthOf(backdrop), -1);
  // Centred in 800x480, the 100x50 popup starts at (350, 215), and both centres come out as (399,
  // 239) in QRect's integer arithmetic.
  EXPECT_EQ(modal->geometry().center(), QRect(0, 0, 800, 480).center());

  // A second modal popup replaces the backdrop rather than stacking another.
  auto* picker = new QWidget;
  AIRAppUtils::addPopup(picker, 100, false, true);
  EXPECT_NE(AIRAppUtils::sharedBackdrop(), backdrop);
  EXPECT_EQ(layers->depthOf(AIRAppUtils::sharedBackdrop()), 99);

  // Removing any popup removes the backdrop too, whoever placed it.
  AIRAppUtils::removePopup(splash);
  EXPECT_FALSE(AIRAppUtils::sharedBackdrop());
  EXPECT_FALSE(layers->contains(splash));
  EXPECT_TRUE(layers->contains(modal));
  AIRAppUtils::removePopup(nullptr);
  AIRAppUtils::addPopup(nullptr, 5, false, true);
  EXPECT_TRUE(AIRAppUtils::sharedBackdrop());
  // The removed splash is no longer in the layers, so the test frees it itself.
  delete splash;
}
