#pragma once

#include <QLabel>
#include <QString>

class QGridLayout;
class StyleReader;
class QWidget;

// The small pieces both movie layouts are made of: labels in the detail
// screens' look and the rows of captioned facts.
class DetailViewParts {
 public:
  DetailViewParts() = delete;

  // A label whose colour, pixel size and weight are the screen's styles
  // <kind>Color, <kind>FontSize and <kind>Bold.
  static QLabel* label(QWidget* parent, const StyleReader& screenStyles, const QString& kind, bool wrap = true);
  // A group of captioned facts in two columns (captions, values) inside parent.
  static QGridLayout* factGrid(QWidget* parent, int horizontalSpacing, int verticalSpacing);
  // Adds the caption and a value label as the next row of grid; returns the value label.
  static QLabel* fact(QGridLayout* grid, const StyleReader& screenStyles, const QString& caption);
};
