/*
 * Stores menu records, the selected one and a single observer; a selection by index searches the
 * records and keeps the old choice when nothing matches.
 */
#include "shell/PlaceholderMenu.h"

#include "shell/IMenuObserver.h"

PlaceholderMenu::PlaceholderMenu(QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(MENU_ID));
}

namespace {
// The first record carrying the index, sections' sub-items included.
bool findByIndex(const QVariantList& records, int index, QVariantMap* found) {
  for (const QVariant& entry : records) {
    const QVariantMap record = entry.toMap();
    // The key must be present, since a missing value would convert to 0 and match index 0. A
    // record is tested before its sub-items.
    if (record.contains(QStringLiteral("index")) &&
        record.value(QStringLiteral("index")).toDouble() == index) {
      *found = record;
      return true;
    }
    if (findByIndex(record.value(QStringLiteral("subMenuItems")).toList(), index, found)) return true;
  }
  return false;
}
}  // namespace

void PlaceholderMenu::setSelectedForItemByIndex(int index) {
  QVariantMap found;
  if (findByIndex(m_dataProvider, index, &found)) m_selectedItem = found;
}

void PlaceholderMenu::registerObserver(IMenuObserver* observer) {
  if (!m_observer) m_observer = observer;
}

void PlaceholderMenu::notifyObserver(const QString& message) {
  if (m_observer) m_observer->updateDisplay(message);
}

void PlaceholderMenu::removeObserver(IMenuObserver* observer) {
  if (!m_observer) return;
  IMenuObserver* dropped = m_observer;
  // Cleared before destroy(), so a call back into the menu finds no observer.
  m_observer = nullptr;
  dropped->destroy();
}
