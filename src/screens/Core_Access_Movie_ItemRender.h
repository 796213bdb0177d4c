#pragma once

#include <QPointer>

#include "screens/Core_Access_RenderWithIcon_ItemRender.h"

#include "downloads/DownloadHandlerObserver.h"
#include "framework/Button.h"
class DownloadObserverEvent;

// A movie of My Movies, either on the device (its row has a downloadLink) or
// in the library only. Under the play icon and the cast badge it shows:
//
//   item        delete mode   tap on the poster         control
//   on device   off           "playVideoAccessEvent"    hidden
//   on device   on            ignored                   "Delete"
//   library     always off    "playVideoAccessEvent"    "Download"
//
// The delete mode is the item's dataCache "deleteMode", so a reused tile or
// a rebuilt screen shows the item as it was left. While the item's download
// is incomplete the progress view of the style "observerClass" sits under
// the poster, attached to the download through the download controller; it
// switches the tile to the complete look by itself when the download ends. A
// download the manager does not hold (or no manager) leaves the tile with the
// on-device look and no progress view.
//
// The control ("controlButton", above the tile's other children): Delete is a
// square of "controlButtonSize" in the poster's top-right corner with the
// style name "deleteMovieStyle"; Download is as wide as the tile and
// "controlButtonSize" high, "downloadButtonGap" below the poster. The tile
// reaches that far below the poster. A press raises "deleteVideoAccessEvent"
// or "downloadVideoAccessEvent" with the item and the tile.
class Core_Access_Movie_ItemRender : public Core_Access_RenderWithIcon_ItemRender {
  Q_OBJECT
 public:
  static inline const QString DELETE_LABEL = QStringLiteral("Delete");
  static inline const QString DOWNLOAD_LABEL = QStringLiteral("Download");
  static inline const QString DELETE_STYLE = QStringLiteral("deleteMovieStyle");
  static inline const QString DELETE_MODE_KEY = QStringLiteral("deleteMode");

  explicit Core_Access_Movie_ItemRender(QWidget* parent = nullptr);
  ~Core_Access_Movie_ItemRender() override;

  static bool isLocalItem(const DigitalItemPtr& item) { return item && !item->downloadLink().isEmpty(); }

  // Only for an item on the device: flips its dataCache "deleteMode" and shows it.
  void toggleDeleteMode();
  // After a delete: the item's local fields are cleared and the progress view
  // goes; the look stays until the item is shown again.
  void resetLocalItem();
  // Shows the tile's item again from its fields.
  void refreshItem();
  QString getVendodId() const;

  bool hasDeleteMode() const { return m_hasDeleteMode; }
  bool getDeletedMode() const { return m_deleteMode; }
  Button* controlButton() const { return m_controlButton; }
  DownloadHandlerObserver* observer() const { return m_observer; }

  // Clears what makes an item a row on the device (the same on its library twin), its row id too.
  static void clearLocalFields(const DigitalItemPtr& item);

 protected:
  void createChildren() override;
  void setModelData(const QVariant& item) override;
  void setSizeOfRender() override;
  void layoutTile() override;
  void onRenderItemClickEvent() override;
  void onAddedToStage() override;
  void onRemovedFromStage() override;

  virtual void setDeleteMode(bool flag);
  virtual void addObserverToRender();
  virtual void destroyObserver();
  virtual void onDownloadButtonClick();
  virtual void onDeleteLocalMovieClick();
  virtual void onCurrentObservedDownloadComplete(const DownloadObserverEvent& event);

 private:
  void applyItem();
  void readControlStyles();
  void raiseEvent(const QString& type);
  void removeControlHandlers();
  void connectControl();

  QPointer<Button> m_controlButton;
  QPointer<QWidget> m_iconDisplay;
  QPointer<DownloadHandlerObserver> m_observer;
  QMetaObject::Connection m_observerConnection;
  bool m_hasDeleteMode = false;
  bool m_deleteMode = false;
  int m_controlButtonSize = 0;
  int m_downloadButtonGap = 0;
};
