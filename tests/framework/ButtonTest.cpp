/*
 * Drives buttons and button bars with synthetic pointer and key events or direct calls, then
 * compares the skin's state, the geometry, the selection and the emitted signals. State and layout
 * are brought up to date by validation, so the tests call validateNow() between an action and a
 * look at the skin. The button tests cover states, measuring and faces; the bar tests cover which
 * factory makes which button, how selection behaves and how disabling spreads. The small skins
 * defined here expose what the stock ones do not, and since they carry Q_OBJECT in a source file,
 * the moc output is included at the end.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

#include <functional>

#include "framework/Button.h"
#include "framework/ButtonBar.h"
#include "framework/ButtonBarButton.h"
#include "framework/LightweightMobileSkinBase.h"
#include "framework/MobileButtonSkin.h"
#include "framework/Skin.h"
#include "framework/SkinRegistry.h"
#include "framework/StyleSheet.h"
#include "framework/ToggleButton.h"
#include "framework/VectorIcon.h"

namespace {

void mouse(QWidget* w, QEvent::Type type, QPoint at) {
  // This is the set of buttons held after the event: none on a release, the left one on a press or
  // a drag.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  // A move is not caused by a button, so it names none as its trigger, while the held set still
  // marks it as a drag.
  QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                Qt::NoModifier);
  // sendEvent() delivers before it returns, so the event can live on the stack and its effect can
  // be checked straight away.
  QCoreApplication::sendEvent(w, &e);
}
void enter(QWidget* w) {
  // The same point serves as local, scene and global position; the tests need only the entering
  // itself.
  QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(w, &e);
}
void leave(QWidget* w) {
  QEvent e(QEvent::Leave);
  QCoreApplication::sendEvent(w, &e);
}
void key(QWidget* w, QEvent::Type type, int k) {
  QKeyEvent e(type, k, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// One step of the viewer (or the program) and the state the skin shows after it.
struct Step {
  const char* what;
  std::function<void(Button*)> act;
  // Expected both from the button and from its skin, which must agree.
  const char* state;
  int clicks;  // clicks counted so far
};

const QPoint kInside(10, 10);
// Far to the right of the buttons tested here, the widest of which is resized to 100 pixels, but
// at the same height.
const QPoint kOutside(500, 10);

// The steps run in order on one button, so a row's expectation rests on the rows before it.
// Dragging off while pressed shows "over" rather than "up", and a release there ends in "up"
// without a click. Space clicks on its release, not on its press.
TEST(ButtonStates, FollowThePointerKeysAndTheEnabledFlag) {
  const QList<Step> steps = {
      {"made", [](Button*) {}, "up", 0},
      {"pointer over", [](Button* b) { enter(b); }, "over", 0},
      {"pressed", [](Button* b) { mouse(b, QEvent::MouseButtonPress, kInside); }, "down", 0},
      {"dragged off", [](Button* b) { mouse(b, QEvent::MouseMove, kOutside); }, "over", 0},
      {"released off: no click", [](Button* b) { mouse(b, QEvent::MouseButtonRelease, kOutside); }, "up", 0},
      {"pressed again", [](Button* b) { mouse(b, QEvent::MouseButtonPress, kInside); }, "down", 0},
      {"released over: a click", [](Button* b) { mouse(b, QEvent::MouseButtonRelease, kInside); }, "over", 1},
      {"pointer out", [](Button* b) { leave(b); }, "up", 1},
      {"space held", [](Button* b) { key(b, QEvent::KeyPress, Qt::Key_Space); }, "down", 1},
      {"space let go: a click", [](Button* b) { key(b, QEvent::KeyRelease, Qt::Key_Space); }, "up", 2},
      {"disabled", [](Button* b) { b->setEnabled(false); }, "disabled", 2},
      {"pressed while disabled", [](Button* b) {
         // A full press and release must leave both the state and the count of 2 untouched.
         mouse(b, QEvent::MouseButtonPress, kInside);
         mouse(b, QEvent::MouseButtonRelease, kInside);
       }, "disabled", 2},
      {"enabled", [](Button* b) { b->setEnabled(true); }, "up", 2},
  };
  Button button("Play");
  button.resize(100, 40);
  button.initialize();
  QSignalSpy clicks(&button, &Button::clicked);
  for (const Step& step : steps) {
    // Adds the step's name to a failure message, since the checks in the loop share the same
    // lines.
    SCOPED_TRACE(step.what);
    step.act(&button);
    button.validateNow();
    EXPECT_EQ(button.getCurrentSkinState(), step.state);
    ASSERT_NE(button.skin(), nullptr);
    EXPECT_EQ(button.skin()->currentState(), step.state);
    EXPECT_EQ(clicks.count(), step.clicks);
  }
}

// A selected toggle uses the plain state names with "AndSelected" appended, and the selection
// flips on a completed click.
TEST(ButtonStates, TheToggleFormAddsTheSelectedStates) {
  ToggleButton toggle;
  toggle.resize(100, 40);
  toggle.initialize();
  QSignalSpy changed(&toggle, &ToggleButton::changed);
  QSignalSpy clicked(&toggle, &Button::clicked);
  enter(&toggle);
  mouse(&toggle, QEvent::MouseButtonPress, kInside);
  toggle.validateNow();
  EXPECT_EQ(toggle.skin()->currentState(), "down");
  mouse(&toggle, QEvent::MouseButtonRelease, kInside);
  toggle.validateNow();
  EXPECT_TRUE(toggle.isSelected());
  EXPECT_EQ(toggle.skin()->currentState(), "overAndSelected");
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(clicked.count(), 1);
  mouse(&toggle, QEvent::MouseButtonPress, kInside);
  toggle.validateNow();
  EXPECT_EQ(toggle.skin()->currentState(), "downAndSelected");
  mouse(&toggle, QEvent::MouseButtonRelease, kOutside);  // dragged off: still selected
  // The pointer is taken out explicitly, so the state expected next is the plain "up" form and not
  // an "over" one.
  leave(&toggle);
  toggle.validateNow();
  EXPECT_EQ(toggle.skin()->currentState(), "upAndSelected");
  toggle.setEnabled(false);
  toggle.validateNow();
  EXPECT_EQ(toggle.skin()->currentState(), "disabledAndSelected");
  // The program's change is no viewer's change.
  toggle.setEnabled(true);
  toggle.setSelected(false);
  toggle.validateNow();
  EXPECT_EQ(toggle.skin()->currentState(), "up");
  // Still one: neither the drag that ended outside nor setSelected() has emitted changed.
  EXPECT_EQ(changed.count(), 1);
  // Unlike setSelected(), a click made by the program counts as the viewer's and emits changed.
  toggle.click();
  EXPECT_TRUE(toggle.isSelected());
  EXPECT_EQ(changed.count(), 2);
}

TEST(ButtonParts, LabelAndIconFillTheSkinsPartsAndTheBaseMeasuresThem) {
  StyleSheet sheet;
  // The four paddings, the gap and the icon's sides all differ, so a mixed-up value shows in the
  // sums below.
  sheet.loadString("Button.sized { paddingTop: 4; paddingBottom: 6; paddingLeft: 8; paddingRight: 12; gap: 7; "
                   "iconWidth: 20; iconHeight: 30; }");
  // The instance points at the local sheet, which is declared before the button and so outlives
  // it.
  StyleSheet::setInstance(&sheet);
  Button button("Trailer");
  button.setStyleName("sized");
  button.show();  // polished, as on screen
  auto* skin = qobject_cast<MobileButtonSkinBase*>(button.skin());
  ASSERT_NE(skin, nullptr);
  ASSERT_NE(button.labelDisplay(), nullptr);
  EXPECT_EQ(button.labelDisplay()->text(), "Trailer");
  ASSERT_NE(button.iconDisplay(), nullptr);
  // The icon part exists from the start but stays hidden, so it must take no room in the first
  // measurement.
  EXPECT_FALSE(button.iconDisplay()->isVisibleTo(&button));  // no icon yet
  button.validateNow();
  const QSize label = skin->labelPreferredSize();
  // Without an icon neither its width nor the gap counts. A label of 50 by 16 would give 8 + 50 +
  // 12 = 70 by 4 + 16 + 6 = 26, and neither side may fall below 21.
  EXPECT_EQ(button.sizeHint(), QSize(8 + label.width() + 12, 4 + label.height() + 6).expandedTo(QSize(21, 21)));

  button.setIcon(":/icons/missing-but-named.svg");
  button.setLabel("Trailer!");
  button.validateNow();
  EXPECT_TRUE(button.iconDisplay()->isVisibleTo(&button));
  EXPECT_EQ(button.iconDisplay()->source(), ":/icons/missing-but-named.svg");
  const QSize label2 = skin->labelPreferredSize();
  EXPECT_EQ(button.labelDisplay()->text(), "Trailer!");
  // The icon adds 20 and the gap 7 to the width, so a label 50 wide gives 97. The height follows
  // the taller part: with a label up to 30 high it is 4 + 30 + 6 = 40.
  EXPECT_EQ(button.sizeHint(), QSize(8 + 20 + 7 + label2.width() + 12, 4 + std::max(30, label2.height()) + 6));
  // Laid out side by side inside the paddings, centred as a group.
  button.resize(button.sizeHint() + QSize(40, 0));
  // Carries out the layout that the resize called for before any geometry is read.
  Component::validateAllNow();
  // The 40 extra pixels are split evenly, 20 on each side, so the icon starts at 8 + 20 = 28.
  EXPECT_EQ(button.iconDisplay()->geometry().left(), 8 + 20);
  // The label follows the icon and the gap: 28 + 20 + 7 = 55.
  EXPECT_EQ(button.labelDisplay()->geometry().left(), 8 + 20 + 20 + 7);
  // The sheet is about to go out of scope, so the shared pointer is cleared to keep later tests
  // from reading a destroyed object.
  StyleSheet::setInstance(nullptr);
}

// Only the press shows the down face. Hovering, dragging off with the button held and disabling
// all show the up face, though the states behind them differ.
TEST(ButtonSkins, TheMobileSkinShowsItsPressedFaceOnlyWhileDown) {
  Button button("Go");
  button.resize(80, 40);
  button.initialize();
  auto* skin = qobject_cast<MobileButtonSkin*>(button.skin());
  ASSERT_NE(skin, nullptr);  // the default skin
  skin->setUpFace(":/faces/up.svg");
  skin->setDownFace(":/faces/down.svg");
  const QList<std::pair<std::function<void()>, QString>> steps = {
      {[&] { enter(&button); }, ":/faces/up.svg"},
      {[&] { mouse(&button, QEvent::MouseButtonPress, kInside); }, ":/faces/down.svg"},
      {[&] { mouse(&button, QEvent::MouseMove, kOutside); }, ":/faces/up.svg"},
      {[&] { button.setEnabled(false); }, ":/faces/up.svg"},
  };
  for (const auto& [act, face] : steps) {
    act();
    button.validateNow();
    // The state is printed on a mismatch, because several states share one face.
    EXPECT_EQ(skin->currentFace(), face) << qPrintable(skin->currentState());
  }
}

// A light skin that fixes its size and counts its layouts.
class FixedLightSkin : public LightweightMobileSkinBase {
  Q_OBJECT
 public:
  int layouts = 0;

 protected:
  void createChildren() override {
    LightweightMobileSkinBase::createChildren();
    // Set after the base class has created its own children; the button's size hint and minimum
    // size are expected to equal it.
    setContentSize(QSize(44, 52));
  }
  // The size passed in is ignored, as only the fact that a layout ran matters.
  void layoutContents(int, int) override { ++layouts; }
};

TEST(ButtonSkins, TheLightweightBaseFixesTheButtonsSizeAndServesOnlyButtons) {
  Button button;
  button.initialize();
  ASSERT_TRUE(button.attachSkin(new FixedLightSkin));
  button.validateNow();
  EXPECT_EQ(button.sizeHint(), QSize(44, 52));
  // The minimum matches the hint, so a parent's layout cannot squeeze the button below the skin's
  // size.
  EXPECT_EQ(button.minimumSize(), QSize(44, 52));
  button.resize(60, 60);
  button.validateNow();
  EXPECT_GT(static_cast<FixedLightSkin*>(button.skin())->layouts, 0);
  ButtonBar bar;
  // A bar is not a button, so the skin must be refused and attachSkin() returns false.
  EXPECT_FALSE(bar.attachSkin(new FixedLightSkin));
}

// A bar skin whose factories name the buttons they make.
class NamingBarSkin : public Skin {
  Q_OBJECT
 public:
  // The flags leave out single factories, which lets the tests show that the first and last are
  // optional and the middle is not.
  explicit NamingBarSkin(bool first = true, bool last = true, bool middle = true)
      : m_first(first), m_last(last), m_middle(middle) {}

 protected:
  void createChildren() override {
    auto* group = new QWidget(this);
    // A layout constructed with a widget installs itself there, so the bar finds one in its data
    // group.
    new QVBoxLayout(group);
    addPart("dataGroup", group);
    auto named = [](const char* name) {
      // The inner lambda copies only the pointer to the name. The names are string literals, which
      // last as long as the program does.
      return [name] {
        auto* b = new ButtonBarButton;
        b->setObjectName(name);
        return static_cast<QObject*>(b);
      };
    };
    if (m_first) addPartFactory("firstButton", named("first"));
    if (m_middle) addPartFactory("middleButton", named("middle"));
    if (m_last) addPartFactory("lastButton", named("last"));
  }

 private:
  bool m_first, m_last, m_middle;
};

// Joins factory and label, so "first:SD" says both who made the button and which item it shows.
QStringList madeBy(const ButtonBar& bar) {
  QStringList names;
  for (ButtonBarButton* b : bar.buttons()) names << b->objectName() + ":" + b->label();
  return names;
}

// A lone item gets the first button, and two get first and last with no middle. Where the skin
// lacks a first or last factory, the middle one fills in. A map item supplies its text under
// "label", and an empty list makes no buttons.
TEST(ButtonBarParts, EachItemsButtonComesFromItsFactory) {
  struct Case {
    QVariantList items;
    bool first, last;
    QStringList made;
  };
  const QList<Case> cases = {
      {{"A"}, true, true, {"first:A"}},
      {{"SD", "HD"}, true, true, {"first:SD", "last:HD"}},
      {{"A", "B", "C", "D"}, true, true, {"first:A", "middle:B", "middle:C", "last:D"}},
      {{"A", "B", "C"}, false, false, {"middle:A", "middle:B", "middle:C"}},
      {{QVariantMap{{"label", "Own"}}, "x"}, true, false, {"first:Own", "middle:x"}},
      {{}, true, true, {}},
  };
  for (const Case& c : cases) {
    ButtonBar bar;
    ASSERT_TRUE(bar.attachSkin(new NamingBarSkin(c.first, c.last)));
    bar.setDataProvider(c.items);
    EXPECT_EQ(madeBy(bar), c.made);
    // The buttons stand in the data group's layout, in item order.
    QWidget* group = bar.part<QWidget>("dataGroup");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->layout()->count(), c.made.size());
    for (int i = 0; i < c.made.size(); ++i) EXPECT_EQ(group->layout()->itemAt(i)->widget(), bar.buttons()[i]);
  }
  // Replacing the items replaces the buttons.
  ButtonBar bar;
  ASSERT_TRUE(bar.attachSkin(new NamingBarSkin));
  bar.setDataProvider({"A", "B", "C"});
  // Watches one old button, to show that it is destroyed and not just taken out of the layout.
  QPointer<ButtonBarButton> old = bar.buttons().first();
  bar.setDataProvider({"X", "Y"});
  // Deferred deletions wait for an event loop, which this test does not run, so they are delivered
  // by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(madeBy(bar), (QStringList{"first:X", "last:Y"}));
  // The middle factory is required.
  ButtonBar strict;
  EXPECT_FALSE(strict.attachSkin(new NamingBarSkin(true, true, false)));
  // The error must name the absent part, so that a skin's author can find it.
  EXPECT_TRUE(strict.skinError().contains("middleButton"));
}

QList<bool> selectedFlags(const ButtonBar& bar) {
  QList<bool> flags;
  for (ButtonBarButton* b : bar.buttons()) flags << b->isSelected();
  return flags;
}

// With items present, the index can never rest on "none", whether the items, the viewer or the
// program changes.
TEST(ButtonBarSelection, ARequiredSelectionAlwaysHoldsOneItem) {
  ButtonBar bar;
  bar.initialize();  // the plain default skin
  QSignalSpy changes(&bar, &ButtonBar::changed);
  bar.setRequireSelection(true);
  EXPECT_EQ(bar.selectedIndex(), -1);  // nothing to select yet
  bar.setDataProvider({"SD", "HD"});
  EXPECT_EQ(bar.selectedIndex(), 0);
  EXPECT_EQ(bar.selectedItem(), "SD");
  EXPECT_EQ(selectedFlags(bar), (QList<bool>{true, false}));
  ASSERT_EQ(changes.count(), 1);
  // takeFirst() also empties the spy, so each later count starts from zero.
  EXPECT_EQ(changes.takeFirst().value(0).toInt(), 0);
  // The selected button keeps its selection; the other takes it.
  bar.buttons()[0]->click();
  EXPECT_EQ(bar.selectedIndex(), 0);
  EXPECT_EQ(changes.count(), 0);
  bar.buttons()[1]->click();
  EXPECT_EQ(bar.selectedIndex(), 1);
  EXPECT_EQ(selectedFlags(bar), (QList<bool>{false, true}));
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.takeFirst().value(0).toInt(), 1);
  // "None" by the program becomes the first item.
  bar.setSelectedIndex(-1);
  EXPECT_EQ(bar.selectedIndex(), 0);
  bar.setSelectedIndex(7);
  EXPECT_EQ(bar.selectedIndex(), 0);
  // One change for both calls: -1 moves the selection from 1 to 0, and 7, being out of range,
  // leaves it at 0. The bar reports the program's changes too, unlike a toggle button.
  EXPECT_EQ(changes.count(), 1);
  // Fewer items keep a selection that still exists.
  bar.setSelectedIndex(1);
  bar.setDataProvider({"SD", "HD", "4K"});
  EXPECT_EQ(bar.selectedIndex(), 1);
  EXPECT_EQ(selectedFlags(bar), (QList<bool>{false, true, false}));
  bar.setDataProvider({"SD"});
  // Index 1 no longer exists with a single item, so the selection falls back to the first.
  EXPECT_EQ(bar.selectedIndex(), 0);
}

TEST(ButtonBarSelection, WithoutARequiredSelectionTheSelectedButtonDeselects) {
  ButtonBar bar;
  bar.initialize();
  bar.setDataProvider({"A", "B", "C"});
  QSignalSpy changes(&bar, &ButtonBar::changed);
  EXPECT_EQ(bar.selectedIndex(), -1);
  bar.buttons()[2]->click();
  EXPECT_EQ(bar.selectedIndex(), 2);
  bar.buttons()[2]->click();
  EXPECT_EQ(bar.selectedIndex(), -1);
  EXPECT_EQ(selectedFlags(bar), (QList<bool>{false, false, false}));
  // One change for selecting and one for deselecting.
  EXPECT_EQ(changes.count(), 2);
}

TEST(ButtonBarStates, ADisabledBarDisablesItsButtons) {
  ButtonBar bar;
  bar.initialize();
  bar.setRequireSelection(true);
  bar.setDataProvider({"SD", "HD"});
  bar.validateNow();
  EXPECT_EQ(bar.skin()->currentState(), "normal");
  bar.setEnabled(false);
  bar.validateNow();
  EXPECT_EQ(bar.skin()->currentState(), "disabled");
  EXPECT_DOUBLE_EQ(bar.skin()->alpha(), 0.5);
  QStringList states;
  for (ButtonBarButton* b : bar.buttons()) {
    // The buttons are validated one by one here, since their skins' states are read directly
    // afterwards.
    b->validateNow();
    states << b->skin()->currentState();
  }
  // Disabling keeps the selection visible: the first button stays selected while it is disabled.
  EXPECT_EQ(states, (QStringList{"disabledAndSelected", "disabled"}));
  // A click on a disabled button must do nothing, even when the program makes it, so the index
  // stays 0.
  bar.buttons()[1]->click();
  EXPECT_EQ(bar.selectedIndex(), 0);
}

}  // namespace

#include "ButtonTest.moc"
