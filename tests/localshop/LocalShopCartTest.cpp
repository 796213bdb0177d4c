#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "LocalShop.h"
#include "ShopTestClient.h"

namespace {

constexpr const char* kViewer = "viewer@localshop.test";

// The cart routes as the application calls them: signed, with a session.
class LocalShopCart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shop.listen(0));
    session = shop.issueSession(kViewer);
    shop.setBillingAddress(kViewer, {{"street", "1 Harbour Road"}, {"city", "Port"}});
    shop.setCardLastFour(kViewer, "4242");
  }
  QJsonObject call(const char* endpoint, const QByteArray& fields = {}, const QString& as = {}) {
    const QString id = as.isEmpty() ? session : as;
    const ShopTestClient::Answer a = ShopTestClient::signedPost(shop, LocalShop::apiPath(endpoint), fields,
                                                                {{"Orvo_Cookie_Rewrite", id.toUtf8()}});
    return QJsonDocument::fromJson(a.body).object();
  }
  static int errorOf(const QJsonObject& answer) { return answer.value("error").toInt(); }
  QStringList movieVendors() const {
    QStringList out;
    for (const QJsonValue& v : shop.catalogue().userMovies(kViewer)) out << v.toObject().value("vendor_id").toString();
    return out;
  }
  LocalShop shop;
  QString session;
};

}  // namespace

TEST_F(LocalShopCart, APlainOrderPutsTheTitleIntoTheLibraryAndKeepsNoSecurityCode) {
  EXPECT_FALSE(movieVendors().contains("WD-1001"));
  EXPECT_EQ(call("index/clearCart/").value("data").toBool(), true);
  EXPECT_EQ(call("index/addToCart/", "productID=10013&cvv=123").value("data").toBool(), true);  // OWN SD
  EXPECT_EQ(shop.cart().productsIn(session), QList<int>{10013});
  EXPECT_EQ(call("index/preCheckout/").value("data").toBool(), true);
  const QJsonObject placed = call("index/checkout/", "productID=10013&cvv=123");
  EXPECT_FALSE(placed.value("data").toObject().value("orderID").toString().isEmpty());
  EXPECT_TRUE(movieVendors().contains("WD-1001"));
  EXPECT_EQ(shop.ordersOf(kViewer), QStringList{"The Silent Harbour"});
  EXPECT_TRUE(shop.cart().productsIn(session).isEmpty());
  // The recorded requests show that a code was sent, never the code.
  for (const ShopRequest& r : shop.requests()) {
    EXPECT_FALSE(r.body.contains("123")) << r.body.toStdString();
    if (r.form().contains("cvv")) { EXPECT_EQ(r.form().value("cvv"), "***"); }
  }
  // A season buys its TV show, which the TV list then answers.
  call("index/addToCart/", "productID=30021");
  ASSERT_EQ(errorOf(call("index/checkout/", "productID=30021&cvv=321")), 0);
  bool listed = false;
  for (const QJsonValue& v : shop.catalogue().userShows(kViewer)) listed = listed || v.toObject().value("id").toInt() == 3002;
  EXPECT_TRUE(listed);
}

TEST_F(LocalShopCart, RefusalsOfTheCartAndTheCheckout) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* endpoint;
    QByteArray fields;
    int error;
  };
  const Case cases[] = {
      {"no billing address", [this] { shop.setBillingAddress(kViewer, {}); }, "index/preCheckout/", {}, 10001},
      {"no card", [this] { shop.setCardLastFour(kViewer, {}); }, "index/preCheckout/", {}, 10002},
      {"an unknown product", [] {}, "index/addToCart/", "productID=99", 10008},
      {"no product id", [] {}, "index/addToCart/", "cvv=123", 10006},
      {"a short security code", [] {}, "index/addToCart/", "productID=10013&cvv=12", 10004},
      {"an empty cart", [] {}, "index/checkout/", "productID=10013&cvv=123", 10006},
      {"an unknown voucher", [this] { call("index/addToCart/", "productID=10013"); }, "index/applyVoucher/",
       "voucherCode=NOPE", 10003},
      {"a voucher for an empty cart", [] {}, "index/applyVoucher/", "voucherCode=SAVE2", 10006},
      {"a paid order without a code", [this] { call("index/addToCart/", "productID=10013"); }, "index/checkout/",
       "productID=10013", 10004},
      {"a paid order without a card",
       [this] {
         call("index/addToCart/", "productID=10013");
         shop.setCardLastFour(kViewer, {});
       },
       "index/checkout/", "productID=10013&cvv=123", 10002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    call("index/clearCart/");
    shop.setBillingAddress(kViewer, {{"street", "1 Harbour Road"}, {"city", "Port"}});
    shop.setCardLastFour(kViewer, "4242");
    c.arrange();
    EXPECT_EQ(errorOf(call(c.endpoint, c.fields)), c.error);
  }
  EXPECT_TRUE(shop.ordersOf(kViewer).isEmpty());
  // Without a live session nothing is answered but 10000.
  EXPECT_EQ(errorOf(call("index/clearCart/", {}, QStringLiteral("unknown-session"))), 10000);
}

