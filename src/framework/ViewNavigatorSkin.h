#pragma once

#include "framework/Skin.h"

class ActionBar;

// The default skin of ViewNavigator: the action bar across the top (its
// measured or fixed height; hidden when the active screen hides it) and the
// content group filling the rest. Product skins derive from it.
class ViewNavigatorSkin : public Skin {
  Q_OBJECT
 public:
  explicit ViewNavigatorSkin(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

  ActionBar* actionBar() const { return m_actionBar; }
  QWidget* contentGroup() const { return m_contentGroup; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;

  ActionBar* m_actionBar = nullptr;
  QWidget* m_contentGroup = nullptr;
};
