/*
 * Opens and closes the drop-down of a bar entry and tells the menu's observer about both. A
 * non-null m_dropDown means open, and onTap decides by it whether to open or close. The highlight
 * follows the drop-down and is kept apart from the selection, which only an entry without
 * sub-items changes by its own tap.
 */
#include "shell/FlexibleMenuItem_Tablet.h"

#include <cmath>

#include "framework/ApplicationRoot.h"
#include "shell/AIRAppUtils.h"
#include "shell/FlexibleMenu.h"
#include "shell/FlexibleSubMenuItemPopup.h"
#include "shell/IMenuObserver.h"

FlexibleMenuItem_Tablet::FlexibleMenuItem_Tablet(QWidget* parent) : FlexibleMenuItem_Mobile(parent) {}

FlexibleMenuItem_Tablet::~FlexibleMenuItem_Tablet() {
  // An open drop-down goes with its entry, here without a message to the observer.
  if (m_dropDown) {
    AIRAppUtils::removePopup(m_dropDown);
    delete m_dropDown;
  }
}

QString FlexibleMenuItem_Tablet::getCurrentSkinState() const {
  return selected() || m_highlight ? QStringLiteral("selected") : QStringLiteral("up");
}

double FlexibleMenuItem_Tablet::bottomPadding() const {
  const StyleReader s = styles();
  if (!s.has(QStringLiteral("itemPadding"))) return 0;
  return s.padding(QStringLiteral("itemPadding")).bottom;
}

FlexibleMenu* FlexibleMenuItem_Tablet::ownerMenu() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* menu = qobject_cast<FlexibleMenu*>(w)) return menu;
  return FlexibleMenu::applicationMenu();
}

QPoint FlexibleMenuItem_Tablet::dropDownPosition() const {
  QWidget* root = ApplicationRoot::instance();
  const QPointF at = root && root->isAncestorOf(this) ? QPointF(mapTo(root, QPoint(0, 0))) : QPointF(pos());
  // With a top at 10, a height of 60 and a bottom padding of 4.5, y is 65.5 and becomes 65.
  return QPoint(int(std::floor(at.x())), int(std::floor(at.y() + height() - bottomPadding())));
}

void FlexibleMenuItem_Tablet::onTap() {
  FlexibleMenu* menu = ownerMenu();
  if (record().hasSubMenuItems()) {
    if (m_dropDown) {
      closeSubMenuItemsPopup();
    } else {
      // This entry has no drop-down yet, so its own close returns at once; the highlight is set
      // afterwards.
      if (menu) menu->closeAllSubMenuItemsPopup();
      m_highlight = true;
      openSubMenuItemsPopup();
    }
    invalidateSkinState();
    return;
  }
  if (menu) menu->closeAllSubMenuItemsPopup();
  FlexibleMenuItem_Mobile::onTap();
}

void FlexibleMenuItem_Tablet::openSubMenuItemsPopup() {
  if (m_dropDown) return;
  auto* dropDown = new FlexibleSubMenuItemPopup;
  dropDown->setPopupParent(this);
  dropDown->setDataProvider(record().subMenuItems());
  m_dropDown = dropDown;
  AIRAppUtils::addPopup(dropDown, DROP_DOWN_DEPTH);
  // The popup is set up and validated before its size hint is read. It is never narrower than the
  // entry: a hint of 120 under an entry 150 wide gives 150.
  dropDown->initialize();
  dropDown->validateNow();
  const QSize size = dropDown->sizeHint().expandedTo(QSize(width(), 0));
  dropDown->setGeometry(QRect(dropDownPosition(), size));
  dropDown->show();
  if (FlexibleMenu* menu = ownerMenu()) menu->notifyObserver(QString::fromLatin1(IMenuObserver::MENU_OPEN));
}

void FlexibleMenuItem_Tablet::closeSubMenuItemsPopup() {
  if (!m_dropDown) return;
  m_highlight = false;
  FlexibleSubMenuItemPopup* dropDown = m_dropDown;
  // Cleared before the teardown so that a nested close returns at once and the observer hears of
  // the closing once.
  m_dropDown = nullptr;
  dropDown->stopListening();
  AIRAppUtils::removePopup(dropDown);
  dropDown->hide();
  // Deleted later because the close may have been started from the popup's own handler.
  dropDown->deleteLater();
  invalidateSkinState();
  if (FlexibleMenu* menu = ownerMenu()) menu->notifyObserver(QString::fromLatin1(IMenuObserver::MENU_CLOSE));
}
