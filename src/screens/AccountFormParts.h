#pragma once

#include <QString>

class Button;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
class StyleReader;
class TextInput;

// The pieces the account layouts are made of, in the account screens' look
// (the screen's styles <kind>Color, <kind>FontSize, <kind>Bold for labels,
// formWidth / formGap / formPadding for the column).
class AccountFormParts {
 public:
  AccountFormParts() = delete;

  // A centred column in screen: at most formWidth wide (phones: the whole
  // width), with the screen's gap and padding. Returns the column's layout;
  // its widget is the layout's parent widget.
  static QVBoxLayout* formColumn(QWidget* screen, const StyleReader& screenStyles);
  // Adds widget to row, centred when it has a largest width.
  static void centre(QHBoxLayout* row, QWidget* widget);
  static QLabel* label(QWidget* parent, const StyleReader& screenStyles, const QString& kind, const QString& text);
  static TextInput* input(QWidget* parent, const QString& id, const QString& prompt);
  static Button* button(QWidget* parent, const QString& id, const QString& label, const QString& styleName);
};
