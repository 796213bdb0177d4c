/*
 * Sets up a list from its styles and lays a message label over it for loading and warning texts.
 * childrenCreated() applies renderer, size, layout and gaps, while partAdded() takes care of the
 * scroller and the label as the skin delivers them. The message methods do nothing until the label
 * is attached. A warning becomes clickable through an event filter on the label, which passes the
 * click to the stored warning function, so that function has to be set before the warning is
 * shown.
 */
#include "kit/DynamicContentList.h"

#include <QEvent>
#include <QMouseEvent>

#include "framework/ItemRenderer.h"
#include "framework/ListLayout.h"
#include "framework/Scroller.h"
#include "kit/IconLabel.h"

DynamicContentList::DynamicContentList(QWidget* parent) : ListBase(parent) {
  declareSkinPart(QStringLiteral("iconLabel"), true, &IconLabel::staticMetaObject);
}

DynamicContentList::~DynamicContentList() = default;

DynamicContentList* DynamicContentList::owningListOf(const ItemRenderer* item) {
  if (!item) return nullptr;
  if (auto* list = qobject_cast<DynamicContentList*>(item->owner())) return list;
  // The search starts at the item's parent and goes upwards, so with nested lists the innermost
  // one is found.
  for (QWidget* p = item->parentWidget(); p; p = p->parentWidget())
    if (auto* list = qobject_cast<DynamicContentList*>(p)) return list;
  return nullptr;
}

void DynamicContentList::setWarningMessageFunction(WarningFunction function) { m_warningFunction = std::move(function); }

void DynamicContentList::childrenCreated() {
  ListBase::childrenCreated();
  const StyleReader s = styles();
  const QString renderer = s.className(QStringLiteral("listItemRenderer"));
  // Without the style, the renderer class already in force stays.
  if (!renderer.isEmpty()) setItemRendererClass(renderer);
  if (s.has(QStringLiteral("listWidth"))) setFixedWidth(s.integer(QStringLiteral("listWidth")));
  if (s.has(QStringLiteral("listHeight"))) setFixedHeight(s.integer(QStringLiteral("listHeight")));

  const QString kind = s.text(QStringLiteral("layout"));
  if (kind == QLatin1String("tile")) setListLayout(std::make_shared<TileLayout>());
  else if (kind == QLatin1String("horizontal")) setListLayout(std::make_shared<HorizontalLayout>());

  // The style sheet, not the layout's own default, decides the gaps.
  const int hGap = s.integer(QStringLiteral("horizontalGap"), 0);
  const int vGap = s.integer(QStringLiteral("verticalGap"), 0);
  // Fetched only after a possible replacement above, so that gaps and padding land on the layout
  // now in force.
  const std::shared_ptr<ListLayout> l = listLayout();
  // A one-directional layout takes only the gap along its own axis. With horizontalGap 10 and
  // verticalGap unset, a horizontal layout gets 10, a vertical one 0 and a tile layout both.
  if (auto* h = dynamic_cast<HorizontalLayout*>(l.get())) h->gap = hGap;
  else if (auto* v = dynamic_cast<VerticalLayout*>(l.get())) v->gap = vGap;
  else if (auto* t = dynamic_cast<TileLayout*>(l.get())) {
    t->horizontalGap = hGap;
    t->verticalGap = vGap;
  }
  if (s.has(QStringLiteral("padding"))) l->padding = s.padding(QStringLiteral("padding"));
  // Gaps and padding were written straight into the layout object, so the data group is asked to
  // refresh afterwards.
  if (dataGroup()) dataGroup()->refresh();
}

void DynamicContentList::partAdded(const QString& name, QObject* instance) {
  ListBase::partAdded(name, instance);
  if (name == QLatin1String("scroller")) {
    auto* scroller = static_cast<Scroller*>(instance);
    const StyleReader s = styles();
    // Only "off" is passed on; with any other text the scroller keeps its own policy.
    if (s.text(QStringLiteral("verticalScrollPolicy")) == QLatin1String("off")) scroller->setVerticalScrollPolicy("off");
    if (s.text(QStringLiteral("horizontalScrollPolicy")) == QLatin1String("off"))
      scroller->setHorizontalScrollPolicy("off");
  } else if (name == QLatin1String("iconLabel")) {
    m_iconLabel = static_cast<IconLabel*>(instance);
    m_iconLabel->setVisibleAndIncluded(false);
  }
}

void DynamicContentList::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("iconLabel")) {
    // Has to run while m_iconLabel is still set: setLabelClickable() returns at once without a
    // label, which would leave the event filter installed and the flag on.
    setLabelClickable(false);
    m_iconLabel = nullptr;
  }
  ListBase::partRemoved(name, instance);
}

void DynamicContentList::showLoadingAnimation(const QString& message) {
  if (!m_iconLabel) return;
  m_iconLabel->show(message.isEmpty() ? QString::fromLatin1(DEFAULT_LOADING_MESSAGE) : message, true);
  // Brings the label in front of its sibling widgets, which could otherwise cover it.
  m_iconLabel->raise();
  if (skin()) skin()->invalidateDisplayList();
}

void DynamicContentList::showWarningMessage(const QString& message) {
  if (!m_iconLabel) return;
  m_iconLabel->show(message, false);
  m_iconLabel->raise();
  if (skin()) skin()->invalidateDisplayList();
  // Without a warning function the label gets neither the hand cursor nor the event filter.
  if (m_warningFunction) setLabelClickable(true);
}

void DynamicContentList::hideMessage() {
  if (!m_iconLabel) return;
  m_iconLabel->hide();
  if (m_warningFunction) setLabelClickable(false);
}

void DynamicContentList::setLabelClickable(bool on) {
  // Returning when nothing changes keeps cursor, filter and flag in step, so repeated warnings do
  // not install the filter again.
  if (!m_iconLabel || on == m_labelClickable) return;
  m_labelClickable = on;
  if (on) {
    m_iconLabel->setCursor(Qt::PointingHandCursor);
    m_iconLabel->installEventFilter(this);
  } else {
    m_iconLabel->unsetCursor();
    m_iconLabel->removeEventFilter(this);
  }
}

// Treats a mouse release over the label as the click. After a press on the label Qt keeps sending
// it the mouse events, so a release dragged outside also arrives here; the rectangle check ignores
// it. The event still goes on to the base class, whether or not the function ran.
bool DynamicContentList::eventFilter(QObject* watched, QEvent* e) {
  if (watched == m_iconLabel && m_labelClickable && e->type() == QEvent::MouseButtonRelease && m_warningFunction) {
    auto* me = static_cast<QMouseEvent*>(e);
    if (m_iconLabel->rect().contains(me->position().toPoint())) m_warningFunction(me);
  }
  return ListBase::eventFilter(watched, e);
}

QString DynamicContentList::getCurrentSkinState() const {
  return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void DynamicContentList::changeEvent(QEvent* e) {
  ListBase::changeEvent(e);
  // The skin state is derived from isEnabled(), so it has to be determined again here. Qt sends
  // this event also when a parent widget is enabled or disabled.
  if (e->type() == QEvent::EnabledChange) invalidateSkinState();
}
