#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class DigitalItemVO;
// Titles are shared by the screens, lists, downloads and the player that hold
// them: a detail screen hands the same record on, so what it sets travels.
using DigitalItemPtr = QSharedPointer<DigitalItemVO>;

// One title (movie, TV show, episode, rental or trailer). Made empty, with
// the defaults below, and filled field by field by its builders. A text
// without value is a null QString. Observable like ModelLocator: each change
// emits the field's signal and propertyChange(name); each record keeps its
// own observers.
class DigitalItemVO : public QObject {
  Q_OBJECT
  Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
  Q_PROPERTY(QString vendorId READ vendorId WRITE setVendorId NOTIFY vendorIdChanged)
  Q_PROPERTY(int tvShowId READ tvShowId WRITE setTvShowId NOTIFY tvShowIdChanged)
  Q_PROPERTY(int videoType READ videoType WRITE setVideoType NOTIFY videoTypeChanged)
  Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
  Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
  Q_PROPERTY(QString fileLocation READ fileLocation WRITE setFileLocation NOTIFY fileLocationChanged)
  Q_PROPERTY(QString downloadLink READ downloadLink WRITE setDownloadLink NOTIFY downloadLinkChanged)
  Q_PROPERTY(double totalFileSize READ totalFileSize WRITE setTotalFileSize NOTIFY totalFileSizeChanged)
  Q_PROPERTY(QString posterFileName READ posterFileName WRITE setPosterFileName NOTIFY posterFileNameChanged)
  Q_PROPERTY(bool isComplete READ isComplete WRITE setIsComplete NOTIFY isCompleteChanged)
  Q_PROPERTY(bool completeDeletedFlag READ completeDeletedFlag WRITE setCompleteDeletedFlag NOTIFY
                 completeDeletedFlagChanged)
  Q_PROPERTY(bool isDownloadingItem READ isDownloadingItem WRITE setIsDownloadingItem NOTIFY
                 isDownloadingItemChanged)
  Q_PROPERTY(QString requestedLinkDefinition READ requestedLinkDefinition WRITE setRequestedLinkDefinition
                 NOTIFY requestedLinkDefinitionChanged)
  Q_PROPERTY(QString videoSynopsis READ videoSynopsis WRITE setVideoSynopsis NOTIFY videoSynopsisChanged)
  Q_PROPERTY(
      QString videoBrowserLink READ videoBrowserLink WRITE setVideoBrowserLink NOTIFY videoBrowserLinkChanged)
  Q_PROPERTY(bool isRentalItem READ isRentalItem WRITE setIsRentalItem NOTIFY isRentalItemChanged)
  Q_PROPERTY(QString rentalRemainingTime READ rentalRemainingTime WRITE setRentalRemainingTime NOTIFY
                 rentalRemainingTimeChanged)
  Q_PROPERTY(QString imageUrl READ imageUrl WRITE setImageUrl NOTIFY imageUrlChanged)
  Q_PROPERTY(int productId READ productId WRITE setProductId NOTIFY productIdChanged)
  Q_PROPERTY(bool isPurchasedItem READ isPurchasedItem WRITE setIsPurchasedItem NOTIFY isPurchasedItemChanged)
  Q_PROPERTY(QString trailerUrl READ trailerUrl WRITE setTrailerUrl NOTIFY trailerUrlChanged)
  Q_PROPERTY(QString synopsis READ synopsis WRITE setSynopsis NOTIFY synopsisChanged)
  Q_PROPERTY(QString subInfo_rating READ subInfo_rating WRITE setSubInfo_rating NOTIFY subInfo_ratingChanged)
  Q_PROPERTY(QString subInfo_genre READ subInfo_genre WRITE setSubInfo_genre NOTIFY subInfo_genreChanged)
  Q_PROPERTY(
      QString subInfo_runTime READ subInfo_runTime WRITE setSubInfo_runTime NOTIFY subInfo_runTimeChanged)
  Q_PROPERTY(QString subInfo_directors READ subInfo_directors WRITE setSubInfo_directors NOTIFY
                 subInfo_directorsChanged)
  Q_PROPERTY(QString subInfo_actors READ subInfo_actors WRITE setSubInfo_actors NOTIFY subInfo_actorsChanged)
  Q_PROPERTY(
      QVariant purchaseOptions READ purchaseOptions WRITE setPurchaseOptions NOTIFY purchaseOptionsChanged)
  Q_PROPERTY(QString productPrice READ productPrice WRITE setProductPrice NOTIFY productPriceChanged)
  Q_PROPERTY(QString playerLink READ playerLink WRITE setPlayerLink NOTIFY playerLinkChanged)
  Q_PROPERTY(QVariantMap dataCache READ dataCache WRITE setDataCache NOTIFY dataCacheChanged)
  Q_PROPERTY(QString supportedPlatforms READ supportedPlatforms WRITE setSupportedPlatforms NOTIFY
                 supportedPlatformsChanged)

