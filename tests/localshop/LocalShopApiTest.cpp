/*
 * Exercises LocalShop over HTTP: the fixture starts a fresh shop for each test, ShopTestClient
 * sends it requests, and the answers are checked along with what the shop has recorded or holds in
 * memory. Calls to the signed API carry a signature over their target, and calls about an account
 * also pass back the session from an earlier login in the Orvo_Cookie_Rewrite header. Sessions,
 * registered devices, recorded requests and scripted replies are state of that one shop, so the
 * steps inside a test depend on their order.
 */
#include <QEventLoop>
#include <QImage>
#include <QTcpSocket>
#include <QTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include "LocalShop.h"
#include "ShopTestClient.h"

namespace {

// A body that does not parse, or whose top level is not an object, gives an empty object. Its
// missing "error" then reads as 0, so failures are checked against their exact code.
QJsonObject jsonOf(const ShopTestClient::Answer& a) { return QJsonDocument::fromJson(a.body).object(); }

class LocalShopApi : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a shop that
  // is not listening.
  void SetUp() override { ASSERT_TRUE(shop.listen(0)); }
  // Both arguments are pasted into the form body as they stand, so they must be percent-encoded
  // already, as the %40 in the default is. A refused login has no string in "data" and gives an
  // empty result, which callers needing a session have to check.
  QString signIn(const QByteArray& user = "viewer%40localshop.test", const QByteArray& pass = "demo-password-1") {
    return jsonOf(ShopTestClient::signedPost(shop, LocalShop::apiPath("index/login/"),
                                             "username=" + user + "&pass=" + pass))
        .value("data")
        .toString();
  }
  // gtest builds a new fixture for each test, so sessions, devices and scripts never carry over
  // from one test to the next.
  LocalShop shop;
};

TEST_F(LocalShopApi, ChecksTheSignatureOverTheRawTarget) {
  const QByteArray target = "/orvoMageApi/index/search/?q=ab+cd";
  // SHA-1 over key + target + secret, lowercase hex.
  // The demo key and secret come from the embedded demo settings.
  EXPECT_EQ(shop.apiKey(), "demo.localshopk");
  // The header value is 1, the key and the hash, joined by colons, while the hash input has no
  // separators. Spelling that input out here checks the shop against an independent computation.
  EXPECT_EQ(shop.expectedSignature("/orvoMageApi/index/login/"),
            "1:demo.localshopk:" + QCryptographicHash::hash(
                                       "demo.localshopk/orvoMageApi/index/login/demoSecretNotReal000",
                                       QCryptographicHash::Sha1).toHex());
  const auto good = ShopTestClient::signedPost(shop, target);
  EXPECT_EQ(good.status, 200);
  // An array in "data" shows that the request passed the signature check and reached the search
  // route.
  EXPECT_TRUE(jsonOf(good).value("data").isArray());

  // The same query in another encoding is another target: its signature does not fit.
  const auto reencoded = ShopTestClient::post(shop, "/orvoMageApi/index/search/?q=ab%20cd",
                                              {{"X-Orvo-Auth", shop.expectedSignature(target)}});
  // A refusal shows twice: as the HTTP status and as an error code in the JSON body.
  EXPECT_EQ(reencoded.status, 403);
  EXPECT_EQ(jsonOf(reencoded).value("error").toInt(), 10014);
  // The empty header list sends no X-Orvo-Auth at all, which is refused just like one that does
  // not fit.
  const auto unsignedCall = ShopTestClient::post(shop, "/orvoMageApi/index/getSortbyGenreList/", {});
  EXPECT_EQ(unsignedCall.status, 403);
}

