#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// One entry of the menu data: a map with the optional keys "label", "index",
// "styleName", "subMenuItems" and "loginRequired", or a plain text that only
// gives the entry's title. The mere presence of "subMenuItems" makes the
// entry a section (a drop-down on the tablet bar, a header on the phone).
class MenuItemRecord {
 public:
  static constexpr const char* LABEL = "label";
  static constexpr const char* INDEX = "index";
  static constexpr const char* STYLE_NAME = "styleName";
  static constexpr const char* SUB_MENU_ITEMS = "subMenuItems";
  static constexpr const char* LOGIN_REQUIRED = "loginRequired";

  explicit MenuItemRecord(const QVariant& content = QVariant()) : m_content(content) {}

  bool isEmpty() const { return !m_content.isValid() || (isText() ? false : map().isEmpty()); }
  // A plain text record (only a title).
  bool isText() const { return m_content.typeId() == QMetaType::QString; }
  QVariantMap map() const { return isText() ? QVariantMap() : m_content.toMap(); }
  QVariant content() const { return m_content; }

  // The entry's title: the text itself, else the record's label.
  QString title() const { return isText() ? m_content.toString() : map().value(LABEL).toString(); }
  // The record's label; null for a plain text or no content.
  QString label() const { return isText() ? QString() : map().value(LABEL).toString(); }
  bool hasIndex() const { return map().contains(INDEX); }
  // Compared as numbers: 7, 7.0 and "7" are the same index.
  bool indexEquals(double index) const { return hasIndex() && map().value(INDEX).toDouble() == index; }
  double index() const { return map().value(INDEX).toDouble(); }
  QString styleName() const { return map().value(STYLE_NAME).toString(); }
  bool hasStyleName() const { return map().contains(STYLE_NAME); }
  bool hasSubMenuItems() const { return map().contains(SUB_MENU_ITEMS); }
  QVariantList subMenuItems() const { return map().value(SUB_MENU_ITEMS).toList(); }
  bool loginRequired() const { return map().value(LOGIN_REQUIRED).toBool(); }

 private:
  QVariant m_content;
};
