/*
 * Serves the shell as one static entry point for the signed-in user's stored data, popups on the
 * application root, backend titles and genres, and facts about the application. The functions
 * carry data between the encrypted store, ModelLocator, the local database and the layers of the
 * application root; what they keep between calls is the shared popup backdrop and the descriptor.
 * Backend JSON goes through toInt32, textOf and isPresent, so a missing or oddly typed field ends
 * as 0 or an empty text instead of a failure. addPopup and removePopup work as a pair over the one
 * backdrop, and both do nothing while the root has no layers.
 */
#include "shell/AIRAppUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <QXmlStreamReader>

#include <cmath>

#include "downloads/DatabaseUtils.h"
#include "framework/ApplicationRoot.h"
#include "framework/LayerHost.h"
#include "kit/FilledRect.h"
#include "kit/ProcessIndicator.h"
#include "platform/ScreenIdleMode.h"
#include "services/DataService.h"
#include "services/ServiceError.h"
#include "services/VideoUtils.h"
#include "services/Utils.h"

#include "platform/DRMManager.h"
#include "platform/EncryptedStore.h"
#include "services/AirDataService.h"
#include "services/AirServiceResourceUtils.h"
#include "services/AppStorageUtils.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"

// The local part of a sign-out does not depend on the network: the model and the store are emptied
// first, and the logout request comes last because it may be skipped.
void AIRAppUtils::clearUserLoginData() {
  ModelLocator* model = ModelLocator::getInstance();
  model->setUsername(QString());
  model->setPassword(QString());
  model->setSessionID(QString());
  model->setSessionObtainedDate(QDateTime());
  clearApplicationLocalStore();
  clearDataServiceCookie();
}

void AIRAppUtils::clearApplicationLocalStore() {
  EncryptedStore& store = EncryptedStore::application();
  // Only these keys go. Other entries of the same store, such as "updateOfflineVoucherTime",
  // outlive a sign-out.
  for (const char* key : {"username", "password", "userid", "isRegisteredDevice"}) store.removeItem(key);
}

void AIRAppUtils::clearDataServiceCookie() {
  // Offline, nothing is sent and nothing is kept for a later try.
  if (!NetworkUtils::isOnline()) return;
  BaseDataService::newInstance<AirDataService>()->callAjaxService(AirServiceResourceUtils::LOG_OUT, {}, {}, {}, true);
}

// The model is overwritten even when the result is false; the result only tells whether both a
// user name and a password were found.
bool AIRAppUtils::bindLocalStoredUserToModel() {
  ModelLocator* model = ModelLocator::getInstance();
  model->setUsername(getLocalStoreItem("username"));
  model->setPassword(getLocalStoreItem("password"));
  // A null domain name becomes an empty but non-null one before it reaches the model, since
  // QString tells the two apart.
  model->setDomainID(ConfigData::domainName.isNull() ? QStringLiteral("") : ConfigData::domainName);
  return !model->username().isEmpty() && !model->password().isEmpty();
}

// Despite its name this reads the stored time. A stored "1500" gives 1500 and leaves the store
// alone; "abc", "-5" or "0" gives 0 and writes "0" back, so the next read finds a number.
double AIRAppUtils::updateOfflineVoucherTime() {
  bool ok = false;
  const double stored = getLocalStoreItem("updateOfflineVoucherTime").toDouble(&ok);
  if (ok && stored > 0) return stored;
  EncryptedStore::application().setItem("updateOfflineVoucherTime", "0");
  return 0;
}

void AIRAppUtils::resetCachedDRMVoucher() { DRMManager::instance().resetLicenses(); }

void AIRAppUtils::flushAllLocallyLicense() { DRMManager::instance().resetLicenses(); }

// --- Popups on the application root, size, idle mode ---------------------------