TEST_F(LocalShopApi, RecordsTargetHeadersInOrderAndBody) {
  ShopTestClient::post(shop, "/watch-tv/?p=3&genre=9", {{"x-orvo-platform-data", "Maker - 13"}, {"Zeta", "1"}, {"Alpha", "2"}},
                       "a=b");
  // Fatal, because first() below must not be called on an empty list.
  ASSERT_EQ(shop.requests().size(), 1);
  const ShopRequest& r = shop.requests().first();
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.target, "/watch-tv/?p=3&genre=9");
  EXPECT_EQ(r.path(), "/watch-tv/");
  // Names keep the spelling and order in which they were sent, so Zeta stays ahead of Alpha. The
  // client itself puts Host first and the two content headers last.
  EXPECT_EQ(r.headerNames(), (QList<QByteArray>{"Host", "x-orvo-platform-data", "Zeta", "Alpha", "Content-Type",
                                                "Content-Length"}));
  // Lookup ignores case, although the recorded name above keeps its own.
  EXPECT_EQ(r.header("X-ORVO-PLATFORM-DATA"), "Maker - 13");
  EXPECT_EQ(r.body, "a=b");
  // Requests are found by path alone: the recorded target had a query, and the search here has
  // none.
  EXPECT_EQ(shop.requestsTo("/watch-tv/").size(), 1);
}

TEST_F(LocalShopApi, ServesCataloguePagesWithGenreFilter) {
  // Catalogue pages answer a plain post without a signature, and page numbers start at 1.
  const QJsonObject first = jsonOf(ShopTestClient::post(shop, "/watch-movies/?p=1", {}));
  EXPECT_EQ(first.value("currentPage").toInt(), 1);
  EXPECT_GE(first.value("totalPages").toInt(), 3);
  const QJsonArray items = first.value("data").toArray();
  // The first page must be full, which also makes items.first() below valid.
  ASSERT_EQ(items.size(), ShopCatalogue::kPageSize);
  const QJsonObject item = items.first().toObject();
  for (const char* key : {"id", "name", "vendor_id", "imageUrl", "price"}) EXPECT_TRUE(item.contains(key)) << key;
  EXPECT_TRUE(item.value("imageUrl").toString().startsWith(shop.baseUrl() + "/images/posters/"));

  const QJsonObject action = jsonOf(ShopTestClient::post(shop, "/watch-movies/?p=1&genre=5", {}));
  EXPECT_LT(action.value("data").toArray().size() + 0, 36);
  for (const QJsonValue& v : action.value("data").toArray()) {
    // The genre is looked up in the catalogue itself by the id the page returned, so the filter is
    // checked against the source data. "Action" need only be contained, as a title may name other
    // genres too.
    const QJsonObject details = shop.catalogue().productDetails(v.toObject().value("id").toInt(), {}, false, {});
    EXPECT_TRUE(details.value("genre").toString().contains("Action"));
  }
  EXPECT_TRUE(jsonOf(ShopTestClient::post(shop, "/watch-tv/?p=1", {})).value("data").toArray().size() > 0);
  EXPECT_EQ(ShopTestClient::post(shop, "/no-such-section/?p=1", {}).status, 404);
}

TEST_F(LocalShopApi, SignInIssuesSessionsThatLinkRequestsNeed) {
  // The account exists and only the password is wrong; the code comes in the JSON body.
  EXPECT_EQ(jsonOf(ShopTestClient::signedPost(shop, LocalShop::apiPath("index/login/"),
                                              "username=viewer%40localshop.test&pass=wrong"))
                .value("error")
                .toInt(),
            19000);
  const QString session = signIn();
  ASSERT_FALSE(session.isEmpty());
  EXPECT_TRUE(shop.isLiveSession(session));

  const QByteArray link = LocalShop::apiPath("index/getLink/");
  const QByteArray fields = "vendorId=FOX-1002&definition=hd720&platform=HDS&domainName=localshop";
  // A fitting signature is not enough here: without a session header the link route answers 10000.
  EXPECT_EQ(jsonOf(ShopTestClient::signedPost(shop, link, fields)).value("error").toInt(), 10000);
  const QJsonObject links = jsonOf(
      ShopTestClient::signedPost(shop, link, fields, {{"Orvo_Cookie_Rewrite", session.toUtf8()}}));
  const QJsonObject data = links.value("data").toObject();
  // Links are nested by definition and then by platform. The request names hd720, yet the answer
  // lists sd480 as well.
  EXPECT_TRUE(data.value("hd720").toObject().value("HDS").toString().startsWith(shop.baseUrl()));
  EXPECT_TRUE(data.contains("sd480"));
  // A title the account does not own has no link.
  EXPECT_EQ(jsonOf(ShopTestClient::signedPost(shop, link, "vendorId=WD-1001&definition=sd480&platform=HDS",
                                              {{"Orvo_Cookie_Rewrite", session.toUtf8()}}))
                .value("error")
                .toInt(),
            10016);

  // The client keeps the same token and repeats the request that succeeded above, so only the
  // shop's state has changed. An expired session gets the same 10000 as a missing one.
  shop.expireSessions();
  EXPECT_EQ(jsonOf(ShopTestClient::signedPost(shop, link, fields, {{"Orvo_Cookie_Rewrite", session.toUtf8()}}))
                .value("error")
                .toInt(),
            10000);
}

