/*
 * Shows widgets lent by other parents in three areas of a bar: navigation, title and action. The
 * content lists belong to the bar and not to its skin, so content can be set before a skin exists
 * and survives a change of skin. setContent() stores the list and placeContent() moves the widgets
 * into the skin's group; partAdded() repeats this for each new group, and partRemoved() rescues
 * them from one that leaves. m_owners remembers where each widget came from, so that it can be
 * handed back.
 */
#include "framework/ActionBar.h"

#include <QBoxLayout>
#include <QLabel>

#include "framework/Skin.h"

ActionBar::ActionBar(QWidget* parent) : SkinnableComponent(parent) {
  setObjectName(QStringLiteral("actionBar"));
  declareSkinPart(QStringLiteral("navigationGroup"), false, &QWidget::staticMetaObject);
  declareSkinPart(QStringLiteral("titleGroup"), false, &QWidget::staticMetaObject);
  declareSkinPart(QStringLiteral("actionGroup"), false, &QWidget::staticMetaObject);
  declareSkinPart(QStringLiteral("titleDisplay"), false, &QLabel::staticMetaObject);
}

// Hands the lent widgets back while the bar still exists; as descendants of the bar they would
// otherwise be deleted with it.
ActionBar::~ActionBar() { clearContent(); }

void ActionBar::setTitle(const QString& title) {
  if (title == m_title) return;
  m_title = title;
  // Without a title label the text waits in m_title until partAdded() copies it.
  if (m_titleDisplay) m_titleDisplay->setText(title);
  invalidateSize();
  invalidateDisplayList();
  if (skin()) skin()->invalidateDisplayList();
}

// The stored pointers turn null when a widget is destroyed elsewhere. Leaving those out keeps dead
// widgets from counting as content in the layout or the skin state.
static QList<QWidget*> liveList(const QList<QPointer<QWidget>>& l) {
  QList<QWidget*> out;
  for (const auto& p : l)
    if (p) out << p.data();
  return out;
}

QList<QWidget*> ActionBar::navigationContent() const { return liveList(m_content[Navigation]); }
QList<QWidget*> ActionBar::titleContent() const { return liveList(m_content[TitleArea]); }
QList<QWidget*> ActionBar::actionContent() const { return liveList(m_content[Action]); }
void ActionBar::setNavigationContent(const QList<QWidget*>& w) { setContent(Navigation, w); }
void ActionBar::setTitleContent(const QList<QWidget*>& w) { setContent(TitleArea, w); }
void ActionBar::setActionContent(const QList<QWidget*>& w) { setContent(Action, w); }

void ActionBar::clearContent() {
  for (Area a : {Navigation, TitleArea, Action}) setContent(a, {});
}

void ActionBar::setBarHeight(int height) {
  if (height == m_barHeight) return;
  m_barHeight = height;
  invalidateSize();
  updateGeometry();
}

QWidget* ActionBar::groupFor(Area area) const {
  switch (area) {
    case Navigation: return part<QWidget>(QStringLiteral("navigationGroup"));
    case TitleArea: return part<QWidget>(QStringLiteral("titleGroup"));
    case Action: return part<QWidget>(QStringLiteral("actionGroup"));
  }
  return nullptr;
}

void ActionBar::returnWidget(QWidget* w) {
  if (!w) return;
  w->setProperty("ryvLent", false);
  // take() also forgets the record, so lending the widget again notes its parent afresh. An owner
  // destroyed meanwhile reads as null here.
  const QPointer<QWidget> owner = m_owners.take(w);
  w->hide();
  w->setParent(owner);  // no owner: the caller keeps it, unparented
}

void ActionBar::setContent(Area area, const QList<QWidget*>& widgets) {
  const QList<QWidget*> old = liveList(m_content[area]);
  // Only widgets that leave the area go back. From [a, b] to [b, c], a is returned, b keeps its
  // owner record and c gets one in placeContent(). Null entries are dropped below.
  for (QWidget* w : old)
    if (!widgets.contains(w)) returnWidget(w);
  m_content[area].clear();
  for (QWidget* w : widgets)
    if (w) m_content[area] << w;
  placeContent(area);
  // The state's name depends on which areas are filled, so any change of content may change it.
  invalidateSkinState();
  invalidateSize();
  invalidateDisplayList();
}

