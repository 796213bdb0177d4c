#pragma once

#include <QLabel>
#include <QPointer>
#include <QVariant>

#include "framework/ItemRenderer.h"
#include "kit/DynamicContentList.h"
#include "services/DigitalItemVO.h"

// The base of the list rows that show a title: the row's record as a title
// record (contentData) and the label that shows its title (a part the
// layout gives with setTitlePart). Every record handed to the row runs
// setModelData, where subclasses derive their look. It draws no background
// and finds the list that owns it once, so that subclasses raise their
// AccessEvent there.
class Core_ItemRenderer : public ItemRenderer {
  Q_OBJECT
 public:
  explicit Core_ItemRenderer(QWidget* parent = nullptr);
  ~Core_ItemRenderer() override;

  // The record as a title record (null for anything else).
  DigitalItemPtr contentData() const { return m_contentData; }
  QLabel* title() const { return m_title; }
  // The list that owns the row (found once and kept).
  DynamicContentList* parentItemList();

 protected:
  void dataChanged() override;
  // The row shows contentData(); nothing here.
  virtual void setModelData() {}
  void setTitlePart(QLabel* title);

 private:
  DigitalItemPtr m_contentData;
  QPointer<QLabel> m_title;
  QPointer<DynamicContentList> m_parentItemList;
};
