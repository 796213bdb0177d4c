#pragma once

#include <QImage>
#include <QPointer>
#include <QVariant>

#include "framework/ItemRenderer.h"
#include "services/DigitalItemVO.h"

#include "kit/DynamicContentList.h"

// The base of every poster tile: it shows only the item's poster (its
// "imageUrl", loaded through the shared image cache, with a placeholder
// until it arrives), at a size fixed by its styles or by the owning list's
// column width, under a transparent hit area whose taps reach
// onRenderItemClickEvent. It finds the list that owns it once, so that
// subclasses raise their AccessEvent there. No label, no background.
//
// Styles: useParentLayoutRenderSize, renderWidth, renderHeight, imageRatio
// (height / width), imageWidth, imagePlaceHolder (an image or vector file);
// the owning list's "columnWidth".
class Core_ImageItemRenderer : public ItemRenderer {
  Q_OBJECT
 public:
  explicit Core_ImageItemRenderer(QWidget* parent = nullptr);
  ~Core_ImageItemRenderer() override;

  // The item as a title record (null for anything else).
  DigitalItemPtr contentData() const { return m_contentData; }
  QWidget* renderHitArea() const { return m_renderHitArea; }
  // The list that owns the tile (found once and kept).
  DynamicContentList* parentItemList();

  QSize iconSize() const { return QSize(m_iconWidth, m_iconHeight); }
  // The address shown (or loading); empty for none.
  QString iconUrl() const { return m_iconUrl; }
  bool posterLoaded() const { return !m_poster.isNull(); }
  // How many loads the tile asked the cache for.
  int iconLoads() const { return m_iconLoads; }

  struct SizeRules {
    bool useParentLayoutRenderSize = false;
    double renderWidth = -1;  // below 0: unset
    double renderHeight = -1;
    double imageRatio = 0;  // 0: unset (so are the two below)
    double imageWidth = 0;
    double columnWidth = 0;
  };
  // The tile's size by the rules (0 where they give none).
  static QSize sizeFor(const SizeRules& rules);

 protected:
  void createChildren() override;
  void dataChanged() override;
  void paintEvent(QPaintEvent* e) override;
  void onAddedToStage() override;
  void onRemovedFromStage() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  // The tile's size becomes the icon's.
  virtual void setSizeOfRender();
  // Sets contentData from the item (the library tiles read their state here).
  virtual void setModelData(const QVariant& item);
  // A tap on the hit area; nothing here.
  virtual void onRenderItemClickEvent() {}

 private:
  void applySizeRules();
  void loadIcon();
  static QString imageUrlOf(const QVariant& item);
  static bool sameItem(const QVariant& a, const QVariant& b);

  QVariant m_item;
  bool m_hasItem = false;
  DigitalItemPtr m_contentData;
  QPointer<QWidget> m_renderHitArea;
  QPointer<DynamicContentList> m_parentItemList;
  int m_iconWidth = 0;
  int m_iconHeight = 0;
  QString m_iconUrl;
  QImage m_poster;
  int m_iconLoads = 0;
  bool m_hitPressed = false;
  QPoint m_hitPressAt;
};
