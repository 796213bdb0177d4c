#include "screens/View_DetailView_TVShow_Tablet.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include "framework/ButtonBar.h"
#include "kit/DynamicContentList.h"
#include "kit/PurchaseButton.h"
#include "screens/DetailViewParts.h"
#include "shell/ScreenRegistry.h"

View_DetailView_TVShow_Tablet::View_DetailView_TVShow_Tablet(QWidget* parent) : Core_DetailView_WebsiteTVShow(parent) {}

void View_DetailView_TVShow_Tablet::createLayoutParts() {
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
  TVShowParts parts;
  parts.subInfoRating = DetailViewParts::fact(grid, s, QStringLiteral("Rating"));
  parts.subInfoGenre = DetailViewParts::fact(grid, s, QStringLiteral("Genre"));
  parts.subInfoRuntime = DetailViewParts::fact(grid, s, QStringLiteral("Runtime"));
  parts.subInfoDirectors = DetailViewParts::fact(grid, s, QStringLiteral("Director"));
  parts.subInfoActors = DetailViewParts::fact(grid, s, QStringLiteral("Actors"));
  column->addWidget(grid->parentWidget());

  auto* actions = new QHBoxLayout;
  actions->setSpacing(12);
  auto* bar = new ButtonBar(detailGroup);
  bar->setStyleName(QStringLiteral("definitionButtonBar"));
  actions->addWidget(bar, 0, Qt::AlignVCenter);
  auto* own = new PurchaseButton(detailGroup);
  own->setStyleName(QStringLiteral("purchaseButton"));
  actions->addWidget(own, 0, Qt::AlignVCenter);
  actions->addStretch(1);
  column->addLayout(actions);

  QLabel* synopsis = DetailViewParts::label(detailGroup, s, QStringLiteral("synopsis"));
  column->addWidget(synopsis);
  if (DynamicContentList* list = itemList()) column->addWidget(list, 1);
  else column->addStretch(1);

  parts.titleDescription = synopsis;
  parts.ownSeasonButton = own;
  parts.definitionBtnBar = bar;
  parts.detailGroup = detailGroup;
  setParts(row, title, image);
  setTVShowParts(parts);
}

RYV_REGISTER_SCREEN(View_DetailView_TVShow_Tablet)
