/*
 * Fills a callout's genre list from the model and reports each change of choice through one
 * callback. The content is created first, then styled and wired, and only a list that is still
 * empty after that triggers a fetch. The chosen genre and its index are written together, and list
 * clicks are compared with both so that repeating a choice just closes the callout.
 */
#include "shell/Core_Genre_CalloutButton.h"

#include <QAbstractButton>

#include "framework/ListLayout.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"

Core_Genre_CalloutButton::Core_Genre_CalloutButton(QWidget* parent) : CalloutButton(parent) {}

Core_Genre_CalloutButton::~Core_Genre_CalloutButton() = default;

void Core_Genre_CalloutButton::createChildren() {
  CalloutButton::createChildren();
  createCalloutContent();
}

void Core_Genre_CalloutButton::childrenCreated() {
  CalloutButton::childrenCreated();
  const StyleReader s = styles();
  if (s.has(QStringLiteral("calloutWidth"))) setFixedWidth(s.integer(QStringLiteral("calloutWidth")));
  if (s.has(QStringLiteral("calloutHeight"))) setFixedHeight(s.integer(QStringLiteral("calloutHeight")));
  if (m_itemList && s.has(QStringLiteral("itemListPadding"))) {
    auto layout = m_itemList->listLayout();
    layout->padding = s.padding(QStringLiteral("itemListPadding"));
    m_itemList->setListLayout(layout);
  }
  if (m_itemList) {
    m_listeners << connect(m_itemList, &ListBase::itemClicked, this, &Core_Genre_CalloutButton::onListClicked);
    // Uses genres the model already holds. initializationComplete() runs later and fetches only if
    // this left the list empty.
    fillFromModel();
  }
  if (m_clearSortButton)
    m_listeners << connect(m_clearSortButton, &QAbstractButton::clicked, this, &Core_Genre_CalloutButton::onClear);
  if (m_closeButton)
    m_listeners << connect(m_closeButton, &QAbstractButton::clicked, this, &CalloutButton::closeDropDown);
}

void Core_Genre_CalloutButton::initializationComplete() {
  CalloutButton::initializationComplete();
  if (!m_itemList || !m_itemList->dataProvider().isEmpty() || !NetworkUtils::isOnline()) return;
  // The callback may run after the button has been deleted; the QPointer then reads null and
  // nothing is touched.
  QPointer<Core_Genre_CalloutButton> self(this);
  AIRAppUtils::getGenreList([self] {
    if (self) self->fillFromModel();
  });
}

void Core_Genre_CalloutButton::fillFromModel() {
  if (!m_itemList) return;
  const QVariantList genres = ModelLocator::getInstance()->genreArray();
  if (genres.isEmpty()) return;
  m_itemList->setDataProvider(genres);
  // The index is a position in the provider just replaced, so it has to be worked out again.
  findChosenIndex();
}

void Core_Genre_CalloutButton::setSelectedGenre(const QVariant& genre) {
  m_chosen = genre;
  findChosenIndex();
}

void Core_Genre_CalloutButton::findChosenIndex() {
  m_chosenIndex = -1;
  if (!m_itemList || !m_chosen.isValid()) return;
  const QVariantList genres = m_itemList->dataProvider();
  // The first equal genre wins and ends the loop: matches at 2 and 5 give 2. Without a match the
  // index stays -1.
  for (int i = 0; i < genres.size() && m_chosenIndex < 0; ++i)
    if (genres.at(i) == m_chosen) m_chosenIndex = i;
}

QVariant Core_Genre_CalloutButton::getSelectedSortByGenreItem() const {
  return m_itemList ? m_itemList->selectedItem() : QVariant();
}

// Moves only the list's selection. The chosen genre is not changed, so a later click on the item
// selected here can still reach the callback.
void Core_Genre_CalloutButton::setSelectedSortByGenreItem(const QString& text) {
  if (!m_itemList) return;
  if (text.isEmpty()) {
    m_itemList->setSelectedIndex(-1);
    return;
  }
  const QVariantList genres = m_itemList->dataProvider();
  for (int i = 0; i < genres.size(); ++i) {
    if (genres.at(i).toMap().value(QStringLiteral("text")).toString() == text) {
      m_itemList->setSelectedIndex(i);
      return;
    }
  }
}

void Core_Genre_CalloutButton::onListClicked() {
  const int index = m_itemList ? m_itemList->selectedIndex() : -1;
  if (index < 0) return;
  const QVariant item = m_itemList->selectedItem();
  // With index 2 chosen, clicking the same item at 2 skips the callback. The new choice is stored
  // first, so a callback that reads chosenGenre() gets the new value.
  if (index != m_chosenIndex || item != m_chosen) {
    m_chosenIndex = index;
    m_chosen = item;
    if (m_callback) m_callback(item);
  }
  closeDropDown();
}

void Core_Genre_CalloutButton::onClear() {
  if (m_itemList) m_itemList->setSelectedIndex(-1);
  m_chosen = QVariant();
  m_chosenIndex = -1;
  // Runs even when no genre was chosen before.
  if (m_callback) m_callback(QVariant());
  closeDropDown();
}

void Core_Genre_CalloutButton::onRemovedFromStage() {
  CalloutButton::onRemovedFromStage();
  if (m_listenersRemoved) return;
  // The flag lets the listeners be dropped once, however often the button leaves the stage.
  m_listenersRemoved = true;
  for (const auto& c : std::as_const(m_listeners)) disconnect(c);
  m_listeners.clear();
}
