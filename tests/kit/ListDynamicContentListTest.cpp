/*
 * Checks how a DynamicContentList takes its skin, renderer, size, layout, gaps and scroll policies
 * from styles, and how its message label shows loading, warnings or nothing over the items. The
 * fixture's make() writes the rules and creates the list anew, so a test can try several sets of
 * rules in turn. The label is driven through the list: loading animates it, a warning stops the
 * animation and may make it clickable, and hiding takes it out of the layout again. The items stay
 * in place throughout.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "support/TestEnvironment.h"
#include "framework/CallLater.h"
#include "framework/DataGroup.h"
#include "framework/FakeScheduler.h"
#include "framework/ItemRenderer.h"
#include "framework/ListLayout.h"
#include "framework/Scroller.h"
#include "framework/SkinRegistry.h"
#include "framework/StyleSheet.h"
#include "kit/DynamicContentList.h"
#include "kit/IconLabel.h"
#include "kit/Skin_DynamicContentList.h"
#include "skins/Skin_DynamicContentList_Extended.h"

namespace {

const QString kLoader = QStringLiteral(":/icons/vector_loader.svg");

// A poster tile: a coloured block with the title's number.
class TestTileRenderer : public ItemRenderer {
 public:
  QSize sizeHint() const override { return QSize(100, 140); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The screenshot test looks for exactly this colour to tell a tile from a gap.
    p.fillRect(rect(), QColor(0x2060A0));
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, data().toString());
  }
};
RYV_REGISTER_CLASS(TestTileRenderer)

QVariantList titles(int n) {
  QVariantList l;
  for (int i = 0; i < n; ++i) l << QStringLiteral("Title %1").arg(i);
  return l;
}

class DynamicContentListTest : public ::testing::Test {
 protected:
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  void TearDown() override {
    list = nullptr;
    window.reset();
    StyleSheet::setInstance(nullptr);
  }

  // A list created under the given rules (and an optional owner step before creation).
  DynamicContentList* make(const QString& rules, std::function<void(DynamicContentList*)> beforeCreation = {}) {
    sheet.clear();
    // One arg() call fills both %1 marks. The test's rules come after, so a test can replace one
    // icon and leave the other, as the warning test does with defaultIcon.
    sheet.loadString(QString("IconLabel { defaultIcon: \"%1\"; loadingIcon: \"%1\"; }\n").arg(kLoader) + rules);
    window = std::make_unique<QWidget>();
    window->resize(400, 400);
    list = new DynamicContentList(window.get());
    list->resize(345, 400);
    // Runs before initialize(), so the list is set up with what the owner gave it, such as a
    // layout of its own.
    if (beforeCreation) beforeCreation(list);
    window->show();
    list->initialize();
    Component::validateAllNow();
    return list;
  }

  FakeScheduler scheduler;
  StyleSheet sheet;
  std::unique_ptr<QWidget> window;
  DynamicContentList* list = nullptr;
};

TEST_F(DynamicContentListTest, WearsItsOwnSkinOrTheStyledOne) {
  make("");
  ASSERT_TRUE(list->skin());
  EXPECT_STREQ(list->skin()->metaObject()->className(), "Skin_DynamicContentList");
  EXPECT_EQ(list->skin()->minimumWidth(), 112);
  ASSERT_TRUE(list->iconLabel());
  EXPECT_TRUE(list->iconLabel()->isHidden());
  EXPECT_FALSE(list->iconLabel()->includeInLayout());
  ASSERT_TRUE(list->scroller());
  ASSERT_TRUE(list->dataGroup());
  QObject* drop = list->createDynamicPartInstance("dropIndicator");
  ASSERT_TRUE(drop);
  auto* dropWidget = qobject_cast<QWidget*>(drop);
  EXPECT_EQ(dropWidget->minimumSize(), QSize(3, 3));
  EXPECT_EQ(dropWidget->maximumSize(), QSize(3, 3));
  list->removeDynamicPartInstance("dropIndicator", drop);
  // The default layout is vertical; a list without gap styles gets 0, not the layout's own 6.
  ASSERT_EQ(list->listLayout()->kind(), ListLayout::Vertical);
  EXPECT_EQ(static_cast<VerticalLayout*>(list->listLayout().get())->gap, 0);

  make("DynamicContentList { skinClass: Skin_DynamicContentList_Extended; }");
  EXPECT_STREQ(list->skin()->metaObject()->className(), "Skin_DynamicContentList_Extended");
  EXPECT_TRUE(list->iconLabel());

  // A styled skin without the label is refused.
  SkinRegistry::instance().registerClass("ListSkinWithoutLabel", [] { return SkinRegistry::instance().create("ListSkin"); });
  // The spy has to be connected before the style changes, since the refusal is reported during
  // setStyle(). The list then keeps the skin it had.
  QSignalSpy rejected(list, &SkinnableComponent::skinRejected);
  list->setStyle("skinClass", "ListSkinWithoutLabel");
  EXPECT_EQ(rejected.count(), 1);
  EXPECT_STREQ(list->skin()->metaObject()->className(), "Skin_DynamicContentList_Extended");
}

TEST_F(DynamicContentListTest, StylesShapeRendererSizeLayoutGapsAndPadding) {
  struct Case {
    const char* rules;
    ListLayout::Kind kind;
    int horizontalGap;
    int verticalGap;
    Padding padding;
  };
  // A gap of -1 stands for one that the layout in question does not have, and it is not compared;
  // 0 is a real expectation, as in the first row, which sets no verticalGap. The four padding
  // numbers keep their order, and the last is the left side.
  const Case cases[] = {
      {"layout: tile; horizontalGap: 10;", ListLayout::Tile, 10, 0, {}},
      {"layout: tile; horizontalGap: 0; verticalGap: 7; padding: 1 2 3 4;", ListLayout::Tile, 0, 7, {1, 2, 3, 4}},
      {"layout: horizontal; horizontalGap: 12; verticalGap: 30;", ListLayout::Horizontal, 12, -1, {}},
      {"layout: vertical; verticalGap: 9; padding: 5 6 7 8;", ListLayout::Vertical, -1, 9, {5, 6, 7, 8}},
      {"layout: grid; verticalGap: 3;", ListLayout::Vertical, -1, 3, {}},  // unknown: the layout in force
  };
  for (const Case& c : cases) {
    make(QString("DynamicContentList { listItemRenderer: TestTileRenderer; listWidth: 333; listHeight: 222; %1 }")
             .arg(c.rules));
    SCOPED_TRACE(c.rules);
    // The styled size replaces the 345 x 400 that make() gave the list.
    EXPECT_EQ(list->width(), 333);
    EXPECT_EQ(list->height(), 222);
    const auto l = list->listLayout();
    ASSERT_EQ(l->kind(), c.kind);
    EXPECT_EQ(l->padding, c.padding);
    // The checks branch on the real layout type because a tile layout has two gaps and the others
    // one. The last branch may cast without a check, as the kind was asserted above and only
    // Vertical is left.
    if (auto* t = dynamic_cast<TileLayout*>(l.get())) {
      EXPECT_EQ(t->horizontalGap, c.horizontalGap);
      EXPECT_EQ(t->verticalGap, c.verticalGap);
    } else if (auto* h = dynamic_cast<HorizontalLayout*>(l.get())) {
      EXPECT_EQ(h->gap, c.horizontalGap);
    } else {
      EXPECT_EQ(static_cast<VerticalLayout*>(l.get())->gap, c.verticalGap);
    }
    list->setDataProvider(titles(3));
    ASSERT_TRUE(list->dataGroup()->getElementAt(0));
    EXPECT_TRUE(dynamic_cast<TestTileRenderer*>(list->dataGroup()->getElementAt(0)));
  }

  // A horizontal layout the owner gave before creation ends with gap 0 when no gap is styled.
  make("", [](DynamicContentList* l) { l->setListLayout(std::make_shared<HorizontalLayout>()); });
  ASSERT_EQ(list->listLayout()->kind(), ListLayout::Horizontal);
  EXPECT_EQ(static_cast<HorizontalLayout*>(list->listLayout().get())->gap, 0);
}

TEST_F(DynamicContentListTest, ScrollPoliciesOffAreCopiedToTheScroller) {
  make("DynamicContentList { verticalScrollPolicy: off; horizontalScrollPolicy: auto; }");
  EXPECT_EQ(list->scroller()->verticalScrollPolicy(), "off");
  EXPECT_EQ(list->scroller()->horizontalScrollPolicy(), "auto");
  make("DynamicContentList { horizontalScrollPolicy: off; verticalScrollPolicy: on; }");
  EXPECT_EQ(list->scroller()->horizontalScrollPolicy(), "off");
  EXPECT_EQ(list->scroller()->verticalScrollPolicy(), "auto");  // only "off" is copied
}

TEST_F(DynamicContentListTest, LoadingWarningAndHideDriveTheLabelOnly) {
  // Only defaultIcon is replaced, so the loading and the warning state show different icons and a
  // leftover loader would be noticed.
  make("DynamicContentList { listItemRenderer: TestTileRenderer; }"
       "IconLabel { defaultIcon: \":/icons/vector_warningIcon.svg\"; }");
  list->setDataProvider(titles(4));
  ItemRenderer* first = list->dataGroup()->getElementAt(0);
  IconLabel* label = list->iconLabel();

  list->hideMessage();  // nothing showing: stays hidden, nothing raised
  EXPECT_TRUE(label->isHidden());

  for (const QString& message : {QString(), QString("")}) {
    list->showLoadingAnimation(message);
    EXPECT_FALSE(label->isHidden());
    EXPECT_TRUE(label->includeInLayout());
    EXPECT_EQ(label->text(), "Loading...");
    EXPECT_TRUE(label->isAnimating());
    EXPECT_EQ(label->icon(), kLoader);
  }
  list->showLoadingAnimation("Fetching titles");
  EXPECT_EQ(label->text(), "Fetching titles");

  // Called while the loading animation still runs, so it has to stop the animation, turn the icon
  // back to 0 and swap it.
  list->showWarningMessage("No titles found");
  EXPECT_EQ(label->text(), "No titles found");
  EXPECT_FALSE(label->isAnimating());
  EXPECT_EQ(label->iconRotation(), 0.0);
  EXPECT_EQ(label->icon(), ":/icons/vector_warningIcon.svg");  // the default icon is back
  EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);  // no warning function: not clickable

  list->hideMessage();
  EXPECT_TRUE(label->isHidden());
  EXPECT_FALSE(label->includeInLayout());
  // The items were never touched.
  EXPECT_EQ(list->dataProvider().size(), 4);
  // Finding the same renderer object as before the messages shows that the items were not even
  // rebuilt.
  EXPECT_EQ(list->dataGroup()->getElementAt(0), first);
  EXPECT_EQ(first->data().toString(), "Title 0");
}

TEST_F(DynamicContentListTest, WarningFunctionMakesOnlyTheWarningClickable) {
  make("");
  int clicks = 0;
  // ASSERT_TRUE returns from the function it stands in, which works here because the lambda
  // returns void.
  list->setWarningMessageFunction([&clicks](QMouseEvent* e) {
    ASSERT_TRUE(e);
    ++clicks;
  });
  IconLabel* label = list->iconLabel();
  list->showLoadingAnimation();
  // The function is already set, but a click while loading must not reach it.
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 0);
  list->showWarningMessage("Nothing here");
  EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
  list->showWarningMessage("Still nothing");  // registered once, heard once
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 2);
  list->hideMessage();
  EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
  // hideMessage() hid the label; it is shown again by hand so that the click lands on it and the
  // count proves that the function was disconnected, not merely out of reach.
  label->setVisible(true);
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 2);
}

TEST_F(DynamicContentListTest, DisabledListIsDrawnAtHalfOpacity) {
  make("DynamicContentList { skinClass: Skin_DynamicContentList_Extended; }");
  EXPECT_EQ(list->skin()->currentState(), "normal");
  list->setEnabled(false);
  // Brings the skin up to date with the new enabled state before it is looked at.
  Component::validateAllNow();
  EXPECT_EQ(list->skin()->currentState(), "disabled");
  EXPECT_DOUBLE_EQ(list->skin()->alpha(), 0.5);
  EXPECT_TRUE(list->iconLabel());
  EXPECT_TRUE(list->dataGroup());
  list->setEnabled(true);
  Component::validateAllNow();
  EXPECT_DOUBLE_EQ(list->skin()->alpha(), 1.0);
}

TEST_F(DynamicContentListTest, TileListWithWarningScreenshot) {
  make("DynamicContentList { skinClass: Skin_DynamicContentList_Extended; listItemRenderer: TestTileRenderer;"
       " layout: tile; horizontalGap: 10; verticalGap: 10; padding: 10 10 10 15; }"
       "IconLabel { color: 0xFFFFFF; }");
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x101010));
  dark.setColor(QPalette::WindowText, Qt::white);
  window->setPalette(dark);
  window->setAutoFillBackground(true);
  list->setDataProvider(titles(8));
  list->showWarningMessage("No titles in this genre");
  Component::validateAllNow();
  CallLater::flush();
  // 15 + 3 x 100 + 2 x 10 = 335 fits in 345: three columns.
  ASSERT_TRUE(list->dataGroup()->getElementAt(4));
  // Tile 4 is in row 1, column 1, counted from 0: one step of 100 + 10 across from the left
  // padding of 15 and one of 140 + 10 down from the top padding of 10, at (125, 160). Tile 7 is a
  // row lower, at (125, 310).
  EXPECT_EQ(list->dataGroup()->getElementAt(4)->geometry(), QRect(15 + 110, 10 + 150, 100, 140));
  EXPECT_EQ(list->dataGroup()->getElementAt(7)->geometry().topLeft(), QPoint(15 + 110, 10 + 300));
  const QImage shot = window->grab(list->geometry()).toImage();
  shot.save(QDir(TestEnvironment::screenshotDir()).filePath("list_tiles_warning.png"));
  // The first tile covers x from 15 to 114 and the next starts at 125, so x = 20 is inside a tile
  // and x = 118 is between two.
  EXPECT_EQ(QColor(shot.pixel(20, 15)).rgb() & 0xFFFFFF, 0x2060A0u);     // the first tile
  EXPECT_NE(QColor(shot.pixel(118, 15)).rgb() & 0xFFFFFF, 0x2060A0u);    // the gap between tiles
  const QRect labelRect = list->iconLabel()->geometry();
  EXPECT_EQ(labelRect.width(), list->width());
  EXPECT_NEAR(labelRect.center().x(), list->width() / 2, 2);             // centred over the list
  EXPECT_NEAR(labelRect.center().y(), list->height() / 2, 2);
  EXPECT_FALSE(list->iconLabel()->isHidden());
}

}  // namespace
