#include "screens/Core_PaymentView.h"

#include <QJsonObject>

#include "framework/ViewData.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlertEvent.h"
#include "kit/ImageCache.h"
#include "kit/ProcessIndicator.h"
#include "kit/StageInputLock.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "services/NetworkUtils.h"
#include "services/ServiceError.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileDataService.h"
#include "shell/MobileUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

namespace {

const QString kHasChecked = QStringLiteral("hasCheckedPaymentDetails");
const QString kGrandTotal = QStringLiteral("grandTotal");
const QString kVoucherCode = QStringLiteral("redeemVoucherCode");

bool isBillingAddressError(const ServiceError& e) {
  return e.hasErrorId(AIRErrorUtils::ERROR_ID_NO_BILLING_ADDRESS) ||
         e.hasErrorId(AIRErrorUtils::ERROR_ID_FAILED_TO_GET_BILLING_ADDRESS);
}

bool isPaymentDetailError(const ServiceError& e) { return e.hasErrorId(AIRErrorUtils::ERROR_ID_NO_PAYMENT_DETAIL); }

// A number of an answer, also one sent as text; NaN for anything else.
double numberOf(const QJsonValue& v) {
  if (v.isDouble()) return v.toDouble();
  if (v.isString()) {
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : std::nan("");
  }
  return std::nan("");
}

}  // namespace

QString Core_PaymentView::productIdOf(const QVariantMap& orderData) {
  const QVariant productId = orderData.value(QStringLiteral("productId"));
  if (productId.isValid() && !productId.isNull() && !productId.toString().isEmpty()) return productId.toString();
  return orderData.value(QStringLiteral("id")).toString();
}

QString Core_PaymentView::maskedVoucherCode(const QString& code) {
  const qsizetype length = code.size();
  const qsizetype n = qsizetype(std::floor(double(length) / 4.0 + 0.5));
  const qsizetype hidden = length - 2 * n;
  if (hidden < 1) return code.left(n) + code.right(qMin(n, qMax<qsizetype>(0, length - n)));
  return code.left(n) + QString(hidden, QLatin1Char('X')) + code.right(n);
}

QString Core_PaymentView::newPriceLine(const QString& orderLine, double total) {
  const QString amount = QString::number(total, 'f', 2);
  const qsizetype dollar = orderLine.indexOf(QLatin1Char('$'));
  if (dollar < 0) return amount;
  return orderLine.left(dollar + 1) + amount;
}

std::optional<double> Core_PaymentView::acceptedVoucherTotal(const QJsonValue& answer) {
  const QJsonObject o = answer.toObject();
  double total = 0;
  double original = 0;
  const QJsonValue grand = o.value(QStringLiteral("grandTotal"));
  if (!grand.isUndefined() && !grand.isNull()) total = numberOf(grand);
  const QJsonValue price = o.value(QStringLiteral("originalPrice"));
  const double originalNumber = numberOf(price);
  if (!price.isUndefined() && !price.isNull() && !(price.isString() && price.toString().isEmpty()) &&
      !std::isnan(originalNumber) && originalNumber != 0)
    original = originalNumber;
  if (std::isnan(total) || !(total < original)) return std::nullopt;
  return total;
}

Core_PaymentView::Core_PaymentView(QWidget* parent) : Core_View(parent), m_inputLock(new StageInputLock(this)) {
  setShowBackButton(true);
}

Core_PaymentView::~Core_PaymentView() = default;

void Core_PaymentView::setParts(const Parts& parts) {
  m_parts = parts;
  m_inputLock->setInputs({parts.ccvTextInput, parts.voucherTextInput});
}

