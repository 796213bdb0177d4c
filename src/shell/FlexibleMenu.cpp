/*
 * Builds the bar's widgets from the records and turns a tap on an entry into a change of view.
 * setDataProvider only stores the records, and createChildren makes the entries from them the
 * first time it finds both a content group and a non-empty list. A tapped entry comes back through
 * the menu's own signal to onMenuEvent, which compares its record with the selected one, clears
 * the other entries and asks ViewController for the view. Entries and buttons sit in guarded
 * pointers, so one deleted elsewhere reads as null.
 */
#include "shell/FlexibleMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include "shell/CastButton.h"
#include "shell/CastDeviceUtils.h"
#include "framework/CallLater.h"
#include "framework/VectorIcon.h"
#include "framework/ViewData.h"
#include "services/ConfigData.h"
#include "shell/AIRAppUtils.h"
#include "shell/CustomViewNavigatorApplication.h"
#include "shell/FlexibleMenuItem_Tablet.h"
#include "shell/IMenuObserver.h"
#include "shell/MobileUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

FlexibleMenu::FlexibleMenu(QWidget* parent) : SkinnableComponent(parent) {
  setObjectName(QString::fromLatin1(MENU_ID));
  declareSkinPart(QStringLiteral("contentGroup"), false, &QWidget::staticMetaObject);
  // The menu listens to its own signal, so dispatchEvent has already changed the selection and the
  // view when it returns.
  connect(this, &FlexibleMenu::flexibleMenuEvent, this, &FlexibleMenu::onMenuEvent);
}

FlexibleMenu::~FlexibleMenu() = default;

// Gives nullptr without an application, without a main menu, or when that menu is of another
// class, so callers must check the result.
FlexibleMenu* FlexibleMenu::applicationMenu() {
  CustomViewNavigatorApplication* app = CustomViewNavigatorApplication::instance();
  if (!app || !app->mainApplicationMenu()) return nullptr;
  return dynamic_cast<FlexibleMenu*>(app->mainApplicationMenu());
}

void FlexibleMenu::setDataProvider(const QVariantList& records) { m_dataProvider = records; }

QWidget* FlexibleMenu::contentGroup() const { return part<QWidget>(QStringLiteral("contentGroup")); }

void FlexibleMenu::createChildren() {
  SkinnableComponent::createChildren();
  // While the group or the records are lacking, m_built stays false, so a later call can still
  // build. It is set before buildEntries so that a nested call cannot build the bar twice.
  if (m_built || !contentGroup() || m_dataProvider.isEmpty()) return;
  m_built = true;
  buildEntries();
}

void FlexibleMenu::addEntry(FlexibleMenuItem* entry) { m_entries << entry; }

// Deletes the entries at once, so it must not run from inside a handler of one of them.
void FlexibleMenu::clearEntries() {
  for (const auto& entry : m_entries)
    if (entry) delete entry.data();
  m_entries.clear();
}

// The list is a copy that leaves out entries deleted elsewhere; its plain pointers hold good only
// until an entry is deleted.
QList<FlexibleMenuItem*> FlexibleMenu::entries() const {
  QList<FlexibleMenuItem*> out;
  for (const auto& entry : m_entries)
    if (entry) out << entry.data();
  return out;
}

// A FlexibleMenuItem_Tablet is also a FlexibleMenuItem_Mobile, so bar entries turn up here as well
// as in barEntries.
QList<FlexibleMenuItem_Mobile*> FlexibleMenu::selectableEntries() const {
  QList<FlexibleMenuItem_Mobile*> out;
  for (FlexibleMenuItem* entry : entries())
    if (auto* selectable = qobject_cast<FlexibleMenuItem_Mobile*>(entry)) out << selectable;
  return out;
}

QList<FlexibleMenuItem_Tablet*> FlexibleMenu::barEntries() const {
  QList<FlexibleMenuItem_Tablet*> out;
  for (FlexibleMenuItem* entry : entries())
    if (auto* bar = qobject_cast<FlexibleMenuItem_Tablet*>(entry)) out << bar;
  return out;
}

// ---- The bar

