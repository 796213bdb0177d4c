/*
 * Keeps the carts in memory by session id and answers the cart endpoints through handle(), which
 * picks the branch by endpoint name. Adding a product asks the catalogue for its option and stores
 * that in the cart; checkout prices the stored options, hands them to the catalogue's library and
 * drops the cart. Vouchers are read once, at construction.
 */
#include "ShopCart.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr int kNoBillingAddress = 10001;
constexpr int kNoPaymentDetail = 10002;
constexpr int kPaymentError = 10004;
constexpr int kIncompleteRequest = 10006;
constexpr int kNoProduct = 10008;
constexpr int kOwnMessage = 10003;

bool isSecurityCode(const QString& text) {
  static const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
  return threeDigits.match(text).hasMatch();
}

double cents(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace

ShopCart::ShopCart(ShopCatalogue* catalogue) : catalogue_(catalogue) {
  QFile file(QStringLiteral(":/localshop/vouchers.json"));
  if (file.open(QIODevice::ReadOnly)) vouchers_ = QJsonDocument::fromJson(file.readAll()).array();
}

QList<int> ShopCart::productsIn(const QString& sessionId) const {
  QList<int> ids;
  for (const Item& item : carts_.value(sessionId).items) ids.append(item.productId);
  return ids;
}

// Codes match whatever their case, and an unknown code gives an empty object.
QJsonObject ShopCart::voucher(const QString& code) const {
  for (const QJsonValue& v : vouchers_)
    if (v.toObject().value("code").toString().compare(code, Qt::CaseInsensitive) == 0) return v.toObject();
  return {};
}

// The percentage wins if a voucher has both kinds of discount. 25 percent off 9.99 is 7.4925,
// rounded to 7.49; an amount of 15 off 9.99 would be negative and becomes 0.
double ShopCart::totalWith(double price, const QString& voucherCode) const {
  const QJsonObject v = voucher(voucherCode);
  double total = price;
  if (v.contains("percentOff")) total = price * (1.0 - v.value("percentOff").toDouble() / 100.0);
  else total = price - v.value("amountOff").toDouble();
  return cents(std::max(0.0, total));
}

double ShopCart::priceOf(const Cart& cart) const {
  double price = 0;
  for (const Item& item : cart.items) price += item.option.price;
  return cents(price);
}

ShopReply ShopCart::handle(const QByteArray& endpoint, const QMap<QString, QString>& form, const QString& sessionId,
                           const Account& account) {
  // Looking up the session creates an empty cart if there is none, so the branches below need no
  // check for a missing one.
  Cart& cart = carts_[sessionId];
  if (endpoint == "index/clearCart/") {
    cart = Cart();
    return ShopReply::data(true);
  }
  if (endpoint == "index/clearVoucher/") {
    cart.voucher.clear();
    return ShopReply::data(true);
  }
  if (endpoint == "index/addToCart/") {
    bool ok = false;
    const int id = form.value("productID").toInt(&ok);
    if (!ok) return ShopReply::error(kIncompleteRequest, "Incomplete Request Data");
    if (form.contains("cvv") && !isSecurityCode(form.value("cvv")))
      return ShopReply::error(kPaymentError, "Payment Error");
    Item item;
    item.productId = id;
    // The option, price included, is stored at this point, and later totals use it without asking
    // the catalogue again.
    if (!catalogue_->optionOfProduct(id, &item.option)) return ShopReply::error(kNoProduct, "Current Product Does Not Exist");
    // Adding a held product again reports success but leaves the cart as it is, so a repeated
    // request can't charge twice.
    for (const Item& held : cart.items)
      if (held.productId == id) return ShopReply::data(true);
    cart.items.append(item);
    return ShopReply::data(true);
  }
  if (endpoint == "index/preCheckout/") {
    if (!account.hasBillingAddress) return ShopReply::error(kNoBillingAddress, "No Billing Address Available");
    if (!account.hasCard) return ShopReply::error(kNoPaymentDetail, "No Payment Details Available");
    return ShopReply::data(true);
  }
  if (endpoint == "index/applyVoucher/") {
    if (cart.items.isEmpty()) return ShopReply::error(kIncompleteRequest, "Your cart is empty.");
    const QString code = form.value("voucherCode").trimmed();
    if (code.isEmpty() || voucher(code).isEmpty()) return ShopReply::error(kOwnMessage, "This voucher code is not valid.");
    // The voucher list's own spelling is stored, not the user's.
    cart.voucher = voucher(code).value("code").toString();
    const double price = priceOf(cart);
    return ShopReply::data(QJsonObject{{"grandTotal", totalWith(price, cart.voucher)}, {"originalPrice", price}});
  }
  if (endpoint == "index/checkout/") {
    if (cart.items.isEmpty()) return ShopReply::error(kIncompleteRequest, "Your cart is empty.");
    if (!account.hasBillingAddress) return ShopReply::error(kNoBillingAddress, "No Billing Address Available");
    const double total = cart.voucher.isEmpty() ? priceOf(cart) : totalWith(priceOf(cart), cart.voucher);
    // The test uses the discounted total, so a voucher that brings the order to 0 needs neither
    // card nor security code.
    if (total > 0) {
      if (!account.hasCard) return ShopReply::error(kNoPaymentDetail, "No Payment Details Available");
      if (!isSecurityCode(form.value("cvv"))) return ShopReply::error(kPaymentError, "Payment Error");
    }
    QStringList names;
    for (const Item& item : cart.items) {
      catalogue_->addToLibrary(account.username, item.option);
      names.append(item.option.name);
    }
    // This destroys the cart that the reference above points to, so the names are collected first
    // and the cart must not be used afterwards. The handler below already sees the session without
    // a cart.
    carts_.remove(sessionId);
    const QString order = QString::number(nextOrder_++);
    if (orderPlaced_) orderPlaced_(account.username, names);
    return ShopReply::data(QJsonObject{{"orderID", order}});
  }
  return ShopReply::error(10014, "Unknown endpoint", 404);
}