TEST_F(LocalShopApi, DeviceValidationAndRegistration) {
  const QByteArray login = LocalShop::apiPath("index/login/");
  const QByteArray creds = "username=registered%40localshop.test&pass=demo-password-2";
  // The credentials are right, but the login names a device the account has not registered, and
  // that alone gives 10019.
  EXPECT_EQ(jsonOf(ShopTestClient::signedPost(shop, login, creds + "&domainname=d&deviceid=DEV-1")).value("error").toInt(),
            10019);
  // Registration carries the credentials itself and answers with a live session, so no login has
  // to come first.
  const QJsonObject rego = jsonOf(ShopTestClient::signedPost(shop, LocalShop::apiPath("index/domainRego/"),
                                                             creds + "&domainname=d&deviceid=DEV-1&devicename=Tablet"));
  EXPECT_TRUE(shop.isLiveSession(rego.value("data").toString()));
  // The account is held under its decoded address, so %40 in the form has become @ here.
  EXPECT_EQ(shop.registeredDevices("registered@localshop.test"), QStringList{"DEV-1"});
  // This is the very login that was refused at the start; it succeeds now because DEV-1 is
  // registered.
  EXPECT_TRUE(jsonOf(ShopTestClient::signedPost(shop, login, creds + "&domainname=d&deviceid=DEV-1")).value("data").isString());
}

