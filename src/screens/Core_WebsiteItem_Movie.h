#pragma once

#include "screens/Core_DefaultWebsite_View.h"

// A catalogue list ("websiteMovieView") whose every tile opens the movie detail
// screen, whatever the product's own type.
class Core_WebsiteItem_Movie : public Core_DefaultWebsite_View {
  Q_OBJECT
 public:
  explicit Core_WebsiteItem_Movie(QWidget* parent = nullptr);

 protected:
  void onGettingProductDetailCompleteEvent(const QJsonValue& answer) override;
};
