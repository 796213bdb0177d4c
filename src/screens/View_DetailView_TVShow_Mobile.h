#pragma once

#include "screens/Core_DetailView_WebsiteTVShow.h"

// The phone's TV show detail screen, one column: the packshot with the
// title and the facts beside it, the definition bar with the season button,
// the synopsis, and the episode list filling the rest.
class View_DetailView_TVShow_Mobile : public Core_DetailView_WebsiteTVShow {
  Q_OBJECT
 public:
  explicit View_DetailView_TVShow_Mobile(QWidget* parent = nullptr);

 protected:
  void createLayoutParts() override;
};
