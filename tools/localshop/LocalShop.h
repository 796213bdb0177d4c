#pragma once

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QTcpServer>

#include <functional>

#include "MediaFault.h"
#include "ShopCart.h"
#include "ShopCatalogue.h"
#include "ShopReply.h"
#include "ShopRequest.h"
#include "ShopTv.h"

class QTcpSocket;

// A loopback shop that speaks the backend's JSON API (sign-in, logout, device
// registration, genres, catalogue pages, search, banners, product details,
// links, the user's library, a season's episodes) and serves generated posters. It checks every
// API request's signature over the raw request target, issues and expires
// sessions, records every request, and can be told per route to answer
// something else or to misbehave (for tests).
class LocalShop : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kApiEntryPoint = "/orvoMageApi/";
  // The settings document whose demo `apiKey` and `apiSecretKey` the shop checks signatures with.
  static constexpr const char* kSettingsDocument = ":/localshop-settings/config.xml";

  explicit LocalShop(QObject* parent = nullptr);
  ~LocalShop() override;

  // Listens on 127.0.0.1; port 0 picks a free one.
  bool listen(quint16 port = 0);
  // Stops listening and drops every open connection.
  void close();
  quint16 port() const;
  QString baseUrl() const;

  // The signature's key and secret; by default those of the embedded demo settings.
  void setApiCredentials(const QString& apiKey, const QString& apiSecret);
  QByteArray apiKey() const { return apiKey_; }
  // The signature the shop expects for a request target ("/orvoMageApi/index/login/").
  QByteArray expectedSignature(const QByteArray& target) const;

  // Recording.
  const QList<ShopRequest>& requests() const { return requests_; }
  QList<ShopRequest> requestsTo(const QByteArray& path) const;
  void clearRequests() { requests_.clear(); }

  // Scripting, per path without query ("/orvoMageApi/index/login/", "/watch-tv/").
  // A scripted reply replaces the route's own answer `times` times (-1: until cleared).
  void script(const QByteArray& path, const ShopReply& reply, int times = -1);
  void clearScript(const QByteArray& path);
  void clearScripts() { scripts_.clear(); }
  // A "range" request header: "bytes=a-b" or "bytes=a-" (one range, last -1
  // for an open end); false for anything else.
  static bool parseRange(const QByteArray& header, qint64* first, qint64* last);
  static QByteArray apiPath(const QByteArray& endpoint) { return kApiEntryPoint + endpoint; }

  // Sessions.
  QString issueSession(const QString& username);
  void expireSessions() { sessions_.clear(); }
  bool isLiveSession(const QString& id) const;
  void setSessionLifetimeMs(qint64 ms) { sessionLifetimeMs_ = ms; }
  // Devices registered through "index/domainRego/".
  QStringList registeredDevices(const QString& username) const { return devices_.value(username.toLower()); }

  const ShopCatalogue& catalogue() const { return catalogue_; }

  // Media: GET "/media/<path>" serves <media folder>/<path> (else the file of
  // the path's last name in the media folder), or the generated body of a
  // GeneratedMedia::path(). A "range: bytes=a-b" request (b inclusive, b past
  // the end meaning the rest, "bytes=a-" the rest) is answered 206 with
  // "Content-Range: bytes a-e/size", a start past the end 416, no range 200.
  // Bodies are streamed as the peer takes them; a plain answer keeps the connection.
  void setMediaDir(const QString& folder) { mediaDir_ = folder; }
  QString mediaDir() const { return mediaDir_; }
  QString mediaUrl(const QByteArray& path) const { return baseUrl() + QString::fromUtf8(path); }
  // The `requestNumber`th GET of that media path (1 for the first; 0 for every
  // one) misbehaves as told instead.
  void scriptMediaFault(const QByteArray& path, int requestNumber, const MediaFault& fault);
  void clearMediaFaults() { mediaFaults_.clear(); }
  // How many GETs the media path has had.
  int mediaRequestCount(const QByteArray& path) const { return mediaRequests_.value(path); }

  // The Smart TV that the shop plays under /ws/apps/ (its requests are recorded too).
  ShopTv& tv() { return tv_; }

  // The promotion of tools/localshop/data/promotion.json, not running until
  // setPromotionRunning(true) (so that a start-up against the shop offers
  // nothing unless a test asks for it). A check names the
  // device and, when signed in, the viewer: no promotion running gives 10102,
  // a viewer who redeemed it 10101, a signed-in viewer who has not agreed to
  // its condition 10103 with the condition's question; otherwise the offer
  // with a new promotion session id. A sign-in that carries that id in the
  // session header redeems the promotion for the viewer.
  void setPromotionRunning(bool running) { promotionRunning_ = running; }
  bool isPromotionSession(const QString& id) const { return promotionSessions_.contains(id); }
  QStringList promotionRedeemedBy() const { return promotionRedeemed_; }
  QStringList promotionConditionAgreedBy() const { return promotionAgreed_; }

  // The web pages. The session hand-over (GET "index/sessionService/<id>")
  // gives the browser the cookie kCookieName for a live or promotion session
  // id; "index/sessionClearService/" expires it. Account, address, card, cart
  // and checkout pages need the cookie (else they show a sign-in page).
  static constexpr const char* kCookieName = "shop_session";
  // The saved billing address and the saved card (its last four digits only)
  // of an account; empty when none was saved.
  QMap<QString, QString> billingAddress(const QString& username) const {
    return addresses_.value(username.toLower());
  }
  QString cardLastFour(const QString& username) const { return cards_.value(username.toLower()); }
  // Sets the account state the address and card pages save (a test's
  // shortcut past the web pages); an empty address or card clears it.
  void setBillingAddress(const QString& username, const QMap<QString, QString>& address);
  void setCardLastFour(const QString& username, const QString& lastFour);
  // The application's own checkout (the API's cart routes, one cart per session).
  ShopCart& cart() { return cart_; }
  // The names of what an account's orders bought, in order.
  QStringList ordersOf(const QString& username) const { return orders_.value(username.toLower()); }
  // The licence server under "/drm/" (no API signature): "authenticate" takes
  // the form fields domain, username ("domain/user/device") and password of a
  // shop user and answers {"token"}; "license" takes token, contentId and
  // keyId and answers {"license": {"keyId", "key" (base64), "offlineSeconds",
  // "outputProtection"}}, {"license": null} for content it has no key of, or
  // {"error": id, "message"}. Script "/drm/authenticate" or "/drm/license" for
  // other answers (3301, 3323, 3325, 3328, ...).
  static constexpr const char* kLicenseServerPath = "/drm/";
  QString licenseServerUrl() const { return baseUrl() + kLicenseServerPath; }
  struct ContentKey {
    QByteArray keyId;  // 16 bytes
    QByteArray key;    // 32 bytes
    int offlineSeconds = 24 * 3600;
    QString outputProtection;  // "", "digital", "analog", "unknown"
  };
  void addContentKey(const QString& contentId, const ContentKey& key) { contentKeys_.insert(contentId, key); }
  // Reads every "<contentId>.json" key record of the packaging tool in folder; the count read.
  int loadContentKeys(const QString& folder);
  ContentKey* contentKey(const QString& contentId) {
    auto it = contentKeys_.find(contentId);
    return it == contentKeys_.end() ? nullptr : &*it;
  }
  // The DRM user names that authenticated, in order.
  QStringList licenseViewers() const { return licenseViewers_; }

 signals:
  void requestReceived(const ShopRequest& request);

 private:
  enum class Access { Page, Catalogue, Signed, SignedOptionalSession, SignedSession };
  struct Route;
  struct Session {
    QString username;
    qint64 issuedMs = 0;
  };
  struct Script {
    ShopReply reply;
    int times = -1;
  };

  static const QList<Route>& routes();

  void onNewConnection();
  void onReadyRead(QTcpSocket* socket);
  void respond(QTcpSocket* socket, const ShopRequest& request);
  ShopReply dispatch(const ShopRequest& request);
  void send(QTcpSocket* socket, const ShopReply& reply);
  void serveMedia(QTcpSocket* socket, const ShopRequest& request);
  bool openMedia(const QByteArray& path, qint64* size, std::function<bool(qint64, char*, qint64)>* source) const;
  const Session* sessionOf(const ShopRequest& request) const;

  ShopReply homePage(const ShopRequest&, const Session*);
  ShopReply image(const ShopRequest&, const Session*);
  ShopReply cataloguePage(const ShopRequest&, const Session*);
  ShopReply signIn(const ShopRequest&, const Session*);
  ShopReply signOut(const ShopRequest&, const Session*);
  ShopReply registerDevice(const ShopRequest&, const Session*);
  ShopReply genreList(const ShopRequest&, const Session*);
  ShopReply searchTitles(const ShopRequest&, const Session*);
  ShopReply bannerList(const ShopRequest&, const Session*);
  ShopReply newMovies(const ShopRequest&, const Session*);
  ShopReply newShows(const ShopRequest&, const Session*);
  ShopReply productDetails(const ShopRequest&, const Session*);
  ShopReply videoLink(const ShopRequest&, const Session*);
  ShopReply userMovieList(const ShopRequest&, const Session*);
  ShopReply userShowList(const ShopRequest&, const Session*);
  ShopReply tvEpisodes(const ShopRequest&, const Session*);
  ShopReply checkPromotion(const ShopRequest&, const Session*);
  ShopReply sessionHandOver(const ShopRequest&, const Session*);
  ShopReply sessionClear(const ShopRequest&, const Session*);
  ShopReply helpPage(const ShopRequest&, const Session*);
  ShopReply accountCreateForm(const ShopRequest&, const Session*);
  ShopReply accountCreate(const ShopRequest&, const Session*);
  ShopReply accountPage(const ShopRequest&, const Session*);
  ShopReply addressForm(const ShopRequest&, const Session*);
  ShopReply addressSave(const ShopRequest&, const Session*);
  ShopReply addressSaved(const ShopRequest&, const Session*);
  ShopReply cardForm(const ShopRequest&, const Session*);
  ShopReply cardSave(const ShopRequest&, const Session*);
  ShopReply cardSaved(const ShopRequest&, const Session*);
  ShopReply cartPage(const ShopRequest&, const Session*);
  ShopReply cartAdd(const ShopRequest&, const Session*);
  ShopReply checkoutForm(const ShopRequest&, const Session*);
  ShopReply checkoutPlace(const ShopRequest&, const Session*);
  ShopReply checkoutSuccess(const ShopRequest&, const Session*);
  ShopReply orderHistory(const ShopRequest&, const Session*);
  ShopReply cartRoute(const ShopRequest&, const Session*);
  ShopReply libraryPage(const ShopRequest&, const Session*);
  ShopReply promotionStart(const ShopRequest&, const Session*);
  ShopReply promotionEnd(const ShopRequest&, const Session*);
  ShopReply promotionFail(const ShopRequest&, const Session*);
  // The account of the request's shop cookie (a live session); empty without one.
  QString webUser(const ShopRequest& request) const;
  ShopReply fulfilPromotionCondition(const ShopRequest&, const Session*);
  ShopReply drmAuthenticate(const ShopRequest&, const Session*);
  ShopReply drmLicense(const ShopRequest&, const Session*);

  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> buffers_;
  QSet<QTcpSocket*> stalled_;
  QList<ShopRequest> requests_;
  QHash<QByteArray, Script> scripts_;
  QHash<QString, Session> sessions_;
  QHash<QString, QStringList> devices_;
  qint64 sessionLifetimeMs_ = 30 * 60 * 1000;
  QByteArray apiKey_;
  QByteArray apiSecret_;
  ShopCatalogue catalogue_;
  ShopCart cart_{&catalogue_};
  ShopTv tv_;
  QJsonObject promotion_;
  bool promotionRunning_ = false;
  QSet<QString> promotionSessions_;
  QString mediaDir_;
  QHash<QByteArray, QHash<int, MediaFault>> mediaFaults_;
  QHash<QByteArray, int> mediaRequests_;
  QStringList promotionRedeemed_;
  QStringList promotionAgreed_;
  QHash<QString, QList<ShopCatalogue::Option>> carts_;
  QHash<QString, QMap<QString, QString>> addresses_;
  QHash<QString, QString> cards_;
  QHash<QString, QStringList> orders_;
  QHash<QString, ContentKey> contentKeys_;
  QHash<QString, QString> drmTokens_;  // token -> DRM user name
  QStringList licenseViewers_;
};