 public:
  explicit DigitalItemVO(QObject* parent = nullptr) : QObject(parent) {}

  // A new empty record behind a shared pointer.
  static DigitalItemPtr create() { return DigitalItemPtr::create(); }

  // the title's row id in the local database
  int id() const { return id_; }
  void setId(int value);
  // the shop's product code, purchase tags removed
  QString vendorId() const { return vendorId_; }
  void setVendorId(const QString& value);
  // for an episode, the local row id of its TV show
  int tvShowId() const { return tvShowId_; }
  void setTvShowId(int value);
  // TYPE_MOVIES 0, TYPE_TV_SHOWS 1, TYPE_EPISODE 2, TYPE_RENTALS 3, TYPE_TRAILER -1
  int videoType() const { return videoType_; }
  void setVideoType(int value);
  QString title() const { return title_; }
  void setTitle(const QString& value);
  // the video file's name in the download folder
  QString fileName() const { return fileName_; }
  void setFileName(const QString& value);
  // the downloaded file's folder as a file:// address; null: the default folder
  QString fileLocation() const { return fileLocation_; }
  void setFileLocation(const QString& value);
  QString downloadLink() const { return downloadLink_; }
  void setDownloadLink(const QString& value);
  // bytes
  double totalFileSize() const { return totalFileSize_; }
  void setTotalFileSize(double value);
  QString posterFileName() const { return posterFileName_; }
  void setPosterFileName(const QString& value);
  // the download has finished
  bool isComplete() const { return isComplete_; }
  void setIsComplete(bool value);
  bool completeDeletedFlag() const { return completeDeletedFlag_; }
  void setCompleteDeletedFlag(bool value);
  bool isDownloadingItem() const { return isDownloadingItem_; }
  void setIsDownloadingItem(bool value);
  // the definition to ask links for
  QString requestedLinkDefinition() const { return requestedLinkDefinition_; }
  void setRequestedLinkDefinition(const QString& value);
  QString videoSynopsis() const { return videoSynopsis_; }
  void setVideoSynopsis(const QString& value);
  QString videoBrowserLink() const { return videoBrowserLink_; }
  void setVideoBrowserLink(const QString& value);
  bool isRentalItem() const { return isRentalItem_; }
  void setIsRentalItem(bool value);
  // as the backend words it; "Expired" for "0"
  QString rentalRemainingTime() const { return rentalRemainingTime_; }
  void setRentalRemainingTime(const QString& value);
  // the poster's address
  QString imageUrl() const { return imageUrl_; }
  void setImageUrl(const QString& value);
  // the shop's product id
  int productId() const { return productId_; }
  void setProductId(int value);
  bool isPurchasedItem() const { return isPurchasedItem_; }
  void setIsPurchasedItem(bool value);
  QString trailerUrl() const { return trailerUrl_; }
  void setTrailerUrl(const QString& value);
  QString synopsis() const { return synopsis_; }
  void setSynopsis(const QString& value);
  // the rating label
  QString subInfo_rating() const { return subInfo_rating_; }
  void setSubInfo_rating(const QString& value);
  QString subInfo_genre() const { return subInfo_genre_; }
  void setSubInfo_genre(const QString& value);
  QString subInfo_runTime() const { return subInfo_runTime_; }
  void setSubInfo_runTime(const QString& value);
  QString subInfo_directors() const { return subInfo_directors_; }
  void setSubInfo_directors(const QString& value);
  QString subInfo_actors() const { return subInfo_actors_; }
  void setSubInfo_actors(const QString& value);
  // as the backend gives them; invalid when none
  QVariant purchaseOptions() const { return purchaseOptions_; }
  void setPurchaseOptions(const QVariant& value);
  // the word "download" in any case marks an owned title
  QString productPrice() const { return productPrice_; }
  void setProductPrice(const QString& value);
  // what the player or the cast device plays
  QString playerLink() const { return playerLink_; }
  void setPlayerLink(const QString& value);
  // the item's own state in the user interface across visits
  QVariantMap dataCache() const { return dataCache_; }
  void setDataCache(const QVariantMap& value);
  // platform tokens the title may be shown on
  QString supportedPlatforms() const { return supportedPlatforms_; }
  void setSupportedPlatforms(const QString& value);

