/*
 * Narrows the base bar's seeking to the release of a thumb that has moved. A press on the thumb
 * stores the slider's value and raises a flag; while the flag is up, time updates change the label
 * but not the slider, and onSeek lowers it again. The cast button is made on request and needs the
 * skin's holder to be there already.
 */
#include "player/OptimisedVideoPlayerControlBar.h"

#include <QLabel>
#include <QLayout>

#include <cmath>

#include "framework/ScrubBar.h"
#include "platform/MediaPlayer.h"
#include "services/Utils.h"

OptimisedVideoPlayerControlBar::OptimisedVideoPlayerControlBar(QWidget* parent) : VideoPlayerControlBar_Core(parent) {
  declareSkinPart(QStringLiteral("castButtonHolder"), false);
  declareDynamicSkinPart(QStringLiteral("castButtonFactory"), &QWidget::staticMetaObject);
}

QWidget* OptimisedVideoPlayerControlBar::addCastDeviceButton() {
  // The pointer clears itself if the button is destroyed, so a later call can make a new one.
  if (m_castButton) return m_castButton;
  QWidget* holder = castButtonHolder();
  if (!holder) return nullptr;
  auto* button = qobject_cast<QWidget*>(createDynamicPartInstance(QStringLiteral("castButtonFactory")));
  if (!button) return nullptr;
  button->setObjectName(QStringLiteral("castButton"));
  button->setParent(holder);
  if (holder->layout()) holder->layout()->addWidget(button);
  // setParent hides a widget, so it has to be shown again.
  button->show();
  m_castButton = button;
  return button;
}

QWidget* OptimisedVideoPlayerControlBar::castButtonHolder() const {
  return part<QWidget>(QStringLiteral("castButtonHolder"));
}

void OptimisedVideoPlayerControlBar::partAdded(const QString& name, QObject* instance) {
  VideoPlayerControlBar_Core::partAdded(name, instance);
  if (name != QLatin1String("_seek")) return;
  auto* seek = static_cast<ScrubBar*>(instance);
  // No seek on a change of value: only the thumb's release seeks.
  disconnect(seek, &ScrubBar::change, this, nullptr);
  connect(seek, &ScrubBar::thumbPress, this, [this, seek] {
    _isOnThumbPress = true;
    _lastValueBeforePress = seek->value();
  });
}

void OptimisedVideoPlayerControlBar::onCurrentTimeChange(double seconds) {
  if (std::isnan(seconds) || !player()) return;
  if (auto* label = part<QLabel>(QStringLiteral("_position"))) label->setText(Utils::toSecondString(seconds));
  ScrubBar* seek = seekBar();
  if (!seek || _isOnThumbPress) return;
  seek->setValue(player()->temporal() ? player()->currentTime() : 0);
}

void OptimisedVideoPlayerControlBar::onSeek() {
  ScrubBar* seek = seekBar();
  if (!seek) return;
  const bool moved = seek->value() != _lastValueBeforePress;
  // Lowered even when nothing moved, or time updates would leave the slider frozen. Pressed and
  // released at 30, no seek follows; pressed at 30 and released at 95, the base seeks.
  _isOnThumbPress = false;
  if (moved) VideoPlayerControlBar_Core::onSeek();
}