TEST_F(LocalShopCart, VouchersOfTheFixtureAndOneCartPerSession) {
  struct Case {
    const char* code;
    double total;
  };
  // RENT HD of The Silent Harbour: 3.99.
  for (const Case& c : {Case{"SAVE2", 1.99}, Case{"freeview", 0}, Case{"NOSAVING", 3.99}}) {
    SCOPED_TRACE(c.code);
    call("index/clearCart/");
    call("index/addToCart/", "productID=10012");
    const QJsonObject data = call("index/applyVoucher/", QByteArray("voucherCode=") + c.code).value("data").toObject();
    EXPECT_DOUBLE_EQ(data.value("grandTotal").toDouble(), c.total);
    EXPECT_DOUBLE_EQ(data.value("originalPrice").toDouble(), 3.99);
  }
  EXPECT_EQ(shop.cart().voucherOf(session), "NOSAVING");
  EXPECT_EQ(call("index/clearVoucher/").value("data").toBool(), true);
  EXPECT_EQ(shop.cart().voucherOf(session), "");

  // Another session of the same account has a cart of its own.
  const QString other = shop.issueSession(kViewer);
  EXPECT_TRUE(shop.cart().productsIn(other).isEmpty());
  EXPECT_EQ(shop.cart().productsIn(session), QList<int>{10012});

  // A free order needs neither a card nor a security code.
  shop.setCardLastFour(kViewer, {});
  call("index/applyVoucher/", "voucherCode=FREEVIEW");
  EXPECT_EQ(errorOf(call("index/preCheckout/")), 10002);
  const QJsonObject placed = call("index/checkout/", "productID=10012");
  EXPECT_FALSE(placed.value("data").toObject().value("orderID").toString().isEmpty());
  bool rented = false;
  for (const QJsonValue& v : shop.catalogue().userMovies(kViewer))
    rented = rented || (v.toObject().value("vendor_id").toString() == "WD-1001" && v.toObject().contains("time_left"));
  EXPECT_TRUE(rented);
}

TEST_F(LocalShopCart, EachRouteIsScriptable) {
  for (const char* endpoint : {"index/clearCart/", "index/addToCart/", "index/preCheckout/", "index/checkout/",
                               "index/clearVoucher/", "index/applyVoucher/"}) {
    SCOPED_TRACE(endpoint);
    for (int error : {10001, 10002, 10015, 1}) {
      shop.script(LocalShop::apiPath(endpoint), ShopReply::error(error, "scripted"), 1);
      EXPECT_EQ(errorOf(call(endpoint, "productID=10013")), error);
    }
  }
}

namespace {

// The viewer's episodes of a season that the episode list answers as
// purchased, in SD and in HD.
QStringList purchasedEpisodes(const ShopCatalogue& catalogue, int seasonId, const QString& definition) {
  QStringList out;
  for (const QJsonValue& v : catalogue.tvEpisodes(seasonId, kViewer).value(definition).toArray())
    if (v.toObject().value("purchased").toBool()) out << v.toObject().value("vendor_id").toString();
  return out;
}

QStringList allEpisodes(const ShopCatalogue& catalogue, int seasonId) {
  QStringList out;
  for (const QJsonValue& v : catalogue.tvEpisodes(seasonId, {}).value("SD").toArray())
    out << v.toObject().value("vendor_id").toString();
  return out;
}

bool listsShow(const ShopCatalogue& catalogue, int showId) {
  for (const QJsonValue& v : catalogue.userShows(kViewer))
    if (v.toObject().value("id").toInt() == showId) return true;
  return false;
}

}  // namespace

