#pragma once

#include <QList>
#include <QPointer>
#include <QVariantList>

#include "framework/SkinnableComponent.h"

class ButtonBarButton;

// A row of toggle buttons, one per item, of which at most one is selected
// (default skin ButtonBarSkin).
//
// Skin parts: dataGroup (a QWidget, optional: the bar puts its buttons into
// the group's QBoxLayout, giving it a horizontal one when it has none) and
// the factories firstButton, middleButton (required) and lastButton: the
// first item's button comes from firstButton, the last item's from
// lastButton (a single item counts as the first), every other from
// middleButton, which also stands in for a missing first or last factory.
// States "normal" and "disabled".
//
// Items are texts, or maps whose "label" is shown. With requireSelection the
// bar always has an item selected while it has items (the first, when none
// is chosen), and a click on the selected button keeps it; without, that
// click deselects. Every change of the selected index, by the viewer or the
// program, emits changed() once.
class ButtonBar : public SkinnableComponent {
  Q_OBJECT
  Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY changed)
 public:
  explicit ButtonBar(QWidget* parent = nullptr);

  QVariantList dataProvider() const { return m_items; }
  void setDataProvider(const QVariantList& items);
  bool requireSelection() const { return m_requireSelection; }
  void setRequireSelection(bool on);

  int selectedIndex() const { return m_selectedIndex; }
  // An index outside the items means none (-1); with a required selection
  // "none" becomes the first item.
  void setSelectedIndex(int index);
  QVariant selectedItem() const { return m_items.value(m_selectedIndex); }
  // The shown text of an item.
  static QString itemLabel(const QVariant& item);

  // The buttons in item order.
  QList<ButtonBarButton*> buttons() const;

  QString getCurrentSkinState() const override;

 signals:
  void changed(int selectedIndex);

 protected:
  QString defaultSkinClass() const override { return QStringLiteral("ButtonBarSkin"); }
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  void changeEvent(QEvent* e) override;

 private:
  void rebuildButtons();
  void removeButtons();
  void applySelection(int index);
  void showSelection();
  void onButtonClicked(ButtonBarButton* button);

  QVariantList m_items;
  bool m_requireSelection = false;
  int m_selectedIndex = -1;
  QPointer<QWidget> m_dataGroup;
  QList<QPair<QString, QPointer<ButtonBarButton>>> m_buttons;
};
