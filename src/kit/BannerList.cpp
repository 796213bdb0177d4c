/*
 * Lays banners out in one row and keeps three things in step with it: the page dots, the snap
 * positions and, on a wide layout, the mark on the centred banner. Creation chooses between phone
 * and tablet rules, and that choice later decides how the centre is found. The end of a swipe
 * leads to the centre index, then to the dots, then to the renderers in view. New data or a change
 * in the content's or data group's size recomputes the snap positions.
 */
#include "kit/BannerList.h"

#include <QEvent>

#include <cmath>

#include "framework/CallLater.h"
#include "framework/ItemRenderer.h"
#include "framework/ListLayout.h"
#include "framework/Scroller.h"
#include "framework/SpriteElement.h"
#include "kit/DisplayUtils.h"

BannerList::BannerList(QWidget* parent) : DynamicContentList(parent) {
  declareSkinPart(QStringLiteral("indicator"), true, &SpriteElement::staticMetaObject);
}

BannerList::~BannerList() = default;

// Adding 0.5 before the floor picks the nearest page: in a view 400 wide, position 599 gives 1 and
// 600 gives 2. A view without width gives 0 rather than a division by zero. The result is not
// limited to the number of banners.
int BannerList::phoneCenterIndex(double scrollPosition, double viewWidth) {
  if (viewWidth <= 0) return 0;
  return int(std::floor(scrollPosition / viewWidth + 0.5));
}

// Takes the mean of the indices, rounded up: 1, 2, 3 gives 2, and 1, 2 gives 1.5 and so 2. The
// pair 0, 1 is the exception: its sum of 1 returns 0, where rounding up 0.5 would have chosen
// banner 1.
int BannerList::tabletCenterIndex(const QList<int>& indices) {
  if (indices.isEmpty()) return 0;
  if (indices.size() == 1) return indices.first();
  int sum = 0;
  for (int i : indices) sum += i;
  if (sum <= 1) return 0;
  return int(std::ceil(double(sum) / indices.size()));
}

void BannerList::childrenCreated() {
  DynamicContentList::childrenCreated();
  const StyleReader s = styles();
  m_selectionColor = QColor::fromRgb(s.rgb(QStringLiteral("selectionColor"), 0));
  m_unHighlightColor = QColor::fromRgb(s.rgb(QStringLiteral("unHighlightColor"), 0));
  if (Scroller* sc = scroller()) sc->setPageScrollingEnabled(true);

  auto layout = std::make_shared<HorizontalLayout>();
  const int w = DisplayUtils::appWidth();
  m_phone = DisplayUtils::isMobile();
  if (m_phone) {
    setStyle(QStringLiteral("columnWidth"), w);
    layout->gap = 0;
    if (s.has(QStringLiteral("imageRatio"))) {
      // The fraction is cut: a width of 375 with a ratio of 0.5 gives banners 187 high and a
      // widget of 187 + 21 = 208.
      m_bannerHeight = int(w * s.number(QStringLiteral("imageRatio")));
      setFixedHeight(m_bannerHeight + kDotsArea);
    }
    m_highlighting = false;
  } else {
    layout->gap = s.integer(QStringLiteral("horizontalGap"), 0);
    double column = 0;
    if (StyleReader::toNumber(s.value(QStringLiteral("columnWidth")), &column)) {
      // An exact fit still counts as fitting: in a width of 320, a column of 300 with a gap of 20
      // keeps its size and is highlighted. One unit more and the banner takes the whole width,
      // with no highlighting.
      if (column + layout->gap > w) {
        setStyle(QStringLiteral("columnWidth"), w);
        m_highlighting = false;
      } else {
        m_highlighting = true;
      }
    } else {
      m_highlighting = false;
    }
  }
  setListLayout(layout);
  // Snap positions derive from the item rectangles and the scroll range, so they must follow the
  // content size. The unique connection keeps it to one update per signal if this connect runs
  // again.
  if (DataGroup* g = dataGroup())
    connect(g, &DataGroup::contentSizeChanged, this, &BannerList::updateSnapPositions, Qt::UniqueConnection);
}

void BannerList::partAdded(const QString& name, QObject* instance) {
  DynamicContentList::partAdded(name, instance);
  // The cast relies on the part type declared in the constructor. The filter on the data group is
  // what brings its resize events to eventFilter().
  if (name == QLatin1String("indicator")) m_indicator = static_cast<SpriteElement*>(instance);
  else if (name == QLatin1String("dataGroup")) instance->installEventFilter(this);
}

void BannerList::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("indicator")) m_indicator = nullptr;
  else if (name == QLatin1String("scroller")) listenForTouches(false);
  DynamicContentList::partRemoved(name, instance);
}