namespace {
// The QPointer turns null by itself when the widget is destroyed elsewhere, for example with its
// parent, so the null tests below also cover that case.
QPointer<FilledRect> g_backdrop;

// Null before the application root exists; the popup functions then return without placing or
// removing anything.
LayerHost* rootLayers() {
  ApplicationRoot* root = ApplicationRoot::instance();
  return root ? root->layers() : nullptr;
}

// The range is tested before the cast because converting a double outside int's range is undefined
// in C++. Fractions are cut towards zero: 12.9 gives 12, -3.7 gives -3 and " 42 " gives 42.
// 2147483648, "abc", true and null all give 0.
int toInt32(const QJsonValue& v) {
  if (v.isDouble()) {
    const double d = v.toDouble();
    if (!std::isfinite(d) || d >= 2147483648.0 || d < -2147483648.0) return 0;
    return static_cast<int>(d);
  }
  if (v.isString()) {
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d) || d >= 2147483648.0 || d < -2147483648.0) return 0;
    return static_cast<int>(d);
  }
  return 0;
}

QString textOf(const QJsonValue& v) {
  if (v.isString()) return v.toString();
  // Fifteen significant digits keep whole numbers below 10^15 in plain form, so 12 gives "12" and
  // not "12.0". From 10^15 on, the 'g' format changes to an exponent.
  if (v.isDouble()) return QString::number(v.toDouble(), 'g', 15);
  if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  return QString();
}

// A key whose value is JSON null counts as absent here, while QJsonObject::contains is true for
// it.
bool isPresent(const QJsonObject& o, const char* key) {
  const QJsonValue v = o.value(QLatin1String(key));
  return !v.isUndefined() && !v.isNull();
}

}  // namespace

void AIRAppUtils::addPopup(QWidget* element, int depth, bool center, bool modal) {
  LayerHost* layers = rootLayers();
  if (!layers) return;
  if (modal) {
    // There is one backdrop at a time, so the former one leaves the layers before the new one is
    // made. deleteLater destroys it only after control is back in the event loop, when g_backdrop
    // already points to the new widget.
    if (g_backdrop) {
      layers->removeLayer(g_backdrop);
      g_backdrop->deleteLater();
    }
    g_backdrop = new FilledRect(Qt::black, 0.7);
    layers->addLayer(g_backdrop, depth - 1, LayerHost::FullSize);
    // Depth 5 puts the backdrop at 4 and the element at 5. Depth 0 gives -1 and 0; depth -3 gives
    // -4 for the backdrop and lifts the element to 0, so the element stays above it.
    if (depth - 1 < 0) depth = 0;
  }
  // A modal call without an element is allowed and shows the backdrop alone.
  if (!element) return;
  LayerHost::Flags flags = center ? LayerHost::Centred : LayerHost::NoFlags;
  const QSizePolicy policy = element->sizePolicy();
  // Both directions must be Expanding; an element that expands in one direction only gets no
  // FullSize flag.
  if (policy.horizontalPolicy() == QSizePolicy::Expanding && policy.verticalPolicy() == QSizePolicy::Expanding)
    flags |= LayerHost::FullSize;
  layers->addLayer(element, depth, flags);
}

void AIRAppUtils::removePopup(QWidget* element) {
  LayerHost* layers = rootLayers();
  if (!layers) return;
  // The backdrop goes whatever element is passed, even null. The element itself is only taken off
  // its layer here; a caller that wants it destroyed does that afterwards, as the cast player
  // popup does.
  if (g_backdrop) {
    layers->removeLayer(g_backdrop);
    g_backdrop->deleteLater();
    // Cleared at once because deleteLater acts later; until then sharedBackdrop() would still hand
    // out a widget that is on its way out.
    g_backdrop = nullptr;
  }
  if (element) layers->removeLayer(element);
}

QWidget* AIRAppUtils::sharedBackdrop() { return g_backdrop; }

int AIRAppUtils::appWidth() { return Utils::appWidth(); }

int AIRAppUtils::appHeight() { return Utils::appHeight(); }

void AIRAppUtils::activeKeepAwakeIdelMode(ScreenIdleMode::Holder holder) { ScreenIdleMode::keepAwake(holder); }

void AIRAppUtils::activeNormalIdleMode(ScreenIdleMode::Holder holder) { ScreenIdleMode::normal(holder); }

bool AIRAppUtils::isKeepAwake() { return ScreenIdleMode::isKeptAwake(); }

// --- The per-user download folder ----------------------------------------------

