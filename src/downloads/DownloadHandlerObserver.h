#pragma once

#include "downloads/DownloadHandlerErrorEvent.h"
#include "downloads/DownloadObserverEvent.h"
#include "downloads/IDownloadObserver.h"
#include "framework/Component.h"

// The base progress view: turns its handler's state reports into three hooks
// and the viewer's taps into commands for the queue. Views that derive from it
// are made by class name (the list item's style "observerClass").
//
// The handler delivers on the view with receive(); the view raises its own
// events (the commands and "downloadHandlerComplete", each with a record that
// holds only the observed URL) through downloadObserverEvent().
class DownloadHandlerObserver : public Component, public IDownloadObserver {
  Q_OBJECT
 public:
  static constexpr const char* URL_MISSING = "Observer's downloadUrl is missing.";

  explicit DownloadHandlerObserver(QWidget* parent = nullptr);

  void setCurrentObservedDownloadUrl(const QString& url) override { m_currentObservedDownloadUrl = url; }
  QString currentObservedDownloadUrl() const override { return m_currentObservedDownloadUrl; }
  QString currentDownloadMode() const override;
  void setupFromParent(QWidget* parent = nullptr) override;
  void removeAllElements() override;
  qint64 totalFileSize() const { return m_totalFileSize; }

  // Events dispatched on the view: "observeDownloadEvent" and the forwarded
  // "downloadHandlerErrorEvent".
  void receive(const DownloadObserverEvent& event);
  void receive(const DownloadHandlerErrorEvent& event);

  // The viewer's commands.
  void pauseDownload();
  void resumeDownload();
  void deleteDownload();

 signals:
  // The commands and "downloadHandlerComplete".
  void downloadObserverEvent(const DownloadObserverEvent& event);
  // A forwarded error reached the view (it shows nothing).
  void downloadErrorReceived(const DownloadHandlerErrorEvent& event);

 protected:
  // Raises "Observer's downloadUrl is missing." without an observed URL.
  void createChildren() override;
  // A state report, after the base handling.
  virtual void onStateReport(const DownloadItemPtr&) {}
  virtual void setTotalFileSize() {}
  virtual void setProgress(qint64) {}
  virtual void onDownloadHandlerComplete();
  // The mode of the report before the last one (none before the second).
  QString previousDownloadMode() const { return m_previousDownloadMode; }

 private:
  void raise(const char* type);

  qint64 m_totalFileSize = 0;
  QString m_currentObservedDownloadUrl;
  QString m_currentDownloadMode;
  QString m_previousDownloadMode;
};