// One order of each kind the cart takes, placed in turn by the same viewer:
// the price the cart charges and what the library holds afterwards.
TEST_F(LocalShopCart, EachKindOfProductIsSoldAndLandsInTheLibrary) {
  const ShopCatalogue& c = shop.catalogue();
  struct Case {
    const char* what;
    int productId;
    double price;  // < 0: refused
    std::function<void()> check;
  };
  const Case cases[] = {
      {"a movie's option (OWN SD of The Silent Harbour)", 10013, 9.99,
       [&] { EXPECT_TRUE(movieVendors().contains("WD-1001")); }},
      {"a movie's rental (RENT SD of The Silent Harbour)", 10011, 2.99,
       [&] {
         bool rented = false;
         for (const QJsonValue& v : c.userMovies(kViewer))
           rented = rented || (v.toObject().value("vendor_id") == "WD-1001" && v.toObject().contains("time_left"));
         EXPECT_TRUE(rented);
       }},
      {"a show's season option (OWN HD of Starlit Kitchen) buys the whole show", 300504, 24.99,
       [&] {
         EXPECT_TRUE(listsShow(c, 3005));
         for (int season : {30051, 30052}) EXPECT_EQ(purchasedEpisodes(c, season, "SD"), allEpisodes(c, season));
       }},
      {"a season (the third of The Quiet Office) buys its episodes alone", 30033, 19.99,
       [&] {
         EXPECT_TRUE(listsShow(c, 3003));
         EXPECT_EQ(purchasedEpisodes(c, 30033, "SD"), allEpisodes(c, 30033));
         EXPECT_EQ(purchasedEpisodes(c, 30033, "HD").size(), allEpisodes(c, 30033).size());
         EXPECT_TRUE(purchasedEpisodes(c, 30031, "SD").isEmpty());
         EXPECT_TRUE(purchasedEpisodes(c, 30032, "SD").isEmpty());
       }},
      {"an episode (Episode 1 of The Quiet Office) buys itself alone", 5019, 2.49,
       [&] {
         EXPECT_EQ(purchasedEpisodes(c, 30031, "SD"), QStringList{"SONY-5019_OWN_SD"});
         EXPECT_EQ(purchasedEpisodes(c, 30031, "HD"), QStringList{"SONY-5019_OWN_HD"});
       }},
      {"an episode of a show with nothing owned lists the show", 5035, 2.49,
       [&] {
         EXPECT_TRUE(listsShow(c, 3004));
         EXPECT_EQ(purchasedEpisodes(c, 30041, "SD"), QStringList{"UNI-5035_OWN_SD"});
       }},
      {"an unknown id", 99, -1, [] {}},
      {"a show's former option id, now nothing", 30034, -1, [] {}},
      {"a show's id itself", 3003, -1, [] {}},
      {"no id at all", 0, -1, [] {}},
  };
  EXPECT_FALSE(listsShow(c, 3003));
  EXPECT_FALSE(listsShow(c, 3004));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    call("index/clearCart/");
    const QByteArray product = "productID=" + QByteArray::number(k.productId);
    const QJsonObject added = call("index/addToCart/", product);
    if (k.price < 0) {
      EXPECT_EQ(errorOf(added), 10008);
      EXPECT_EQ(added.value("message").toString(), "Current Product Does Not Exist");
      continue;
    }
    ASSERT_EQ(errorOf(added), 0);
    // A voucher that takes nothing off shows the cart's price.
    const QJsonObject priced = call("index/applyVoucher/", "voucherCode=NOSAVING").value("data").toObject();
    EXPECT_DOUBLE_EQ(priced.value("originalPrice").toDouble(), k.price);
    ASSERT_EQ(errorOf(call("index/checkout/", product + "&cvv=321")), 0);
    k.check();
  }
}

// Each product id names one thing: a title, a purchase option, a season or an episode.
TEST_F(LocalShopCart, EveryProductIdOfTheCatalogueIsUnique) {
  const ShopCatalogue& c = shop.catalogue();
  QMultiMap<int, QString> named;
  for (const char* section : {"/watch-movies/", "/watch-tv/"}) {
    QJsonObject page;
    for (int p = 1; c.page(section, p, {}, &page) && !page.value("data").toArray().isEmpty(); ++p)
      for (const QJsonValue& v : page.value("data").toArray()) {
        const int id = v.toObject().value("id").toInt();
        named.insert(id, QStringLiteral("title"));
        const QJsonObject details = c.productDetails(id, {}, false, {});
        const QJsonObject options = details.value("purchaseOptions").toObject();
        for (auto it = options.begin(); it != options.end(); ++it)
          named.insert(it.value().toObject().value("id").toInt(), QString::number(id) + " " + it.key());
        for (const QJsonValue& s : details.value("seasons").toArray()) {
          const int season = s.toObject().value("season_productID").toInt();
          named.insert(season, QStringLiteral("season"));
          for (const QJsonValue& e : c.tvEpisodes(season, {}).value("SD").toArray())
            named.insert(e.toObject().value("id").toInt(), QStringLiteral("episode"));
        }
      }
  }
  EXPECT_EQ(int(named.keys(QStringLiteral("title")).size()), c.movieCount() + c.showCount());
  for (const int id : named.uniqueKeys())
    EXPECT_EQ(named.count(id), 1) << id << ": " << named.values(id).join(", ").toStdString();
  // The three show options that once took a season's id.
  EXPECT_EQ(named.values(30033), QStringList{"season"});
  EXPECT_EQ(named.values(300303), QStringList{"3003 OWN_SD"});
}
