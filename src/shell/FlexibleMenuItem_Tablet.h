#pragma once

#include <QPointer>

#include "shell/FlexibleMenuItem_Mobile.h"
#include "shell/FlexibleSubMenuItemPopup.h"

class FlexibleMenu;
class FlexibleSubMenuItemPopup;

// An entry of the tablet menu bar. With sub-items a tap toggles its drop-down
// (opening one closes every other first; the entry is then highlighted but
// never selected by its own tap); without sub-items a tap closes every
// drop-down and acts as a selectable entry. Skin state "selected" while
// selected or while the drop-down is open, else "up".
//
// The drop-down sits at the entry's x and at y = the entry's bottom edge less
// the bottom value of its style itemPadding (0 when unset), both cut to whole
// pixels, in the application's coordinates, at popup depth 1000.
class FlexibleMenuItem_Tablet : public FlexibleMenuItem_Mobile {
  Q_OBJECT
 public:
  static constexpr int DROP_DOWN_DEPTH = 1000;

  explicit FlexibleMenuItem_Tablet(QWidget* parent = nullptr);
  ~FlexibleMenuItem_Tablet() override;

  bool highlighted() const { return m_highlight; }
  FlexibleSubMenuItemPopup* subMenuItemsPopup() const { return m_dropDown; }
  // The bottom value of itemPadding (0 when unset).
  double bottomPadding() const;
  // Where the drop-down goes, in the application's coordinates.
  QPoint dropDownPosition() const;

  void closeSubMenuItemsPopup();

  QString getCurrentSkinState() const override;

 protected:
  void onTap() override;

 private:
  void openSubMenuItemsPopup();
  // The bar this entry belongs to, else the application's main menu.
  FlexibleMenu* ownerMenu() const;

  bool m_highlight = false;
  QPointer<FlexibleSubMenuItemPopup> m_dropDown;
};
