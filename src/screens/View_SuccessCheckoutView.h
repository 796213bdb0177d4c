#pragma once

#include <QLabel>
#include <QPointer>

#include "screens/Core_SuccessCheckoutView.h"

// The success page's layout ("paymentSuccessfulView"): title "Payment
// Complete"; on a rounded card in the middle of the screen the thanks, the
// order number, a note on the confirmation e-mail and "Watch My Video Now".
class View_SuccessCheckoutView : public Core_SuccessCheckoutView {
  Q_OBJECT
 public:
  inline static const QString TITLE = QStringLiteral("Payment Complete");
  inline static const QString THANK_YOU = QStringLiteral("Thank you for your order!");
  inline static const QString ORDER_NUMBER_CAPTION = QStringLiteral("Your order number");
  inline static const QString EMAIL_NOTIFICATION =
      QStringLiteral("A confirmation has been sent to your e-mail address. Your title is waiting in your library.");

  explicit View_SuccessCheckoutView(QWidget* parent = nullptr);

  QLabel* lbThankyou() const { return m_lbThankyou; }
  QLabel* lbEmailNotification() const { return m_lbEmailNotification; }

 protected:
  void createLayoutParts() override;

 private:
  QPointer<QLabel> m_lbThankyou;
  QPointer<QLabel> m_lbEmailNotification;
};
