#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "downloads/DownloadHandlerObserver.h"
#include "framework/Button.h"
#include "screens/Core_ItemRenderer.h"

class QBoxLayout;

// One episode of a TV show's list: its title and the buttons of its state
// (EpisodeItemStateMode), made anew for every record the row is given. A
// press raises an AccessEvent (the record, the row) on the owning list:
// "purchaseContentEvent", "playVideoAccessEvent", "downloadVideoAccessEvent"
// or "deleteVideoAccessEvent". While the episode downloads, a progress view
// (the style "observerClass", "observerWidth" x "observerHeight") stands in
// `container` before its last element, driven by the download manager; when
// its download completes the row turns to "Watch" and "Delete" by itself. A
// view the manager cannot drive (it holds no such download) is dropped and
// the row keeps the look of an episode on the device.
//
// Layout classes hand over the parts with setRowParts: `container` (the
// row's content, a group with a box layout) and `buttonContainer` (a group
// with a box layout that receives the buttons).
class Core_EpisodeItemRenderer : public Core_ItemRenderer {
  Q_OBJECT
 public:
  static inline const QString WATCH_LABEL = QStringLiteral("Watch");
  static inline const QString DOWNLOAD_LABEL = QStringLiteral("Download");
  static inline const QString DELETE_LABEL = QStringLiteral("Delete");

  explicit Core_EpisodeItemRenderer(QWidget* parent = nullptr);
  ~Core_EpisodeItemRenderer() override;

  // The state a record shows: on the device (a download link) downloading or
  // complete, else bought or to buy.
  static QString stateFor(const DigitalItemPtr& item);

  QWidget* container() const { return m_container; }
  QWidget* buttonContainer() const { return m_buttonContainer; }
  Button* purchaseButton() const { return m_purchaseButton; }
  Button* watchButton() const { return m_watchButton; }
  Button* downloadButton() const { return m_downloadButton; }
  Button* deleteButton() const { return m_deleteButton; }
  // The buttons shown, in their order.
  QList<Button*> buttons() const;
  DownloadHandlerObserver* observer() const { return m_observer; }
  QString renderState() const { return m_renderState; }

  // After a delete: the record's local fields are cleared and the progress view goes.
  void resetLocalItem();
  // The local fields of a record (file, folder, poster, definition, link)
  // cleared, not complete, no dataCache.
  static void clearLocalFields(const DigitalItemPtr& item);
  // The record's vendor id.
  QString getVendodId() const;

 protected:
  void setRowParts(QWidget* container, QWidget* buttonContainer);
  void setModelData() override;
  virtual void setRenderState(const QString& state);
  virtual void destroyAllButtons();
  virtual void addObserverToRender();
  virtual void destroyObserver();
  virtual void onCurrentObservedDownloadComplete(const DownloadObserverEvent& event);
  void onAddedToStage() override;
  void onRemovedFromStage() override;

 private:
  Button* makeButton(const QString& id, const QString& label, const QString& eventType);
  QBoxLayout* boxOf(QWidget* group) const;

  QPointer<QWidget> m_container;
  QPointer<QWidget> m_buttonContainer;
  QPointer<Button> m_purchaseButton;
  QPointer<Button> m_watchButton;
  QPointer<Button> m_downloadButton;
  QPointer<Button> m_deleteButton;
  QList<QPointer<Button>> m_buttons;
  QPointer<DownloadHandlerObserver> m_observer;
  QMetaObject::Connection m_observerConnection;
  QString m_renderState;
};
