#pragma once

#include <functional>

#include "framework/ViewNavigator.h"
#include "kit/ImageCache.h"
#include "kit/IconLabel.h"
#include "screens/Core_HomeView.h"
#include "support/BackendShopFixture.h"

// Waits until the home screen shown at start-up has its lists (each list's
// label hidden; the banners only when their call goes to a listening shop)
// and its pictures, so that a test of another screen counts only its own
// requests afterwards. Nothing to wait for when home is not shown or warns.
inline bool waitForHomeToSettle(ViewNavigator* navigator, const std::function<void()>& settle,
                                bool bannersAnswered = true) {
  auto* home = navigator ? dynamic_cast<Core_HomeView*>(navigator->activeView()) : nullptr;
  if (!home || home->warningLabel()) return true;
  const auto quiet = [](DynamicContentList* list) {
    return !list || !list->iconLabel() || !list->iconLabel()->isVisible();
  };
  const bool listed = waitUntil([&] {
    settle();
    return quiet(home->movieList()) && quiet(home->tvShowList()) && quiet(home->ryvKidzList()) &&
           (!bannersAnswered || quiet(home->bannerList()));
  });
  const bool pictured = waitUntil([&] {
    settle();
    return ImageCache::getInstance()->cache->pendingLoads() == 0;
  });
  settle();
  return listed && pictured;
}
