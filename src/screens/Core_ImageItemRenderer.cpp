/*
 * Draws a poster tile: works out its size from styles, loads the image of its item and turns a
 * press and release on a covering hit area into a click. New data enters through dataChanged,
 * which updates the size, stops if the item is the same, and otherwise stores the item and starts
 * loadIcon. Until an image arrives, paintEvent draws a placeholder. Tiles can be given other items
 * while a load is running, so the address last asked for decides whether an image is accepted.
 */
#include "screens/Core_ImageItemRenderer.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "framework/VectorIcon.h"
#include "kit/DynamicContentList.h"
#include "kit/ImageCache.h"

Core_ImageItemRenderer::Core_ImageItemRenderer(QWidget* parent) : ItemRenderer(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

Core_ImageItemRenderer::~Core_ImageItemRenderer() = default;

// Without the parent's layout, a negative width or height counts as not given: width 200, no
// height and ratio 1.5 give 200 x 300. With it, the list's column sets the width if the tile has
// no imageWidth of its own: column 101 and ratio 1.5 give 151.5, rounded up to 152.
QSize Core_ImageItemRenderer::sizeFor(const SizeRules& r) {
  double iconWidth = 0;
  double iconHeight = 0;
  if (!r.useParentLayoutRenderSize) {
    if (r.renderWidth >= 0) iconWidth = r.renderWidth;
    if (r.renderHeight >= 0) iconHeight = r.renderHeight;
    else if (r.imageRatio != 0) iconHeight = r.imageRatio * iconWidth;
  } else if (r.imageWidth != 0) {
    iconWidth = r.imageWidth;
  } else {
    if (r.columnWidth != 0) iconWidth = r.columnWidth;
    if (r.imageRatio != 0) iconHeight = std::ceil(r.imageRatio * iconWidth);
  }
  return QSize(int(std::lround(iconWidth)), int(std::lround(iconHeight)));
}

DynamicContentList* Core_ImageItemRenderer::parentItemList() {
  // Kept once found. While the tile is in no list, each call searches again.
  if (!m_parentItemList) m_parentItemList = DynamicContentList::owningListOf(this);
  return m_parentItemList;
}

void Core_ImageItemRenderer::createChildren() {
  ItemRenderer::createChildren();
  applySizeRules();
  if (!m_renderHitArea) {
    m_renderHitArea = new QWidget(this);
    m_renderHitArea->setObjectName(QStringLiteral("renderHitArea"));
    m_renderHitArea->setAttribute(Qt::WA_NoSystemBackground);
    // The filter sends the area's mouse events to eventFilter. Raising the area keeps it above the
    // tile's other children, which would otherwise take the press.
    m_renderHitArea->installEventFilter(this);
    m_renderHitArea->show();
    m_renderHitArea->raise();
  }
  setSizeOfRender();
}

void Core_ImageItemRenderer::applySizeRules() {
  const StyleReader s = styles();
  SizeRules rules;
  rules.useParentLayoutRenderSize = s.flag(QStringLiteral("useParentLayoutRenderSize"));
  if (s.has(QStringLiteral("renderWidth"))) rules.renderWidth = s.number(QStringLiteral("renderWidth"));
  if (s.has(QStringLiteral("renderHeight"))) rules.renderHeight = s.number(QStringLiteral("renderHeight"));
  rules.imageRatio = s.number(QStringLiteral("imageRatio"));
  rules.imageWidth = s.number(QStringLiteral("imageWidth"));
  // The column width is a style of the owning list, not of the tile, and is looked up only when
  // the tile follows the parent's layout.
  if (rules.useParentLayoutRenderSize)
    if (DynamicContentList* list = parentItemList())
      rules.columnWidth = StyleReader(list).number(QStringLiteral("columnWidth"));
  const QSize size = sizeFor(rules);
  m_iconWidth = size.width();
  m_iconHeight = size.height();
}

void Core_ImageItemRenderer::setSizeOfRender() {
  const QSize size(m_iconWidth, m_iconHeight);
  setMeasuredSize(size);
  resize(size);
  if (m_renderHitArea) m_renderHitArea->setGeometry(0, 0, m_iconWidth, m_iconHeight);
}

bool Core_ImageItemRenderer::sameItem(const QVariant& a, const QVariant& b) {
  // Records are compared by pointer, not by their fields, so two separate records with equal
  // contents are different items.
  if (a.canConvert<DigitalItemPtr>() && b.canConvert<DigitalItemPtr>())
    return a.value<DigitalItemPtr>() == b.value<DigitalItemPtr>();
  return a == b;
}

void Core_ImageItemRenderer::dataChanged() {
  const QVariant item = data();
  // The list's column width may have changed since the tile was made.
  applySizeRules();
  // Before initialization the size is only worked out; createChildren applies it. This stands
  // ahead of the item test so that an unchanged item still follows a new column width.
  if (isInitialized()) setSizeOfRender();
  // m_hasItem lets a first item that is empty through, which would otherwise equal the initial
  // m_item.
  if (m_hasItem && sameItem(item, m_item)) return;
  m_item = item;
  m_hasItem = true;
  setModelData(item);
  loadIcon();
}

void Core_ImageItemRenderer::setModelData(const QVariant& item) {
  // An item that is no record leaves the content null, though imageUrlOf can still find a poster
  // address in a map.
  m_contentData = item.canConvert<DigitalItemPtr>() ? item.value<DigitalItemPtr>() : DigitalItemPtr();
}

QString Core_ImageItemRenderer::imageUrlOf(const QVariant& item) {
  if (item.canConvert<DigitalItemPtr>()) {
    const DigitalItemPtr record = item.value<DigitalItemPtr>();
    return record ? record->imageUrl() : QString();
  }
  return item.toMap().value(QStringLiteral("imageUrl")).toString();
}

void Core_ImageItemRenderer::loadIcon() {
  // Dropped at once, so the former item's poster is not seen while the new one loads.
  m_poster = QImage();
  m_iconUrl = imageUrlOf(m_item);
  update();
  ContentCache* cache = ImageCache::getInstance()->cache;
  if (m_iconUrl.isEmpty()) {
    cache->load(QString(), this, {});  // forgets a load still waiting
    return;
  }
  ++m_iconLoads;
  QPointer<Core_ImageItemRenderer> self(this);
  const QString url = m_iconUrl;
  cache->load(url, this, [self, url](const QImage& image) {
    // If the tile moved from poster A to poster B before A arrived, m_iconUrl holds B and the late
    // image is dropped.
    if (!self || self->m_iconUrl != url) return;
    self->m_poster = image;
    self->update();
  });
}

void Core_ImageItemRenderer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect icon(0, 0, m_iconWidth, m_iconHeight);
  if (icon.isEmpty()) return;
  if (!m_poster.isNull()) {
    // The image is stretched to the tile's size; its own proportions are not kept.
    painter.drawImage(icon, m_poster);
    return;
  }
  const QString placeholder = styles().icon(QStringLiteral("imagePlaceHolder"));
  if (!placeholder.isEmpty() && VectorIcon::isVectorPath(placeholder)) {
    VectorIcon::paint(&painter, placeholder, icon);
  } else if (!placeholder.isEmpty()) {
    painter.drawImage(icon, QImage(placeholder));
  } else {
    // The default poster: a dark card with a lighter frame.
    painter.fillRect(icon, QColor(0x1E1E1E));
    painter.setPen(QPen(QColor(0x3A3A3A), 2));
    // The inset of 1 matches half the pen's width of 2, so the frame reaches the edge without
    // being cut off.
    painter.drawRect(icon.adjusted(1, 1, -1, -1));
  }
}

