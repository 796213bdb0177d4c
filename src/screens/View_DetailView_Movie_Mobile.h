#pragma once

#include "screens/Core_DetailView_Movie.h"

class QScrollArea;

// The phone's movie detail screen, one scrolling column: the packshot with
// the title and the short facts beside it, the SD/HD bar, the purchase
// buttons across the whole width, the trailer, the synopsis, directors and
// actors.
class View_DetailView_Movie_Mobile : public Core_DetailView_Movie {
  Q_OBJECT
 public:
  explicit View_DetailView_Movie_Mobile(QWidget* parent = nullptr);

  QScrollArea* scrollArea() const { return m_scrollArea; }

 protected:
  void createLayoutParts() override;

 private:
  QScrollArea* m_scrollArea = nullptr;
};
