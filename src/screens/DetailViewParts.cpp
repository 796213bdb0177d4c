#include "screens/DetailViewParts.h"

#include <QGridLayout>

#include "framework/StyleReader.h"

QLabel* DetailViewParts::label(QWidget* parent, const StyleReader& s, const QString& kind, bool wrap) {
  auto* l = new QLabel(parent);
  l->setWordWrap(wrap);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  const QString& prefix = kind;
  QPalette palette = l->palette();
  palette.setColor(QPalette::WindowText, s.color(prefix + QStringLiteral("Color"), QColor(0xDDDDDD)));
  l->setPalette(palette);
  QFont font = l->font();
  font.setPixelSize(s.integerNonZero(prefix + QStringLiteral("FontSize"), 16));
  font.setBold(s.flag(prefix + QStringLiteral("Bold"), false));
  l->setFont(font);
  return l;
}

QLabel* DetailViewParts::fact(QGridLayout* grid, const StyleReader& s, const QString& caption) {
  QWidget* parent = grid->parentWidget();
  const int row = grid->count() / 2;
  QLabel* name = label(parent, s, QStringLiteral("caption"), false);
  name->setText(caption);
  QLabel* value = label(parent, s, QStringLiteral("fact"));
  grid->addWidget(name, row, 0);
  grid->addWidget(value, row, 1);
  return value;
}

QGridLayout* DetailViewParts::factGrid(QWidget* parent, int horizontalSpacing, int verticalSpacing) {
  auto* group = new QWidget(parent);
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(horizontalSpacing);
  grid->setVerticalSpacing(verticalSpacing);
  grid->setColumnStretch(1, 1);
  return grid;
}
