/*
 * Tests how a container hosts its elements with and without a skin, how its skin state follows the
 * enabled flag, and how a Scroller moves a page taller than itself. Elements belong to the
 * container and only change parent: they sit in the skin's content group while one is attached and
 * in the container otherwise. Scroll positions are checked both when set directly and when they
 * arrive as Qt's scroll events, which are sent by hand so that no timing is involved.
 */
#include <QLabel>
#include <QCoreApplication>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScroller>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "framework/Scroller.h"
#include "framework/Skin.h"
#include "framework/SkinnableContainer.h"

namespace {

// A skin with a framed content group, as a panel's skin would be.
class FramedSkin : public Skin {
 public:
  QStringList states() const override { return {"disabled", "normal"}; }
  // Null until createChildren has run, so the tests read it only after attachSkin.
  QWidget* group = nullptr;

 protected:
  void createChildren() override {
    Skin::createChildren();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    group = new QWidget(this);
    layout->addWidget(group);
    // Registering the group under this name is what makes it the container's contentGroup(); being
    // a child widget is not enough to count on.
    addPart("contentGroup", group);
  }
};

}  // namespace

TEST(SkinnableContainer, ElementsLiveInTheSkinsContentGroupOrElseInTheContainer) {
  SkinnableContainer container;
  // Set before any skin exists, to show that the gap is carried over to the layout made in the
  // skin's group.
  container.setGap(7);
  auto* first = new QLabel("first");
  auto* second = new QLabel("second");
  container.addElement(first);
  EXPECT_EQ(first->parentWidget(), &container);
  EXPECT_EQ(container.contentGroup(), &container);

  auto* skin = new FramedSkin;
  ASSERT_TRUE(container.attachSkin(skin));
  EXPECT_EQ(container.contentGroup(), skin->group);
  EXPECT_EQ(first->parentWidget(), skin->group);
  container.addElement(second);
  EXPECT_EQ(second->parentWidget(), skin->group);
  // The element added before the skin came keeps index 0, so the new one gets 1.
  EXPECT_EQ(container.contentLayout()->indexOf(second), 1);
  EXPECT_EQ(container.contentLayout()->spacing(), 7);

  // The skin goes: the elements come back to the container, in order.
  container.detachSkin();
  EXPECT_EQ(first->parentWidget(), &container);
  EXPECT_EQ(second->parentWidget(), &container);
  EXPECT_EQ(container.contentLayout()->indexOf(first), 0);
  EXPECT_EQ(container.elements(), (QList<QWidget*>{first, second}));
}

TEST(SkinnableContainer, TheSkinStateFollowsEnabled) {
  QWidget parent;
  auto* container = new SkinnableContainer(&parent);
  auto* skin = new FramedSkin;
  ASSERT_TRUE(container->attachSkin(skin));
  container->initialize();
  container->validateNow();
  EXPECT_EQ(skin->currentState(), "normal");
  // Qt disables the child along with its parent, without a call on the container itself. The skin
  // sees the new state after the next validation.
  parent.setEnabled(false);  // an ancestor counts too
  container->validateNow();
  EXPECT_EQ(skin->currentState(), "disabled");
  parent.setEnabled(true);
  container->validateNow();
  EXPECT_EQ(skin->currentState(), "normal");
}

TEST(ScrollerContent, APageScrollsWithinItsHeightAndReportsTheDrag) {
  Scroller scroller;
  scroller.resize(200, 100);
  auto* page = new QWidget;
  page->setMinimumHeight(300);
  scroller.setContent(page);
  scroller.show();
  EXPECT_EQ(page->geometry(), QRect(0, 0, 200, 300));
  // Positions stay between 0 and the page's height less the view's.
  for (const auto& [asked, kept] : {std::pair{50, 50}, {500, 200}, {-20, 0}}) {
    scroller.setContentScrollPosition(asked);
    EXPECT_EQ(scroller.contentScrollPosition(), kept) << asked;
    EXPECT_EQ(page->y(), -kept);
  }
  // A short page fills the view and does not move.
  page->setMinimumHeight(40);
  scroller.resize(200, 120);
  scroller.setContentScrollPosition(30);
  // The minimum of 40 is less than the view's 120, so the page is stretched to 120 and the scroll
  // range shrinks to nothing.
  EXPECT_EQ(page->height(), 120);
  EXPECT_EQ(scroller.contentScrollPosition(), 0);

  page->setMinimumHeight(600);
  scroller.resize(200, 100);
  QSignalSpy start(&scroller, &Scroller::touchInteractionStart);
  QSignalSpy end(&scroller, &Scroller::touchInteractionEnd);
  QScroller* k = scroller.kinetic();
  // A drag of 80 pixels upwards, fed with made-up timestamps in milliseconds: press, two moves,
  // release.
  k->handleInput(QScroller::InputPress, QPointF(100, 90), 0);
  k->handleInput(QScroller::InputMove, QPointF(100, 50), 50);
  k->handleInput(QScroller::InputMove, QPointF(100, 10), 100);
  k->handleInput(QScroller::InputRelease, QPointF(100, 10), 110);
  // Ends any motion left over from the release, so the end signal can be counted at once.
  k->stop();
  EXPECT_EQ(start.count(), 1);
  EXPECT_EQ(end.count(), 1);
  // The kinetic scroller is offered the page's range and moves the page.
  QScrollPrepareEvent prepare(QPointF(100, 50));
  QCoreApplication::sendEvent(&scroller, &prepare);
  EXPECT_TRUE(prepare.isAccepted());
  // Only the vertical range is open: 600 of page less 100 of view gives 500.
  EXPECT_EQ(prepare.contentPosRange(), QRectF(0, 0, 0, 500));
  // The first point is the content position and the second the overshoot, which is zero here.
  QScrollEvent scroll(QPointF(0, 120), QPointF(), QScrollEvent::ScrollUpdated);
  QCoreApplication::sendEvent(&scroller, &scroll);
  EXPECT_EQ(scroller.contentScrollPosition(), 120);
  EXPECT_EQ(page->y(), -120);
}
