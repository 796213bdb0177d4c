#include "DigitalItemVO.h"

void DigitalItemVO::setId(int value) {
  if (id_ == value) return;
  id_ = value;
  emit idChanged();
  emit propertyChange(QStringLiteral("id"));
}

void DigitalItemVO::setVendorId(const QString& value) {
  if (vendorId_ == value && vendorId_.isNull() == value.isNull()) return;
  vendorId_ = value;
  emit vendorIdChanged();
  emit propertyChange(QStringLiteral("vendorId"));
}

void DigitalItemVO::setTvShowId(int value) {
  if (tvShowId_ == value) return;
  tvShowId_ = value;
  emit tvShowIdChanged();
  emit propertyChange(QStringLiteral("tvShowId"));
}

void DigitalItemVO::setVideoType(int value) {
  if (videoType_ == value) return;
  videoType_ = value;
  emit videoTypeChanged();
  emit propertyChange(QStringLiteral("videoType"));
}

void DigitalItemVO::setTitle(const QString& value) {
  if (title_ == value && title_.isNull() == value.isNull()) return;
  title_ = value;
  emit titleChanged();
  emit propertyChange(QStringLiteral("title"));
}

void DigitalItemVO::setFileName(const QString& value) {
  if (fileName_ == value && fileName_.isNull() == value.isNull()) return;
  fileName_ = value;
  emit fileNameChanged();
  emit propertyChange(QStringLiteral("fileName"));
}

void DigitalItemVO::setFileLocation(const QString& value) {
  if (fileLocation_ == value && fileLocation_.isNull() == value.isNull()) return;
  fileLocation_ = value;
  emit fileLocationChanged();
  emit propertyChange(QStringLiteral("fileLocation"));
}

void DigitalItemVO::setDownloadLink(const QString& value) {
  if (downloadLink_ == value && downloadLink_.isNull() == value.isNull()) return;
  downloadLink_ = value;
  emit downloadLinkChanged();
  emit propertyChange(QStringLiteral("downloadLink"));
}

void DigitalItemVO::setTotalFileSize(double value) {
  if (totalFileSize_ == value) return;
  totalFileSize_ = value;
  emit totalFileSizeChanged();
  emit propertyChange(QStringLiteral("totalFileSize"));
}

void DigitalItemVO::setPosterFileName(const QString& value) {
  if (posterFileName_ == value && posterFileName_.isNull() == value.isNull()) return;
  posterFileName_ = value;
  emit posterFileNameChanged();
  emit propertyChange(QStringLiteral("posterFileName"));
}

void DigitalItemVO::setIsComplete(bool value) {
  if (isComplete_ == value) return;
  isComplete_ = value;
  emit isCompleteChanged();
  emit propertyChange(QStringLiteral("isComplete"));
}

void DigitalItemVO::setCompleteDeletedFlag(bool value) {
  if (completeDeletedFlag_ == value) return;
  completeDeletedFlag_ = value;
  emit completeDeletedFlagChanged();
  emit propertyChange(QStringLiteral("completeDeletedFlag"));
}

void DigitalItemVO::setIsDownloadingItem(bool value) {
  if (isDownloadingItem_ == value) return;
  isDownloadingItem_ = value;
  emit isDownloadingItemChanged();
  emit propertyChange(QStringLiteral("isDownloadingItem"));
}

void DigitalItemVO::setRequestedLinkDefinition(const QString& value) {
  if (requestedLinkDefinition_ == value && requestedLinkDefinition_.isNull() == value.isNull()) return;
  requestedLinkDefinition_ = value;
  emit requestedLinkDefinitionChanged();
  emit propertyChange(QStringLiteral("requestedLinkDefinition"));
}

void DigitalItemVO::setVideoSynopsis(const QString& value) {
  if (videoSynopsis_ == value && videoSynopsis_.isNull() == value.isNull()) return;
  videoSynopsis_ = value;
  emit videoSynopsisChanged();
  emit propertyChange(QStringLiteral("videoSynopsis"));
}

void DigitalItemVO::setVideoBrowserLink(const QString& value) {
  if (videoBrowserLink_ == value && videoBrowserLink_.isNull() == value.isNull()) return;
  videoBrowserLink_ = value;
  emit videoBrowserLinkChanged();
  emit propertyChange(QStringLiteral("videoBrowserLink"));
}

void DigitalItemVO::setIsRentalItem(bool value) {
  if (isRentalItem_ == value) return;
  isRentalItem_ = value;
  emit isRentalItemChanged();
  emit propertyChange(QStringLiteral("isRentalItem"));
}

