#pragma once

#include "screens/Core_DetailView_Movie.h"

// The tablet's movie detail screen: the packshot on the left, beside it the
// group of title, facts, purchase buttons with the trailer, and synopsis.
class View_DetailView_Movie_Tablet : public Core_DetailView_Movie {
  Q_OBJECT
 public:
  explicit View_DetailView_Movie_Tablet(QWidget* parent = nullptr);

 protected:
  void createLayoutParts() override;
};
