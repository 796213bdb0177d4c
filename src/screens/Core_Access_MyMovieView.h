#pragma once

#include <QPointer>

#include "screens/Core_AccessView.h"

#include <QPushButton>

// My Movies ("accessMyMovieView"): the movies on the device (the user's rows,
// in the database's order, posters from the device) followed by the owned
// movies of the account's library that are not on the device, rentals left
// out. From the tiles the viewer plays, downloads and deletes movies; the
// action bar's first button, "toggleDeleteButton", switches the shown tiles
// in and out of delete mode ("Delete" / "Done").
//
// Cache keys beside the list's: originalLibraryMovieCollection (the owned
// movies of the last library answer). Style: itemListPaddingBottom (the list
// layout's bottom padding, when set).
class Core_Access_MyMovieView : public Core_AccessView {
  Q_OBJECT
 public:
  static inline const QString CACHE_LIBRARY_COLLECTION = QStringLiteral("originalLibraryMovieCollection");
  static inline const QString TOGGLE_DELETE_LABEL = QStringLiteral("Delete");
  static inline const QString TOGGLE_DONE_LABEL = QStringLiteral("Done");

  explicit Core_Access_MyMovieView(QWidget* parent = nullptr);
  ~Core_Access_MyMovieView() override;

  QList<DigitalItemPtr> originalLibraryMovieCollection() const { return m_originalLibraryMovieCollection; }
  QPushButton* toggleDeleteButton() const { return m_toggleDeleteButton; }
  // The items without a remaining rental time, in their order.
  static QList<DigitalItemPtr> getMovieListWithoutRental(const QList<DigitalItemPtr>& items);

  virtual void onToggleDeleteButtonClick();

 protected:
  void createChildren() override;
  void onViewActiveHandler() override;
  void onViewDeActiveHandler() override;
  void startLoadingData() override;
  void onGettingLibraryListDataComplete(const QJsonValue& data) override;
  void onPlayingEvent(const AccessEvent& event) override;
  void onDownloadingEvent(const AccessEvent& event) override;
  void onDeletingEvent(const AccessEvent& event) override;
  void onWarningMessageClick() override;

  virtual void compareAndPushLibraryItemToCurrentList();

 private:
  // The row of the collection that the tile (or, once it shows another item, the item) stands at; -1 for
  // none.
  int rowIndexOf(QWidget* tile, const DigitalItemPtr& item) const;
  void onDownloadQueued(QWidget* tile, const DigitalItemPtr& item);
  void deleteConfirmed(QWidget* tile, const DigitalItemPtr& item);
  void resetToggleButton();

  QList<DigitalItemPtr> m_originalLibraryMovieCollection;
  QPointer<QPushButton> m_toggleDeleteButton;
};
