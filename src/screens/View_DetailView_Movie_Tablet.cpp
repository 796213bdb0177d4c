#include "screens/View_DetailView_Movie_Tablet.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include "framework/Button.h"
#include "screens/DetailViewParts.h"
#include "shell/ScreenRegistry.h"

View_DetailView_Movie_Tablet::View_DetailView_Movie_Tablet(QWidget* parent) : Core_DetailView_Movie(parent) {}

void View_DetailView_Movie_Tablet::createLayoutParts() {
  const StyleReader s = styles();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(20, 20, 20, 20);
  row->setSpacing(24);

  auto* image = new QLabel(this);
  row->addWidget(image, 0, Qt::AlignTop);

  auto* detailGroup = new QWidget(this);
  auto* column = new QVBoxLayout(detailGroup);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(s.integer(QStringLiteral("detailGap"), 12));
  row->addWidget(detailGroup, 1);

  QLabel* title = DetailViewParts::label(detailGroup, s, QStringLiteral("title"));
  column->addWidget(title);

  QGridLayout* grid = DetailViewParts::factGrid(detailGroup, 16, 4);
  MovieParts parts;
  parts.subInfoRating = DetailViewParts::fact(grid, s, QStringLiteral("Rating"));
  parts.subInfoGenre = DetailViewParts::fact(grid, s, QStringLiteral("Genre"));
  parts.subInfoRuntime = DetailViewParts::fact(grid, s, QStringLiteral("Runtime"));
  parts.subInfoDirectors = DetailViewParts::fact(grid, s, QStringLiteral("Director"));
  parts.subInfoActors = DetailViewParts::fact(grid, s, QStringLiteral("Actors"));
  column->addWidget(grid->parentWidget());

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
  actions->addStretch(1);
  column->addLayout(actions);

  QLabel* synopsis = DetailViewParts::label(detailGroup, s, QStringLiteral("synopsis"));
  column->addWidget(synopsis);
  column->addStretch(1);

  parts.titleDescription = synopsis;
  parts.buttonHolder = buttonHolder;
  parts.trailerButton = trailer;
  parts.detailGroup = detailGroup;
  setParts(row, title, image);
  setMovieParts(parts);
}

RYV_REGISTER_SCREEN(View_DetailView_Movie_Tablet)