TEST_F(LocalShopApi, ProductDetailsGenresAndPosters) {
  const QJsonObject genres = jsonOf(ShopTestClient::signedPost(shop, LocalShop::apiPath("index/getSortbyGenreList/")));
  EXPECT_EQ(genres.value("data").toArray().first().toObject().value("label").toString(), "All");

  const QJsonObject show = jsonOf(ShopTestClient::signedPost(shop, LocalShop::apiPath("index/getProductDetails/"),
                                                             "productID=3001"))
                               .value("data")
                               .toObject();
  EXPECT_EQ(show.value("product_type").toString(), "tvseries");
  EXPECT_GE(show.value("seasons").toArray().size(), 1);
  // Details can also be asked for by vendor id with the purchase option attached: PARA-5001_OWN_HD
  // goes in and the plain PARA-5001 comes back.
  const QJsonObject episode = jsonOf(ShopTestClient::signedPost(shop, LocalShop::apiPath("index/getProductDetails/"),
                                                                "vendorID=PARA-5001_OWN_HD&isEpisode=true"))
                                  .value("data")
                                  .toObject();
  EXPECT_EQ(episode.value("vendor_id").toString(), "PARA-5001");
  EXPECT_EQ(jsonOf(ShopTestClient::signedPost(shop, LocalShop::apiPath("index/getProductDetails/"), "productID=1"))
                .value("error")
                .toInt(),
            10008);

  const auto poster = ShopTestClient::exchange(shop, "GET /images/posters/1001.png HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(poster.status, 200);
  const QImage image = QImage::fromData(poster.body, "PNG");
  // Data that does not decode as PNG gives a null image of size 0x0, so this check covers the
  // format as well as the dimensions.
  EXPECT_EQ(image.size(), QSize(200, 300));
}

// What each account may still buy of a movie: the option keys with their
// "salable" flag, and the answer's purchased definition.
struct OptionsCase {
  const char* account;  // "" signed out
  const char* password;
  int productId;
  // The exact set of options, not a minimum. One already bought stays in with false, while one the
  // title does not offer is left out: 1003 has no HD keys.
  QMap<QString, bool> salable;
  const char* purchasedDefinition;  // "" none
};

TEST_F(LocalShopApi, ProductDetailsOfferEachAccountWhatItMayStillBuy) {
  const QList<OptionsCase> cases = {
      // signed out: every option of an HD title is for sale
      {"", "", 1002, {{"RENT_SD", true}, {"RENT_HD", true}, {"OWN_SD", true}, {"OWN_HD", true}}, ""},
      // owned in HD
      {"viewer@localshop.test", "demo-password-1", 1002,
       {{"RENT_SD", true}, {"RENT_HD", true}, {"OWN_SD", true}, {"OWN_HD", false}}, "HD"},
      // owned in SD only
      {"viewer@localshop.test", "demo-password-1", 1004,
       {{"RENT_SD", true}, {"RENT_HD", true}, {"OWN_SD", false}, {"OWN_HD", true}}, "SD"},
      // rented (an HD title, rented in HD)
      {"viewer@localshop.test", "demo-password-1", 1007,
       {{"RENT_SD", true}, {"RENT_HD", false}, {"OWN_SD", true}, {"OWN_HD", true}}, "HD"},
      // none
      {"viewer@localshop.test", "demo-password-1", 1001,
       {{"RENT_SD", true}, {"RENT_HD", true}, {"OWN_SD", true}, {"OWN_HD", true}}, ""},
      // an SD title owned: no HD options at all
      {"registered@localshop.test", "demo-password-2", 1003, {{"RENT_SD", true}, {"OWN_SD", false}}, "SD"},
      // TV shows: a season to own, in HD only where the show is HD; an owned show in neither
      {"", "", 3001, {{"OWN_SD", true}, {"OWN_HD", true}}, ""},
      {"viewer@localshop.test", "demo-password-1", 3001, {{"OWN_SD", false}, {"OWN_HD", false}}, "HD"},
      {"viewer@localshop.test", "demo-password-1", 3002, {{"OWN_SD", true}}, ""},
  };
  for (const OptionsCase& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.account).arg(c.productId).toStdString());
    QList<QPair<QByteArray, QByteArray>> headers;
    // Tests the first character, so an empty account name sends the request without a session.
    if (*c.account) {
      // signIn() needs encoded input, so the @ of the address becomes %40 first. The passwords
      // hold only letters, digits and hyphens and can go in unchanged.
      const QString session = signIn(QUrl::toPercentEncoding(c.account), c.password);
      ASSERT_FALSE(session.isEmpty());
      headers.append({"Orvo_Cookie_Rewrite", session.toUtf8()});
    }
    const QJsonObject details = jsonOf(ShopTestClient::signedPost(shop, LocalShop::apiPath("index/getProductDetails/"),
                                                                  "productID=" + QByteArray::number(c.productId),
                                                                  headers))
                                    .value("data")
                                    .toObject();
    const QJsonObject options = details.value("purchaseOptions").toObject();
    // QJsonObject and QMap both return their keys sorted, so the order in which a case lists its
    // options does not matter. For 1003 both sides are OWN_SD, RENT_SD.
    EXPECT_EQ(options.keys(), QStringList(c.salable.keys()));
    QSet<int> ids;
    for (auto it = c.salable.cbegin(); it != c.salable.cend(); ++it) {
      const QJsonObject option = options.value(it.key()).toObject();
      // Comparing JSON values also fails on a missing flag or one of another type, which toBool()
      // would quietly read as false.
      EXPECT_EQ(option.value("salable"), QJsonValue(it.value())) << qPrintable(it.key());
      // The price is a JSON number here, unlike the "$" string that the episode list carries.
      EXPECT_TRUE(option.value("price").isDouble()) << qPrintable(it.key());
      EXPECT_GT(option.value("price").toDouble(), 0);
      ids.insert(option.value("id").toInt());
    }
    // Equal ids collapse in the set: four options of which two share an id would give 3 instead of
    // 4.
    EXPECT_EQ(ids.size(), c.salable.size());  // each option is its own product
    EXPECT_EQ(details.value("purchasedDefinition").toString(), QString::fromLatin1(c.purchasedDefinition));
    // The runtime is in minutes.
    bool number = false;
    // The field is a string that must hold a bare whole number: "90" converts, while "90 min"
    // would leave the flag false.
    details.value("runTime").toString().toInt(&number);
    EXPECT_TRUE(number) << qPrintable(details.value("runTime").toString());
  }
  // An option owned in SD only still lists the title in the account's movies.
  const QString session = signIn();
  const QJsonArray movies = jsonOf(ShopTestClient::signedPost(shop, LocalShop::apiPath("index/getUserMovieList/"), {},
                                                              {{"Orvo_Cookie_Rewrite", session.toUtf8()}}))
                                .value("data")
                                .toArray();
  QStringList vendors;
  for (const QJsonValue& m : movies) vendors.append(m.toObject().value("vendor_id").toString());
  // The list takes in rented titles as well as owned ones: RS-1004 is owned and WB-1007 rented,
  // while WD-1001 is neither.
  EXPECT_TRUE(vendors.contains("RS-1004"));
  EXPECT_TRUE(vendors.contains("WB-1007"));
  EXPECT_FALSE(vendors.contains("WD-1001"));
}

