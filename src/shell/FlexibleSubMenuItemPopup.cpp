/*
 * Fills the drop-down with one entry per sub-item record and closes it after the next click in the
 * application's window. The records and the skin's content group may arrive in either order, and
 * build() runs for both. From initializationComplete() on, an application-wide event filter waits
 * for one release; that release, or a tapped sub-item, ends the listening and leads to the parent
 * entry's closeSubMenuItemsPopup().
 */
#include "shell/FlexibleSubMenuItemPopup.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "framework/ApplicationRoot.h"
#include "shell/FlexibleMenuItem_Mobile.h"
#include "shell/FlexibleMenuItem_Tablet.h"

FlexibleSubMenuItemPopup::FlexibleSubMenuItemPopup(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("contentGroup"), false, &QWidget::staticMetaObject);
}

FlexibleSubMenuItemPopup::~FlexibleSubMenuItemPopup() { stopListening(); }

QString FlexibleSubMenuItemPopup::getCurrentSkinState() const {
  return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void FlexibleSubMenuItemPopup::changeEvent(QEvent* event) {
  SkinnableComponent::changeEvent(event);
  // The skin state depends on isEnabled(), so it has to be worked out again.
  if (event->type() == QEvent::EnabledChange) invalidateSkinState();
}

void FlexibleSubMenuItemPopup::setPopupParent(FlexibleMenuItem_Tablet* parent) { m_popupParent = parent; }

FlexibleMenuItem_Tablet* FlexibleSubMenuItemPopup::popupParent() const { return m_popupParent; }

void FlexibleSubMenuItemPopup::setDataProvider(const QVariantList& records) {
  m_dataProvider = records;
  build();
}

QList<FlexibleMenuItem_Mobile*> FlexibleSubMenuItemPopup::entries() const {
  QList<FlexibleMenuItem_Mobile*> out;
  // The content group owns the entries and may have destroyed some, which leaves null pointers in
  // the list.
  for (const auto& entry : m_entries)
    if (entry) out << entry.data();
  return out;
}

void FlexibleSubMenuItemPopup::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name == QLatin1String("contentGroup")) build();
}

void FlexibleSubMenuItemPopup::build() {
  auto* group = part<QWidget>(QStringLiteral("contentGroup"));
  // Without the group nothing is built yet; the records stay in m_dataProvider until partAdded()
  // calls again.
  if (!group) return;
  // Both triggers can run with a group present, so earlier entries are removed first; otherwise
  // they would appear twice.
  for (const auto& entry : m_entries)
    if (entry) delete entry.data();
  m_entries.clear();
  auto* layout = qobject_cast<QVBoxLayout*>(group->layout());
  if (!layout) {
    delete group->layout();
    layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  for (const QVariant& record : m_dataProvider) {
    auto* entry = new FlexibleMenuItem_Mobile(group);
    entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    entry->setContent(record);
    layout->addWidget(entry);
    connect(entry, &FlexibleMenuItem::tapped, this, &FlexibleSubMenuItemPopup::onSubItemTapped);
    m_entries << entry;
  }
  invalidateSize();
}

void FlexibleSubMenuItemPopup::initializationComplete() {
  SkinnableComponent::initializationComplete();
  if (m_listening) return;
  m_listening = true;
  // Installed on the application object, the filter sees the events of all widgets, so a click
  // outside the drop-down is noticed too.
  qApp->installEventFilter(this);
}

void FlexibleSubMenuItemPopup::stopListening() {
  if (!m_listening) return;
  m_listening = false;
  qApp->removeEventFilter(this);
}

bool FlexibleSubMenuItemPopup::eventFilter(QObject* watched, QEvent* event) {
  if (!m_listening) return false;
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonRelease && type != QEvent::TouchEnd) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  ApplicationRoot* root = ApplicationRoot::instance();
  // Qt also sends a release to the window's QWindow, which is no QWidget and is passed over here,
  // as are clicks in other top-level windows.
  if (!widget || !root || widget->window() != root->window()) return false;
  // The click reaches its target first (a sub-item, the parent entry); the
  // drop-down acts once it has been delivered.
  stopListening();
  // Listening has stopped, so one click queues one call, even when a touch end is followed by a
  // mouse release. Qt drops the queued call if the drop-down is destroyed first.
  QMetaObject::invokeMethod(this, &FlexibleSubMenuItemPopup::onApplicationClick, Qt::QueuedConnection);
  return false;
}

void FlexibleSubMenuItemPopup::onApplicationClick() {
  // By the time the queued call runs, the parent entry may have closed this drop-down or opened
  // another, which must not be closed by mistake.
  if (m_popupParent && m_popupParent->subMenuItemsPopup() == this) m_popupParent->closeSubMenuItemsPopup();
}

void FlexibleSubMenuItemPopup::onSubItemTapped() {
  stopListening();
  if (!m_popupParent) return;
  // Selected before closing, while the drop-down is still the parent entry's.
  m_popupParent->setSelected(true);
  m_popupParent->closeSubMenuItemsPopup();
}
