/*
 * Builds the labels, fact rows and frames of the detail layouts, with colours and fonts read from
 * a StyleReader. The text labels come from label; fact puts two of them in each row of a grid made
 * by factGrid, and tabletFrame and phoneHeader combine these pieces. Nothing is stored here: the
 * caller gets the parts back as return values or through its DetailTexts.
 */
#include "screens/DetailViewParts.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "framework/StyleReader.h"

QLabel* DetailViewParts::label(QWidget* parent, const StyleReader& s, const QString& kind, bool wrap) {
  auto* l = new QLabel(parent);
  l->setWordWrap(wrap);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  const QString& prefix = kind;
  QPalette palette = l->palette();
  // Missing styles fall back to light grey, 16 pixels and normal weight. QColor ignores the alpha
  // byte of a plain number, so 0xDDDDDD is opaque.
  palette.setColor(QPalette::WindowText, s.color(prefix + QStringLiteral("Color"), QColor(0xDDDDDD)));
  l->setPalette(palette);
  QFont font = l->font();
  // QFont accepts only pixel sizes above zero.
  font.setPixelSize(s.integerNonZero(prefix + QStringLiteral("FontSize"), 16));
  font.setBold(s.flag(prefix + QStringLiteral("Bold"), false));
  l->setFont(font);
  return l;
}

QLabel* DetailViewParts::fact(QGridLayout* grid, const StyleReader& s, const QString& caption) {
  QWidget* parent = grid->parentWidget();
  // Each fact adds two items, so a grid holding six labels gives row 3 for the next one. This
  // holds only while the grid is filled through fact alone.
  const int row = grid->count() / 2;
  QLabel* name = label(parent, s, QStringLiteral("caption"), false);
  name->setText(caption);
  QLabel* value = label(parent, s, QStringLiteral("fact"));
  grid->addWidget(name, row, 0);
  grid->addWidget(value, row, 1);
  return value;
}

// The grid sits on a new group widget, so the caller has to place grid->parentWidget() in its own
// layout.
QGridLayout* DetailViewParts::factGrid(QWidget* parent, int horizontalSpacing, int verticalSpacing) {
  auto* group = new QWidget(parent);
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(horizontalSpacing);
  grid->setVerticalSpacing(verticalSpacing);
  // The value column takes the spare width, which leaves long values room before they wrap.
  grid->setColumnStretch(1, 1);
  return grid;
}

void DetailViewParts::addShortFacts(QGridLayout* grid, const StyleReader& s, DetailTexts* texts) {
  texts->subInfoRating = fact(grid, s, QStringLiteral("Rating"));
  texts->subInfoGenre = fact(grid, s, QStringLiteral("Genre"));
  texts->subInfoRuntime = fact(grid, s, QStringLiteral("Runtime"));
}

void DetailViewParts::addPeopleFacts(QGridLayout* grid, const StyleReader& s, DetailTexts* texts) {
  texts->subInfoDirectors = fact(grid, s, QStringLiteral("Director"));
  texts->subInfoActors = fact(grid, s, QStringLiteral("Actors"));
}

DetailViewParts::TabletFrame DetailViewParts::tabletFrame(QWidget* screen, const StyleReader& s, DetailTexts* texts) {
  TabletFrame f;
  // Becomes the screen's own layout, so the screen must not have one yet.
  f.row = new QHBoxLayout(screen);
  f.row->setContentsMargins(20, 20, 20, 20);
  f.row->setSpacing(24);
  f.image = new QLabel(screen);
  f.row->addWidget(f.image, 0, Qt::AlignTop);
  f.detailGroup = new QWidget(screen);
  f.column = new QVBoxLayout(f.detailGroup);
  f.column->setContentsMargins(0, 0, 0, 0);
  f.column->setSpacing(s.integer(QStringLiteral("detailGap"), 12));
  f.row->addWidget(f.detailGroup, 1);
  f.title = label(f.detailGroup, s, QStringLiteral("title"));
  f.column->addWidget(f.title);
  QGridLayout* grid = factGrid(f.detailGroup, 16, 4);
  // The order of these two calls fixes the rows: 0 to 2 for the short facts, 3 and 4 for the
  // people. titleDescription is left for the caller to fill.
  addShortFacts(grid, s, texts);
  addPeopleFacts(grid, s, texts);
  f.column->addWidget(grid->parentWidget());
  return f;
}

DetailViewParts::PhoneHeader DetailViewParts::phoneHeader(QWidget* parent, const StyleReader& s) {
  PhoneHeader h;
  // Made without a parent, unlike the tablet's row: the caller must add it to a layout, while the
  // labels already belong to parent.
  h.header = new QHBoxLayout;
  h.header->setSpacing(12);
  h.image = new QLabel(parent);
  h.header->addWidget(h.image, 0, Qt::AlignTop);
  auto* headline = new QVBoxLayout;
  headline->setSpacing(4);
  h.title = label(parent, s, QStringLiteral("title"));
  headline->addWidget(h.title);
  h.facts = factGrid(parent, 10, 2);
  headline->addWidget(h.facts->parentWidget());
  // Takes up the height left over, so that the title and facts stay together at the top.
  headline->addStretch(1);
  h.header->addLayout(headline, 1);
  return h;
}