// A season's episodes: every episode in SD, the HD ones in HD too, owned by
// the viewer who owns the show; a show's id gives its first season.
TEST_F(LocalShopApi, TvEpisodesListASeasonPerDefinitionForEachViewer) {
  // Returns the whole answer rather than its "data", so the same helper serves the error checks at
  // the end. An empty session means signed out.
  const auto episodes = [this](const QByteArray& form, const QString& session = QString()) {
    QList<QPair<QByteArray, QByteArray>> headers;
    if (!session.isEmpty()) headers.append({"Orvo_Cookie_Rewrite", session.toUtf8()});
    return jsonOf(ShopTestClient::signedPost(shop, LocalShop::apiPath("index/getTVEpisodes/"), form, headers));
  };
  const QString session = signIn();
  const struct {
    QByteArray form;
    bool signedIn;
    // Expected number of episodes in each definition. An SD show expects 0 in HD, which holds
    // whether the array is empty or absent.
    int sd, hd;
    bool purchased;
  } cases[] = {
      {"season_productID=3001", false, 5, 5, false},  // the show: its first season
      {"season_productID=30011", true, 5, 5, true},   // the same season, owned
      {"season_productID=30021", true, 6, 0, false},  // an SD show
      {"season_productID=30031", true, 11, 10, false},  // a special in SD only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form.toStdString());
    // One session serves all the signed-in rows; the first row goes without it, so nothing there
    // may count as purchased.
    const QJsonObject data = episodes(c.form, c.signedIn ? session : QString()).value("data").toObject();
    ASSERT_EQ(data.value("SD").toArray().size(), c.sd);
    EXPECT_EQ(data.value("HD").toArray().size(), c.hd);
    for (const char* definition : {"SD", "HD"})
      for (const QJsonValue& v : data.value(definition).toArray()) {
        const QJsonObject e = v.toObject();
        EXPECT_EQ(e.value("purchased"), QJsonValue(c.purchased));
        // The id joins the episode's own id and the definition, as in PARA-5001_OWN_SD, and
        // getProductDetails accepts that form as vendorID.
        EXPECT_TRUE(e.value("vendor_id").toString().endsWith(QStringLiteral("_OWN_") + definition));
        EXPECT_EQ(e.value("definition").toString(), definition);
        EXPECT_TRUE(e.value("price").toString().startsWith('$'));
        EXPECT_TRUE(e.value("imageUrl").toString().startsWith(shop.baseUrl() + "/images/posters/"));
        EXPECT_GT(e.value("id").toInt(), 0);
      }
  }
  const QJsonObject first = episodes("season_productID=30011").value("data").toObject().value("SD").toArray().first().toObject();
  EXPECT_EQ(first.value("name").toString(), "Episode 1: Thaw");
  EXPECT_EQ(first.value("vendor_id").toString(), "PARA-5001_OWN_SD");
  // A season id that matches nothing and a form without the field are told apart by their codes,
  // 10011 and 10012.
  EXPECT_EQ(episodes("season_productID=99").value("error").toInt(), 10011);
  EXPECT_EQ(episodes("").value("error").toInt(), 10012);
  // Every episode's name carries its number behind "Episode", but the special's.
  int unnumbered = 0;
  // Each name without the "Episode " prefix adds 1. The season has 11 episodes in SD and 10 in HD,
  // and the one left over is the special.
  for (const QJsonValue& v : episodes("season_productID=30031").value("data").toObject().value("SD").toArray())
    unnumbered += !v.toObject().value("name").toString().startsWith("Episode ");
  EXPECT_EQ(unnumbered, 1);
}