void Core_PaymentView::createChildren() {
  Core_View::createChildren();
  if (!data()) return;
  const QVariant order = data()->value(QStringLiteral("orderData"));
  m_hasOrder = order.typeId() == QMetaType::QVariantMap;
  if (!m_hasOrder) {
    showWarningScreen(NO_ORDER);
    return;
  }
  createLayoutParts();
  const StyleReader s = styles();
  if (m_parts.orderDetail) m_parts.orderDetail->setText(data()->value(QStringLiteral("orderPreviewText")).toString());
  if (m_parts.image) {
    if (s.has(QStringLiteral("imageWidth"))) m_parts.image->setFixedWidth(s.integer(QStringLiteral("imageWidth")));
    if (s.has(QStringLiteral("imageHeight"))) m_parts.image->setFixedHeight(s.integer(QStringLiteral("imageHeight")));
    const QString url = data()->value(QStringLiteral("imageUrl")).toString();
    if (!url.isEmpty()) {
      QPointer<QLabel> image = m_parts.image;
      ImageCache::getInstance()->cache->load(url, image, [image](const QImage& bitmap) {
        if (!image || bitmap.isNull()) return;
        const QSize size = image->width() > 0 && image->height() > 0 ? image->size() : bitmap.size();
        image->setPixmap(QPixmap::fromImage(bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
      });
    }
  }
  if (m_parts.scroller) {
    connect(m_parts.scroller, &Scroller::touchInteractionStart, this, [this] { onScrollerTouchStart(); });
    connect(m_parts.scroller, &Scroller::touchInteractionEnd, this, [this] { onScrollerTouchEnd(); });
  }
  applyCcvLimits();
  if (m_parts.ccvTextInput) {
    m_parts.ccvTextInput->setReturnKeyLabel(QStringLiteral("done"));
    m_parts.ccvTextInput->setDisplayAsPassword(true);
  }
  if (m_parts.voucherTextInput) {
    m_parts.voucherTextInput->setMaxChars(VOUCHER_MAX_CHARS);
    m_parts.voucherTextInput->setSoftKeyboardType(QStringLiteral("default"));
    m_parts.voucherTextInput->setReturnKeyLabel(QStringLiteral("done"));
  }
  if (m_parts.checkoutButton)
    connect(m_parts.checkoutButton, &Button::clicked, this, [this] { onCheckoutButtonClickEvent(); });
  if (m_parts.redeemVoucherButton)
    connect(m_parts.redeemVoucherButton, &Button::clicked, this, [this] { onRedeemVoucherButtonClick(); });
  if (m_parts.updateCreditCardButton)
    connect(m_parts.updateCreditCardButton, &Button::clicked, this, [this] { onUpdateCreditCardButtonClick(); });
  m_orderData = order.toMap();
  setState(STATE_NORMAL);
}

void Core_PaymentView::applyCcvLimits() {
  if (!m_parts.ccvTextInput) return;
  m_parts.ccvTextInput->setMaxChars(CCV_LENGTH);
  m_parts.ccvTextInput->setRestrict(QStringLiteral("0-9"));
  m_parts.ccvTextInput->setSoftKeyboardType(QStringLiteral("number"));
}

void Core_PaymentView::onViewActiveHandler() {
  Core_View::onViewActiveHandler();
  if (!m_hasOrder) return;
  preCheckPaymentDetails();
  restoreVoucher();
}

void Core_PaymentView::preCheckPaymentDetails() {
  ViewDataPtr cache = data() ? data()->dataCache() : nullptr;
  if (cache && cache->value(kHasChecked).toBool()) return;
  if (!NetworkUtils::isOnline()) return;
  QPointer<Core_PaymentView> self(this);
  MobileDataService::callAjaxService(
      DataService::API_PAYMENT_PRE_CHECKOUT, [](const QJsonValue&) {},
      [self](const ServiceError& error) {
        if (!self || !self->isActive() || error.isTransportFailure()) return;
        if (isBillingAddressError(error))
          self->askToUpdate(AIRErrorUtils::NO_BILLING_ADDRESS,
                            ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
        else if (isPaymentDetailError(error))
          self->askToUpdate(AIRErrorUtils::NO_PAYMENT_DETAILS,
                            ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
      });
}

void Core_PaymentView::restoreVoucher() {
  ViewDataPtr cache = data() ? data()->dataCache() : nullptr;
  if (!cache) return;
  const QString code = cache->value(kVoucherCode).toString();
  bool ok = false;
  const double total = cache->value(kGrandTotal).toDouble(&ok);
  if (code.isEmpty() || !ok || std::isnan(total)) return;
  onRedeemVoucherComplete(VoucherResult{total, code});
}

void Core_PaymentView::onViewDeActiveHandler() {
  for (Button* b : {m_parts.checkoutButton.data(), m_parts.redeemVoucherButton.data(),
                    m_parts.updateCreditCardButton.data()})
    if (b) disconnect(b, &Button::clicked, this, nullptr);
  if (m_hasOrder) writeDataCache();
  // Left while a call of a sequence runs (the back key works under the busy
  // overlay): its answer will find no screen, so the overlay goes now.
  if (m_callRunning) ProcessIndicator::close();
  m_callRunning = false;
  // The security code never outlives the screen, whatever becomes of its native field.
  if (m_parts.ccvTextInput) m_parts.ccvTextInput->setText(QString());
  Core_View::onViewDeActiveHandler();
}

void Core_PaymentView::writeDataCache() {
  initDataCache();
  ViewDataPtr cache = data()->dataCache();
  cache->setValue(kHasChecked, true);
  cache->setValue(kGrandTotal, m_grandTotal);
  cache->setValue(kVoucherCode, m_parts.promotionVoucherLabel ? m_parts.promotionVoucherLabel->text() : QString());
}

// ---- Voucher

void Core_PaymentView::onRedeemVoucherButtonClick() {
  MobileUtils::removeAppFocus();
  const QString productId = productIdOf(m_orderData);
  const QString code = m_parts.voucherTextInput ? m_parts.voucherTextInput->text().trimmed() : QString();
  if (code.size() < MIN_VOUCHER_LENGTH) {
    showProcessIndicatorError(PROMOTION_CODE_TOO_SHORT);
    return;
  }
  if (!mayStartCalls()) return;
  holdInputsDuringCall();
  QPointer<Core_PaymentView> self(this);
  const Failure stop = [self](const ServiceError& e) {
    if (self) self->onCheckoutError(e);
  };
  const auto apply = [self, code](const QJsonValue& answer) {
    if (!self) return;
    const std::optional<double> total = acceptedVoucherTotal(answer);
    if (!total) {
      self->showProcessIndicatorError(AIRMessageUtils::PROMOTION_WRONG_VOUCHER_CODE);
      return;
    }
    self->releaseInputs();
    self->onRedeemVoucherComplete(VoucherResult{*total, code});
  };
  const auto applyVoucher = [self, code, apply, stop](const QJsonValue&) {
    if (self)
      self->call(DataService::API_PROMOTION_APPLY_VOUCHER, {{QStringLiteral("voucherCode"), code}},
                 AIRMessageUtils::PROMOTION_APPLYING_VOUCHER, apply, stop);
  };
  const auto addToCart = [self, productId, applyVoucher, stop] {
    if (self)
      self->call(DataService::API_PAYMENT_ADD_TO_CART, {{QStringLiteral("productID"), productId}},
                 AIRMessageUtils::PROMOTION_APPLYING_VOUCHER, applyVoucher, stop);
  };
  const auto preCheckout = [self, addToCart, stop](const QJsonValue&) {
    if (!self) return;
    self->call(
        DataService::API_PAYMENT_PRE_CHECKOUT, {}, AIRMessageUtils::PROMOTION_PREPARE_TO_REDEEM,
        [addToCart](const QJsonValue&) { addToCart(); },
        [addToCart, stop](const ServiceError& e) {
          // Missing card or billing details do not stop a redemption.
          if (isPaymentDetailError(e) || isBillingAddressError(e)) addToCart();
          else stop(e);
        });
  };
  const auto clearVoucher = [self, preCheckout, stop](const QJsonValue&) {
    if (self)
      self->call(DataService::API_PROMOTION_CLEAR_VOUCHER, {}, AIRMessageUtils::PROMOTION_LOADING_USER_DETAILS,
                 preCheckout, stop);
  };
  call(DataService::API_PAYMENT_CLEAR_CART, {}, AIRMessageUtils::PROMOTION_INITIALIZE, clearVoucher, stop);
}

void Core_PaymentView::onRedeemVoucherComplete(const std::optional<VoucherResult>& result) {
  if (!result) {
    m_willCheckoutWithPromotion = false;
    return;
  }
  if (!std::isnan(result->grandTotal)) {
    m_grandTotal = result->grandTotal;
    updateNewPriceLabel(m_grandTotal);
    m_willCheckoutWithPromotion = true;
    if (m_grandTotal == 0) setState(STATE_NO_CVV_REQUIRED);
    else if (m_grandTotal > 0) setState(STATE_VOUCHER_HAS_APPLIED);
  }
  if (!result->voucherCode.isEmpty()) displayAppliedVoucherCodeLabel(result->voucherCode);
  removeVoucherControls();
}

void Core_PaymentView::removeVoucherControls() {
  if (m_parts.redeemVoucherButton) {
    disconnect(m_parts.redeemVoucherButton, &Button::clicked, this, nullptr);
    m_parts.redeemVoucherButton->hide();
    m_parts.redeemVoucherButton->deleteLater();
    m_parts.redeemVoucherButton = nullptr;
  }
  if (m_parts.voucherTextInput) {
    m_parts.voucherTextInput->hide();
    m_parts.voucherTextInput->deleteLater();
    m_parts.voucherTextInput = nullptr;
  }
}

void Core_PaymentView::updateNewPriceLabel(double total) {
  if (m_parts.orderDetail) m_parts.orderDetail->setText(newPriceLine(m_parts.orderDetail->text(), total));
}

void Core_PaymentView::displayAppliedVoucherCodeLabel(const QString& code) {
  if (m_parts.promotionVoucherLabel) m_parts.promotionVoucherLabel->setText(maskedVoucherCode(code));
}

void Core_PaymentView::setState(const QString& state) {
  m_state = state;
  const bool voucher = state != STATE_NORMAL;
  if (m_parts.promotionVoucherLabel) m_parts.promotionVoucherLabel->setVisible(voucher);
  if (m_parts.ccvTextInput && state == STATE_NO_CVV_REQUIRED) m_parts.ccvTextInput->hide();
  commitState(state);
}

// ---- Checkout

bool Core_PaymentView::isValidCCVInputNumber() const {
  return m_parts.ccvTextInput && m_parts.ccvTextInput->text().size() == CCV_LENGTH;
}

void Core_PaymentView::onCheckoutButtonClickEvent() {
  MobileUtils::removeAppFocus();
  QVariantMap request{{QStringLiteral("productID"), productIdOf(m_orderData)}};
  if (m_willCheckoutWithPromotion && m_grandTotal == 0) {
    checkoutWithPromotion(request);
    return;
  }
  if (!isValidCCVInputNumber()) {
    showProcessIndicatorError(AIRMessageUtils::CHECKOUT_INVALID_CCV_INPUT);
    return;
  }
  request.insert(QStringLiteral("cvv"), m_parts.ccvTextInput->text());
  if (m_willCheckoutWithPromotion) checkoutWithPromotion(request);
  else checkoutWithoutPromotion(request);
}

void Core_PaymentView::checkoutWithPromotion(const QVariantMap& requestData) {
  if (!mayStartCalls()) return;
  holdInputsDuringCall();
  QPointer<Core_PaymentView> self(this);
  const auto place = [self, requestData](const QJsonValue&) {
    if (!self) return;
    self->call(
        DataService::API_PAYMENT_FINALIZE_CHECKOUT, requestData, AIRMessageUtils::CHECKOUT_SUBMITTING_ORDER,
        [self](const QJsonValue& r) {
          if (self) self->onCompleteCheckout(r);
        },
        [self](const ServiceError& e) {
          if (self) self->onCheckoutError(e);
        });
  };
  call(DataService::API_PAYMENT_PRE_CHECKOUT, {}, AIRMessageUtils::CHECKOUT_PREPARE_TO_CHECKOUT, place,
       [self, place](const ServiceError& e) {
         if (!self) return;
         if (self->m_grandTotal != 0) {
           self->onPreCheckoutError(e);
           return;
         }
         // A free order needs no card: only a missing billing address stops it.
         if (isBillingAddressError(e))
           self->askToUpdate(AIRMessageUtils::CHECKOUT_ASK_TO_UPDATE_BILLING_ADDRESS,
                             ViewsUtils::VIEW_USER_BILLING_ADDRESS_DETAILS);
         else
           place(QJsonValue());
       });
}

void Core_PaymentView::checkoutWithoutPromotion(const QVariantMap& requestData) {
  if (!mayStartCalls()) return;
  holdInputsDuringCall();
  QPointer<Core_PaymentView> self(this);
  const Failure stop = [self](const ServiceError& e) {
    if (self) self->onCheckoutError(e);
  };
  const auto place = [self, requestData, stop](const QJsonValue&) {
    if (!self) return;
    self->call(
        DataService::API_PAYMENT_FINALIZE_CHECKOUT, requestData, AIRMessageUtils::CHECKOUT_SUBMITTING_ORDER,
        [self](const QJsonValue& r) {
          if (self) self->onCompleteCheckout(r);
        },
        stop);
  };
  const auto preCheckout = [self, place](const QJsonValue&) {
    if (!self) return;
    self->call(DataService::API_PAYMENT_PRE_CHECKOUT, {}, AIRMessageUtils::CHECKOUT_PREPARE_TO_CHECKOUT, place,
               [self](const ServiceError& e) {
                 if (self) self->onPreCheckoutError(e);
               });
  };
  const auto addToCart = [self, requestData, preCheckout, stop](const QJsonValue&) {
    if (self)
      self->call(DataService::API_PAYMENT_ADD_TO_CART, requestData, AIRMessageUtils::CHECKOUT_LOADING_USER_DETAILS,
                 preCheckout, stop);
  };
  call(DataService::API_PAYMENT_CLEAR_CART, {}, AIRMessageUtils::CHECKOUT_INITIALIZE, addToCart, stop);
}

void Core_PaymentView::onPreCheckoutError(const ServiceError& error) {
  if (isPaymentDetailError(error))
    askToUpdate(AIRErrorUtils::NO_PAYMENT_DETAILS, ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
  else if (isBillingAddressError(error))
    askToUpdate(AIRMessageUtils::CHECKOUT_ASK_TO_UPDATE_BILLING_ADDRESS,
                ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
  else
    onCheckoutError(error);
}

void Core_PaymentView::onCompleteCheckout(const QJsonValue& result) {
  ViewController::pushViewWithData(
      ViewsUtils::VIEW_PAYMENT_SUCCESSFUL,
      ViewData::create({{QStringLiteral("orderID"), result.toObject().value(QStringLiteral("orderID")).toVariant()},
                        {QStringLiteral("videoType"), data()->value(QStringLiteral("videoType"))}}));
}

void Core_PaymentView::onCheckoutError(const ServiceError& error) {
  if (error.isTransportFailure()) return;  // the backend service has shown its own alert
  showProcessIndicatorError(error.message());
}

void Core_PaymentView::onUpdateCreditCardButtonClick() {
  ViewController::pushViewWithData(ViewsUtils::VIEW_USER_CREDIT_CARD_AND_BILLING_ADDRESS_DETAILS);
}

// ---- Calls, alerts and inputs

void Core_PaymentView::call(const QString& endpoint, const QVariantMap& fields, const QString& progress,
                            std::function<void(const QJsonValue&)> onSuccess, Failure onError) {
  QPointer<Core_PaymentView> self(this);
  m_callRunning = true;
  const auto ended = [self] {
    if (self) self->m_callRunning = false;
  };
  MobileDataService::callAjaxService(
      endpoint,
      [ended, onSuccess](const QJsonValue& v) {
        ended();
        if (onSuccess) onSuccess(v);
      },
      [ended, onError](const ServiceError& e) {
        ended();
        if (onError) onError(e);
      },
      fields, false, progress, {},
      // An answer without outcome ends the sequence without a word.
      [self, ended] {
        ended();
        if (self) self->releaseInputs();
      });
}

bool Core_PaymentView::mayStartCalls() {
  if (!NetworkUtils::isOnline()) {
    showProcessIndicatorError(AIRMessageUtils::NO_INTERNET);
    return false;
  }
  if (!AIRAppUtils::isValidLoggedInUser()) {
    showLoginRequired();
    return false;
  }
  return true;
}

void Core_PaymentView::showLoginRequired() {
  showConfirmation(AIRMessageUtils::REQUIRED_LOGIN, {{LOGIN_NOW_LABEL, QVariant(), QString()}},
                   [](const CustomAlertEvent&) {
                     ViewController::pushViewWithData(ViewsUtils::VIEW_LOGIN, nullptr, ViewsUtils::INDEX_USER_ACCOUNT);
                   });
}

void Core_PaymentView::askToUpdate(const QString& message, const QString& viewId) {
  showConfirmation(message, {{UPDATE_NOW_LABEL, true, QString()}, {LATER_LABEL, false, QString()}},
                   [viewId](const CustomAlertEvent& event) {
                     if (event.value().toBool()) ViewController::pushViewWithData(viewId);
                   });
}

void Core_PaymentView::showConfirmation(const QString& message, const QList<CustomAlertButton>& buttons,
                                        std::function<void(const CustomAlertEvent&)> onClose) {
  m_inputLock->lock();
  QPointer<Core_PaymentView> self(this);
  CustomAlert::warning(message, buttons, [self, onClose](const CustomAlertEvent& event) {
    if (self) self->reEnableInputInView(&event);
    if (onClose) onClose(event);
  });
}

void Core_PaymentView::showProcessIndicatorError(const QString& message) {
  m_inputLock->lock();
  QPointer<Core_PaymentView> self(this);
  ProcessIndicator::error(message, [self](const CustomAlertEvent& event) {
    if (self) self->reEnableInputInView(&event);
  });
}

void Core_PaymentView::reEnableInputInView(const CustomAlertEvent*) {
  m_inputLock->release();
  if (m_parts.voucherTextInput) applyCcvLimits();
}

void Core_PaymentView::holdInputsDuringCall() { m_inputLock->lock(); }

void Core_PaymentView::releaseInputs() { m_inputLock->release(); }

void Core_PaymentView::onScrollerTouchStart() {
  if (m_parts.ccvTextInput) m_parts.ccvTextInput->setEnabled(false);
  if (m_parts.voucherTextInput) m_parts.voucherTextInput->setEnabled(false);
}

void Core_PaymentView::onScrollerTouchEnd() {
  if (m_inputLock->isLocked()) return;  // an alert or a call holds them
  if (m_parts.ccvTextInput) m_parts.ccvTextInput->setEnabled(true);
  if (m_parts.voucherTextInput) m_parts.voucherTextInput->setEnabled(true);
}
