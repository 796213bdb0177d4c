/*
 * Builds the tablet's TV show screen by letting tabletFrame make the frame and addSeasonParts work
 * on its group and column, with one TVShowParts passed through both and then to the base class.
 */
#include "screens/View_DetailView_TVShow_Tablet.h"

#include <QBoxLayout>

#include "screens/DetailViewParts.h"
#include "shell/ScreenRegistry.h"

View_DetailView_TVShow_Tablet::View_DetailView_TVShow_Tablet(QWidget* parent) : Core_DetailView_WebsiteTVShow(parent) {}

void View_DetailView_TVShow_Tablet::createLayoutParts() {
  TVShowParts parts;
  const DetailViewParts::TabletFrame frame = DetailViewParts::tabletFrame(this, styles(), &parts);
  addSeasonParts(frame.detailGroup, frame.column, false, &parts);
  setParts(frame.row, frame.title, frame.image);
  setTVShowParts(parts);
}

RYV_REGISTER_SCREEN(View_DetailView_TVShow_Tablet)
