/*
 * Builds the phone's movie detail screen as a scroll area around one column. createLayoutParts
 * gathers the widgets in a MovieParts: DetailViewParts helpers receive it for the facts, and the
 * method sets the other fields itself. At the end setParts and setMovieParts hand the column,
 * header and parts to the base class.
 */
#include "screens/View_DetailView_Movie_Mobile.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScroller>

#include "framework/Button.h"
#include "framework/ButtonBar.h"
#include "screens/DetailViewParts.h"
#include "shell/ScreenRegistry.h"

View_DetailView_Movie_Mobile::View_DetailView_Movie_Mobile(QWidget* parent) : Core_DetailView_Movie(parent) {}

void View_DetailView_Movie_Mobile::createLayoutParts() {
  const StyleReader s = styles();
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  m_scrollArea = new QScrollArea(this);
  m_scrollArea->setObjectName(QStringLiteral("detailScroller"));
  m_scrollArea->setFrameShape(QFrame::NoFrame);
  // Lets the content follow the viewport's width; without it the content would stay at its own
  // size instead of filling the screen.
  m_scrollArea->setWidgetResizable(true);
  m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scrollArea->setAttribute(Qt::WA_TranslucentBackground);
  m_scrollArea->viewport()->setAutoFillBackground(false);
  // Dragging with the left button scrolls the page; the gesture goes on the viewport, which is the
  // widget that receives the mouse events.
  QScroller::grabGesture(m_scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
  outer->addWidget(m_scrollArea);

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(12);

  MovieParts parts;
  const DetailViewParts::PhoneHeader header = DetailViewParts::phoneHeader(content, s);
  DetailViewParts::addShortFacts(header.facts, s, &parts);
  column->addLayout(header.header);

  auto* detailGroup = new QWidget(content);
  auto* details = new QVBoxLayout(detailGroup);
  details->setContentsMargins(0, 0, 0, 0);
  details->setSpacing(10);
  auto* bar = new ButtonBar(detailGroup);
  bar->setStyleName(QStringLiteral("definitionButtonBar"));
  bar->hide();  // shown when the buttons ask for it
  details->addWidget(bar);
  auto* buttonHolder = new QWidget(detailGroup);
  auto* buttons = new QVBoxLayout(buttonHolder);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(8);
  details->addWidget(buttonHolder);
  auto* trailer = new Button(detailGroup);
  trailer->setStyleName(QStringLiteral("trailerButton"));
  trailer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  details->addWidget(trailer);
  QLabel* synopsis = DetailViewParts::label(detailGroup, s, QStringLiteral("synopsis"));
  details->addWidget(synopsis);
  QGridLayout* moreGrid = DetailViewParts::factGrid(detailGroup, 10, 2);
  DetailViewParts::addPeopleFacts(moreGrid, s, &parts);
  // factGrid returns the layout, so its parentWidget() is the widget the grid sits in, and that is
  // what goes into the column.
  details->addWidget(moreGrid->parentWidget());
  column->addWidget(detailGroup);
  column->addStretch(1);
  // content was made without a parent; the scroll area owns it from here.
  m_scrollArea->setWidget(content);
  // Must follow setWidget, which turns this property on.
  content->setAutoFillBackground(false);  // the navigator's background shows through

  parts.titleDescription = synopsis;
  parts.buttonHolder = buttonHolder;
  parts.trailerButton = trailer;
  parts.detailGroup = detailGroup;
  parts.definitionBtnBar = bar;
  setParts(column, header.title, header.image);
  setMovieParts(parts);
}

RYV_REGISTER_SCREEN(View_DetailView_Movie_Mobile)
