#pragma once

#include <QSize>

#include "framework/Skin.h"

class FilledRect;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// What the four menu item skins share: "contentHolder" (a group with the
// horizontal layout hozLayout holding "iconHolder" and "menuTitle") inside
// an outer layout whose margins are the holder's offsets from the skin's
// edges, an optional background rectangle under everything, and a minimum
// size.
class Skin_MenuItemBase : public Skin {
  Q_OBJECT
 public:
  explicit Skin_MenuItemBase(QWidget* parent = nullptr);

  QWidget* contentHolder() const { return m_contentHolder; }
  QWidget* iconHolder() const { return m_iconHolder; }
  QLabel* menuTitle() const { return m_menuTitle; }
  QHBoxLayout* hozLayout() const { return m_hozLayout; }
  FilledRect* background() const { return m_background; }

  QSize sizeHint() const override;
  QStringList states() const override;

 protected:
  void createChildren() override;
  void resizeEvent(QResizeEvent* event) override;
  // Called from createChildren before the parts are registered.
  virtual bool hasBackground() const { return true; }
  virtual QStringList itemStates() const { return {QStringLiteral("up"), QStringLiteral("selected")}; }
  bool isSelectedState() const { return currentState() == QLatin1String("selected"); }
  QVBoxLayout* outerLayout() const { return m_outer; }
  void setTitleColor(const QColor& color);

 private:
  QVBoxLayout* m_outer = nullptr;
  QWidget* m_contentHolder = nullptr;
  QWidget* m_iconHolder = nullptr;
  QLabel* m_menuTitle = nullptr;
  QHBoxLayout* m_hozLayout = nullptr;
  FilledRect* m_background = nullptr;
};
