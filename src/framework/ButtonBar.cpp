/*
 * Makes a row of buttons from a list of items and keeps one selected index for them. Buttons are
 * dynamic skin parts placed in the skin's dataGroup; they are rebuilt when the items change or
 * that group arrives, and removed when it goes. Clicks, setSelectedIndex and changes of the items
 * or of requireSelection lead to applySelection, which settles the index, marks the buttons and
 * emits changed.
 */
#include "framework/ButtonBar.h"

#include <QBoxLayout>

#include "framework/ButtonBarButton.h"
#include "framework/Skin.h"

ButtonBar::ButtonBar(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("dataGroup"), false, &QWidget::staticMetaObject);
  declareDynamicSkinPart(QStringLiteral("firstButton"), &ButtonBarButton::staticMetaObject);
  declareDynamicSkinPart(QStringLiteral("middleButton"), &ButtonBarButton::staticMetaObject, true);
  declareDynamicSkinPart(QStringLiteral("lastButton"), &ButtonBarButton::staticMetaObject);
}

QString ButtonBar::itemLabel(const QVariant& item) {
  // A map without a "label" entry gives an empty label.
  if (item.typeId() == QMetaType::QVariantMap) return item.toMap().value(QStringLiteral("label")).toString();
  return item.toString();
}

void ButtonBar::setDataProvider(const QVariantList& items) {
  m_items = items;
  rebuildButtons();
  // The selection is kept by position, not by item. With index 4 selected, a new list of three
  // items gives -1, which applySelection turns into 0 when a selection is required.
  const int keep = m_selectedIndex < m_items.size() ? m_selectedIndex : -1;
  if (keep != m_selectedIndex || (m_requireSelection && keep < 0)) applySelection(keep);
  else showSelection();
}

void ButtonBar::setRequireSelection(bool on) {
  if (on == m_requireSelection) return;
  m_requireSelection = on;
  if (on && m_selectedIndex < 0 && !m_items.isEmpty()) applySelection(0);
}

void ButtonBar::setSelectedIndex(int index) { applySelection(index); }

void ButtonBar::applySelection(int index) {
  // Out of range means no selection: with three items, 7 becomes -1, or 0 when a selection is
  // required. While the list is empty every index becomes -1.
  if (index < 0 || index >= m_items.size()) index = -1;
  if (index < 0 && m_requireSelection && !m_items.isEmpty()) index = 0;
  if (index == m_selectedIndex) return;
  m_selectedIndex = index;
  showSelection();
  emit changed(index);
}

void ButtonBar::showSelection() {
  for (const auto& [name, button] : std::as_const(m_buttons))
    if (button) button->setSelected(button->itemIndex() == m_selectedIndex);
}

QList<ButtonBarButton*> ButtonBar::buttons() const {
  QList<ButtonBarButton*> out;
  for (const auto& [name, button] : m_buttons)
    if (button) out.append(button);
  return out;
}

QString ButtonBar::getCurrentSkinState() const {
  return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void ButtonBar::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name == QLatin1String("dataGroup")) {
    m_dataGroup = static_cast<QWidget*>(instance);
    // Items set before the skin had its group get their buttons now.
    rebuildButtons();
    showSelection();
  }
}

void ButtonBar::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("dataGroup")) {
    // The buttons go while the group is still known and before the base class handles the removal.
    removeButtons();
    m_dataGroup = nullptr;
  }
  SkinnableComponent::partRemoved(name, instance);
}

void ButtonBar::changeEvent(QEvent* e) {
  SkinnableComponent::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) invalidateSkinState();
}

void ButtonBar::removeButtons() {
  // The member list is emptied first, so buttons() no longer reports buttons that are being
  // removed.
  const auto old = m_buttons;
  m_buttons.clear();
  for (const auto& [name, button] : old)
    if (button) removeDynamicPartInstance(name, button);
}

void ButtonBar::rebuildButtons() {
  if (!skin()) return;
  removeButtons();
  if (!m_dataGroup) return;
  auto* box = qobject_cast<QBoxLayout*>(m_dataGroup->layout());
  // A layout the skin has already given the group is kept. If it is not a box layout, box stays
  // null and the buttons only become children of the group.
  if (!box && !m_dataGroup->layout()) {
    box = new QHBoxLayout(m_dataGroup);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
  }
  const int n = int(m_items.size());
  for (int i = 0; i < n; ++i) {
    // One item gives just firstButton, two give first and last, four give first, middle, middle,
    // last.
    QString name = i == 0 ? QStringLiteral("firstButton")
                   : i == n - 1 ? QStringLiteral("lastButton")
                                : QStringLiteral("middleButton");
    auto* button = qobject_cast<ButtonBarButton*>(createDynamicPartInstance(name));
    // A skin without a first or last button part uses its middle one there.
    if (!button && name != QLatin1String("middleButton")) {
      name = QStringLiteral("middleButton");
      button = qobject_cast<ButtonBarButton*>(createDynamicPartInstance(name));
    }
    if (!button) continue;
    // The index is the item's position, so it stays right even if an earlier item got no button.
    button->setItemIndex(i);
    button->setItem(m_items.at(i));
    button->setLabel(itemLabel(m_items.at(i)));
    if (box) box->addWidget(button);
    else button->setParent(m_dataGroup);
    // Changing a widget's parent hides it, so it has to be shown explicitly.
    button->show();
    connect(button, &Button::clicked, this, [this, button] { onButtonClicked(button); });
    m_buttons.append({name, button});
  }
  if (skin()) skin()->invalidateSize();
  invalidateSize();
  updateGeometry();
}

void ButtonBar::onButtonClicked(ButtonBarButton* button) {
  const int index = button->itemIndex();
  if (index == m_selectedIndex) {
    // Clicking the selected button clears the selection, unless one is required.
    if (!m_requireSelection) applySelection(-1);
    return;
  }
  applySelection(index);
}
