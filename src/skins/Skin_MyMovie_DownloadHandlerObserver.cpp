/*
 * Shows one movie's download as a bar, a status word and a pair of byte counts. createChildren
 * builds the widgets, setupFromParent places the view in its host, and resizeEvent lays the bar
 * and the text block out inside it. Progress and state arrive through the overridden setProgress
 * and onStateReport, while a tap goes back to the base class as pauseDownload or resumeDownload.
 * The child pointers are null until createChildren has run, so the methods that use them later
 * check first.
 */
#include "skins/Skin_MyMovie_DownloadHandlerObserver.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "framework/Range.h"
#include "framework/SkinRegistry.h"
#include "services/Utils.h"

RYV_REGISTER_CLASS(Skin_MyMovie_DownloadHandlerObserver)

Skin_MyMovie_DownloadHandlerObserver::Skin_MyMovie_DownloadHandlerObserver(QWidget* parent)
    : DownloadHandlerObserver(parent) {
  setFixedHeight(kHeight);
}

void Skin_MyMovie_DownloadHandlerObserver::createChildren() {
  DownloadHandlerObserver::createChildren();
  m_bar = new Range(this);
  m_bar->setObjectName(QStringLiteral("bar"));
  // With a maximum of 1 the bar takes the plain fraction that setProgress computes.
  m_bar->setMaximum(1);
  m_statusHolder = new QWidget(this);
  m_statusHolder->setObjectName(QStringLiteral("statusHolder"));
  auto* column = new QVBoxLayout(m_statusHolder);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  m_downloadStatus = new QLabel(m_statusHolder);
  m_downloadStatus->setObjectName(QStringLiteral("downloadStatus"));
  column->addWidget(m_downloadStatus);
  m_downloadProgress = new QWidget(m_statusHolder);
  m_downloadProgress->setObjectName(QStringLiteral("downloadProgress"));
  auto* row = new QHBoxLayout(m_downloadProgress);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(3);
  m_currentByte = new QLabel(m_downloadProgress);
  m_currentByte->setObjectName(QStringLiteral("currentByte"));
  auto* of = new QLabel(QStringLiteral("/"), m_downloadProgress);
  m_totalByte = new QLabel(m_downloadProgress);
  m_totalByte->setObjectName(QStringLiteral("totalByte"));
  row->addWidget(m_currentByte);
  row->addWidget(of);
  row->addWidget(m_totalByte);
  row->addStretch(1);
  column->addWidget(m_downloadProgress);
  const QColor text = styles().color(QStringLiteral("color"), QColor(0xFFFFFF));
  // A braced list needs one element type, so the QPointer members are unwrapped with data() to
  // match the raw pointer "of".
  for (QLabel* label : {m_downloadStatus.data(), m_currentByte.data(), of, m_totalByte.data()}) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    label->setPalette(pal);
  }
  m_bar->initialize();
}

void Skin_MyMovie_DownloadHandlerObserver::resizeEvent(QResizeEvent* event) {
  DownloadHandlerObserver::resizeEvent(event);
  // At the fixed height of 40 the bar takes 0 to 5 and the text starts at 13, which leaves it 27.
  if (m_bar) m_bar->setGeometry(0, 0, width(), kBarHeight);
  if (m_statusHolder)
    m_statusHolder->setGeometry(0, kBarHeight + kStatusGap, width(), height() - kBarHeight - kStatusGap);
}

void Skin_MyMovie_DownloadHandlerObserver::setupFromParent(QWidget* parent) {
  if (!parent) parent = parentWidget();
  if (!parent) return;
  const auto* icon = parent->findChild<QWidget*>(QStringLiteral("iconDisplay"));
  // Without an icon the area has no height and sits at y -5, so the default gap of 5 puts the view
  // at y 0, as wide as the host.
  const QRect area = icon ? icon->geometry() : QRect(0, -5, parent->width(), 0);
  const auto* host = qobject_cast<Component*>(parent);
  const double gap = host ? host->styles().number(QStringLiteral("downloadButtonGap"), 5) : 5;
  setGeometry(area.x(), area.y() + area.height() + int(gap), area.width(), kHeight);
}

void Skin_MyMovie_DownloadHandlerObserver::setTotalFileSize() {
  if (m_totalByte) m_totalByte->setText(Utils::bytes2String(double(totalFileSize()), 0));
}

void Skin_MyMovie_DownloadHandlerObserver::setProgress(qint64 value) {
  // An unknown size would mean dividing by zero, so the bar and the text stay as they are. With a
  // total of 2048, a value of 512 sets the bar to 0.25.
  if (totalFileSize() <= 0) return;
  if (m_bar) m_bar->setValue(double(value) / double(totalFileSize()));
  if (m_currentByte) m_currentByte->setText(Utils::bytes2String(double(value), 0));
}

void Skin_MyMovie_DownloadHandlerObserver::onStateReport(const DownloadItemPtr&) {
  const QString mode = currentDownloadMode();
  // The label is rewritten only when the mode changes; a mode other than the three below keeps the
  // last text.
  if (mode == previousDownloadMode() || !m_downloadStatus) return;
  if (mode == QLatin1String(DownloadMode::WAITING))
    m_downloadStatus->setText(QStringLiteral("Waiting"));
  else if (mode == QLatin1String(DownloadMode::PAUSE))
    m_downloadStatus->setText(QStringLiteral("Paused"));
  else if (mode == QLatin1String(DownloadMode::DOWNLOADING))
    m_downloadStatus->setText(QStringLiteral("Downloading"));
}

void Skin_MyMovie_DownloadHandlerObserver::onDownloadHandlerComplete() {
  // Fills the bar and the loaded size before the base class handles completion.
  setProgress(totalFileSize());
  DownloadHandlerObserver::onDownloadHandlerComplete();
}

void Skin_MyMovie_DownloadHandlerObserver::mouseReleaseEvent(QMouseEvent* event) {
  // Accepting the event keeps the tap from reaching the parent widget, even in a mode where it
  // does nothing here.
  event->accept();
  const QString mode = currentDownloadMode();
  if (mode == QLatin1String(DownloadMode::DOWNLOADING))
    pauseDownload();
  else if (mode == QLatin1String(DownloadMode::PAUSE))
    resumeDownload();
}
