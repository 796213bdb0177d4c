/*
 * Writes the fields of one title record and tells its observers. Each setter hands a shared helper
 * the member, the new value, the field's own signal and the property name, so a listener can
 * follow one field or hear of them all through propertyChange. No setter derives one field from
 * another, so related fields have to be set one by one. Clearing the local copy goes through the
 * same setters.
 */
#include "DigitalItemVO.h"

#include <QMetaMethod>

#include "ObservableField.h"

// Walks the signals this class declares and stops at the first one connected. A connection to
// propertyChange counts as much as one to a single field's signal.
bool DigitalItemVO::hasObservers() const {
  const QMetaObject* meta = metaObject();
  // Starting at methodOffset leaves out what QObject declares, so a listener on destroyed alone
  // does not make the record count as observed.
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
    if (meta->method(i).methodType() == QMetaMethod::Signal && isSignalConnected(meta->method(i)))
      return true;
  return false;
}

void DigitalItemVO::setId(int value) {
  // The field signals all have the same type, so a wrong pointer or a misspelt name still
  // compiles. Keep member, signal and text in step when adding a field.
  setObservableField(this, id_, value, &DigitalItemVO::idChanged, "id");
}

void DigitalItemVO::setVendorId(const QString& value) {
  setObservableField(this, vendorId_, value, &DigitalItemVO::vendorIdChanged, "vendorId");
}

void DigitalItemVO::setTvShowId(int value) {
  setObservableField(this, tvShowId_, value, &DigitalItemVO::tvShowIdChanged, "tvShowId");
}

// A new record already holds -1, the trailer value, so a builder has to set the type for each
// other kind.
void DigitalItemVO::setVideoType(int value) {
  setObservableField(this, videoType_, value, &DigitalItemVO::videoTypeChanged, "videoType");
}

void DigitalItemVO::setTitle(const QString& value) {
  setObservableField(this, title_, value, &DigitalItemVO::titleChanged, "title");
}

void DigitalItemVO::setFileName(const QString& value) {
  setObservableField(this, fileName_, value, &DigitalItemVO::fileNameChanged, "fileName");
}

// Null puts the title back in the default folder, which is how clearLocalCopy uses it.
void DigitalItemVO::setFileLocation(const QString& value) {
  setObservableField(this, fileLocation_, value, &DigitalItemVO::fileLocationChanged, "fileLocation");
}

void DigitalItemVO::setDownloadLink(const QString& value) {
  setObservableField(this, downloadLink_, value, &DigitalItemVO::downloadLinkChanged, "downloadLink");
}

// A double holds whole byte counts exactly up to 2^53, while an int would stop at 2147483647, just
// under 2 GiB.
void DigitalItemVO::setTotalFileSize(double value) {
  setObservableField(this, totalFileSize_, value, &DigitalItemVO::totalFileSizeChanged, "totalFileSize");
}

void DigitalItemVO::setPosterFileName(const QString& value) {
  setObservableField(this, posterFileName_, value, &DigitalItemVO::posterFileNameChanged, "posterFileName");
}

void DigitalItemVO::setIsComplete(bool value) {
  setObservableField(this, isComplete_, value, &DigitalItemVO::isCompleteChanged, "isComplete");
}

// Independent of isComplete and isDownloadingItem: setting one of the three does not set the
// others.
void DigitalItemVO::setCompleteDeletedFlag(bool value) {
  setObservableField(this, completeDeletedFlag_, value, &DigitalItemVO::completeDeletedFlagChanged,
                     "completeDeletedFlag");
}

void DigitalItemVO::setIsDownloadingItem(bool value) {
  setObservableField(this, isDownloadingItem_, value, &DigitalItemVO::isDownloadingItemChanged,
                     "isDownloadingItem");
}

void DigitalItemVO::setRequestedLinkDefinition(const QString& value) {
  setObservableField(this, requestedLinkDefinition_, value, &DigitalItemVO::requestedLinkDefinitionChanged,
                     "requestedLinkDefinition");
}

void DigitalItemVO::setVideoSynopsis(const QString& value) {
  setObservableField(this, videoSynopsis_, value, &DigitalItemVO::videoSynopsisChanged, "videoSynopsis");
}

