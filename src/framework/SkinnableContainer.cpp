/*
 * Keeps a list of elements and moves them together between the container itself and the skin's
 * contentGroup. moveElementsTo() does this from the constructor and whenever the part comes or
 * goes, building a new layout each time from the stored margins and gap. The elements therefore
 * survive a change of skin.
 */
#include "framework/SkinnableContainer.h"

#include <QEvent>
#include <QVBoxLayout>

SkinnableContainer::SkinnableContainer(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("contentGroup"), false, &QWidget::staticMetaObject);
  // Creates m_layout, which addElement() uses without a check.
  moveElementsTo(this);
}

void SkinnableContainer::addElement(QWidget* element) {
  if (!element) return;
  m_elements.append(element);
  element->setParent(contentGroup());
  m_layout->addWidget(element);
  element->show();
  invalidateSize();
  updateGeometry();
}

QList<QWidget*> SkinnableContainer::elements() const {
  QList<QWidget*> out;
  // An element deleted elsewhere leaves a null entry in the list, which is skipped.
  for (const QPointer<QWidget>& e : m_elements)
    if (e) out.append(e);
  return out;
}

// A null m_group stands for the container itself.
QWidget* SkinnableContainer::contentGroup() const {
  return m_group ? m_group.data() : const_cast<SkinnableContainer*>(this);
}

void SkinnableContainer::setContentMargins(int left, int top, int right, int bottom) {
  m_margins = QMargins(left, top, right, bottom);
  if (m_layout) m_layout->setContentsMargins(m_margins);
}

void SkinnableContainer::setGap(int gap) {
  m_gap = gap;
  if (m_layout) m_layout->setSpacing(gap);
}

QString SkinnableContainer::getCurrentSkinState() const {
  return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void SkinnableContainer::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name == QLatin1String("contentGroup")) moveElementsTo(qobject_cast<QWidget*>(instance));
}

void SkinnableContainer::partRemoved(const QString& name, QObject* instance) {
  // Must happen while the group is alive: the elements are its children and would be deleted with
  // it.
  if (name == QLatin1String("contentGroup") && instance == m_group) moveElementsTo(this);
  SkinnableComponent::partRemoved(name, instance);
}

void SkinnableContainer::changeEvent(QEvent* event) {
  SkinnableComponent::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) invalidateSkinState();
}

void SkinnableContainer::moveElementsTo(QWidget* group) {
  if (!group) return;
  delete m_layout;  // the widgets stay; only the old arrangement goes
  m_group = group == this ? nullptr : group;
  // A widget holds one layout at a time, so one supplied by the skin has to go before the new one
  // is installed.
  if (group->layout()) delete group->layout();
  m_layout = new QVBoxLayout(group);
  m_layout->setContentsMargins(m_margins);
  m_layout->setSpacing(m_gap);
  for (const QPointer<QWidget>& e : m_elements) {
    if (!e) continue;
    // setParent() hides the widget, which is why show() follows.
    e->setParent(group);
    m_layout->addWidget(e);
    e->show();
  }
  invalidateSize();
  updateGeometry();
}
