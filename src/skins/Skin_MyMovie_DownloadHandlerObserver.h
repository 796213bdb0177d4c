#pragma once

#include <QLabel>
#include <QPointer>

#include "downloads/DownloadHandlerObserver.h"
#include "framework/Range.h"

// The progress view under a movie tile: a thin bar across the top (bar, a
// fraction from 0 to 1) and, 8 below it, the status text (downloadStatus)
// over the loaded and total sizes (currentByte, totalByte in downloadProgress,
// both in statusHolder). 40 high, as wide as the tile's icon, below the icon
// at the tile's style "downloadButtonGap" (5 when unset). A tap pauses a
// running download and resumes a paused one.
class Skin_MyMovie_DownloadHandlerObserver : public DownloadHandlerObserver {
  Q_OBJECT
 public:
  static constexpr int kHeight = 40;
  static constexpr int kBarHeight = 5;
  static constexpr int kStatusGap = 8;

  explicit Skin_MyMovie_DownloadHandlerObserver(QWidget* parent = nullptr);

  // Places the view under the host's child named "iconDisplay" (the whole host when there is none).
  void setupFromParent(QWidget* parent = nullptr) override;

  Range* bar() const { return m_bar; }
  QLabel* currentByte() const { return m_currentByte; }
  QLabel* totalByte() const { return m_totalByte; }
  QLabel* downloadStatus() const { return m_downloadStatus; }
  QWidget* statusHolder() const { return m_statusHolder; }

 protected:
  void createChildren() override;
  void setTotalFileSize() override;
  void setProgress(qint64 value) override;
  void onStateReport(const DownloadItemPtr& record) override;
  void onDownloadHandlerComplete() override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPointer<Range> m_bar;
  QPointer<QLabel> m_currentByte;
  QPointer<QLabel> m_totalByte;
  QPointer<QLabel> m_downloadStatus;
  QPointer<QWidget> m_statusHolder;
  QPointer<QWidget> m_downloadProgress;
};
