/*
 * Checks that a lightweight popup passes taps on its close button to the handler it was built
 * with, and that it leaves its own parent and visibility alone. The button is a part that the skin
 * supplies, so the tests attach a skin first and then look the button up by name. A counter
 * captured by the handler makes a missing or an extra call show up as a wrong number.
 */
#include <QPushButton>

#include <gtest/gtest.h>

#include "framework/Skin.h"
#include "kit/LightWeightSkinnablePopup.h"

namespace {

// The smallest skin a lightweight popup takes: its close button.
class CloseButtonSkin : public Skin {
 protected:
  void createChildren() override {
    // The skin owns the button as its child, so the button would go with the skin unless it is
    // given another parent first.
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    addPart(QStringLiteral("closeButton"), close);
  }
};

TEST(LightWeightSkinnablePopup, ATapOnCloseCallsTheHandlerAndNothingElse) {
  QWidget container;
  int calls = 0;
  auto* popup = new LightWeightSkinnablePopup([&calls] { ++calls; }, &container);
  ASSERT_TRUE(popup->attachSkin(new CloseButtonSkin)) << popup->skinError().toStdString();
  auto* close = popup->part<QPushButton>(QStringLiteral("closeButton"));
  ASSERT_NE(close, nullptr);
  close->click();
  close->click();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(popup->parentWidget(), &container) << "the popup must not remove itself";

  // Taken out of the skin, the button outlives it: once the skin is gone its
  // taps no longer reach the handler.
  close->setParent(&container);
  popup->detachSkin();
  close->click();
  EXPECT_EQ(calls, 2);
}

TEST(LightWeightSkinnablePopup, WithoutAHandlerTapsDoNothing) {
  QWidget container;
  auto* popup = new LightWeightSkinnablePopup({}, &container);
  ASSERT_TRUE(popup->attachSkin(new CloseButtonSkin));
  popup->part<QPushButton>(QStringLiteral("closeButton"))->click();
  EXPECT_EQ(popup->parentWidget(), &container);
  EXPECT_TRUE(container.findChildren<LightWeightSkinnablePopup*>().contains(popup));
}

TEST(LightWeightSkinnablePopup, NeverAddsItselfAnywhere) {
  int calls = 0;
  LightWeightSkinnablePopup popup([&calls] { ++calls; });
  ASSERT_TRUE(popup.attachSkin(new CloseButtonSkin));
  popup.part<QPushButton>(QStringLiteral("closeButton"))->click();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(popup.parentWidget(), nullptr);
  EXPECT_FALSE(popup.isVisible());
}

TEST(LightWeightSkinnablePopup, ASkinWithoutCloseButtonIsRejected) {
  auto popup = std::make_unique<LightWeightSkinnablePopup>();
  // A plain Skin adds no closeButton part, so it is refused and the error names what was lacking.
  EXPECT_FALSE(popup->attachSkin(new Skin));
  EXPECT_TRUE(popup->skinError().contains("closeButton"));
}

}  // namespace
