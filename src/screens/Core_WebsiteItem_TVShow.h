#pragma once

#include "screens/Core_DefaultWebsite_View.h"

// A catalogue list ("websiteTVShowView") whose every tile opens the TV show detail
// screen, whatever the product's own type.
class Core_WebsiteItem_TVShow : public Core_DefaultWebsite_View {
  Q_OBJECT
 public:
  explicit Core_WebsiteItem_TVShow(QWidget* parent = nullptr);

 protected:
  void onGettingProductDetailCompleteEvent(const QJsonValue& answer) override;
};