void FlexibleMenu::buildEntries() {
  QWidget* group = contentGroup();
  // A widget can have only one layout, so the old one must go before the new one is installed.
  // Deleting a layout leaves the widgets it arranged alive.
  delete group->layout();
  m_barLayout = new QHBoxLayout(group);
  m_barLayout->setContentsMargins(0, 0, 0, 0);
  m_barLayout->setSpacing(styles().integer(QStringLiteral("horizontalGap"), DEFAULT_HORIZONTAL_GAP));
  m_barLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (const QVariant& record : m_dataProvider) {
    auto* entry = new FlexibleMenuItem_Tablet(group);
    entry->setContent(record);
    m_barLayout->addWidget(entry, 0, Qt::AlignVCenter);
    addEntry(entry);
  }
  if (CastDeviceUtils::canConnectToCastDevice() && !m_castButton) {
    ensureRightContentHolder();
    auto* button = new CastButton(contentGroup());
    // The button's own name is handed back so that makeButton keeps it; the label is ignored for a
    // button that already exists.
    makeButton(button->objectName(), button->text(), button);
    m_castButton = button;
    CastDeviceUtils::setCastButton(button);
    m_rightContentHolder->layout()->addWidget(m_castButton);
  }
  if (ConfigData::checkoutWebviewEnabled && AIRAppUtils::isValidLoggedInUser() && !m_cartButton) {
    ensureRightContentHolder();
    m_cartButton = makeButton(QStringLiteral("cartButton"), QStringLiteral("Shopping Cart"));
    connect(m_cartButton, &QPushButton::clicked, this, [] {
      ViewController::pushViewWithData(ViewsUtils::VIEW_PAYMENT_POPUP,
                                       ViewData::create({{QStringLiteral("action"), QStringLiteral("view")}}));
    });
    m_rightContentHolder->layout()->addWidget(m_cartButton);
  }
  if (!m_searchButton) {
    ensureRightContentHolder();
    m_searchButton = makeButton(QStringLiteral("searchButton"), QStringLiteral("Search"));
    connect(m_searchButton, &QPushButton::clicked, this, [] { MobileUtils::showSearchPopup(); });
    m_rightContentHolder->layout()->addWidget(m_searchButton);
  }
  CallLater::run([this] { addLogoButton(); }, this);
}