  // True while any observer listens to a signal of this record.
  bool hasObservers() const;

  // Forgets the copy on the device (its files, link and progress), leaving
  // what the catalogue says of the title.
  void clearLocalCopy();

 signals:
  // Announced after any field changed, with the field's name.
  void propertyChange(const QString& property);
  void idChanged();
  void vendorIdChanged();
  void tvShowIdChanged();
  void videoTypeChanged();
  void titleChanged();
  void fileNameChanged();
  void fileLocationChanged();
  void downloadLinkChanged();
  void totalFileSizeChanged();
  void posterFileNameChanged();
  void isCompleteChanged();
  void completeDeletedFlagChanged();
  void isDownloadingItemChanged();
  void requestedLinkDefinitionChanged();
  void videoSynopsisChanged();
  void videoBrowserLinkChanged();
  void isRentalItemChanged();
  void rentalRemainingTimeChanged();
  void imageUrlChanged();
  void productIdChanged();
  void isPurchasedItemChanged();
  void trailerUrlChanged();
  void synopsisChanged();
  void subInfo_ratingChanged();
  void subInfo_genreChanged();
  void subInfo_runTimeChanged();
  void subInfo_directorsChanged();
  void subInfo_actorsChanged();
  void purchaseOptionsChanged();
  void productPriceChanged();
  void playerLinkChanged();
  void dataCacheChanged();
  void supportedPlatformsChanged();

 private:
  int id_ = 0;
  QString vendorId_;
  int tvShowId_ = 0;
  int videoType_ = -1;
  QString title_;
  QString fileName_;
  QString fileLocation_;
  QString downloadLink_;
  double totalFileSize_ = 0;
  QString posterFileName_;
  bool isComplete_ = false;
  bool completeDeletedFlag_ = false;
  bool isDownloadingItem_ = false;
  QString requestedLinkDefinition_ = QStringLiteral("sd480");
  QString videoSynopsis_;
  QString videoBrowserLink_;
  bool isRentalItem_ = false;
  QString rentalRemainingTime_;
  QString imageUrl_;
  int productId_ = 0;
  bool isPurchasedItem_ = false;
  QString trailerUrl_;
  QString synopsis_;
  QString subInfo_rating_;
  QString subInfo_genre_;
  QString subInfo_runTime_;
  QString subInfo_directors_;
  QString subInfo_actors_;
  QVariant purchaseOptions_;
  QString productPrice_;
  QString playerLink_;
  QVariantMap dataCache_;
  QString supportedPlatforms_;
};
