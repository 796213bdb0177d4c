#pragma once

#include <QPointer>

#include "downloads/DownloadHandlerObserver.h"
#include "framework/VectorIcon.h"
#include "kit/CircularProgressBar.h"

// The progress view of an episode row: a circular percentage (bar) filling
// the view, and the pause icon (vector_pauseIcon, sized by the styles
// "iconWidth" and "iconHeight", centred) while the item waits in the queue or
// after a tap paused it. A tap pauses a running download (the icon shows, the
// percentage text empties) and resumes a paused one (the icon goes).
class Skin_MyEpisode_DownloadHandlerObserver : public DownloadHandlerObserver {
  Q_OBJECT
 public:
  static constexpr const char* PAUSE_ICON = ":/icons/vector_pauseIcon.svg";

  explicit Skin_MyEpisode_DownloadHandlerObserver(QWidget* parent = nullptr);

  CircularProgressBar* bar() const { return m_bar; }
  // The pause icon while it shows, else none.
  VectorIcon* pauseIcon() const { return m_pauseIcon; }

 protected:
  void createChildren() override;
  void setProgress(qint64 value) override;
  void onStateReport(const DownloadItemPtr& record) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void showPauseIcon();
  void removePauseIcon();
  void placePauseIcon();

  QPointer<CircularProgressBar> m_bar;
  QPointer<VectorIcon> m_pauseIcon;
};