void ActionBar::placeContent(Area area) {
  QWidget* group = groupFor(area);
  const QList<QWidget*> list = liveList(m_content[area]);
  // The widgets stay in the content list, so a later skin that has the group shows them.
  if (!group) {
    for (QWidget* w : list) w->hide();  // this skin has no place for them
    return;
  }
  // A group with some other kind of layout leaves box null: the widgets are then put into the
  // group but not arranged here.
  auto* box = qobject_cast<QBoxLayout*>(group->layout());
  if (!group->layout()) {
    box = new QHBoxLayout(group);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
  }
  for (QWidget* w : list) {
    // The parent is recorded only on the first placement. For a widget already recorded, or still
    // marked as lent by another bar, the present parent may be a skin's group, which must not be
    // taken for the owner.
    if (!m_owners.contains(w) && !w->property("ryvLent").toBool()) {
      // The widget it came from owns it; content outlives no owner.
      QWidget* owner = w->parentWidget();
      m_owners.insert(w, owner);
      if (owner) connect(owner, &QObject::destroyed, w, &QObject::deleteLater);
      connect(w, &QObject::destroyed, this, [this, w] { m_owners.remove(w); });
    }
    w->setProperty("ryvLent", true);
    if (box) box->removeWidget(w);
    w->setParent(group);
  }
  // Every widget was taken out of the box above, so inserting by index restores the list's order,
  // ahead of any items the skin put there itself.
  for (int i = 0; i < list.size(); ++i) {
    if (box) box->insertWidget(i, list[i]);
    list[i]->show();
  }
  group->updateGeometry();
  // Lays the group out now instead of waiting for the event loop.
  if (group->layout()) group->layout()->activate();
}

void ActionBar::partAdded(const QString& name, QObject* instance) {
  if (name == QLatin1String("titleDisplay")) {
    m_titleDisplay = qobject_cast<QLabel*>(instance);
    if (m_titleDisplay) m_titleDisplay->setText(m_title);
  } else if (name == QLatin1String("navigationGroup")) {
    placeContent(Navigation);
  } else if (name == QLatin1String("titleGroup")) {
    placeContent(TitleArea);
  } else if (name == QLatin1String("actionGroup")) {
    placeContent(Action);
  }
}

void ActionBar::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("titleDisplay")) {
    m_titleDisplay = nullptr;
    return;
  }
  // Take the content out of a group that goes away with its skin.
  for (Area a : {Navigation, TitleArea, Action}) {
    // Relies on the leaving group still being registered as the part during this call. The widgets
    // move to the bar itself so that they are not deleted with the group; their owner records stay
    // as they are.
    if (groupFor(a) != instance) continue;
    for (QWidget* w : liveList(m_content[a])) {
      w->hide();
      w->setParent(this);
    }
  }
}

// Builds the name from the areas that hold live widgets. Navigation and action content without
// title content gives "titleWithActionAndNavigation"; title content alone gives "titleContent".
QString ActionBar::getCurrentSkinState() const {
  const bool nav = !navigationContent().isEmpty();
  const bool act = !actionContent().isEmpty();
  QString s = titleContent().isEmpty() ? QStringLiteral("title") : QStringLiteral("titleContent");
  if (nav && act) s += QStringLiteral("WithActionAndNavigation");
  else if (nav) s += QStringLiteral("WithNavigation");
  else if (act) s += QStringLiteral("WithAction");
  return s;
}

void ActionBar::measure() {
  SkinnableComponent::measure();
  // A positive bar height replaces only the measured height: 320 by 60 with a bar height of 48
  // becomes 320 by 48. Zero or less leaves the measured size alone.
  if (m_barHeight > 0) setMeasuredSize(QSize(qMax(0, measuredSize().width()), m_barHeight));
}
