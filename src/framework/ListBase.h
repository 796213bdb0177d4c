#pragma once

#include <QPointer>
#include <QVariantList>

#include <memory>

#include "framework/DataGroup.h"
#include "framework/SkinnableComponent.h"

class ItemRenderer;
class ListLayout;
#include "framework/Scroller.h"

// The framework's skinnable list (default skin ListSkin): a data provider shown by item renderers in
// the skin's data group, inside the skin's scroller, with a selection.
// Skin parts: scroller (Scroller, optional), dataGroup (DataGroup, optional),
// dropIndicator (a factory, optional). The list keeps its data provider,
// renderer factory, layout (vertical by default) and virtual-layout switch
// and hands them to the data group when the skin supplies one.
//
// Renderers report taps (rendererClicked: selection and itemClicked) and
// actions (dispatchItemAction: itemAction) to the list that owns them; the
// screen that owns the list listens to its signals.
class ListBase : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit ListBase(QWidget* parent = nullptr);
  ~ListBase() override;

  QVariantList dataProvider() const { return m_items; }
  virtual void setDataProvider(const QVariantList& items);
  void setItemRenderer(DataGroup::RendererFactory factory);
  // A renderer class registered with SkinRegistry; false when unknown.
  bool setItemRendererClass(const QString& className);
  std::shared_ptr<ListLayout> listLayout() const { return m_layout; }
  void setListLayout(std::shared_ptr<ListLayout> layout);
  bool useVirtualLayout() const { return m_virtual; }
  void setUseVirtualLayout(bool on);

  int selectedIndex() const { return m_selectedIndex; }
  void setSelectedIndex(int index);
  // The selected record (invalid when none).
  QVariant selectedItem() const;

  Scroller* scroller() const { return m_scroller; }
  DataGroup* dataGroup() const { return m_dataGroup; }

  // Scrolls so that item index is wholly in view (the smallest move).
  virtual void ensureIndexIsVisible(int index);

  // The list a widget (a renderer or anything inside one) is shown in.
  static ListBase* ownerOf(const QWidget* widget);
  // Called by a renderer on a tap: selects its item and emits itemClicked.
  void rendererClicked(ItemRenderer* renderer);
  // Called by a renderer (or anything inside one) to report an action.
  void dispatchItemAction(const QString& type, const QVariant& payload);

 signals:
  void dataProviderChanged();
  void selectionChanged(int index);
  void itemClicked(int index, const QVariant& item);
  void itemAction(const QString& type, const QVariant& payload);

 protected:
  QString defaultSkinClass() const override { return QStringLiteral("ListSkin"); }
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;

 private:
  QVariantList m_items;
  DataGroup::RendererFactory m_factory;
  std::shared_ptr<ListLayout> m_layout;
  bool m_virtual = true;
  int m_selectedIndex = -1;
  QPointer<Scroller> m_scroller;
  QPointer<DataGroup> m_dataGroup;
};
