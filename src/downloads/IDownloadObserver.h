#pragma once

#include <QString>

class QWidget;

// A progress view of one queued download, found by its download URL.
class IDownloadObserver {
 public:
  virtual ~IDownloadObserver() = default;
  virtual void setCurrentObservedDownloadUrl(const QString& url) = 0;
  virtual QString currentObservedDownloadUrl() const = 0;
  // The mode of the last state report ("waiting in queue" before the first).
  virtual QString currentDownloadMode() const = 0;
  // Lets the view fit itself to the list item that holds it.
  virtual void setupFromParent(QWidget* parent = nullptr) = 0;
  // Empties the view (its owner and its handler call it when they drop it).
  virtual void removeAllElements() = 0;
};