void BannerList::setDataProvider(const QVariantList& items) {
  DynamicContentList::setDataProvider(items);
  m_inView.clear();  // the renderers now show other banners
  listenForTouches(items.size() > 1);
  updateSnapPositions();
  // drawDots() places the row by the data group's height, which is read when the deferred call
  // runs and not here.
  CallLater::run(
      [this] {
        drawDots(0);
        // No banner has been found in view yet, so this changes nothing until the first swipe ends.
        if (dataProvider().size() > 2 && m_highlighting) invalidateItemListRenderAtIndex(0);
      },
      this);
}

// The old connections go first, because setDataProvider() calls this for every new list; otherwise
// they would pile up and one swipe would run the handler several times. Disconnecting also works
// when the scroller is already gone.
void BannerList::listenForTouches(bool on) {
  disconnect(m_touchStart);
  disconnect(m_touchEnd);
  if (!on || !scroller()) return;
  // The start of an interaction does nothing; it is listened for with the end.
  m_touchStart = connect(scroller(), &Scroller::touchInteractionStart, this, [] {});
  m_touchEnd = connect(scroller(), &Scroller::touchInteractionEnd, this, &BannerList::onTouchInteractionEnd);
}

void BannerList::onRemovedFromStage() {
  DynamicContentList::onRemovedFromStage();
  if (!m_phone) listenForTouches(false);
}

bool BannerList::eventFilter(QObject* watched, QEvent* e) {
  // The view's centre moves when the data group (not only the list) is resized.
  if (watched == dataGroup() && e->type() == QEvent::Resize) updateSnapPositions();
  // The resize is only observed, not consumed. The widget has its new size by the time this event
  // arrives, so the positions are computed from the new width.
  return DynamicContentList::eventFilter(watched, e);
}

void BannerList::onTouchInteractionEnd() {
  // This must come first: on a tablet it refills m_inView, the list that
  // invalidateItemListRenderAtIndex() walks.
  const int centre = getCenterVisibleItemIndex();
  drawDots(centre);
  if (dataProvider().size() > 2 && m_highlighting) invalidateItemListRenderAtIndex(centre);
}

int BannerList::getCenterVisibleItemIndex() {
  DataGroup* g = dataGroup();
  if (!g) return 0;
  if (m_phone) return phoneCenterIndex(g->horizontalScrollPosition(), g->width());
  m_inView.clear();
  // Both ends are inclusive. A range whose last index is below its first leaves the list empty,
  // and the centre is then 0.
  const auto [first, last] = g->indicesInView();
  for (int i = first; i <= last; ++i) m_inView.append(i);
  return tabletCenterIndex(m_inView);
}

// Writes false as well as true, so the banner that was centred before loses its mark if it is
// still among those in view. Indices without a renderer are skipped.
void BannerList::invalidateItemListRenderAtIndex(int index) {
  DataGroup* g = dataGroup();
  if (!g) return;
  for (int i : std::as_const(m_inView))
    if (ItemRenderer* r = g->getElementAt(i)) r->setProperty("isVisibleIndex", r->itemIndex() == index);
}

void BannerList::ensureIndexIsVisible(int index) {
  DynamicContentList::ensureIndexIsVisible(index);
  CallLater::run([this, index] { drawDots(index); }, this);
}

// Redraws the whole row. Dot k has its centre at 16k + 8, so three dots sit at 8, 24 and 40 in a
// row 48 wide, which starts at x = 176 in an application 400 wide. An index outside the data
// leaves every dot unselected.
void BannerList::drawDots(int selected) {
  if (!m_indicator) return;
  m_selectedDot = selected;
  m_indicator->clearGraphics();
  const int n = int(dataProvider().size());
  for (int k = 0; k < n; ++k) {
    const bool on = k == selected;
    m_indicator->fillCircle(QPointF(kDotCell * k + kDotCell / 2.0, kDotCell / 2.0), kDotRadius,
                            on ? m_selectionColor : m_unHighlightColor, on ? 1.0 : kUnselectedDotAlpha);
  }
  const int groupHeight = dataGroup() ? dataGroup()->height() : 0;
  m_indicator->setGeometry(int(dotsX(DisplayUtils::appWidth(), n)), groupHeight + kDotGap, kDotCell * n, kDotCell);
  m_indicator->raise();
}

void BannerList::updateSnapPositions() {
  DataGroup* g = dataGroup();
  if (!g || !scroller()) return;
  QList<qreal> positions;
  const int max = g->maxScrollPosition().x();
  for (int i = 0; i < g->numElements(); ++i) {
    const QRect r = g->itemRect(i);
    // QRect's centre is based on its last pixel, one less than left + width, hence the + 1: a
    // banner at 300, 300 wide, has centre 449 + 1 = 450, and a view 400 wide snaps at 250.
    // Clamping keeps the outer banners within the scroll range, so they may rest off centre.
    positions.append(std::clamp(r.center().x() + 1 - g->width() / 2, 0, max));
  }
  scroller()->setSnapPositionsX(positions);
}
