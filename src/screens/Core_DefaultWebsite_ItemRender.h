#pragma once

#include "screens/Core_ImageItemRenderer.h"

// The poster tile of the catalogue lists, the search results and the home
// shelves: a tap asks the screen for the title's details (an AccessEvent
// GET_DETAILS with the tile's record and the tile, raised on its list).
class Core_DefaultWebsite_ItemRender : public Core_ImageItemRenderer {
  Q_OBJECT
 public:
  explicit Core_DefaultWebsite_ItemRender(QWidget* parent = nullptr);

 protected:
  void onRenderItemClickEvent() override;
};
