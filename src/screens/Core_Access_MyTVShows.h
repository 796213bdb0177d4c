#pragma once

#include "screens/Core_AccessView.h"

// My TV Shows ("accessMyTVShowView"): the shows on the device (the user's TV
// show rows, posters from the device) followed by the account's shows that
// are not on the device. A show on the device takes the library's productId.
// A tap opens the show's episodes ("accessEpisodeView" with info = the show
// and originalLibraryTVShow = its library record or null).
//
// Cache key beside the list's: originalLibraryTVCollection (every show of the
// last library answer). Without one, leaving drops the whole cache, so the
// next return loads anew.
class Core_Access_MyTVShows : public Core_AccessView {
  Q_OBJECT
 public:
  static inline const QString CACHE_LIBRARY_COLLECTION = QStringLiteral("originalLibraryTVCollection");

  explicit Core_Access_MyTVShows(QWidget* parent = nullptr);

  QList<DigitalItemPtr> originalLibraryTVCollection() const { return m_originalLibraryTVCollection; }

 protected:
  void onViewDeActiveHandler() override;
  void startLoadingData() override;
  void embedDataCacheToItemList() override;
  void onGettingLibraryListDataComplete(const QJsonValue& data) override;
  void onAccessEvent(const AccessEvent& event) override;
  void onWarningMessageClick() override { openAllTitles(true); }

  virtual void onShowEpisodesEvent(const AccessEvent& event);

 private:
  QList<DigitalItemPtr> m_originalLibraryTVCollection;
};
