#pragma once

#include "shell/FlexibleMenuItem.h"

// A selectable entry: skin state "selected" while selected, else "up". A tap
// on an entry that is not selected selects it and dispatches
// "flexibleMenuItemClickEvent" with its record on the application's main
// menu (not on its own parent); a tap on a selected entry does nothing.
class FlexibleMenuItem_Mobile : public FlexibleMenuItem {
  Q_OBJECT
 public:
  explicit FlexibleMenuItem_Mobile(QWidget* parent = nullptr);

  bool selected() const { return m_selected; }
  void setSelected(bool selected);

  QString getCurrentSkinState() const override;

 protected:
  void onTap() override;
  // Selects the entry and tells the main menu; false when nothing was done.
  bool actAsSelectableEntry();

 private:
  bool m_selected = false;
};
