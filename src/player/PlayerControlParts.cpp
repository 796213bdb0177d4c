/*
 * Builds single controls for the bar skins, each with its part name as object name and the given
 * parent as owner; registering them as skin parts is left to the caller.
 */
#include "player/PlayerControlParts.h"

#include <QLabel>

#include "framework/ScrubBar.h"
#include "framework/VectorIcon.h"
#include "kit/ImageButton.h"

ImageButton* PlayerControlParts::button(const QString& part, const QString& icon, QWidget* parent) {
  auto* b = new ImageButton(parent);
  b->setObjectName(part);
  // "_play" -> style name "playerButton_play"
  b->setStyleName(QStringLiteral("playerButton") + part);
  b->setUpIcon(icon);
  return b;
}

QLabel* PlayerControlParts::timeLabel(const QString& part, QWidget* parent) {
  auto* l = new QLabel(QStringLiteral("0:00"), parent);
  l->setObjectName(part);
  l->setStyleSheet(QStringLiteral("color: #dddddd; font-size: 13px;"));
  // A floor on the width, so that a change between short texts such as "0:00" and "1:11" does not
  // shift the neighbouring controls.
  l->setMinimumWidth(44);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

ScrubBar* PlayerControlParts::scrubBar(const QString& part, const QString& skinClass, QWidget* parent) {
  auto* s = new ScrubBar(parent);
  s->setObjectName(part);
  s->setStyle(QStringLiteral("skinClass"), skinClass);
  s->setMinimumSize(60, 24);
  return s;
}

VectorIcon* PlayerControlParts::badge(QWidget* parent) {
  auto* v = new VectorIcon(parent);
  v->setObjectName(QStringLiteral("_videoDefinition"));
  v->setFixedSize(44, 22);
  return v;
}
