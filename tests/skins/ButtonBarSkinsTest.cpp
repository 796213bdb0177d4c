/*
 * Checks which skin a button bar gives to its buttons, how wide the vertical bar's buttons become,
 * and how selection, hover and disabling change their look. Each bar lives in a ButtonStage, whose
 * window owns it and whose sheet maps the bar's style name to a skin class. Changes to a bar are
 * followed by Component::validateAllNow(), so that layout and skin states are current when they
 * are read. The last test judges the result from rendered pixels as well as from state names.
 */
#include <gtest/gtest.h>

#include "ButtonSkinTestSupport.h"
#include "framework/ButtonBar.h"
#include "framework/ButtonBarButton.h"
#include "framework/VectorIcon.h"
#include "kit/DisplayUtils.h"
#include "skins/Skin_ButtonBarButton_Definition_First.h"
#include "skins/Skin_ButtonBarButton_Definition_Last.h"
#include "skins/Skin_ButtonBarButton_FullWidth.h"
#include "skins/Skin_ButtonBar_Definition.h"
#include "skins/Skin_ButtonBar_Vertical.h"

namespace {

using Look = ButtonBarButtonSkinBase::Look;

// The style name and the items are set before initialize(), so the bar gets its skin and buttons
// in one pass. The stage's window owns the bar, so the pointer must not be used after the stage is
// gone.
ButtonBar* makeBar(ButtonStage& stage, const QString& styleName, const QVariantList& items) {
  auto* bar = new ButtonBar(stage.window.get());
  bar->setStyleName(styleName);
  bar->setDataProvider(items);
  bar->show();
  bar->initialize();
  Component::validateAllNow();
  return bar;
}

// Reads the name from the meta-object, which gives the actual class of the skin and not a base
// class.
QString skinOf(const ButtonBarButton* b) { return QString::fromLatin1(b->skin()->metaObject()->className()); }

// On the definition bar only the first button gets the First skin and the others get Last, so in
// SD, HD, UHD the middle one is Last too. A single button counts as first.
TEST(ButtonBarSkins, EachBarSkinGivesItsButtonsTheirSkins) {
  struct Case {
    const char* bar;
    QVariantList items;
    QStringList skins;
  } cases[] = {
      {"definition", {"SD", "HD"}, {"Skin_ButtonBarButton_Definition_First", "Skin_ButtonBarButton_Definition_Last"}},
      {"definition",
       {"SD", "HD", "UHD"},
       {"Skin_ButtonBarButton_Definition_First", "Skin_ButtonBarButton_Definition_Last",
        "Skin_ButtonBarButton_Definition_Last"}},
      {"definition", {"SD"}, {"Skin_ButtonBarButton_Definition_First"}},
      {"vertical",
       {"A", "B", "C"},
       {"Skin_ButtonBarButton_FullWidth", "Skin_ButtonBarButton_FullWidth", "Skin_ButtonBarButton_FullWidth"}},
  };
  for (const Case& c : cases) {
    ButtonStage stage("ButtonBar.definition { skinClass: Skin_ButtonBar_Definition; }"
                      "ButtonBar.vertical { skinClass: Skin_ButtonBar_Vertical; }");
    ButtonBar* bar = makeBar(stage, c.bar, c.items);
    QStringList skins;
    for (ButtonBarButton* b : bar->buttons()) skins << skinOf(b);
    EXPECT_EQ(skins, c.skins) << c.bar << " " << c.items.size();
  }
}

// Every button of the vertical bar is as wide as the application was when
// the button was made; they stand one under the other.
TEST(ButtonBarSkins, TheVerticalBarsButtonsTakeTheApplicationsWidthAtCreation) {
  ButtonStage stage("ButtonBar.vertical { skinClass: Skin_ButtonBar_Vertical; }");
  stage.window->resize(480, 800);
  // Must come before the bar is made, because the buttons take their width from this root when
  // they are created.
  DisplayUtils::setApplicationRoot(stage.window.get());
  ButtonBar* bar = makeBar(stage, "vertical", {"Movies", "TV Shows", "Rentals"});
  bar->setGeometry(0, 0, 480, 300);
  Component::validateAllNow();
  const QList<ButtonBarButton*> buttons = bar->buttons();
  ASSERT_EQ(buttons.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(buttons[i]->width(), 480) << i;
    if (i > 0) { EXPECT_GE(buttons[i]->y(), buttons[i - 1]->y() + buttons[i - 1]->height()) << i; }
  }
  // Widening the window to 1024 must leave the buttons at 480: the width is taken once and does
  // not follow later resizes.
  stage.window->resize(1024, 800);
  Component::validateAllNow();
  for (ButtonBarButton* b : buttons) EXPECT_EQ(b->width(), 480);
  // The stage's window is destroyed at the end of the test, so the global pointer to it is cleared
  // first.
  DisplayUtils::setApplicationRoot(nullptr);
}

// Hover and press change only the third colour, and only while the button is not selected.
// Selection swaps the two gradient colours, and disabling halves the opacity without touching the
// colours.
TEST(ButtonBarSkins, TheLookOfEveryState) {
  const QColor normal(0x5A5A5A), active(0x222222), upFrom(0x4A4A4A), upTo(0x333333), selFrom(0x4E84DE),
      selTo(0x336ACD);
  const std::pair<const char*, Look> cases[] = {
      {"up", {upFrom, upTo, normal, 1}},
      {"over", {upFrom, upTo, active, 1}},
      {"down", {upFrom, upTo, active, 1}},
      {"disabled", {upFrom, upTo, normal, 0.5}},
      {"upAndSelected", {selFrom, selTo, normal, 1}},
      {"overAndSelected", {selFrom, selTo, normal, 1}},
      {"downAndSelected", {selFrom, selTo, normal, 1}},
      {"disabledAndSelected", {selFrom, selTo, normal, 0.5}},
  };
  for (const auto& [state, look] : cases) EXPECT_EQ(ButtonBarButtonSkinBase::lookFor(state), look) << state;
  Skin_ButtonBarButton_Definition_First skin;
  EXPECT_EQ(skin.states().size(), 8);
}

// On screen: the selected definition button turns blue; hovering the other
// one darkens its stroke, hovering the selected one does not; a disabled bar
// is drawn at half opacity and keeps the selected gradient.
TEST(ButtonBarSkins, SelectionHoverAndDisabledOnTheDefinitionBar) {
  ButtonStage stage("ButtonBar.definition { skinClass: Skin_ButtonBar_Definition; }");
  ButtonBar* bar = makeBar(stage, "definition", {"SD", "HD"});
  bar->setRequireSelection(true);
  bar->setSelectedIndex(1);
  bar->setGeometry(10, 10, 200, 44);
  Component::validateAllNow();
  QList<ButtonBarButton*> buttons = bar->buttons();
  ASSERT_EQ(buttons.size(), 2);
  ButtonBarButton* sd = buttons[0];
  ButtonBarButton* hd = buttons[1];
  const auto middle = [](QWidget* w) {
    const QImage img = ButtonStage::transparentShot(w);
    return img.pixelColor(img.width() / 2, img.height() / 2 + 8);
  };
  // The middle of the top row lies on the button's stroke, so this reads the stroke colour.
  const auto edge = [](QWidget* w) { return ButtonStage::transparentShot(w).pixelColor(w->width() / 2, 0); };
  EXPECT_EQ(hd->skin()->currentState(), "upAndSelected");
  EXPECT_GT(middle(hd).blue(), middle(hd).red() + 80);
  // 3C lies between the gradient's ends, 4A and 33, and the tolerance of 14 allows for the exact
  // height of the sample.
  EXPECT_TRUE(near(middle(sd), QColor(0x3C3C3C), 14));
  // Taken before the hover. It later serves as the reference for the selected button too, whose
  // stroke has the same normal colour.
  const QColor strokeUp = edge(sd);

  for (ButtonBarButton* b : {sd, hd}) {
    // Enter events are sent directly and no leave event follows, so both buttons count as hovered
    // at the same time.
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(b, &e);
  }
  Component::validateAllNow();
  EXPECT_EQ(sd->skin()->currentState(), "over");
  EXPECT_EQ(hd->skin()->currentState(), "overAndSelected");
  EXPECT_TRUE(near(edge(sd), QColor(0x222222), 10)) << edge(sd).name().toStdString();
  EXPECT_TRUE(near(edge(hd), strokeUp, 10)) << edge(hd).name().toStdString();

  bar->setEnabled(false);
  Component::validateAllNow();
  EXPECT_EQ(hd->skin()->currentState(), "disabledAndSelected");
  EXPECT_DOUBLE_EQ(hd->skin()->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(bar->skin()->alpha(), 0.5);
  EXPECT_GT(middle(hd).blue(), middle(hd).red() + 30);  // still the selected gradient
}

}  // namespace
