/*
 * Shows a download as a circular progress bar that also works as its pause and resume button.
 * State reports and clicks both put up or take down the pause icon, which is created on demand.
 * The bar and the icon let mouse events through, so that clicks reach this widget.
 */
#include "skins/Skin_MyEpisode_DownloadHandlerObserver.h"

#include <QLabel>
#include <QMouseEvent>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/CircularProgressBar.h"

RYV_REGISTER_CLASS(Skin_MyEpisode_DownloadHandlerObserver)

Skin_MyEpisode_DownloadHandlerObserver::Skin_MyEpisode_DownloadHandlerObserver(QWidget* parent)
    : DownloadHandlerObserver(parent) {}

void Skin_MyEpisode_DownloadHandlerObserver::createChildren() {
  DownloadHandlerObserver::createChildren();
  m_bar = new CircularProgressBar(this);
  m_bar->setObjectName(QStringLiteral("bar"));
  m_bar->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_bar->initialize();
}

void Skin_MyEpisode_DownloadHandlerObserver::resizeEvent(QResizeEvent* event) {
  DownloadHandlerObserver::resizeEvent(event);
  if (m_bar) m_bar->setGeometry(rect());
  placePauseIcon();
}

void Skin_MyEpisode_DownloadHandlerObserver::setProgress(qint64 value) {
  // Without a known total no fraction can be formed, so the bar keeps what it shows.
  if (totalFileSize() <= 0 || !m_bar) return;
  m_bar->setProgress(double(value) / double(totalFileSize()));
}

void Skin_MyEpisode_DownloadHandlerObserver::onStateReport(const DownloadItemPtr&) {
  // Every report in a mode other than WAITING takes the icon down, PAUSE included.
  if (currentDownloadMode() == QLatin1String(DownloadMode::WAITING))
    showPauseIcon();
  else
    removePauseIcon();
}

void Skin_MyEpisode_DownloadHandlerObserver::showPauseIcon() {
  // Removing any earlier icon first means repeated calls never leave two.
  removePauseIcon();
  m_pauseIcon = new VectorIcon(QString::fromLatin1(PAUSE_ICON), this);
  m_pauseIcon->setObjectName(QStringLiteral("pauseIcon"));
  m_pauseIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
  placePauseIcon();
  m_pauseIcon->show();
  // The icon stands in place of the percentage.
  if (m_bar && m_bar->percentLabel()) m_bar->percentLabel()->setText(QString());
}

void Skin_MyEpisode_DownloadHandlerObserver::removePauseIcon() {
  if (!m_pauseIcon) return;
  VectorIcon* icon = m_pauseIcon;
  // Cleared before the deferred deletion, so a later placePauseIcon cannot touch an icon that is
  // on its way out.
  m_pauseIcon = nullptr;
  icon->hide();
  icon->deleteLater();
}

void Skin_MyEpisode_DownloadHandlerObserver::placePauseIcon() {
  if (!m_pauseIcon) return;
  const int w = int(styles().numberNonZero(QStringLiteral("iconWidth"), 10));
  const int h = int(styles().numberNonZero(QStringLiteral("iconHeight"), 20));
  // Centres the icon: at the default 10 x 20 in a widget of 100 x 100 it lands at (45, 40).
  m_pauseIcon->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
  m_pauseIcon->raise();
}

void Skin_MyEpisode_DownloadHandlerObserver::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const QString mode = currentDownloadMode();
  if (mode == QLatin1String(DownloadMode::DOWNLOADING)) {
    pauseDownload();
    // Shown after pauseDownload, since a state report arriving during that call could remove it.
    showPauseIcon();
  } else if (mode == QLatin1String(DownloadMode::PAUSE)) {
    // The reverse order here: a report during resumeDownload may show the icon for WAITING, and
    // that one must stay.
    removePauseIcon();
    resumeDownload();
  }
}
