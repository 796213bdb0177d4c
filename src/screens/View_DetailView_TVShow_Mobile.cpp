#include "screens/View_DetailView_TVShow_Mobile.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include "framework/ButtonBar.h"
#include "kit/DynamicContentList.h"
#include "kit/PurchaseButton.h"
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
  column->setContentsMargins(12, 12, 12, 0);
  column->setSpacing(10);

  auto* header = new QHBoxLayout;
  header->setSpacing(12);
  auto* image = new QLabel(detailGroup);
  header->addWidget(image, 0, Qt::AlignTop);
  auto* headline = new QVBoxLayout;
  headline->setSpacing(4);
  QLabel* title = DetailViewParts::label(detailGroup, s, QStringLiteral("title"));
  headline->addWidget(title);
  QGridLayout* grid = DetailViewParts::factGrid(detailGroup, 10, 2);
  TVShowParts parts;
  parts.subInfoRating = DetailViewParts::fact(grid, s, QStringLiteral("Rating"));
  parts.subInfoGenre = DetailViewParts::fact(grid, s, QStringLiteral("Genre"));
  parts.subInfoRuntime = DetailViewParts::fact(grid, s, QStringLiteral("Runtime"));
  parts.subInfoDirectors = DetailViewParts::fact(grid, s, QStringLiteral("Director"));
  parts.subInfoActors = DetailViewParts::fact(grid, s, QStringLiteral("Actors"));
  headline->addWidget(grid->parentWidget());
  headline->addStretch(1);
  header->addLayout(headline, 1);
  column->addLayout(header);

  auto* actions = new QHBoxLayout;
  actions->setSpacing(10);
  auto* bar = new ButtonBar(detailGroup);
  bar->setStyleName(QStringLiteral("definitionButtonBar"));
  actions->addWidget(bar, 0, Qt::AlignVCenter);
  auto* own = new PurchaseButton(detailGroup);
  own->setStyleName(QStringLiteral("purchaseButton"));
  own->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  actions->addWidget(own, 1, Qt::AlignVCenter);
  column->addLayout(actions);

  QLabel* synopsis = DetailViewParts::label(detailGroup, s, QStringLiteral("synopsis"));
  column->addWidget(synopsis);
  if (DynamicContentList* list = itemList()) column->addWidget(list, 1);
  else column->addStretch(1);

  parts.titleDescription = synopsis;
  parts.ownSeasonButton = own;
  parts.definitionBtnBar = bar;
  parts.detailGroup = detailGroup;
  setParts(column, title, image);
  setTVShowParts(parts);
}

RYV_REGISTER_SCREEN(View_DetailView_TVShow_Mobile)