bool Core_ImageItemRenderer::eventFilter(QObject* watched, QEvent* e) {
  if (watched == m_renderHitArea) {
    if (e->type() == QEvent::MouseButtonPress) {
      auto* me = static_cast<QMouseEvent*>(e);
      m_hitPressed = me->button() == Qt::LeftButton;
      m_hitPressAt = me->globalPosition().toPoint();
    } else if (e->type() == QEvent::MouseButtonRelease) {
      auto* me = static_cast<QMouseEvent*>(e);
      // A tap is a left press released inside the area after at most 10 pixels of movement,
      // counted as horizontal plus vertical: 6 and 4 pass, 6 and 5 do not. Global positions are
      // used because a tile that scrolls along with the finger would see no movement in its own
      // coordinates.
      const bool tap = m_hitPressed && (me->globalPosition().toPoint() - m_hitPressAt).manhattanLength() <= 10 &&
                       m_renderHitArea->rect().contains(me->position().toPoint());
      m_hitPressed = false;
      if (tap) onRenderItemClickEvent();
      return tap;
    }
  }
  return ItemRenderer::eventFilter(watched, e);
}

void Core_ImageItemRenderer::onAddedToStage() {
  ItemRenderer::onAddedToStage();
  // createChildren may have installed the filter already; Qt keeps a single entry per filter
  // object, so a tap is not handled twice.
  if (m_renderHitArea) m_renderHitArea->installEventFilter(this);
}

void Core_ImageItemRenderer::onRemovedFromStage() {
  ItemRenderer::onRemovedFromStage();
  // A tile off the stage takes no taps; one that comes back listens again.
  if (m_renderHitArea) m_renderHitArea->removeEventFilter(this);
}
