/*
 * Opens the side menu, or does nothing while none is set.
 */
#include "shell/MobileViewNavigator.h"

#include "shell/IMenuSubject.h"

MobileViewNavigator::MobileViewNavigator(QWidget* parent) : ViewNavigator(parent) {}

void MobileViewNavigator::showMenu() {
  if (m_viewMenu) m_viewMenu->showMenu();
}
