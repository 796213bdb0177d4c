/*
 * Builds the pieces of a checkout page: the scrolling page itself, groups, numbered steps, the
 * voucher controls and single labels, inputs and buttons. Labels are made by DetailViewParts, and
 * inputs and buttons by AccountFormParts, so they share the look of those screens. Parts come back
 * as return values or through pointer parameters, which must not be null.
 */
#include "screens/PaymentViewParts.h"

#include <QLabel>
#include <QVBoxLayout>

#include "framework/Button.h"
#include "framework/Scroller.h"
#include "framework/StyleReader.h"
#include "kit/StepLabel.h"
#include "kit/TextInput.h"
#include "screens/AccountFormParts.h"
#include "screens/DetailViewParts.h"

// The nesting is screen, outer layout, scroller, page, and the returned layout is the page's, so
// what the caller adds scrolls. The screen must not have a layout yet.
QBoxLayout* PaymentViewParts::scrolledPage(QWidget* screen, const StyleReader& s, QBoxLayout::Direction direction,
                                           Scroller** made) {
  auto* outer = new QVBoxLayout(screen);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroller = new Scroller(screen);
  scroller->setObjectName(QStringLiteral("scroller"));
  outer->addWidget(scroller);
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("checkoutPage"));
  // The padding sits on the page widget, and the layout's own margins are set to zero below so
  // that the two do not add up.
  page->setContentsMargins(s.padding(QStringLiteral("viewPadding")).margins());
  scroller->setContent(page);
  auto* layout = new QBoxLayout(direction, page);
  layout->setContentsMargins(0, 0, 0, 0);
  // Without a "gap" style the layout keeps Qt's default spacing, which a fallback number would
  // override.
  if (s.has(QStringLiteral("gap"))) layout->setSpacing(s.integer(QStringLiteral("gap")));
  *made = scroller;
  return layout;
}

QLabel* PaymentViewParts::poster(QWidget* parent) {
  // Comes back empty; the picture and its size are left to the caller.
  auto* image = new QLabel(parent);
  image->setObjectName(QStringLiteral("image"));
  return image;
}

// The group must already be installed on a widget, since parentWidget() supplies the parent of all
// three controls. The parameter named input hides the function of that name, hence the qualified
// call.
void PaymentViewParts::addVoucherControls(QVBoxLayout* group, const StyleReader& s, TextInput** input,
                                          Button** redeem, QLabel** appliedCode) {
  QWidget* parent = group->parentWidget();
  *input = PaymentViewParts::input(parent, QStringLiteral("voucherTextInput"), VOUCHER_PROMPT);
  group->addWidget(*input);
  *redeem = button(parent, QStringLiteral("redeemVoucherButton"), REDEEM_LABEL, QStringLiteral("accountSecondaryButton"));
  group->addWidget(*redeem);
  *appliedCode = label(parent, s, QStringLiteral("promotionVoucherLabel"), QStringLiteral("voucher"));
  group->addWidget(*appliedCode);
}

// Installs the layout on the widget, which must not have one yet; like the page's gap, the spacing
// changes only when "detailGap" is styled.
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
  // Unstyled headings are white and 18 pixels high.
  palette.setColor(QPalette::WindowText, s.color(QStringLiteral("headingColor"), QColor(Qt::white)));
  step->setPalette(palette);
  QFont font = step->font();
  font.setPixelSize(s.integerNonZero(QStringLiteral("headingFontSize"), 18));
  font.setBold(s.flag(QStringLiteral("headingBold")));
  step->setFont(font);
  // Number 2 gives the object name "step2", so numbers should differ within a screen for lookups
  // by name to be unambiguous.
  step->setObjectName(QStringLiteral("step%1").arg(number));
  step->setNumber(number);
  step->setLabel(name);
  return step;
}

// The id only names the label, while kind selects its styles: "voucher" reads voucherColor,
// voucherFontSize and voucherBold. Wrapping stays on, the default of DetailViewParts::label.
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