void AIRAppUtils::deleteLocalContentInformation(const DigitalItemPtr& item) {
  // A movie loses its poster and its metadata file, an episode its metadata file only, and other
  // types just the database row. The metadata name is the whole file name plus a suffix: "a.mp4"
  // gives "a.mp4.metadata". The video file is not removed here.
  if (!item) return;
  if (item->videoType() == TYPE_MOVIES) {
    deleteFileWithLocation(item->fileLocation(), item->posterFileName());
    deleteFileWithLocation(item->fileLocation(), item->fileName() + QStringLiteral(".metadata"));
  } else if (item->videoType() == TYPE_EPISODE) {
    deleteFileWithLocation(item->fileLocation(), item->fileName() + QStringLiteral(".metadata"));
  }
  // Ids of 0 and below stand for no row; convertToDigitalItem sets 0 when the database holds none.
  if (item->id() > 0) DatabaseUtils::deleteData(item->id());
}

bool AIRAppUtils::isVideoRecordExisted(const DigitalItemPtr& item) {
  return !DatabaseUtils::getExistedItem(item).isEmpty();
}

// --- Backend titles and genres -------------------------------------------------

QList<DigitalItemPtr> AIRAppUtils::convertToDigitalItemArray(const QJsonArray& list, int videoType) {
  QList<DigitalItemPtr> items;
  for (const QJsonValue& value : list) {
    // An array element that is no object reads as an empty one, so it still yields an item, with
    // product id 0 and empty texts. The result therefore has as many items as the array, in the
    // same order.
    const QJsonObject e = value.toObject();
    DigitalItemPtr item = DigitalItemVO::create();
    item->setProductId(toInt32(e.value(QLatin1String("id"))));
    // The first key present wins, even when its text is empty, and the later spellings are then
    // not looked at.
    for (const char* key : {"imageUrl", "image_url", "image"}) {
      if (isPresent(e, key)) {
        item->setImageUrl(textOf(e.value(QLatin1String(key))));
        break;
      }
    }
    item->setTitle(textOf(e.value(QLatin1String("name"))));
    item->setSynopsis(textOf(e.value(QLatin1String("synopsis"))));
    const QJsonValue vendor = e.value(QLatin1String("vendorId"));
    // "vendorId" counts only as a non-empty text; otherwise "vendor_id" is taken, as text or
    // number. convertToDigitalItem tries the two keys in the opposite order.
    const QString vendorId = vendor.isString() && !vendor.toString().isEmpty()
                                 ? vendor.toString()
                                 : textOf(e.value(QLatin1String("vendor_id")));
    item->setVendorId(Utils::stripUnusedPurchasedTag(vendorId));
    // Both 0 and "0" become "Expired", while 48 becomes "48". Without the key the item's remaining
    // time is not touched.
    if (e.contains(QLatin1String("time_left"))) {
      const QJsonValue left = e.value(QLatin1String("time_left"));
      const bool expired = (left.isDouble() && left.toDouble() == 0) || (left.isString() && left.toString() == "0");
      item->setRentalRemainingTime(expired ? QStringLiteral("Expired") : textOf(left));
    }
    if (isPresent(e, "price")) item->setProductPrice(textOf(e.value(QLatin1String("price"))));
    // The SD restriction overrules what the backend offers. Otherwise "Full HD" asks for HD720 and
    // any other text for SD480; with no definition the item keeps the value it was created with.
    if (ConfigData::player_restrictToOnlySD) {
      item->setRequestedLinkDefinition(QLatin1String(VideoUtils::SD480));
    } else if (isPresent(e, "definition")) {
      const bool hd = textOf(e.value(QLatin1String("definition"))).toLower().contains(QLatin1String("hd"));
      item->setRequestedLinkDefinition(QLatin1String(hd ? VideoUtils::HD720 : VideoUtils::SD480));
    }
    // A title counts as purchased unless the backend says false, 0 or "0", and even then a price
    // reading "download" in any case keeps it purchased. So 0 with "Download" gives true, and 0
    // with "4.99" gives false. The price must be set on the item before this test.
    bool purchased = true;
    if (isPresent(e, "purchased")) {
      const QJsonValue p = e.value(QLatin1String("purchased"));
      const bool isFalse = (p.isBool() && !p.toBool()) || (p.isDouble() && p.toDouble() == 0) ||
                           (p.isString() && p.toString() == QLatin1String("0"));
      if (isFalse) purchased = item->productPrice().toLower() == QLatin1String("download");
    }
    item->setIsPurchasedItem(purchased);
    item->setVideoType(videoType);
    item->setSupportedPlatforms(textOf(e.value(QLatin1String("supported_platforms"))));
    items.append(item);
  }
  return items;
}