void DigitalItemVO::setRentalRemainingTime(const QString& value) {
  if (rentalRemainingTime_ == value && rentalRemainingTime_.isNull() == value.isNull()) return;
  rentalRemainingTime_ = value;
  emit rentalRemainingTimeChanged();
  emit propertyChange(QStringLiteral("rentalRemainingTime"));
}

void DigitalItemVO::setImageUrl(const QString& value) {
  if (imageUrl_ == value && imageUrl_.isNull() == value.isNull()) return;
  imageUrl_ = value;
  emit imageUrlChanged();
  emit propertyChange(QStringLiteral("imageUrl"));
}

void DigitalItemVO::setProductId(int value) {
  if (productId_ == value) return;
  productId_ = value;
  emit productIdChanged();
  emit propertyChange(QStringLiteral("productId"));
}

void DigitalItemVO::setIsPurchasedItem(bool value) {
  if (isPurchasedItem_ == value) return;
  isPurchasedItem_ = value;
  emit isPurchasedItemChanged();
  emit propertyChange(QStringLiteral("isPurchasedItem"));
}

void DigitalItemVO::setTrailerUrl(const QString& value) {
  if (trailerUrl_ == value && trailerUrl_.isNull() == value.isNull()) return;
  trailerUrl_ = value;
  emit trailerUrlChanged();
  emit propertyChange(QStringLiteral("trailerUrl"));
}

void DigitalItemVO::setSynopsis(const QString& value) {
  if (synopsis_ == value && synopsis_.isNull() == value.isNull()) return;
  synopsis_ = value;
  emit synopsisChanged();
  emit propertyChange(QStringLiteral("synopsis"));
}

void DigitalItemVO::setSubInfo_rating(const QString& value) {
  if (subInfo_rating_ == value && subInfo_rating_.isNull() == value.isNull()) return;
  subInfo_rating_ = value;
  emit subInfo_ratingChanged();
  emit propertyChange(QStringLiteral("subInfo_rating"));
}

void DigitalItemVO::setSubInfo_genre(const QString& value) {
  if (subInfo_genre_ == value && subInfo_genre_.isNull() == value.isNull()) return;
  subInfo_genre_ = value;
  emit subInfo_genreChanged();
  emit propertyChange(QStringLiteral("subInfo_genre"));
}

void DigitalItemVO::setSubInfo_runTime(const QString& value) {
  if (subInfo_runTime_ == value && subInfo_runTime_.isNull() == value.isNull()) return;
  subInfo_runTime_ = value;
  emit subInfo_runTimeChanged();
  emit propertyChange(QStringLiteral("subInfo_runTime"));
}

void DigitalItemVO::setSubInfo_directors(const QString& value) {
  if (subInfo_directors_ == value && subInfo_directors_.isNull() == value.isNull()) return;
  subInfo_directors_ = value;
  emit subInfo_directorsChanged();
  emit propertyChange(QStringLiteral("subInfo_directors"));
}

void DigitalItemVO::setSubInfo_actors(const QString& value) {
  if (subInfo_actors_ == value && subInfo_actors_.isNull() == value.isNull()) return;
  subInfo_actors_ = value;
  emit subInfo_actorsChanged();
  emit propertyChange(QStringLiteral("subInfo_actors"));
}

void DigitalItemVO::setPurchaseOptions(const QVariant& value) {
  if (purchaseOptions_ == value) return;
  purchaseOptions_ = value;
  emit purchaseOptionsChanged();
  emit propertyChange(QStringLiteral("purchaseOptions"));
}

void DigitalItemVO::setProductPrice(const QString& value) {
  if (productPrice_ == value && productPrice_.isNull() == value.isNull()) return;
  productPrice_ = value;
  emit productPriceChanged();
  emit propertyChange(QStringLiteral("productPrice"));
}

void DigitalItemVO::setPlayerLink(const QString& value) {
  if (playerLink_ == value && playerLink_.isNull() == value.isNull()) return;
  playerLink_ = value;
  emit playerLinkChanged();
  emit propertyChange(QStringLiteral("playerLink"));
}

void DigitalItemVO::setDataCache(const QVariantMap& value) {
  if (dataCache_ == value) return;
  dataCache_ = value;
  emit dataCacheChanged();
  emit propertyChange(QStringLiteral("dataCache"));
}

void DigitalItemVO::setSupportedPlatforms(const QString& value) {
  if (supportedPlatforms_ == value && supportedPlatforms_.isNull() == value.isNull()) return;
  supportedPlatforms_ = value;
  emit supportedPlatformsChanged();
  emit propertyChange(QStringLiteral("supportedPlatforms"));
}
