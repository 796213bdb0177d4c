#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "framework/DataGroup.h"
#include "framework/ItemRenderer.h"
#include "framework/ListBase.h"
#include "framework/Scroller.h"
#include "framework/Skin.h"
#include "framework/SkinRegistry.h"

namespace {

// A renderer that remembers what it was shown, so reuse can be checked.
class RecordingRenderer : public ItemRenderer {
 public:
  QStringList shown;
  QString current;
  QSize sizeHint() const override { return QSize(80, 40); }

 protected:
  void dataChanged() override {
    current = data().toString();
    if (data().isValid()) shown << current;
  }
};

QVariantList items(int n) {
  QVariantList l;
  for (int i = 0; i < n; ++i) l << QStringLiteral("item %1").arg(i);
  return l;
}

class TestListSkin : public Skin {
 protected:
  void createChildren() override {
    auto* scroller = new Scroller(this);
    auto* group = new DataGroup;
    scroller->setViewport(group);
    addPart("scroller", scroller);
    addPart("dataGroup", group);
  }
  void updateDisplayList(int w, int h) override { findPart("scroller")->setProperty("geometry", QRect(0, 0, w, h)); }
};

// A list of recording renderers, 200 x 120, in a shown window.
struct ShownList {
  ShownList() : list(&window) {
    SkinRegistry::instance().registerClass("TestListSkin", [] { return new TestListSkin; });
    window.resize(200, 120);
    list.setStyle("skinClass", "TestListSkin");
    list.resize(200, 120);
    list.setItemRenderer([] { return new RecordingRenderer; });
    window.show();
    list.initialize();
  }
  QWidget window;
  ListBase list;
};

class ListDataGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    group.resize(200, 100);  // two and a half rows of 40
    group.setItemRendererFactory([this] {
      auto* r = new RecordingRenderer;
      made << r;
      return r;
    });
    auto v = std::make_shared<VerticalLayout>();
    v.get()->gap = 0;
    group.setListLayout(v);
    group.initialize();
  }
  DataGroup group;
  QList<RecordingRenderer*> made;
};

TEST_F(ListDataGroupTest, RenderersOnlyForTheVisibleRangeAndReusedOnScroll) {
  group.setDataProvider(items(1000));
  EXPECT_EQ(group.numElements(), 1000);
  EXPECT_EQ(group.activeRendererCount(), 3);  // rows 0, 1 and the half row 2
  ASSERT_TRUE(group.getElementAt(0));
  EXPECT_EQ(group.getElementAt(3), nullptr);  // no renderer was made for it
  EXPECT_EQ(group.contentHeight(), 40000);

  auto* first = static_cast<RecordingRenderer*>(group.getElementAt(0));
  QSignalSpy moved(&group, &DataGroup::scrollPositionChanged);
  group.setVerticalScrollPosition(400);  // rows 10..12
  EXPECT_EQ(moved.count(), 1);
  EXPECT_EQ(group.verticalScrollPosition(), 400);
  EXPECT_EQ(group.getElementAt(0), nullptr);
  ASSERT_TRUE(group.getElementAt(10));
  EXPECT_EQ(group.getElementAt(10)->geometry(), QRect(0, 0, 200, 40));
  EXPECT_LE(group.liveRendererCount(), 4);  // the pool is reused, not grown
  // The renderer of row 0 now shows another record and nothing of the old one.
  EXPECT_EQ(first->itemIndex() >= 10 || first->itemIndex() == -1, true);
  EXPECT_NE(first->current, "item 0");

  for (int y = 0; y < 40000; y += 37) group.setVerticalScrollPosition(y);
  EXPECT_LE(group.liveRendererCount(), 5);
  EXPECT_EQ(group.verticalScrollPosition(), 39900);  // clamped to content minus view
  group.setVerticalScrollPosition(-50);
  EXPECT_EQ(group.verticalScrollPosition(), 0);
}

TEST_F(ListDataGroupTest, NewDataRefreshesReusedRenderersAndVirtualLayoutCanBeOff) {
  group.setDataProvider(items(5));
  auto* r = static_cast<RecordingRenderer*>(group.getElementAt(0));
  QVariantList other{"a", "b", "c", "d", "e", "f"};
  group.setDataProvider(other);
  EXPECT_EQ(static_cast<RecordingRenderer*>(group.getElementAt(0))->current, "a");
  EXPECT_EQ(made.size(), 3 + 0);  // the same three renderers (one also measured the typical size)
  Q_UNUSED(r);
  group.setUseVirtualLayout(false);
  EXPECT_EQ(group.activeRendererCount(), 6);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(group.getElementAt(i)) << i;
  EXPECT_EQ(static_cast<RecordingRenderer*>(group.getElementAt(5))->current, "f");
  EXPECT_EQ(group.getElementAt(6), nullptr);

  // A new renderer class: every renderer of the old one goes, none is left behind.
  QPointer<ItemRenderer> old = group.getElementAt(0);
  group.setItemRendererFactory([] { return new RecordingRenderer; });
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(int(group.findChildren<ItemRenderer*>(Qt::FindDirectChildrenOnly).size()), group.liveRendererCount());
  EXPECT_EQ(group.activeRendererCount(), 6);
}