QList<DigitalItemPtr> AIRAppUtils::convertToDigitalItemList(const QJsonArray& list, int videoType) {
  return convertToDigitalItemArray(list, videoType);
}

DigitalItemPtr AIRAppUtils::convertToDigitalItem(const QJsonObject& o, int videoType) {
  // An empty object gives a null pointer, not an empty item, so callers must test the result.
  if (o.isEmpty()) return {};
  DigitalItemPtr item = DigitalItemVO::create();
  item->setProductId(toInt32(o.value(QLatin1String("id"))));
  const QJsonValue vendor = o.value(QLatin1String("vendor_id"));
  const QString vendorId = vendor.isString() && !vendor.toString().isEmpty() ? vendor.toString()
                                                                              : textOf(o.value(QLatin1String("vendorId")));
  item->setVendorId(Utils::stripUnusedPurchasedTag(vendorId));
  item->setTitle(textOf(o.value(QLatin1String("name"))));
  item->setSynopsis(textOf(o.value(QLatin1String("synopsis"))));
  item->setImageUrl(textOf(o.value(QLatin1String("imageUrl"))));
  item->setSubInfo_rating(textOf(o.value(QLatin1String("rating"))));
  item->setSubInfo_genre(textOf(o.value(QLatin1String("genre"))));
  item->setSubInfo_runTime(textOf(o.value(QLatin1String("runTime"))));
  item->setSubInfo_directors(textOf(o.value(QLatin1String("director"))));
  item->setSubInfo_actors(textOf(o.value(QLatin1String("actors"))));
  item->setTrailerUrl(textOf(o.value(QLatin1String("trailerURL"))));
  item->setSupportedPlatforms(textOf(o.value(QLatin1String("supported_platforms"))));
  // A negative videoType leaves the item's own type in place. A "product_type" of "movie" or
  // "tvseries" is applied afterwards and overrides the argument.
  if (videoType >= 0) item->setVideoType(videoType);
  const QString productType = textOf(o.value(QLatin1String("product_type")));
  if (productType == QLatin1String("movie")) item->setVideoType(TYPE_MOVIES);
  else if (productType == QLatin1String("tvseries")) item->setVideoType(TYPE_TV_SHOWS);
  if (o.contains(QLatin1String("purchaseOptions")))
    item->setPurchaseOptions(o.value(QLatin1String("purchaseOptions")).toVariant());
  // The database lookup works on the item itself, so it comes after the fields are filled. The
  // first matching row gives the id, and 0 means not stored; without a signed-in user or a vendor
  // id the item's id is left alone.
  if (isValidLoggedInUser() && !item->vendorId().isEmpty()) {
    const QList<DigitalItemPtr> rows = DatabaseUtils::getExistedItem(item);
    item->setId(rows.isEmpty() ? 0 : rows.first()->id());
  }
  return item;
}

QVariantList AIRAppUtils::builtInGenreList() {
  static const std::pair<const char*, int> genres[] = {
      {"All", 0},     {"Action", 5},  {"Adventure", 6}, {"Animation", 11}, {"Comedy", 9},   {"Crime", 35},
      {"Drama", 8},   {"Fantasy", 21}, {"Horror", 12},   {"Mystery", 36},   {"Romance", 40}, {"Thriller", 41}};
  QVariantList list;
  for (const auto& [text, value] : genres)
    list.append(QVariantMap{{QStringLiteral("text"), QString::fromLatin1(text)}, {QStringLiteral("value"), value}});
  return list;
}

