#pragma once

#include "framework/Skin.h"

class QScrollArea;

// What the three menu container skins share: the container states
// "disabled" and "normal" (the same look) and a scroller "scroller" without
// visible scroll bars whose viewport is "contentGroup" (its content still
// scrolls by touch or wheel).
class Skin_MenuContainerBase : public Skin {
  Q_OBJECT
 public:
  explicit Skin_MenuContainerBase(QWidget* parent = nullptr);

  QStringList states() const override { return {QStringLiteral("disabled"), QStringLiteral("normal")}; }
  QScrollArea* scroller() const { return m_scroller; }
  QWidget* contentGroup() const { return m_contentGroup; }

 protected:
  // Makes the scroller with its content group (registered as a part).
  void makeScroller();
  void placeScroller(const QRect& rect);

 private:
  QScrollArea* m_scroller = nullptr;
  QWidget* m_contentGroup = nullptr;
};
