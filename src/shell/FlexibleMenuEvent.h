#pragma once

#include <QString>
#include <QVariantMap>

// The menu's event: the record of the tapped entry. It is dispatched on the
// application's main menu only and does not bubble.
class FlexibleMenuEvent {
 public:
  // A selectable entry was tapped.
  static constexpr const char* MENU_ITEM_CLICK = "flexibleMenuItemClickEvent";
  // Declared as the menu's event; never dispatched.
  static constexpr const char* SELECTED_ITEM_CHANGE = "flexibleMenuSelectedItemChangeEvent";
  // Not used.
  static constexpr const char* SEARCH_EVENT = "searchEvent";

  FlexibleMenuEvent(const QString& type, const QVariantMap& selectedItem)
      : m_type(type), m_selectedItem(selectedItem) {}

  QString type() const { return m_type; }
  QVariantMap selectedItem() const { return m_selectedItem; }
  bool bubbles() const { return false; }
  FlexibleMenuEvent clone() const { return *this; }

 private:
  QString m_type;
  QVariantMap m_selectedItem;
};