void AIRAppUtils::getGenreList(std::function<void()> callback) {
  // Success and failure both end here, so the model holds the new list before the callback runs.
  // The lambdas copy the callback because the answer can come after getGenreList has returned.
  auto finish = [callback](const QVariantList& genres) {
    ModelLocator::getInstance()->setGenreArray(genres);
    if (callback) callback();
  };
  auto fallback = [finish] { finish(builtInGenreList()); };
  DataService::callAjaxService(
      DataService::API_GET_GENRE_SORT_BY_LIST,
      [finish, fallback](const QJsonValue& data) {
        const QJsonArray list = data.toArray();
        // An empty array is treated like a failure, so an answer without genres never leaves the
        // model with an empty list.
        if (!data.isArray() || list.isEmpty()) return fallback();
        QVariantList genres;
        for (const QJsonValue& v : list) {
          const QJsonObject e = v.toObject();
          // The backend's "label" is renamed to "text", the key builtInGenreList uses and the
          // genre callout's list shows.
          genres.append(QVariantMap{{QStringLiteral("text"), e.value(QLatin1String("label")).toVariant()},
                                    {QStringLiteral("value"), e.value(QLatin1String("value")).toVariant()}});
        }
        finish(genres);
      },
      [fallback](const ServiceError&) { fallback(); }, {}, true, {}, {}, fallback);
}

namespace {

// The application's descriptor: its name and version number.
struct Descriptor {
  QString name;
  QString versionNumber;
};

// Parsed on the first call and kept for the run. If the resource cannot be opened, both texts stay
// null and no later call tries again.
const Descriptor& descriptor() {
  static const Descriptor d = [] {
    Descriptor read;
    QFile file(QStringLiteral(":/application.xml"));
    if (!file.open(QIODevice::ReadOnly)) return read;
    QXmlStreamReader xml(&file);
    // Each child must be consumed whole, by readElementText or skipCurrentElement. Otherwise the
    // loop would step into nested elements, and a "name" deeper in the document could replace the
    // application's own.
    while (xml.readNextStartElement()) {
      if (xml.name() == QLatin1String("application")) continue;  // the root: look inside
      if (xml.name() == QLatin1String("name")) read.name = xml.readElementText();
      else if (xml.name() == QLatin1String("versionNumber")) read.versionNumber = xml.readElementText();
      else xml.skipCurrentElement();
    }
    return read;
  }();
  return d;
}

}  // namespace

QString AIRAppUtils::applicationVersion() { return descriptor().versionNumber; }

QString AIRAppUtils::applicationName() { return descriptor().name; }

QString AIRAppUtils::applicationDomainName() {
  return ConfigData::domainName.isEmpty() ? QString() : ConfigData::domainName;
}

bool AIRAppUtils::isValidImageLink(const QString& url) {
  const QString name = getFileNameFromUrl(url).toLower();
  for (const char* kind : {"jpg", "jpge", "png", "gif"})
    if (name.indexOf(QLatin1String(kind)) > 0) return true;
  return false;
}

QString AIRAppUtils::formatPrice(const QVariant& value, const QString& currency, int decimals) {
  bool ok = false;
  // Text is trimmed before parsing, so " 12.5 " with the defaults gives "$12.50". A negative
  // number of decimals is treated as 0.
  const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                              : value.toDouble(&ok);
  if (!ok || std::isnan(number)) return QString();
  return currency + QString::number(number, 'f', qMax(0, decimals));
}

// Scales, rounds and scales back: 3.14159 with 2 decimals becomes 314.159, then 314, then 3.14.
// Halves go away from zero, so -2.5 with 0 decimals gives -3. Negative decimals round to tens or
// hundreds: 1234 with -2 gives 1200.
double AIRAppUtils::setNumberPrecision(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// Asking for the folder's location is what makes it; an empty answer means there is none.
bool AIRAppUtils::createUserDownloadFolder() { return !getUserDefaultSaveFolderLocationFile().isEmpty(); }

QString AIRAppUtils::getPathForLocalFileName(const QString& name) {
  if (!isSafeFileName(name)) return QString();
  // Under every storage root the per-user folder's URL is its file URL, so the
  // application's storage needs no form of its own.
  return getLocalFileUrlFromLocationAndName(QString(), name);
}

bool AIRAppUtils::deleteFile(const QString& name) {
  // The name is checked before it is joined to the folder, because QDir::filePath returns an
  // absolute name unchanged and keeps "..".
  if (!isSafeFileName(name)) return false;
  const QString folder = getUserDefaultSaveFolderLocationFile();
  if (folder.isEmpty()) return false;
  const QFileInfo target(QDir(folder).filePath(name));
  // False for a missing file and for a directory, as well as when the removal itself fails.
  return target.isFile() && QFile::remove(target.absoluteFilePath());
}

void AIRAppUtils::resetLocalLicense() { ProcessIndicator::error(LICENSE_REFRESH_UNAVAILABLE); }
