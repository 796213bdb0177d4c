/*
 * Builds the tablet's movie detail screen inside the frame that DetailViewParts::tabletFrame
 * makes. createLayoutParts adds the row of actions and the synopsis to the frame's column, then
 * passes the frame's row, title and image to setParts and the collected MovieParts to
 * setMovieParts.
 */
#include "screens/View_DetailView_Movie_Tablet.h"

#include <QBoxLayout>
#include <QLabel>

#include "framework/Button.h"
#include "screens/DetailViewParts.h"
#include "shell/ScreenRegistry.h"

View_DetailView_Movie_Tablet::View_DetailView_Movie_Tablet(QWidget* parent) : Core_DetailView_Movie(parent) {}

void View_DetailView_Movie_Tablet::createLayoutParts() {
  const StyleReader s = styles();
  MovieParts parts;
  const DetailViewParts::TabletFrame frame = DetailViewParts::tabletFrame(this, s, &parts);
  QWidget* detailGroup = frame.detailGroup;
  QVBoxLayout* column = frame.column;

  auto* actions = new QHBoxLayout;
  actions->setSpacing(12);
  auto* buttonHolder = new QWidget(detailGroup);
  auto* buttons = new QHBoxLayout(buttonHolder);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(12);
  actions->addWidget(buttonHolder);
  auto* trailer = new Button(detailGroup);
  trailer->setStyleName(QStringLiteral("trailerButton"));
  actions->addWidget(trailer);
  // The stretch keeps the purchase buttons and the trailer together at the start of the row. The
  // trailer sits outside the holder, so it stays last however many buttons the holder takes.
  actions->addStretch(1);
  column->addLayout(actions);

  QLabel* synopsis = DetailViewParts::label(detailGroup, s, QStringLiteral("synopsis"));
  column->addWidget(synopsis);
  column->addStretch(1);

  parts.titleDescription = synopsis;
  parts.buttonHolder = buttonHolder;
  parts.trailerButton = trailer;
  parts.detailGroup = detailGroup;
  setParts(frame.row, frame.title, frame.image);
  setMovieParts(parts);
}

RYV_REGISTER_SCREEN(View_DetailView_Movie_Tablet)