// Every renderer that shows is the one the group gives for its index and
// shows that item's record; no hidden one is counted as shown.
void expectNoStaleRenderers(const DataGroup& group) {
  int shown = 0;
  for (auto* r : group.findChildren<RecordingRenderer*>(Qt::FindDirectChildrenOnly)) {
    if (r->isHidden()) continue;
    ++shown;
    ASSERT_GE(r->itemIndex(), 0);
    ASSERT_LT(r->itemIndex(), group.numElements());
    EXPECT_EQ(group.getElementAt(r->itemIndex()), r);
    EXPECT_EQ(r->current, group.dataProvider().at(r->itemIndex()).toString());
  }
  EXPECT_EQ(shown, group.activeRendererCount());
}

TEST_F(ListDataGroupTest, DataReplacedWhileScrolledKeepsRenderersTrue) {
  struct Case {
    const char* name;
    int before;
    int scrollTo;
    int after;
    int expectedScroll;
  };
  const Case cases[] = {
      {"fewer items pull the view back", 100, 3000, 10, 400 - 100},
      {"no items at all", 100, 3000, 0, 0},
      {"more items keep the place", 20, 500, 200, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group.setVerticalScrollPosition(0);
    group.setDataProvider(items(c.before));
    group.setVerticalScrollPosition(c.scrollTo);
    QSignalSpy moved(&group, &DataGroup::scrollPositionChanged);
    QVariantList next;
    for (int i = 0; i < c.after; ++i) next << QStringLiteral("new %1").arg(i);
    group.setDataProvider(next);
    EXPECT_EQ(group.verticalScrollPosition(), c.expectedScroll);
    EXPECT_EQ(moved.count(), c.expectedScroll != std::min(c.scrollTo, c.before * 40 - 100) ? 1 : 0);
    EXPECT_EQ(group.contentHeight(), c.after * 40);
    expectNoStaleRenderers(group);
  }
}

TEST_F(ListDataGroupTest, ItemsReplacedFromInsideARendererOrWhileScrollingNeverCrash) {
  // A listener that loads the next page when the view nears the end, as the catalogue screens do.
  group.setDataProvider(items(30));
  QObject::connect(&group, &DataGroup::scrollPositionChanged, &group, [this] {
    if (group.verticalScrollPosition() + 100 >= group.contentHeight() - 40 && group.numElements() < 90)
      group.setDataProvider(group.dataProvider() + items(30));
  });
  for (int y = 0; y < 5000; y += 55) group.setVerticalScrollPosition(y);
  EXPECT_EQ(group.numElements(), 90);
  EXPECT_EQ(group.verticalScrollPosition(), 90 * 40 - 100);
  expectNoStaleRenderers(group);
  QObject::disconnect(&group, &DataGroup::scrollPositionChanged, &group, nullptr);

  // A renderer's listener that replaces the items while the group fills the
  // view: the first renderer made measures the typical size, the second is
  // made for row 1 in the middle of the pass.
  bool replaced = false;
  int created = 0;
  QObject::connect(&group, &DataGroup::rendererCreated, &group, [this, &replaced, &created](ItemRenderer*) {
    if (++created != 2) return;
    replaced = true;
    group.setDataProvider({"only"});
  });
  group.setVerticalScrollPosition(0);
  group.setItemRendererFactory([] { return new RecordingRenderer; });
  EXPECT_TRUE(replaced);
  EXPECT_EQ(group.numElements(), 1);
  EXPECT_EQ(group.activeRendererCount(), 1);
  expectNoStaleRenderers(group);
}

TEST(ListBaseTest, TapsSelectAndActionsReachTheOwningList) {
  ShownList shown;
  ListBase& list = shown.list;
  ASSERT_TRUE(list.dataGroup());
  list.setDataProvider(items(20));
  Component::validateAllNow();
  QSignalSpy clicks(&list, &ListBase::itemClicked);
  QSignalSpy actions(&list, &ListBase::itemAction);
  ItemRenderer* second = list.dataGroup()->getElementAt(1);
  ASSERT_TRUE(second);
  EXPECT_EQ(ListBase::ownerOf(second), &list);
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
  EXPECT_EQ(list.selectedItem().toString(), "item 1");
  EXPECT_TRUE(second->selected());
  second->owner()->dispatchItemAction("play", "item 1");
  ASSERT_EQ(actions.count(), 1);
  EXPECT_EQ(actions.at(0).at(0).toString(), "play");

  list.ensureIndexIsVisible(10);  // rows of 40 and the layout's own gap of 6: row 10 ends at 500
  EXPECT_EQ(list.dataGroup()->verticalScrollPosition(), 500 - 120);
  ASSERT_TRUE(list.dataGroup()->getElementAt(10));
  EXPECT_FALSE(list.dataGroup()->getElementAt(10)->selected());
}

TEST(ListBaseTest, ATapWhoseListenerReplacesTheItemsStillReportsItsRecord) {
  ShownList shown;
  ListBase& list = shown.list;
  list.setDataProvider(items(20));
  Component::validateAllNow();
  // The screen reloads on the selection (the list is emptied under the tap).
  QObject::connect(&list, &ListBase::selectionChanged, &list, [&list](int index) {
    if (index >= 0) list.setDataProvider({});
  });
  QSignalSpy clicks(&list, &ListBase::itemClicked);
  ItemRenderer* third = list.dataGroup()->getElementAt(2);
  ASSERT_TRUE(third);
  QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
  EXPECT_EQ(clicks.at(0).at(1).toString(), "item 2");
  EXPECT_EQ(list.dataGroup()->activeRendererCount(), 0);
  EXPECT_EQ(list.selectedIndex(), -1);
}

TEST(ListBaseTest, ScrollerReportsInteractionsAndHonoursPolicies) {
  ShownList shown;
  ListBase& list = shown.list;
  list.setDataProvider(items(50));
  Component::validateAllNow();
  Scroller* scroller = list.scroller();
  ASSERT_TRUE(scroller);
  QSignalSpy start(scroller, &Scroller::touchInteractionStart);
  QSignalSpy end(scroller, &Scroller::touchInteractionEnd);
  QScroller* k = scroller->kinetic();
  k->handleInput(QScroller::InputPress, QPointF(100, 100), 0);
  k->handleInput(QScroller::InputMove, QPointF(100, 60), 50);
  k->handleInput(QScroller::InputMove, QPointF(100, 20), 100);
  EXPECT_EQ(start.count(), 1);
  EXPECT_EQ(end.count(), 0);
  k->handleInput(QScroller::InputRelease, QPointF(100, 20), 110);
  k->stop();
  EXPECT_EQ(start.count(), 1);
  EXPECT_EQ(end.count(), 1);

  // Items loaded during a drag give the kinetic scroller its new range at once.
  struct PrepareCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      count += e->type() == QEvent::ScrollPrepare;
      return false;
    }
  } prepares;
  scroller->installEventFilter(&prepares);
  k->handleInput(QScroller::InputPress, QPointF(100, 100), 200);
  k->handleInput(QScroller::InputMove, QPointF(100, 60), 250);
  k->handleInput(QScroller::InputMove, QPointF(100, 20), 300);
  ASSERT_NE(k->state(), QScroller::Inactive);
  const int before = prepares.count;
  list.setDataProvider(items(80));
  EXPECT_EQ(prepares.count, before + 1);
  k->stop();
  list.setDataProvider(items(50));  // at rest the next gesture asks anyway
  EXPECT_EQ(prepares.count, before + 1);
  scroller->removeEventFilter(&prepares);

  // The range the kinetic scroller may move in: the content minus the view,
  // nothing in a direction whose policy is "off".
  QScrollPrepareEvent prepare(QPointF(10, 10));
  QCoreApplication::sendEvent(scroller, &prepare);
  EXPECT_EQ(prepare.contentPosRange(), QRectF(0, 0, 0, 50 * 46 - 6 - 120));
  scroller->setVerticalScrollPolicy("off");
  QScrollPrepareEvent off(QPointF(10, 10));
  QCoreApplication::sendEvent(scroller, &off);
  EXPECT_EQ(off.contentPosRange(), QRectF(0, 0, 0, 0));
  // A kinetic step moves the data group.
  QScrollEvent step(QPointF(0, 300), QPointF(0, 0), QScrollEvent::ScrollUpdated);
  QCoreApplication::sendEvent(scroller, &step);
  EXPECT_EQ(list.dataGroup()->verticalScrollPosition(), 300);
}

}  // namespace
