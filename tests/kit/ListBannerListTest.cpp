/*
 * Drives a BannerList with phone or tablet fixtures and a style sheet written per test, and checks
 * its column width, snap positions, page dots and the dimming of banners beside the centre one.
 * The fixture's make() builds the list, so a test picks the device profile before calling it. New
 * data redraws the dots only on the next CallLater::flush(), while the end of a touch redraws them
 * at once. Tests that look at the dots therefore flush after setting data, and emit
 * touchInteractionEnd() by hand where they need a swipe's end without a gesture.
 */
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "framework/CallLater.h"
#include "framework/DataGroup.h"
#include "framework/DeviceProfile.h"
#include "framework/FakeScheduler.h"
#include "framework/ItemRenderer.h"
#include "framework/ListLayout.h"
#include "framework/Scroller.h"
#include "framework/SkinRegistry.h"
#include "framework/SpriteElement.h"
#include "framework/StyleSheet.h"
#include "kit/BannerList.h"
#include "services/Utils.h"
#include "skins/Skin_BannerList.h"
#include "support/TestEnvironment.h"

namespace {

// A banner tile as the home screen's would be: as wide as the list's
// columnWidth style, dimmed when it is told it is not the centred one.
class TestBannerRenderer : public ItemRenderer {
  Q_OBJECT
  Q_PROPERTY(bool isVisibleIndex READ isVisibleIndex WRITE setIsVisibleIndex)
 public:
  bool isVisibleIndex() const { return m_visible; }
  void setIsVisibleIndex(bool on) {
    m_visible = on;
    // Counts calls of the setter and not changes of the value, so a count of 0 proves that the
    // list has not told this tile anything. dataChanged() assigns the field directly and so stays
    // out of the count.
    ++writes;
    setAlpha(on ? 1.0 : 0.4);
  }
  int writes = 0;
  QSize sizeHint() const override {
    // Read again on each call, so a tile follows the width that the list writes back into its
    // styles, such as 480 on a phone 480 wide. Without an owner or a style it is 300.
    const int w = owner() ? owner()->styles().integer("columnWidth", 300) : 300;
    return QSize(w, 200);
  }

 protected:
  void dataChanged() override { m_visible = true; }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromHsv((itemIndex() * 70) % 360, 160, 200));
    p.drawText(rect(), Qt::AlignCenter, data().toString());
  }

 private:
  bool m_visible = true;
};
RYV_REGISTER_CLASS(TestBannerRenderer)

QVariantList banners(int n) {
  QVariantList l;
  for (int i = 0; i < n; ++i) l << QStringLiteral("Banner %1").arg(i);
  return l;
}

class BannerListTest : public ::testing::Test {
 protected:
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  void TearDown() override {
    // The order matters: the application root points at the window and is cleared before the
    // window is deleted, and the sheet stays installed until the list that reads its styles has
    // gone with the window.
    Utils::setApplicationRoot(nullptr);
    window.reset();
    StyleSheet::setInstance(nullptr);
  }

  // Loads the rules, sets the application root and sizes the list before initialize(), so that
  // they are in place when the list is first set up. A second call in one test replaces the window
  // and deletes the list in it, so renderers or scrollers fetched earlier must not be used any
  // more. A listWidth of -1 means the application's width.
  BannerList* make(int appWidth, const QString& bannerRules, int listWidth = -1) {
    sheet.clear();
    sheet.loadString("BannerList { skinClass: Skin_BannerList; listItemRenderer: TestBannerRenderer;"
                     " selectionColor: 0xFF8000; unHighlightColor: 0x808080; " +
                     bannerRules + " }");
    window = std::make_unique<QWidget>();
    window->resize(appWidth, 400);
    Utils::setApplicationRoot(window.get());
    list = new BannerList(window.get());
    list->resize(listWidth > 0 ? listWidth : appWidth, 221);
    window->show();
    list->initialize();
    Component::validateAllNow();
    return list;
  }

  FakeScheduler scheduler;
  StyleSheet sheet;
  std::unique_ptr<QWidget> window;
  BannerList* list = nullptr;
};