void DigitalItemVO::setVideoBrowserLink(const QString& value) {
  setObservableField(this, videoBrowserLink_, value, &DigitalItemVO::videoBrowserLinkChanged,
                     "videoBrowserLink");
}

void DigitalItemVO::setIsRentalItem(bool value) {
  setObservableField(this, isRentalItem_, value, &DigitalItemVO::isRentalItemChanged, "isRentalItem");
}

void DigitalItemVO::setRentalRemainingTime(const QString& value) {
  setObservableField(this, rentalRemainingTime_, value, &DigitalItemVO::rentalRemainingTimeChanged,
                     "rentalRemainingTime");
}

void DigitalItemVO::setImageUrl(const QString& value) {
  setObservableField(this, imageUrl_, value, &DigitalItemVO::imageUrlChanged, "imageUrl");
}

void DigitalItemVO::setProductId(int value) {
  setObservableField(this, productId_, value, &DigitalItemVO::productIdChanged, "productId");
}

void DigitalItemVO::setIsPurchasedItem(bool value) {
  setObservableField(this, isPurchasedItem_, value, &DigitalItemVO::isPurchasedItemChanged,
                     "isPurchasedItem");
}

void DigitalItemVO::setTrailerUrl(const QString& value) {
  setObservableField(this, trailerUrl_, value, &DigitalItemVO::trailerUrlChanged, "trailerUrl");
}

void DigitalItemVO::setSynopsis(const QString& value) {
  setObservableField(this, synopsis_, value, &DigitalItemVO::synopsisChanged, "synopsis");
}

void DigitalItemVO::setSubInfo_rating(const QString& value) {
  setObservableField(this, subInfo_rating_, value, &DigitalItemVO::subInfo_ratingChanged, "subInfo_rating");
}

void DigitalItemVO::setSubInfo_genre(const QString& value) {
  setObservableField(this, subInfo_genre_, value, &DigitalItemVO::subInfo_genreChanged, "subInfo_genre");
}

void DigitalItemVO::setSubInfo_runTime(const QString& value) {
  setObservableField(this, subInfo_runTime_, value, &DigitalItemVO::subInfo_runTimeChanged,
                     "subInfo_runTime");
}

void DigitalItemVO::setSubInfo_directors(const QString& value) {
  setObservableField(this, subInfo_directors_, value, &DigitalItemVO::subInfo_directorsChanged,
                     "subInfo_directors");
}

void DigitalItemVO::setSubInfo_actors(const QString& value) {
  setObservableField(this, subInfo_actors_, value, &DigitalItemVO::subInfo_actorsChanged, "subInfo_actors");
}

void DigitalItemVO::setPurchaseOptions(const QVariant& value) {
  setObservableField(this, purchaseOptions_, value, &DigitalItemVO::purchaseOptionsChanged,
                     "purchaseOptions");
}

// The word that marks an owned title is kept as plain text; isPurchasedItem does not follow from
// it and is set separately.
void DigitalItemVO::setProductPrice(const QString& value) {
  setObservableField(this, productPrice_, value, &DigitalItemVO::productPriceChanged, "productPrice");
}

void DigitalItemVO::setPlayerLink(const QString& value) {
  setObservableField(this, playerLink_, value, &DigitalItemVO::playerLinkChanged, "playerLink");
}

// Replaces the whole map. The getter returns a copy, so changing one entry means reading the map,
// editing it and passing it back here.
void DigitalItemVO::setDataCache(const QVariantMap& value) {
  setObservableField(this, dataCache_, value, &DigitalItemVO::dataCacheChanged, "dataCache");
}

// The fields are cleared one after another, so an observer that reacts at once to fileName still
// sees the old folder, link and isComplete. File size, player link and the other two download
// flags keep their values.
void DigitalItemVO::clearLocalCopy() {
  setFileName(QString());
  setFileLocation(QString());
  setPosterFileName(QString());
  setRequestedLinkDefinition(QString());
  setDownloadLink(QString());
  setIsComplete(false);
  setDataCache({});
}

void DigitalItemVO::setSupportedPlatforms(const QString& value) {
  setObservableField(this, supportedPlatforms_, value, &DigitalItemVO::supportedPlatformsChanged,
                     "supportedPlatforms");
}
