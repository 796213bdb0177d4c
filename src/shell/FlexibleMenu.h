#pragma once

#include "shell/CastButton.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include "framework/SkinnableComponent.h"
#include "shell/FlexibleMenuEvent.h"
#include "shell/IApplicationMenu.h"

class FlexibleMenuItem;
class FlexibleMenuItem_Mobile;
class FlexibleMenuItem_Tablet;
class QHBoxLayout;
class QPushButton;

// The main menu; on a tablet the bar across the top of the application. Its
// entries are built once, when its children are created, from dataProvider
// (one FlexibleMenuItem_Tablet per record in a horizontal layout of gap
// horizontalGap, 10 when unset), followed by a right-aligned holder with the
// cast button (only while casting can connect), "Shopping Cart" (only when
// the shop's web checkout is on and a viewer was signed in at that moment)
// and "Search"; the logo button (home) is put first one frame later.
//
// A tapped selectable entry dispatches FlexibleMenuEvent::MENU_ITEM_CLICK on
// the application's main menu, which makes its record the selected item,
// deselects every other entry and changes the view (performChangeView).
//
// One observer at a time hears "menuOpen" and "menuClose"; it is held
// through a guard, so an observer that was destroyed is never called.
class FlexibleMenu : public SkinnableComponent, public IApplicationMenu {
  Q_OBJECT
 public:
  static constexpr int DEFAULT_HORIZONTAL_GAP = 10;

  explicit FlexibleMenu(QWidget* parent = nullptr);
  ~FlexibleMenu() override;

  // The application's main menu, when it is one of these.
  static FlexibleMenu* applicationMenu();

  // IApplicationMenu
  QWidget* menuWidget() override { return this; }
  void setDataProvider(const QVariantList& records) override;
  QVariantList dataProvider() const override { return m_dataProvider; }
  QVariantMap selectedItem() const override { return m_selectedItem; }
  void setSelectedForItemByIndex(int index) override;
  void reset() override;
  void refresh() override;

  // IMenuSubject
  void registerObserver(IMenuObserver* observer) override;
  void notifyObserver(const QString& message) override;
  void removeObserver(IMenuObserver* observer) override;
  void showMenu() override;
  void hideMenu() override;

  void closeAllSubMenuItemsPopup();
  // "normal", or "disabled" while the menu is disabled.
  QString getCurrentSkinState() const override;
  // Dispatches the event on this menu (signal flexibleMenuEvent).
  void dispatchEvent(const FlexibleMenuEvent& event);

  // Every entry, in order; the selectable ones; the bar's entries.
  QList<FlexibleMenuItem*> entries() const;
  QList<FlexibleMenuItem_Mobile*> selectableEntries() const;
  QList<FlexibleMenuItem_Tablet*> barEntries() const;

  QPushButton* logoButton() const { return m_logoButton; }
  QPushButton* searchButton() const { return m_searchButton; }
  QPushButton* cartButton() const { return m_cartButton; }
  CastButton* castButton() const { return m_castButton; }
  QWidget* rightContentHolder() const { return m_rightContentHolder; }

 signals:
  void flexibleMenuEvent(const FlexibleMenuEvent& event);

 protected:
  void createChildren() override;
  void changeEvent(QEvent* event) override;
  QWidget* contentGroup() const;
  // The entries from dataProvider (the bar's; the side menu has its own).
  virtual void buildEntries();
  // The view change after a choice: at once on the bar.
  virtual void perfomChangeView();
  void addEntry(FlexibleMenuItem* entry);
  void clearEntries();
  void setSelectedRecord(const QVariantMap& record) { m_selectedItem = record; }
  IMenuObserver* observer() const;

  QVariantList m_dataProvider;

 private:
  void onMenuEvent(const FlexibleMenuEvent& event);
  // A new button, or the one given, with the bar's look.
  QPushButton* makeButton(const QString& id, const QString& label, QPushButton* made = nullptr);
  void ensureRightContentHolder();
  void addLogoButton();

  QVariantMap m_selectedItem;
  QList<QPointer<FlexibleMenuItem>> m_entries;
  IMenuObserver* m_observer = nullptr;
  QPointer<QObject> m_observerGuard;
  bool m_observerGuarded = false;
  QPointer<QPushButton> m_logoButton;
  QPointer<QPushButton> m_searchButton;
  QPointer<QPushButton> m_cartButton;
  QPointer<CastButton> m_castButton;
  QPointer<QWidget> m_rightContentHolder;
  QHBoxLayout* m_barLayout = nullptr;
  bool m_built = false;
};
