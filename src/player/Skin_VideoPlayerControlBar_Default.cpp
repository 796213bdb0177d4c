/*
 * Builds the control bar's default look and hands its controls to the host. createChildren makes
 * the backdrop, the line and a row of controls, and registers each control under its object name,
 * which is how VideoPlayerControlBar_Core finds and wires it. updateDisplayList then places the
 * three layers by hand, while the row's own layout places the controls.
 */
#include "player/Skin_VideoPlayerControlBar_Default.h"

#include <QHBoxLayout>
#include <QLabel>

#include "framework/ScrubBar.h"
#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/FilledRect.h"
#include "kit/ImageButton.h"
#include "player/PlayerControlParts.h"
#include "player/VideoPlayerControlBar_Core.h"

RYV_REGISTER_SKIN(Skin_VideoPlayerControlBar_Default)

Skin_VideoPlayerControlBar_Default::Skin_VideoPlayerControlBar_Default(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_VideoPlayerControlBar_Default::hostType() const {
  return &VideoPlayerControlBar_Core::staticMetaObject;
}

void Skin_VideoPlayerControlBar_Default::createChildren() {
  setMinimumHeight(HEIGHT);
  const StyleReader s = hostStyles();
  // Siblings stack in creation order, so the background must be made first to lie under the line
  // and the controls.
  m_background = new FilledRect(s.color(QStringLiteral("backgroundColor"), QColor(0x10, 0x12, 0x16)),
                                s.alpha(QStringLiteral("backgroundAlpha"), 0.85), this);
  m_line = new FilledRect(s.color(QStringLiteral("lineColor"), QColor(0x3f, 0xa9, 0xf5)), 1.0, this);
  m_group = new QWidget(this);
  auto* row = new QHBoxLayout(m_group);
  row->setContentsMargins(8, 0, 8, 0);
  row->setSpacing(6);
  using P = PlayerControlParts;
  // The list order is the order on screen from left to right, and the volume bar is picked out by
  // its index below.
  QList<QWidget*> parts = {
      P::button(QStringLiteral("_play"), QStringLiteral(":/icons/player-play.svg"), m_group),
      P::button(QStringLiteral("_pause"), QStringLiteral(":/icons/player-pause.svg"), m_group),
      P::button(QStringLiteral("_stop"), QStringLiteral(":/icons/player-stop.svg"), m_group),
      P::timeLabel(QStringLiteral("_position"), m_group),
      P::scrubBar(QStringLiteral("_seek"), QStringLiteral("Skin_Seeker"), m_group),
      P::timeLabel(QStringLiteral("_duration"), m_group),
      P::button(QStringLiteral("_muteOn"), QStringLiteral(":/icons/player-mute-on.svg"), m_group),
      P::button(QStringLiteral("_muteOff"), QStringLiteral(":/icons/player-mute-off.svg"), m_group),
      P::scrubBar(QStringLiteral("_volume"), QStringLiteral("Skin_Volume"), m_group),
      P::badge(m_group),
      P::button(QStringLiteral("_fullscreen"), QStringLiteral(":/icons/player-fullscreen.svg"), m_group),
      P::button(QStringLiteral("_normalscreen"), QStringLiteral(":/icons/player-normalscreen.svg"), m_group),
  };
  for (QWidget* w : parts) {
    // Only the seek bar stretches, so it takes the width the other controls leave.
    row->addWidget(w, w->objectName() == QLatin1String("_seek") ? 1 : 0, Qt::AlignVCenter);
    addPart(w->objectName(), w);
  }
  // Index 8, counted from 0, is _volume; the cast is unchecked, so the index must follow any
  // change to the list.
  static_cast<ScrubBar*>(parts[8])->setFixedWidth(90);
}

void Skin_VideoPlayerControlBar_Default::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  m_background->setGeometry(0, 0, width, height);
  m_line->setGeometry(0, 0, width, 1);
  m_group->setGeometry(0, 1, width, height - 1);
}
