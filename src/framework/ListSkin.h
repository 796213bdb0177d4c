#pragma once

#include "framework/Skin.h"

class DataGroup;
class Scroller;

// The framework list's own skin: a scroller filling the list around its data
// group. Subclasses add parts; buildScroller() makes the two shared parts.
class ListSkin : public Skin {
  Q_OBJECT
 public:
  explicit ListSkin(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  // Makes the scroller around a new data group and registers both parts.
  void buildScroller();
  Scroller* m_scroller = nullptr;
  DataGroup* m_dataGroup = nullptr;
};
