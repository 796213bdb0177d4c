#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

#include "services/ServiceError.h"
#include "services/ServiceRequestEngine.h"

class IDataService;

// The application's client of the backend's JSON API: signed, form-encoded
// POSTs to the base address + API_ENTRY_POINT + an endpoint; the backend
// session kept in the shared model and renewed by signing in again; every
// reply sorted into the success callback (its `data`), the error callback
// (an error record or the transport failure), or nothing. Also the paged
// catalogue sections and the sign-in. Static members only.
//
// At most one callback runs per call, once, always after the call returned.
class DataService {
 public:
  using SuccessCallback = std::function<void(const QJsonValue&)>;
  using ErrorCallback = std::function<void(const ServiceError&)>;
  // Runs when a call ends without either callback (a reply that calls nothing).
  using SilentCallback = std::function<void()>;
  using Headers = ServiceRequestEngine::Headers;

  DataService() = delete;

  static constexpr const char* INITIALIZING_USER_SESSION = "Initializing User Session...";
  static constexpr const char* SECOND_SERVICE_CONFIG_ERROR =
      "Can not load service Config from XML file again once Config has been loaded before";

  // Copied from ConfigData::baseApiUrl on the first request and kept.
  inline static QString AJAX_BASE_URL;

  // Endpoint and section paths; the service sections document may replace them.
  inline static QString API_ENTRY_POINT = QStringLiteral("/orvoMageApi/");
  inline static QString AJAX_WATCH_MOVIES = QStringLiteral("/watch-movies/");
  inline static QString AJAX_POPULAR_MOVIES = QStringLiteral("/watch-movies/most-popular/");
  inline static QString AJAX_WATCH_TV = QStringLiteral("/watch-tv/");
  inline static QString AJAX_POPULAR_TV_SHOW = QStringLiteral("/watch-tv/most-popular/");
  inline static QString AJAX_KIDZ = QStringLiteral("/ryvkidz/");
  inline static QString API_LOGIN = QStringLiteral("index/login/");
  inline static QString API_LOG_OUT = QStringLiteral("index/logout/");
  inline static QString API_REGISTER_DEVICE = QStringLiteral("index/domainRego/");
  inline static QString API_GET_GENRE_SORT_BY_LIST = QStringLiteral("index/getSortbyGenreList/");
  inline static QString API_GET_MOVIE_NEW_RELEASE = QStringLiteral("index/getNewReleaseMovie/");
  inline static QString API_GET_TV_NEW_RELEASE = QStringLiteral("index/getNewReleaseTvSeries/");
  inline static QString API_GET_HELP_PAGE_CONTENT = QStringLiteral("index/getHelp/");
  inline static QString API_SEARCH_BY_NAME = QStringLiteral("index/search/");
  inline static QString API_TV_EPISODE_LIST = QStringLiteral("index/getTVEpisodes/");
  inline static QString API_USER_DETAILS = QStringLiteral("index/getUserDetails/");
  inline static QString API_USER_MOVIE_LIST = QStringLiteral("index/getUserMovieList/");
  inline static QString API_USER_TV_SHOW_LIST = QStringLiteral("index/getUserTVList/");
  inline static QString API_VIDEO_GET_LINK = QStringLiteral("index/getLink/");
  inline static QString API_PRODUCT_DETAILS = QStringLiteral("index/getProductDetails/");
  inline static QString API_PAYMENT_CLEAR_CART = QStringLiteral("index/clearCart/");
  inline static QString API_PAYMENT_ADD_TO_CART = QStringLiteral("index/addToCart/");
  inline static QString API_PAYMENT_CART_DUMP = QStringLiteral("index/dumpCart/");
  inline static QString API_PAYMENT_PRE_CHECKOUT = QStringLiteral("index/preCheckout/");
  inline static QString API_PAYMENT_FINALIZE_CHECKOUT = QStringLiteral("index/checkout/");
  inline static QString API_GET_WEBSITE_BANNER = QStringLiteral("index/getBanner/");
  inline static QString API_EMBED_SESSION_ID = QStringLiteral("index/sessionService/");
  inline static QString API_CLEAR_COOKIE = QStringLiteral("index/sessionClearService/");
  inline static QString API_PROMOTION_CLEAR_VOUCHER = QStringLiteral("index/clearVoucher/");
  inline static QString API_PROMOTION_APPLY_VOUCHER = QStringLiteral("index/applyVoucher/");
  inline static QString API_CREATE_DEFAULT_TBA_BILLING_ADDRESS = QStringLiteral("index/createDefaultBillingAddress/");
  inline static QString API_D2D_VALIDATE_DISC = QStringLiteral("index/validateDisc/");

  // One signed API call. apiType is an endpoint path, optionally followed by
  // "?q=" and a search text (raw text: it is encoded here, once).
  static void callAjaxService(const QString& apiType, SuccessCallback callBackFunction,
                              ErrorCallback errorCallbackFunction = {}, const QVariantMap& requestData = {},
                              bool ignoreSessionId = false, const QString& popupLoadingMessage = {},
                              const Headers& extraRequestHeaders = {}, SilentCallback noOutcome = {});
  // One page of a catalogue section; the success callback receives the whole reply.
  static void getAjaxVideoList(const QString& section, int pageNumber, SuccessCallback callBackFunction,
                               ErrorCallback errorCallbackFunction = {}, const QString& genreOption = {});
  // The sign-in; the success callback receives the new session id. noOutcome
  // runs for a reply that calls neither callback.
  static void loginUserWithUsernameAndPassword(const QVariantMap& loginDetails, SuccessCallback callBackFunction,
                                               ErrorCallback errorCallbackFunction = {},
                                               const Headers& extraRequestHeaders = {},
                                               SilentCallback noOutcome = {});

  // Loads the decoded service sections document (the record with its root
  // member); returns its `serviceConfig` record, or none. A second load throws
  // std::logic_error(SECOND_SERVICE_CONFIG_ERROR).
  static std::optional<QVariantMap> loadServiceConfig(const std::optional<QVariantMap>& document);
  static QVariant getServiceInfoWithKey(const QString& key);
  // The path statics by name, for the service sections document.
  static bool setPathByName(const QString& name, const QString& value);
  static QStringList pathNames();

  static std::shared_ptr<IDataService> newInstance();

  // The issue time (ms since the epoch) of this client's last sign-in; 0 when none.
  static qint64 sessionObtainedTime() { return sessionObtainedMs_; }
  // Back to the state of a fresh run (tests).
  static void resetForTests();

 private:
  static void call(const QString& apiType, SuccessCallback ok, ErrorCallback fail, const QVariantMap& fields,
                   bool ignoreSessionId, const QString& progress, const Headers& extra, SilentCallback noOutcome,
                   bool mayRenew);
  static void renewSession(const QString& apiType, SuccessCallback ok, ErrorCallback fail,
                           const QVariantMap& fields, const QString& progress, const Headers& extra,
                           SilentCallback noOutcome);
  static void signIn(const QVariantMap& loginDetails, SuccessCallback ok, ErrorCallback fail, const Headers& extra,
                     SilentCallback noOutcome);
  static bool isSessionValid();
  static QString baseUrl();
  static QString* pathByName(const QString& name);

  inline static qint64 sessionObtainedMs_ = 0;
  inline static std::optional<QVariantMap> serviceInfo_;
  inline static bool serviceConfigLoaded_ = false;
};
