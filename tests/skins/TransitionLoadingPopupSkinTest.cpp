/*
 * Checks which skin a style sheet gives the loading popup, and how that skin sizes and draws its
 * box at phone and tablet widths. The first test uses the application's own sheet, while the
 * others fill the fixture's sheet with test rules. Their loops clear that sheet and delete the
 * previous popup before each open(), so the skin has to be fetched again for every case.
 */
#include <QLayout>

#include <gtest/gtest.h>

#include "kit/TransitionPopupFixture.h"
#include "skins/Skin_TransitionLoadingPopup.h"

namespace {

TEST(TransitionPopupSheet, TheApplicationSheetGivesThePopupItsProductSkin) {
  FakeScheduler scheduler;
  StyleSheet::setInstance(nullptr);  // the application's sheet from :/styles
  TransitionLoadingPopup popup;
  popup.initialize();
  EXPECT_NE(qobject_cast<Skin_TransitionLoadingPopup*>(popup.skin()), nullptr)
      << popup.skinError().toStdString();
}

TEST_F(TransitionPopup, TheSkinNarrowsTheBoxOnASmallApplication) {
  // The widths sit on both sides of the 600 pixel limit: below it the box may be the application's
  // width less 40 (599 gives 559) and the icon padding is 10, while from 600 on there is no limit
  // and the padding is 30.
  struct Case {
    QSize app;
    std::optional<int> maxWidth;
    int iconPadding;
  } cases[] = {{{480, 800}, 440, 10}, {{599, 800}, 559, 10}, {{600, 800}, std::nullopt, 30}, {{1280, 800}, std::nullopt, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.app.width());
    EXPECT_EQ(Skin_TransitionLoadingPopup::contentMaxWidth(c.app.width()), c.maxWidth);
    sheet.clear();
    delete popup.data();
    open(QString::fromLatin1(kRules), c.app);
    auto* skin = qobject_cast<Skin_TransitionLoadingPopup*>(popup->skin());
    ASSERT_NE(skin, nullptr);
    // Without a limit no exact maximum is expected, only a positive one.
    if (c.maxWidth) EXPECT_EQ(skin->contentWrapper()->maximumWidth(), *c.maxWidth);
    else EXPECT_GT(skin->contentWrapper()->maximumWidth(), 0);
    EXPECT_EQ(skin->iconHoler()->layout()->contentsMargins().left(), c.iconPadding);
    EXPECT_EQ(skin->iconHoler()->layout()->contentsMargins().right(), c.iconPadding);
  }
}

TEST_F(TransitionPopup, ScreenshotsOnPhoneAndTablet) {
  struct Case {
    const char* file;
    QSize app;
  } cases[] = {{"transition-popup-phone.png", {480, 800}}, {"transition-popup-tablet.png", {1280, 800}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    sheet.clear();
    delete popup.data();
    open(screenshotRules(), c.app);
    auto* skin = qobject_cast<Skin_TransitionLoadingPopup*>(popup->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->isShowEffectPlaying());
    // Steps times step length moves the fake clock through the whole show effect, so it must have
    // ended before the picture is taken.
    scheduler.advance(Skin_TransitionLoadingPopup::kShowEffectSteps * Skin_TransitionLoadingPopup::kShowEffectStepMs);
    EXPECT_FALSE(skin->isShowEffectPlaying());
    CallLater::flush();
    const QImage shot = root->grab().toImage();
    shot.save(TestEnvironment::screenshotDir() + "/" + c.file);
    EXPECT_EQ(popup->geometry(), QRect(QPoint(0, 0), c.app));
    const QRect box = skin->contentWrapper()->geometry();
    // One pixel of tolerance covers integer rounding: a 440 wide box at x 20 has its QRect centre
    // at 239, not 240.
    EXPECT_NEAR(box.center().x(), c.app.width() / 2, 1);
    EXPECT_LE(box.width(), c.app.width() - 40);
    // Inside the box its dark fill, around it the dim rectangle over the root.
    const QColor inside = shot.pixelColor(box.left() + 8, box.center().y());
    EXPECT_LT(inside.lightness(), 60);
    EXPECT_NE(inside, shot.pixelColor(4, 4));
    // The first step's arc is drawn in the icon group.
    ASSERT_NE(popup->iconImage(), nullptr);
    ASSERT_TRUE(popup->iconImage()->isValid());
    // The picture is in root coordinates, so the icon's corner is mapped there before its pixels
    // are read.
    const QRect icon(popup->iconImage()->mapTo(root.get(), QPoint(0, 0)), popup->iconImage()->size());
    bool blue = false;
    for (int x = icon.left(); x <= icon.right() && !blue; ++x)
      for (int y = icon.top(); y <= icon.bottom() && !blue; ++y) blue = shot.pixelColor(x, y).blue() > 200;
    EXPECT_TRUE(blue) << "no step icon drawn";
  }
}

}  // namespace
