/*
 * Builds the shared pieces of account forms: a column centred on the screen, and the labels,
 * inputs and buttons to fill it. formColumn comes first, and callers add the other pieces to the
 * layout it returns.
 */
#include "screens/AccountFormParts.h"

#include <QLabel>
#include <QVBoxLayout>

#include "framework/Button.h"
#include "framework/StyleReader.h"
#include "kit/TextInput.h"
#include "screens/DetailViewParts.h"
#include "shell/MobileUtils.h"

QVBoxLayout* AccountFormParts::formColumn(QWidget* screen, const StyleReader& s) {
  // The screen must not have a layout yet, as a widget holds only one.
  auto* outer = new QHBoxLayout(screen);
  outer->setContentsMargins(s.padding(QStringLiteral("formPadding")).margins());
  auto* column = new QWidget(screen);
  column->setObjectName(QStringLiteral("formColumn"));
  // Only a desktop column has a largest width; on mobile it fills the row.
  if (!MobileUtils::isMobile()) column->setMaximumWidth(s.integerNonZero(QStringLiteral("formWidth"), 420));
  column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(s.integerNonZero(QStringLiteral("formGap"), 14));
  centre(outer, column);
  return layout;
}

void AccountFormParts::centre(QHBoxLayout* row, QWidget* widget) {
  // The widget takes the room up to its largest width; the rest is shared on both sides.
  const bool bounded = widget->maximumWidth() < QWIDGETSIZE_MAX;
  if (bounded) row->addStretch(1);
  // The weight of 1000 against 1 lets a bounded widget reach its maximum before the sides grow.
  // With 800 of room and a maximum of 420, about 190 is left on each side.
  row->addWidget(widget, bounded ? 1000 : 1);
  if (bounded) row->addStretch(1);
}

QLabel* AccountFormParts::label(QWidget* parent, const StyleReader& s, const QString& kind, const QString& text) {
  QLabel* l = DetailViewParts::label(parent, s, kind);
  l->setText(text);
  return l;
}

TextInput* AccountFormParts::input(QWidget* parent, const QString& id, const QString& prompt) {
  auto* input = new TextInput(parent);
  input->setObjectName(id);
  input->setPrompt(prompt);
  input->setMinimumHeight(44);
  return input;
}

Button* AccountFormParts::button(QWidget* parent, const QString& id, const QString& label, const QString& styleName) {
  auto* b = new Button(label, parent);
  b->setObjectName(id);
  b->setStyleName(styleName);
  b->setMinimumHeight(44);
  return b;
}