TEST(BannerListRules, CentreIndexOfPhoneAndTablet) {
  EXPECT_EQ(BannerList::phoneCenterIndex(720, 480), 2);  // 1.5 rounds up
  EXPECT_EQ(BannerList::phoneCenterIndex(719, 480), 1);
  EXPECT_EQ(BannerList::phoneCenterIndex(0, 480), 0);
  struct Case {
    QList<int> inView;
    int centre;
  };
  // The centre is the mean of the indices in view, with halves rounded up: {1, 2} gives 1.5 and so
  // 2, {4, 5} gives 4.5 and so 5. {0, 1} is the exception and gives 0, which keeps the first
  // banner selected when only the first two are in view.
  const Case cases[] = {{{}, 0}, {{3}, 3}, {{0, 1}, 0}, {{1, 2}, 2}, {{1, 2, 3}, 2}, {{4, 5}, 5}, {{0, 1, 2}, 1}};
  for (const Case& c : cases) EXPECT_EQ(BannerList::tabletCenterIndex(c.inView), c.centre);
  // One dot takes 16 units, so it starts at (480 - 16) / 2 = 232; without dots nothing is taken
  // off.
  EXPECT_DOUBLE_EQ(BannerList::dotsX(480, 1), 232);
  EXPECT_DOUBLE_EQ(BannerList::dotsX(480, 0), 240);
}

TEST_F(BannerListTest, PhoneBannersFillTheWidthAndDotsFollowTheScroller) {
  DeviceProfile::usePhoneFixture();
  make(480, "imageRatio: 0.5; horizontalGap: 30;");
  // The height is 480 x 0.5 = 240. On a phone a banner takes the full width, so the styled gap of
  // 30 ends as 0 and columnWidth as 480.
  EXPECT_EQ(list->bannerHeight(), 240);
  EXPECT_EQ(list->dataGroup()->height(), 240);
  EXPECT_EQ(list->styles().integer("columnWidth"), 480);
  ASSERT_EQ(list->listLayout()->kind(), ListLayout::Horizontal);
  EXPECT_EQ(static_cast<HorizontalLayout*>(list->listLayout().get())->gap, 0);
  EXPECT_FALSE(list->highlighting());
  EXPECT_TRUE(list->scroller()->pageScrollingEnabled());

  list->setDataProvider(banners(4));
  EXPECT_EQ(list->selectedDot(), -1);  // drawn one frame later
  CallLater::flush();
  EXPECT_EQ(list->selectedDot(), 0);
  ASSERT_TRUE(list->dataGroup()->getElementAt(0));
  EXPECT_EQ(list->dataGroup()->getElementAt(0)->width(), 480);
  EXPECT_EQ(list->scroller()->snapPositionsX(), (QList<qreal>{0, 480, 960, 1440}));  // one banner a page

  // A swipe that ends at 720 selects banner 2.
  QScroller* k = list->scroller()->kinetic();
  list->dataGroup()->setHorizontalScrollPosition(720);
  k->handleInput(QScroller::InputPress, QPointF(300, 100), 0);
  k->handleInput(QScroller::InputMove, QPointF(250, 100), 40);
  k->handleInput(QScroller::InputMove, QPointF(200, 100), 80);
  k->handleInput(QScroller::InputRelease, QPointF(200, 100), 90);
  // Ends whatever motion the release started, so the checks need not wait for an animation.
  k->stop();
  EXPECT_EQ(list->getCenterVisibleItemIndex(), 2);
  EXPECT_EQ(list->selectedDot(), 2);
  const auto dots = list->indicator()->circles();
  ASSERT_EQ(dots.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(dots[i].center, QPointF(16 * i + 8, 8));
    EXPECT_EQ(dots[i].radius, 4);
    EXPECT_EQ(dots[i].color.rgb() & 0xFFFFFF, i == 2 ? 0xFF8000u : 0x808080u);
    EXPECT_DOUBLE_EQ(dots[i].alpha, i == 2 ? 1.0 : 0.8);
  }
  // Four dots of 16 units make 64, centred at x = 208, and the row starts 5 units below the
  // banner.
  EXPECT_EQ(list->indicator()->geometry(), QRect((480 - 64) / 2, 240 + 5, 64, 16));
}

TEST_F(BannerListTest, OneOrNoBanners) {
  DeviceProfile::usePhoneFixture();
  make(480, "imageRatio: 0.5;");
  list->setDataProvider(banners(1));
  CallLater::flush();
  ASSERT_EQ(list->indicator()->circles().size(), 1);
  EXPECT_EQ(list->indicator()->x(), (480 - 16) / 2);
  EXPECT_DOUBLE_EQ(list->indicator()->circles()[0].alpha, 1.0);
  // Touches are not listened for: an interaction end redraws nothing.
  list->indicator()->clearGraphics();
  emit list->scroller()->touchInteractionEnd();
  EXPECT_TRUE(list->indicator()->circles().isEmpty());

  list->setDataProvider({});
  CallLater::flush();
  EXPECT_TRUE(list->indicator()->circles().isEmpty());
  EXPECT_EQ(list->indicator()->x(), 240);
}

