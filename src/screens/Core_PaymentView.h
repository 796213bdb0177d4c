#pragma once

#include <QJsonValue>
#include <QLabel>
#include <QPointer>
#include <QVariantMap>

#include <cmath>
#include <functional>
#include <optional>

#include "framework/Button.h"
#include "framework/Scroller.h"
#include "kit/CustomAlertButton.h"
#include "kit/TextInput.h"
#include "screens/IStageInputView.h"
#include "shell/Core_View.h"

class CustomAlertEvent;
class ServiceError;
class StageInputLock;

// The application's own checkout of one product ("paymentPopupView" while
// the web checkout is off): the order line and the poster, one voucher code,
// the card's security code (CCV), and the order placed through the backend's
// cart and checkout calls. Card and billing details are edited in the shop's
// pages only; when the backend misses them the screen offers those pages.
//
// Data keys: `orderData` (the product: its `productId`, else its `id`, is
// what is bought), `orderPreviewText` (the order line, "OWN SD $9.99"),
// `imageUrl` (the poster), `videoType` (handed to the success screen). The
// screen remembers in data()->dataCache() that the payment details were
// checked and the voucher applied (its total and masked code), so a screen
// rebuilt after a visit to the card pages shows the same order again.
//
// States: "normal"; "voucherHasApplied" (a voucher with a total above 0);
// "noCvvRequired" (a voucher that makes the order free: no CCV is asked).
//
// The security code is never stored, cached or logged; the input is emptied
// when the screen leaves. Without an order object the screen shows a warning
// in place of the checkout.
class Core_PaymentView : public Core_View, public IStageInputView {
  Q_OBJECT
 public:
  inline static const QString STATE_NORMAL = QStringLiteral("normal");
  inline static const QString STATE_VOUCHER_HAS_APPLIED = QStringLiteral("voucherHasApplied");
  inline static const QString STATE_NO_CVV_REQUIRED = QStringLiteral("noCvvRequired");
  inline static const QString PROMOTION_CODE_TOO_SHORT =
      QStringLiteral("Promotion code must contains at least 3 characters");
  inline static const QString NO_ORDER = QStringLiteral("There is no order to check out.");
  inline static const QString UPDATE_NOW_LABEL = QStringLiteral("Update Now");
  inline static const QString LATER_LABEL = QStringLiteral("Later");
  inline static const QString LOGIN_NOW_LABEL = QStringLiteral("Login Now");
  static constexpr int CCV_LENGTH = 3;
  static constexpr int VOUCHER_MAX_CHARS = 50;
  static constexpr int MIN_VOUCHER_LENGTH = 3;

  // The pieces of the screen's own rules, as plain functions.
  // The product id sent: `productId` when set and not empty, else `id`.
  static QString productIdOf(const QVariantMap& orderData);
  // About half of the code hidden: round(L/4) characters at each end, "X" between.
  static QString maskedVoucherCode(const QString& code);
  // The order line cut after its first "$" with the total (two decimals) appended.
  static QString newPriceLine(const QString& orderLine, double total);
  // The voucher answer's total when it is strictly below its original price; none otherwise.
  static std::optional<double> acceptedVoucherTotal(const QJsonValue& answer);

  explicit Core_PaymentView(QWidget* parent = nullptr);
  ~Core_PaymentView() override;

  QString currentState() const { return m_state; }
  double grandTotal() const { return m_grandTotal; }
  bool willCheckoutWithPromotion() const { return m_willCheckoutWithPromotion; }
  QVariantMap orderData() const { return m_orderData; }
  bool hasOrder() const { return m_hasOrder; }

  Scroller* scroller() const { return m_parts.scroller; }
  QLabel* image() const { return m_parts.image; }
  QLabel* orderDetail() const { return m_parts.orderDetail; }
  TextInput* ccvTextInput() const { return m_parts.ccvTextInput; }
  Button* checkoutButton() const { return m_parts.checkoutButton; }
  QLabel* promotionVoucherLabel() const { return m_parts.promotionVoucherLabel; }
  TextInput* voucherTextInput() const { return m_parts.voucherTextInput; }
  Button* redeemVoucherButton() const { return m_parts.redeemVoucherButton; }
  Button* updateCreditCardButton() const { return m_parts.updateCreditCardButton; }

  void showProcessIndicatorError(const QString& message) override;
  void reEnableInputInView(const CustomAlertEvent* event) override;

 protected:
  // The layout's pieces; each may be missing.
  struct Parts {
    QPointer<Scroller> scroller;
    QPointer<QLabel> image;
    QPointer<QLabel> orderDetail;
    QPointer<TextInput> ccvTextInput;
    QPointer<Button> checkoutButton;
    QPointer<QLabel> promotionVoucherLabel;
    QPointer<TextInput> voucherTextInput;
    QPointer<Button> redeemVoucherButton;
    QPointer<Button> updateCreditCardButton;
  };
  struct VoucherResult {
    double grandTotal = std::nan("");
    QString voucherCode;
  };

  void createChildren() override;
  // The layout makes its parts here and hands them over with setParts().
  virtual void createLayoutParts() {}
  void setParts(const Parts& parts);
  // The layout shows a state (headings, what takes room); the base has
  // already shown or hidden the voucher label and the CCV input.
  virtual void commitState(const QString& state) { Q_UNUSED(state); }
  void onViewActiveHandler() override;
  void onViewDeActiveHandler() override;

  virtual void onRedeemVoucherButtonClick();
  virtual void onRedeemVoucherComplete(const std::optional<VoucherResult>& result);
  void updateNewPriceLabel(double total);
  void displayAppliedVoucherCodeLabel(const QString& code);
  virtual void onCheckoutButtonClickEvent();
  void checkoutWithPromotion(const QVariantMap& requestData);
  void checkoutWithoutPromotion(const QVariantMap& requestData);
  void onCompleteCheckout(const QJsonValue& result);
  void onCheckoutError(const ServiceError& error);
  bool isValidCCVInputNumber() const;
  virtual void onUpdateCreditCardButtonClick();
  virtual void onScrollerTouchStart();
  virtual void onScrollerTouchEnd();
  // Sets the CCV input's limits (3 characters, digits, the numeric keyboard).
  void applyCcvLimits();
  // Keeps the inputs off while a call runs; they come back when its alert has
  // gone or when the call ends without one.
  void holdInputsDuringCall();
  StageInputLock* inputLock() const { return m_inputLock; }

 private:
  using Step = std::function<void()>;
  using Failure = std::function<void(const ServiceError&)>;
  void call(const QString& endpoint, const QVariantMap& fields, const QString& progress,
            std::function<void(const QJsonValue&)> onSuccess, Failure onError);
  void showConfirmation(const QString& message, const QList<CustomAlertButton>& buttons,
                        std::function<void(const CustomAlertEvent&)> onClose);
  void askToUpdate(const QString& message, const QString& viewId);
  void showLoginRequired();
  bool mayStartCalls();
  void preCheckPaymentDetails();
  void restoreVoucher();
  void onPreCheckoutError(const ServiceError& error);
  void setState(const QString& state);
  void removeVoucherControls();
  void writeDataCache();
  void releaseInputs();

  Parts m_parts;
  QVariantMap m_orderData;
  bool m_hasOrder = false;
  double m_grandTotal = std::nan("");
  bool m_willCheckoutWithPromotion = false;
  bool m_callRunning = false;
  QString m_state = STATE_NORMAL;
  StageInputLock* m_inputLock = nullptr;
};
