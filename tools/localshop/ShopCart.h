#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

#include "ShopCatalogue.h"
#include "ShopReply.h"

// The application's own checkout at the shop: one cart per backend session,
// filled and paid through the API ("index/clearCart/", "index/addToCart/",
// "index/preCheckout/", "index/checkout/", "index/clearVoucher/",
// "index/applyVoucher/"). A cart holds purchase options (by product id) and
// at most one voucher of tools/localshop/data/vouchers.json. The pre-checkout
// answers 10001 without a billing address and 10002 without a card; the
// checkout asks for both (the card only for an order above 0) and, for an
// order above 0, a security code of 3 digits, which is checked and kept
// nowhere. A placed order puts what it bought into the account's library.
class ShopCart {
 public:
  // What the shop knows of the account behind a session.
  struct Account {
    QString username;
    bool hasBillingAddress = false;
    bool hasCard = false;
  };

  explicit ShopCart(ShopCatalogue* catalogue);

  // The answer to one cart endpoint for the session.
  ShopReply handle(const QByteArray& endpoint, const QMap<QString, QString>& form, const QString& sessionId,
                   const Account& account);
  // Runs for each order placed: the account and the names of what it bought.
  void setOrderPlacedHandler(std::function<void(const QString&, const QStringList&)> handler) {
    orderPlaced_ = std::move(handler);
  }

  // The product ids in a session's cart and its voucher code ("" without one).
  QList<int> productsIn(const QString& sessionId) const;
  QString voucherOf(const QString& sessionId) const { return carts_.value(sessionId).voucher; }

  // The order's total for a cart of that price with the voucher (which must be known).
  double totalWith(double price, const QString& voucherCode) const;

 private:
  struct Item {
    int productId = 0;
    ShopCatalogue::Option option;
  };
  struct Cart {
    QList<Item> items;
    QString voucher;
  };

  double priceOf(const Cart& cart) const;
  QJsonObject voucher(const QString& code) const;

  ShopCatalogue* catalogue_;
  QJsonArray vouchers_;
  QHash<QString, Cart> carts_;
  int nextOrder_ = 100001;
  std::function<void(const QString&, const QStringList&)> orderPlaced_;
};
