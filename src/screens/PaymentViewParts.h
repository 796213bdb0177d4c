#pragma once

#include <QBoxLayout>
#include <QString>

class Button;
class Scroller;
class QLabel;
class QVBoxLayout;
class QWidget;
class StepLabel;
class StyleReader;
class TextInput;

// The pieces both checkout layouts are made of, in the checkout's look.
class PaymentViewParts {
 public:
  PaymentViewParts() = delete;

  // The texts the layouts set.
  inline static const QString ORDER_STEP = QStringLiteral("Your Order");
  inline static const QString VOUCHER_STEP = QStringLiteral("Have a Coupon Code?");
  inline static const QString VOUCHER_APPLIED_STEP = QStringLiteral("Coupon code was applied");
  inline static const QString PAYMENT_STEP = QStringLiteral("Payment");
  inline static const QString COMPLETE_STEP = QStringLiteral("Complete Your Order");
  inline static const QString REDEEM_LABEL = QStringLiteral("Redeem");
  inline static const QString UPDATE_CARD_LABEL = QStringLiteral("Update Card Details");
  inline static const QString CHECKOUT_LABEL = QStringLiteral("Submit Order");
  inline static const QString CCV_PROMPT = QStringLiteral("CCV");
  inline static const QString VOUCHER_PROMPT = QStringLiteral("Voucher code");

  // The screen's scrolled page: a Scroller ("scroller") filling the screen whose content is the page
  // ("checkoutPage", margins from the style "viewPadding"). Returns the page's layout in that direction,
  // with the style "gap" when set.
  static QBoxLayout* scrolledPage(QWidget* screen, const StyleReader& screenStyles, QBoxLayout::Direction direction,
                                  Scroller** scroller);
  // The poster label ("image").
  static QLabel* poster(QWidget* parent);
  // The voucher input, the redeem button and the applied code's label, added to group in this order.
  static void addVoucherControls(QVBoxLayout* group, const StyleReader& screenStyles, TextInput** input,
                                 Button** redeem, QLabel** appliedCode);
  // A vertical group with the screen's "detailGap" (when set) and no margins.
  static QVBoxLayout* group(QWidget* widget, const StyleReader& screenStyles);
  // A numbered heading in the screen's heading look (headingColor, headingFontSize, headingBold).
  static StepLabel* step(QWidget* parent, const StyleReader& screenStyles, int number, const QString& name);
  static QLabel* label(QWidget* parent, const StyleReader& screenStyles, const QString& id, const QString& kind);
  static TextInput* input(QWidget* parent, const QString& id, const QString& prompt);
  static Button* button(QWidget* parent, const QString& id, const QString& label, const QString& styleName);
};
