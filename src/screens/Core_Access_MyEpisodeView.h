#pragma once

#include "screens/Core_DetailView_TVShow.h"

// The episodes of one show of the viewer's library ("accessEpisodeView",
// pushed by My TV Shows): the show's title and packshot (not kept in the
// record), its episodes on the device and the season's SD episodes from the
// shop. A show known only from the device (product id 0) is looked up in the
// viewer's TV shows ("index/getUserTVList/") first; the episodes are asked
// for with the product id found, 0 when none matched; an empty library reads
// "Loading data failed.". When the show's last device episode goes, the
// screen stands on the library's show (the one handed over as
// "originalLibraryTVShow", else the one it found) or, without one, goes back.
class Core_Access_MyEpisodeView : public Core_DetailView_TVShow {
  Q_OBJECT
 public:
  static inline const QString KEY_ORIGINAL_LIBRARY_TV_SHOW = QStringLiteral("originalLibraryTVShow");
  static inline const QString VIEW_TITLE = QStringLiteral("TV Show Information");

  explicit Core_Access_MyEpisodeView(QWidget* parent = nullptr);

  DigitalItemPtr originalLibraryTVShow() const { return m_originalLibraryTVShow; }

 protected:
  void createChildren() override;
  void loadPackshotImage() override;
  void startLoadingData() override;
  void replaceLocalTVShowItemIfApplicable() override;

 private:
  void onUserTVListAnswer(const QJsonValue& data);
  DigitalItemPtr handedOverLibraryShow() const;

  DigitalItemPtr m_originalLibraryTVShow;
  // Found by the screen itself (not kept across visits).
  bool m_foundItself = false;
};
