#pragma once

#include <QPoint>
#include <QVariant>

#include "framework/SkinnableComponent.h"
#include "shell/MenuItemRecord.h"

class QLabel;

// One entry of the main menu (on the phone also a section header): the title
// of its record in "menuTitle", the icon its record's style name gives in
// "iconHolder" (styles iconHeight, iconRatio = height / width, 1 when unset
// or 0, vectorIcon preferred over bitmapIcon), and the sign-in visibility:
// an entry whose record has loginRequired true is hidden and out of layout
// while nobody is signed in; refresh() re-applies that rule.
//
// A tap (press and release on the entry) runs onTap(); the plain entry only
// signals tapped().
class FlexibleMenuItem : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit FlexibleMenuItem(QWidget* parent = nullptr);

  QVariant content() const { return m_content; }
  void setContent(const QVariant& content);
  MenuItemRecord record() const { return MenuItemRecord(m_content); }
  // The record's label; null without content.
  QString menuName() const;
  void refresh();

  // The icon widget in the holder (a VectorIcon; objectName "vectorIcon" or
  // "bitmapIcon"), or nullptr.
  QWidget* icon() const;

  // Runs the entry's tap as a viewer's tap would.
  void tap() { onTap(); }

 signals:
  void tapped();

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  virtual void onTap();
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void applyTitle();
  void applyIcon();
  void applyLoginVisibility();

  QVariant m_content;
  QPoint m_pressAt;
  bool m_pressed = false;
};
