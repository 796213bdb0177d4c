/*
 * Builds the phone's TV show screen in one column. The header's facts area takes both the short
 * facts and the people facts, addSeasonParts works on the same column, and the TVShowParts passed
 * through these calls goes to the base class at the end.
 */
#include "screens/View_DetailView_TVShow_Mobile.h"

#include <QBoxLayout>

#include "screens/DetailViewParts.h"
#include "shell/ScreenRegistry.h"

View_DetailView_TVShow_Mobile::View_DetailView_TVShow_Mobile(QWidget* parent) : Core_DetailView_WebsiteTVShow(parent) {}

void View_DetailView_TVShow_Mobile::createLayoutParts() {
  const StyleReader s = styles();
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* detailGroup = new QWidget(this);
  outer->addWidget(detailGroup);
  auto* column = new QVBoxLayout(detailGroup);
  column->setSpacing(10);
  TVShowParts parts;
  const DetailViewParts::PhoneHeader header = DetailViewParts::phoneHeader(detailGroup, s);
  DetailViewParts::addShortFacts(header.facts, s, &parts);
  DetailViewParts::addPeopleFacts(header.facts, s, &parts);
  column->addLayout(header.header);
  // The header is already in the column at this point, so what this call appends lands under it.
  addSeasonParts(detailGroup, column, true, &parts);
  setParts(column, header.title, header.image);
  setTVShowParts(parts);
}

RYV_REGISTER_SCREEN(View_DetailView_TVShow_Mobile)
