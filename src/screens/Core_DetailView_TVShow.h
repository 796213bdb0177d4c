#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "screens/AccessEvent.h"
#include "screens/Core_DetailView.h"

class Core_EpisodeItemRenderer;

// The episode logic of a TV show's screens (the show's detail screen and the
// library's episode screen): the show's episodes on the device (rows of the
// local database) and the season's episodes from the shop
// ("index/getTVEpisodes/", keyed "SD" and "HD"), listed once each (a device
// episode hides its first catalogue twin) and sorted by episode number; the
// rows' purchase, play, download and delete.
//
// A pending download answer and a delete's answer belong to the screen: they
// change a row only while it still shows that episode. Across visits
// data()->dataCache() keeps the answer ("combinedEpisodeList") beside the
// rows and scroll positions; a return asks for nothing and takes the
// catalogue episodes of the cached answer and the device episodes of the
// cached rows.
class Core_DetailView_TVShow : public Core_DetailView {
  Q_OBJECT
 public:
  static inline const QString CACHE_COMBINED_EPISODE_LIST = QStringLiteral("combinedEpisodeList");
  static inline const QString SD = QStringLiteral("SD");
  static inline const QString HD = QStringLiteral("HD");

  explicit Core_DetailView_TVShow(QWidget* parent = nullptr);
  ~Core_DetailView_TVShow() override;

  // The number a title gives its episode: the text between index 7 and the
  // first colon (the two bounds in increasing order, no colon counting as
  // 0), blanks ignored, for a title that holds "episode" in any case; 0 for
  // any other title, an empty text or text that is no number.
  static double getEpisodeNumber(const QString& title);
  // By episode number, smallest first; equal numbers keep their order.
  static QList<DigitalItemPtr> sortByName(QList<DigitalItemPtr> items);
  // The device episodes, then the catalogue's without the first twin (same
  // vendor id) of each device episode, sorted by episode number.
  static QList<DigitalItemPtr> mergeEpisodes(const QList<DigitalItemPtr>& local,
                                             const QList<DigitalItemPtr>& catalogue);

  QJsonObject combinedEpisodeList() const { return m_combinedEpisodeList; }
  bool hasEpisodeAnswer() const { return m_hasAnswer; }
  QList<DigitalItemPtr> currentEpisodeList() const { return m_currentEpisodeList; }
  QList<DigitalItemPtr> localEpisodes() const { return m_localEpisodes; }
  // The row that shows item index (none when not made).
  Core_EpisodeItemRenderer* rowAt(int index) const;

 protected:
  void createChildren() override;
  void startLoadingData() override;
  void embedDataCacheToItemList() override;
  void onViewDeActiveHandler() override;

  // The definition whose catalogue episodes are listed.
  virtual QString definitionInUse() const { return SD; }
  virtual void loadLocalEpisodeIfApplicable();
  virtual void lazyLoadingTheEpisodelist();
  virtual void onEpisodeListAnswer(const QJsonValue& data);
  virtual void setCurrentEpisodeListByDefinition(const QString& definition);
  virtual void refreshTheEpisodeList();
  // After the show's last device episode and its row went; nothing here.
  virtual void replaceLocalTVShowItemIfApplicable() {}

  virtual void onPurchasingSingleEpisodeEvent(const AccessEvent& event);
  virtual void onPlayingEpisodeEvent(const AccessEvent& event);
  virtual void onDownloadingEpisodeEvent(const AccessEvent& event);
  virtual void onDeletingEpisodeEvent(const AccessEvent& event);
  // Pushes checkout with the order, its text and the show's packshot.
  void pushPayment(const QVariantMap& order, const QString& previewText);

 private:
  void onItemAction(const QString& type, const QVariant& payload);
  void onEpisodeDownloadQueued(const DigitalItemPtr& episode, QPointer<QWidget> row);
  void deleteEpisode(const DigitalItemPtr& episode, QPointer<QWidget> row);
  void removeShowIfNoEpisodeLeft();
  // Where the list shows the episode now (the row's index when the row still
  // shows it, else the episode's own place); -1 when it is not listed.
  int indexShowing(const DigitalItemPtr& episode, const QWidget* row) const;
  void replaceItemAt(int index, const DigitalItemPtr& item);

  QJsonObject m_combinedEpisodeList;
  bool m_hasAnswer = false;
  QList<DigitalItemPtr> m_currentEpisodeList;
  QList<DigitalItemPtr> m_localEpisodes;
  QMetaObject::Connection m_listConnection;
};