TEST_F(BannerListTest, TabletHighlightingDependsOnTheColumnFitting) {
  DeviceProfile::useTabletFixture();
  make(1024, "columnWidth: 700; horizontalGap: 20;");
  EXPECT_TRUE(list->highlighting());
  EXPECT_EQ(static_cast<HorizontalLayout*>(list->listLayout().get())->gap, 20);
  EXPECT_EQ(list->styles().integer("columnWidth"), 700);

  make(700, "columnWidth: 700; horizontalGap: 20;");
  EXPECT_FALSE(list->highlighting());
  EXPECT_EQ(list->styles().integer("columnWidth"), 700);

  // A column of 990 is narrower than the application's 1000, yet highlighting is off and the width
  // becomes 1000, so the column width alone does not decide whether it fits.
  make(1000, "columnWidth: 990; horizontalGap: 20;");
  EXPECT_FALSE(list->highlighting());
  EXPECT_EQ(list->styles().integer("columnWidth"), 1000);  // cut to the application's width

  make(1024, "horizontalGap: 20;");  // no column width: no highlighting
  EXPECT_FALSE(list->highlighting());
}

TEST_F(BannerListTest, TabletCentreBannerIsSetApartOnlyWithMoreThanTwo) {
  DeviceProfile::useTabletFixture();
  make(1024, "columnWidth: 300; horizontalGap: 20;");
  ASSERT_TRUE(list->highlighting());
  list->setDataProvider(banners(2));
  CallLater::flush();
  emit list->scroller()->touchInteractionEnd();
  EXPECT_EQ(list->selectedDot(), 0);  // both in view: 0 + 1 is not more than 1
  EXPECT_EQ(list->lastIndicesInView(), QList<int>({0, 1}));
  for (ItemRenderer* r : list->dataGroup()->activeRenderers())
    EXPECT_EQ(static_cast<TestBannerRenderer*>(r)->writes, 0);  // no opacity change with two

  list->setDataProvider(banners(6));
  CallLater::flush();
  for (ItemRenderer* r : list->dataGroup()->activeRenderers())
    EXPECT_EQ(static_cast<TestBannerRenderer*>(r)->writes, 0);  // new banners: none found in view before a swipe
  // Banners at 0, 320, 640, 960, ...; a view 1024 wide at 320 shows banners 1, 2, 3 and the start of 4.
  list->dataGroup()->setHorizontalScrollPosition(320);
  // The view covers 320 to 1344. Banner 0 ends at 300 and is out, while banner 4 starts at 1280
  // and counts although only 64 units of it show.
  emit list->scroller()->touchInteractionEnd();
  EXPECT_EQ(list->lastIndicesInView(), QList<int>({1, 2, 3, 4}));
  EXPECT_EQ(list->selectedDot(), 3);  // 10 / 4 rounded up
  for (int i : {1, 2, 4}) {
    auto* r = static_cast<TestBannerRenderer*>(list->dataGroup()->getElementAt(i));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isVisibleIndex()) << i;
    EXPECT_DOUBLE_EQ(r->alpha(), 0.4);
  }
  EXPECT_TRUE(static_cast<TestBannerRenderer*>(list->dataGroup()->getElementAt(3))->isVisibleIndex());
}

TEST_F(BannerListTest, TabletSwipesComeToRestWithABannerCentred) {
  // Banners 300 wide every 320 units; each centre at 320 i + 150 is brought
  // to the view's centre, kept inside 0 .. content - view (1900 - view).
  DeviceProfile::useTabletFixture();
  struct Case {
    int listWidth;
    QList<qreal> positions;
  };
  // With a view of 1024, banner 2 has its centre at 790 and 790 - 512 = 278; banner 1 would need
  // 470 - 512 = -42 and is held at 0, and banner 4 would need 918 and is held at 1900 - 1024 =
  // 876. At 600, banner 1 gives 470 - 300 = 170.
  const Case cases[] = {{1024, {0, 0, 278, 598, 876, 876}}, {600, {0, 170, 490, 810, 1130, 1300}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listWidth);
    make(1024, "columnWidth: 300; horizontalGap: 20;", c.listWidth);
    list->setDataProvider(banners(6));
    Component::validateAllNow();
    EXPECT_EQ(list->scroller()->snapPositionsX(), c.positions);
  }
  // The centre of the view moves with a resize.
  list->resize(1024, 221);
  Component::validateAllNow();
  EXPECT_EQ(list->scroller()->snapPositionsX(), cases[0].positions);
}

