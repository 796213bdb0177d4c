#pragma once

#include "screens/Core_DetailView_WebsiteTVShow.h"

// The tablet's TV show detail screen: the packshot on the left; beside it
// the group of title, facts, definition bar with the season button,
// synopsis, and the episode list filling the rest.
class View_DetailView_TVShow_Tablet : public Core_DetailView_WebsiteTVShow {
  Q_OBJECT
 public:
  explicit View_DetailView_TVShow_Tablet(QWidget* parent = nullptr);

 protected:
  void createLayoutParts() override;
};