// Made by whichever button needs it first. As that happens after the entry loop, the holder lands
// behind all the entries, and its stretch of 1 takes the spare width, which pushes its buttons to
// the right edge.
void FlexibleMenu::ensureRightContentHolder() {
  if (m_rightContentHolder) return;
  m_rightContentHolder = new QWidget(contentGroup());
  m_rightContentHolder->setObjectName(QStringLiteral("rightContentHolder"));
  m_rightContentHolder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* layout = new QHBoxLayout(m_rightContentHolder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (m_barLayout) m_barLayout->addWidget(m_rightContentHolder, 1);
}

void FlexibleMenu::addLogoButton() {
  if (m_logoButton || !m_barLayout) return;
  m_logoButton = makeButton(QStringLiteral("logoButton"), QString());
  const QString icon = styles().icon(QStringLiteral("logoIcon"));
  // Without a logoIcon style the button is still added and still leads home, but it has neither
  // image nor text.
  if (!icon.isEmpty()) {
    const QSize size(styles().integerNonZero(QStringLiteral("logoIconWidth"), 96),
                     styles().integerNonZero(QStringLiteral("logoIconHeight"), 48));
    m_logoButton->setIcon(QIcon(VectorIcon::render(icon, size)));
    m_logoButton->setIconSize(size);
    m_logoButton->setFixedSize(size);
  }
  connect(m_logoButton, &QPushButton::clicked, this, [] {
    ViewController::pushViewWithData(ViewsUtils::VIEW_HOME, nullptr, ViewsUtils::INDEX_HOME);
  });
  // Position 0 puts the logo before the entries although it is added after them.
  m_barLayout->insertWidget(0, m_logoButton, 0, Qt::AlignVCenter);
}

QPushButton* FlexibleMenu::makeButton(const QString& id, const QString& label, QPushButton* made) {
  QPushButton* button = made ? made : new QPushButton(label, contentGroup());
  // Changing a widget's parent hides it, and a child given to a visible parent starts hidden too,
  // which is why show() is called at the end.
  if (made) made->setParent(contentGroup());
  button->setObjectName(id);
  button->setFocusPolicy(Qt::NoFocus);
  // The look comes from the style sheet (the logo's image: logoIcon).
  button->setStyleSheet(QStringLiteral("QPushButton { color: #ffffff; background: transparent; border: none;"
                                       " padding: 0 12px; font-size: 16px; min-height: 36px; }"
                                       "QPushButton:pressed { color: #1F9CD9; }"));
  button->show();
  return button;
}

QString FlexibleMenu::getCurrentSkinState() const {
  return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void FlexibleMenu::changeEvent(QEvent* event) {
  SkinnableComponent::changeEvent(event);
  // The skin state is derived from isEnabled(), so it has to be worked out again when that
  // changes.
  if (event->type() == QEvent::EnabledChange) invalidateSkinState();
  // The bar's button becomes casting's button again once the bar is enabled.
  if (event->type() == QEvent::EnabledChange && isEnabled() && m_castButton)
    CastDeviceUtils::setCastButton(m_castButton);
}

// ---- Entries, selection, sign-in

void FlexibleMenu::dispatchEvent(const FlexibleMenuEvent& event) { emit flexibleMenuEvent(event); }

void FlexibleMenu::onMenuEvent(const FlexibleMenuEvent& event) {
  if (event.type() != QLatin1String(FlexibleMenuEvent::MENU_ITEM_CLICK)) return;
  const QVariantMap record = event.selectedItem();
  // Records are compared by content, so choosing the one already selected does not load its view
  // again.
  if (record == m_selectedItem) return;
  // The tapped entry has marked itself before dispatching. With A selected and B tapped, this loop
  // clears A and leaves B alone.
  for (FlexibleMenuItem_Mobile* entry : selectableEntries())
    if (entry->record().map() != record) entry->setSelected(false);
  // Must come before perfomChangeView, which reads m_selectedItem to pick the view.
  m_selectedItem = record;
  perfomChangeView();
}

void FlexibleMenu::perfomChangeView() { ViewController::goToViewBasedOnSelectedItem(m_selectedItem); }

// Marks entries without dispatching an event, so the view does not change. The loop runs to the
// end to clear the entries that do not match; if several match, all are marked and the first one's
// record is kept. If none matches, the earlier record stays.
void FlexibleMenu::setSelectedForItemByIndex(int index) {
  bool found = false;
  QVariantMap selected;
  for (FlexibleMenuItem_Mobile* entry : selectableEntries()) {
    const bool match = entry->record().indexEquals(index);
    entry->setSelected(match);
    if (match && !found) {
      found = true;
      selected = entry->record().map();
    }
  }
  if (found) m_selectedItem = selected;
}

// Both the record and the marks are cleared, because either would stop a tap: a selected entry
// ignores it, and onMenuEvent drops a record equal to the kept one. Afterwards the entry chosen
// last can open its view again.
void FlexibleMenu::reset() {
  m_selectedItem.clear();
  for (FlexibleMenuItem_Mobile* entry : selectableEntries()) entry->setSelected(false);
}

void FlexibleMenu::refresh() {
  for (FlexibleMenuItem* entry : entries()) entry->refresh();
}

void FlexibleMenu::closeAllSubMenuItemsPopup() {
  for (FlexibleMenuItem_Tablet* entry : barEntries()) entry->closeSubMenuItemsPopup();
}

// ---- Observer and visibility

IMenuObserver* FlexibleMenu::observer() const {
  // A null guard alone is ambiguous: the observer may have been destroyed, or it may never have
  // been a QObject. The flag tells the two apart, and only the first case gives nullptr here.
  if (m_observerGuarded && !m_observerGuard) return nullptr;
  return m_observer;
}

void FlexibleMenu::registerObserver(IMenuObserver* observer) {
  // A live observer is not replaced; it must be removed first. One that was destroyed counts as
  // none, so its place can be taken.
  if (!observer || this->observer()) return;
  m_observer = observer;
  auto* object = dynamic_cast<QObject*>(observer);
  m_observerGuarded = object != nullptr;
  m_observerGuard = object;
}

void FlexibleMenu::notifyObserver(const QString& message) {
  if (IMenuObserver* o = observer()) o->updateDisplay(message);
}

// The argument is not looked at: whichever observer is registered is dropped. The fields are
// cleared before destroy(), so a call back into the menu from there finds no observer.
void FlexibleMenu::removeObserver(IMenuObserver*) {
  IMenuObserver* dropped = observer();
  m_observer = nullptr;
  m_observerGuard = nullptr;
  m_observerGuarded = false;
  if (dropped) dropped->destroy();
}

void FlexibleMenu::showMenu() { setVisibleAndIncluded(true); }

void FlexibleMenu::hideMenu() { setVisibleAndIncluded(false); }
