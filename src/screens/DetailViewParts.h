#pragma once

#include <QLabel>
#include <QString>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class StyleReader;
class QWidget;

// The texts a detail screen shows of its title: the synopsis and the facts.
struct DetailTexts {
  QLabel* titleDescription = nullptr;
  QLabel* subInfoRating = nullptr;
  QLabel* subInfoGenre = nullptr;
  QLabel* subInfoRuntime = nullptr;
  QLabel* subInfoDirectors = nullptr;
  QLabel* subInfoActors = nullptr;
};

// The small pieces the detail layouts are made of: labels in the detail
// screens' look, the rows of captioned facts, the tablet's frame and the
// phone's header.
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
  // The rows Rating, Genre and Runtime, and the rows Director and Actors.
  static void addShortFacts(QGridLayout* grid, const StyleReader& screenStyles, DetailTexts* texts);
  static void addPeopleFacts(QGridLayout* grid, const StyleReader& screenStyles, DetailTexts* texts);

  // The tablet's frame on the screen: the packshot on the left, beside it a
  // group holding the title and the five facts, where the caller goes on.
  struct TabletFrame {
    QHBoxLayout* row = nullptr;
    QLabel* image = nullptr;
    QWidget* detailGroup = nullptr;
    QVBoxLayout* column = nullptr;
    QLabel* title = nullptr;
  };
  static TabletFrame tabletFrame(QWidget* screen, const StyleReader& screenStyles, DetailTexts* texts);
  // The phone's header in parent: the packshot with the title and a grid of
  // facts (for the caller to fill) beside it.
  struct PhoneHeader {
    QHBoxLayout* header = nullptr;
    QLabel* image = nullptr;
    QLabel* title = nullptr;
    QGridLayout* facts = nullptr;
  };
  static PhoneHeader phoneHeader(QWidget* parent, const StyleReader& screenStyles);
};
