#include "screens/PaymentViewParts.h"

#include <QLabel>
#include <QVBoxLayout>

#include "framework/StyleReader.h"
#include "kit/StepLabel.h"
#include "screens/AccountFormParts.h"
#include "screens/DetailViewParts.h"

QVBoxLayout* PaymentViewParts::group(QWidget* widget, const StyleReader& s) {
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  if (s.has(QStringLiteral("detailGap"))) layout->setSpacing(s.integer(QStringLiteral("detailGap")));
  return layout;
}

StepLabel* PaymentViewParts::step(QWidget* parent, const StyleReader& s, int number, const QString& name) {
  auto* step = new StepLabel(parent);
  // The name takes the headings' look (its label inherits the palette and the font).
  QPalette palette = step->palette();
  palette.setColor(QPalette::WindowText, s.color(QStringLiteral("headingColor"), QColor(Qt::white)));
  step->setPalette(palette);
  QFont font = step->font();
  font.setPixelSize(s.integerNonZero(QStringLiteral("headingFontSize"), 18));
  font.setBold(s.flag(QStringLiteral("headingBold")));
  step->setFont(font);
  step->setObjectName(QStringLiteral("step%1").arg(number));
  step->setNumber(number);
  step->setLabel(name);
  return step;
}

QLabel* PaymentViewParts::label(QWidget* parent, const StyleReader& s, const QString& id, const QString& kind) {
  QLabel* l = DetailViewParts::label(parent, s, kind);
  l->setObjectName(id);
  return l;
}

TextInput* PaymentViewParts::input(QWidget* parent, const QString& id, const QString& prompt) {
  return AccountFormParts::input(parent, id, prompt);
}

Button* PaymentViewParts::button(QWidget* parent, const QString& id, const QString& label, const QString& styleName) {
  return AccountFormParts::button(parent, id, label, styleName);
}
