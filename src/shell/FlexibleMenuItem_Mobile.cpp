/*
 * Keeps an entry's selected flag and lets a tap select it through the main menu.
 */
#include "shell/FlexibleMenuItem_Mobile.h"

#include "shell/FlexibleMenu.h"
#include "shell/FlexibleMenuEvent.h"

FlexibleMenuItem_Mobile::FlexibleMenuItem_Mobile(QWidget* parent) : FlexibleMenuItem(parent) {}

void FlexibleMenuItem_Mobile::setSelected(bool selected) {
  if (m_selected == selected) return;
  m_selected = selected;
  invalidateSkinState();
}

QString FlexibleMenuItem_Mobile::getCurrentSkinState() const {
  return m_selected ? QStringLiteral("selected") : QStringLiteral("up");
}

bool FlexibleMenuItem_Mobile::actAsSelectableEntry() {
  if (m_selected) return false;
  FlexibleMenu* mainMenu = FlexibleMenu::applicationMenu();
  if (!mainMenu) return false;
  // Marked before the dispatch because the menu's handler runs within that call and clears only
  // entries with other records. Without a main menu the entry stays unselected and tapped() is not
  // emitted.
  setSelected(true);
  mainMenu->dispatchEvent(FlexibleMenuEvent(QString::fromLatin1(FlexibleMenuEvent::MENU_ITEM_CLICK), record().map()));
  return true;
}

void FlexibleMenuItem_Mobile::onTap() {
  if (actAsSelectableEntry()) emit tapped();
}