// One scripted reply and what the client must see of it. For a dropped connection that is status
// 0, an empty body and closed set.
struct ScriptCase {
  const char* name;
  ShopReply reply;
  int status;
  QByteArray body;
  bool closed;
};

TEST_F(LocalShopApi, ScriptedRepliesReplaceTheRouteOnce) {
  const QByteArray genres = LocalShop::apiPath("index/getSortbyGenreList/");
  // Bodies are compared byte for byte, which fixes key order and spacing. An error id given as a
  // string stays quoted in the JSON, while a number stays a number.
  const ScriptCase cases[] = {
      {"body", ShopReply::raw("{\"data\":0}"), 200, "{\"data\":0}", false},
      {"error id", ShopReply::error("10019", "m"), 200, "{\"error\":\"10019\",\"message\":\"m\"}", false},
      {"status", ShopReply::error(10010, "down", 500), 500, "{\"error\":10010,\"message\":\"down\"}", false},
      {"not json", ShopReply::notJson(), 200, ShopReply::notJson().body, false},
      {"top-level scalar", ShopReply::json(QJsonValue("text")), 200, "\"text\"", false},
      {"drop", ShopReply::drop(), 0, {}, true},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The last argument limits the script to one request, so the second call in this round reaches
    // the real route and the next case starts clean.
    shop.script(genres, c.reply, 1);
    const auto answer = ShopTestClient::signedPost(shop, genres);
    EXPECT_EQ(answer.closedWithoutAnswer, c.closed);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body, c.body);
    // Used up: the route answers for itself again.
    EXPECT_TRUE(jsonOf(ShopTestClient::signedPost(shop, genres)).value("data").isArray());
  }
}

TEST_F(LocalShopApi, StalledRouteHoldsTheConnectionUntilClosed) {
  const QByteArray login = LocalShop::apiPath("index/login/");
  shop.script(login, ShopReply::stall());
  QTcpSocket socket;
  QEventLoop loop;
  // Connected before anything is sent, so the signal cannot be missed. It ends the loop once the
  // shop has the request, without waiting for a reply that will not come.
  QObject::connect(&shop, &LocalShop::requestReceived, &loop, &QEventLoop::quit);
  socket.connectToHost("127.0.0.1", shop.port());
  // The connection is not up yet; QTcpSocket buffers these bytes and sends them once it is, while
  // the loop below runs.
  socket.write("POST " + login + " HTTP/1.1\r\nX-Orvo-Auth: " + shop.expectedSignature(login) +
               "\r\nContent-Length: 0\r\n\r\n");
  // A fallback: if no request arrives within five seconds the loop still ends, and the check after
  // it fails instead of the test hanging.
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  ASSERT_EQ(shop.requestsTo(login).size(), 1);
  // Gives a reply or a disconnect several rounds of events to show up before the checks that
  // neither happened.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
  EXPECT_EQ(socket.bytesAvailable(), 0);
  shop.close();
  // Closing the shop must end the held connection too. The wait is at most 20 times 50 ms, about a
  // second, and stops as soon as the state changes.
  for (int i = 0; i < 20 && socket.state() == QAbstractSocket::ConnectedState; ++i) socket.waitForDisconnected(50);
  EXPECT_NE(socket.state(), QAbstractSocket::ConnectedState);
}

TEST_F(LocalShopApi, CloseAndListenAgainOnTheSamePort) {
  // Read before close(), so that the second listen() can ask for the same number rather than 0.
  const quint16 port = shop.port();
  shop.close();
  // With nobody listening, the client reports the failed exchange in the same way as a dropped
  // connection.
  EXPECT_TRUE(ShopTestClient::post(shop, "/watch-tv/?p=1", {}).closedWithoutAnswer);
  ASSERT_TRUE(shop.listen(port));
  EXPECT_EQ(ShopTestClient::post(shop, "/watch-tv/?p=1", {}).status, 200);
}

}  // namespace
