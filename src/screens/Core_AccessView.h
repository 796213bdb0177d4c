#pragma once

#include <QJsonValue>
#include <QMetaObject>
#include <QString>

#include "screens/AccessEvent.h"
#include "screens/Core_ItemList_View.h"
#include "services/ServiceError.h"

// The base of the library screens (My Movies, My TV Shows, My Rentals): a
// list screen that asks the backend for the account's library and hands the
// tiles' events to the screen's hooks. A tap on the screen's warning (the
// whole-screen message) runs onWarningMessageClick.
//
// The merge of the titles on the device with the library: the library items
// not on the device (no row with the same vendorId) follow the rows, in the
// library's order.
class Core_AccessView : public Core_ItemList_View {
  Q_OBJECT
 public:
  explicit Core_AccessView(QWidget* parent = nullptr);
  ~Core_AccessView() override;

  // The library items without a twin among rows (every item whose vendorId
  // equals a row's goes, not only the first). With takeProductId each row
  // learns the productId of its twins (the last one wins).
  static QList<DigitalItemPtr> libraryItemsNotListed(const QVariantList& rows,
                                                     const QList<DigitalItemPtr>& library,
                                                     bool takeProductId = false);
  // The rows followed by the library items not among them.
  static QVariantList mergedWithLibrary(const QVariantList& rows, const QList<DigitalItemPtr>& library,
                                        bool takeProductId = false);
  // The first item with this vendorId, or null.
  static DigitalItemPtr firstWithVendorId(const QList<DigitalItemPtr>& items, const QString& vendorId);
  // The items (DigitalItemPtr) of a cached list.
  static QList<DigitalItemPtr> itemsOf(const QVariant& cached);

 protected:
  void createChildren() override;
  void onViewDeActiveHandler() override;

  // Online: the list's loading message (message, or the list's own when
  // empty) and the library call; offline: the list's warning "There is no
  // Internet connection available!" and no call.
  virtual void startingLoadingLibraryData(const QString& apiPath, const QString& message = QString());
  // The rows on the device first; then the library request, except offline
  // without rows, where the whole screen says "There is no Internet connection available!".
  void loadRowsThenLibrary(const QList<DigitalItemPtr>& rows, const QString& apiPath, const QString& message);
  virtual void onGettingLibraryListDataComplete(const QJsonValue& data);
  virtual void onGettingLibraryListDataError(const ServiceError& error);

  // The tiles' events; nothing here.
  virtual void onAccessEvent(const AccessEvent& event);
  virtual void onPlayingEvent(const AccessEvent&) {}
  virtual void onDownloadingEvent(const AccessEvent&) {}
  virtual void onDeletingEvent(const AccessEvent&) {}
  virtual void onWarningMessageClick() {}

  // Opens All Movies ("websiteMovieView") or All TV Shows ("websiteTVShowView"),
  // paged and with the genre filter.
  static void openAllTitles(bool tvShows);
  // The list's warning, when the list is still there.
  void showListWarning(const QString& message);

 private:
  QMetaObject::Connection m_itemActionConnection;
};
