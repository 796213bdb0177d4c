#pragma once

#include "screens/Core_Access_CastBadge.h"
#include "screens/Core_ImageItemRenderer.h"

#include "framework/VectorIcon.h"

// A show of My TV Shows: its poster, with the cast badge when the show may be
// cast to a Chromecast; a tap asks the screen for the show's episodes
// (AccessEvent SHOW_EPISODES with the item, raised on the owning list).
class Core_Access_TVShows_ItemRender : public Core_ImageItemRenderer {
  Q_OBJECT
 public:
  explicit Core_Access_TVShows_ItemRender(QWidget* parent = nullptr);

  VectorIcon* castBadgeDisplayObject() const { return m_castBadge.displayObject(); }

 protected:
  void setModelData(const QVariant& item) override;
  void resizeEvent(QResizeEvent* event) override;
  void onRenderItemClickEvent() override;

 private:
  Core_Access_CastBadge m_castBadge;
};