TEST_F(BannerListTest, TouchesAreHeardWithMoreThanOneBannerAndOnlyOnStage) {
  DeviceProfile::useTabletFixture();
  make(1024, "columnWidth: 300; horizontalGap: 20;");
  struct Case {
    int banners;
    bool heard;
  };
  // The counts go from heard to unheard and back on one list, so listening has to be dropped and
  // taken up again as the data changes.
  const Case cases[] = {{3, true}, {1, false}, {0, false}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banners);
    list->setDataProvider(banners(c.banners));
    CallLater::flush();
    list->dataGroup()->setHorizontalScrollPosition(list->dataGroup()->maxScrollPosition().x());
    list->indicator()->clearGraphics();
    emit list->scroller()->touchInteractionEnd();
    EXPECT_EQ(!list->indicator()->circles().isEmpty(), c.heard);
  }
  // Off the stage a tablet's list no longer listens.
  std::unique_ptr<BannerList> removed(list);
  // Without a parent the list is no longer deleted by the window, so the unique_ptr takes it over
  // and frees it at the end of the test, before TearDown().
  list->setParent(nullptr);
  ASSERT_FALSE(list->isOnStage());
  list->indicator()->clearGraphics();
  emit list->scroller()->touchInteractionEnd();
  EXPECT_TRUE(list->indicator()->circles().isEmpty());
}

TEST_F(BannerListTest, RestoringAnIndexRedrawsTheDotsOneFrameLater) {
  DeviceProfile::usePhoneFixture();
  make(480, "imageRatio: 0.5;");
  list->setDataProvider(banners(5));
  // Queued behind the redraw that the new data asked for, so the first flush draws dot 0 and only
  // then scrolls to 3 x 480 = 1440. The redraw caused by the scroll waits for the second flush.
  CallLater::run([this] { list->ensureIndexIsVisible(3); }, list);
  CallLater::flush();
  EXPECT_EQ(list->selectedDot(), 0);  // the data's own redraw first
  EXPECT_EQ(list->dataGroup()->horizontalScrollPosition(), 3 * 480);
  CallLater::flush();
  EXPECT_EQ(list->selectedDot(), 3);
  EXPECT_EQ(list->getCenterVisibleItemIndex(), 3);
}

TEST_F(BannerListTest, DisabledBannerListIsDrawnAtHalfOpacity) {
  DeviceProfile::usePhoneFixture();
  make(480, "imageRatio: 0.5;");
  list->setEnabled(false);
  Component::validateAllNow();
  EXPECT_EQ(list->skin()->currentState(), "disabled");
  EXPECT_DOUBLE_EQ(list->skin()->alpha(), 0.5);
  EXPECT_TRUE(list->indicator());
}

// Samples the middle of each dot, 16 * k + 8 across and 8 down, in a picture of the list. The
// indicator's geometry is used as picture coordinates, so it has to be relative to the list's top
// left corner, and the picture must hold one pixel per unit.
void saveAndCheckDots(BannerList* list, QWidget* window, const QString& name, int selected, int count) {
  Component::validateAllNow();
  const QImage shot = window->grab(list->geometry()).toImage();
  shot.save(QDir(TestEnvironment::screenshotDir()).filePath(name));
  const QRect dots = list->indicator()->geometry();
  for (int k = 0; k < count; ++k) {
    const QColor c(shot.pixel(dots.x() + 16 * k + 8, dots.y() + 8));
    if (k == selected) EXPECT_EQ(c.rgb() & 0xFFFFFF, 0xFF8000u) << k;
    else EXPECT_NE(c.rgb() & 0xFFFFFF, 0xFF8000u) << k;
  }
}

TEST_F(BannerListTest, PhoneBannersScreenshot) {
  DeviceProfile::usePhoneFixture();
  make(480, "imageRatio: 0.5;");
  list->setDataProvider(banners(4));
  CallLater::flush();
  list->ensureIndexIsVisible(1);
  CallLater::flush();
  saveAndCheckDots(list, window.get(), "banners_phone.png", 1, 4);
}

TEST_F(BannerListTest, TabletBannersScreenshot) {
  DeviceProfile::useTabletFixture();
  make(1024, "columnWidth: 300; horizontalGap: 20;");
  list->setDataProvider(banners(6));
  CallLater::flush();
  list->dataGroup()->setHorizontalScrollPosition(320);
  emit list->scroller()->touchInteractionEnd();
  saveAndCheckDots(list, window.get(), "banners_tablet.png", 3, 6);
}

}  // namespace

#include "ListBannerListTest.moc"
