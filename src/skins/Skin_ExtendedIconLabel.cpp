/*
 * Builds on the base icon label, whose parts exist once childrenCreated() has called it, then
 * reads the host's styles once to fill or remove the background rectangle.
 */
#include "skins/Skin_ExtendedIconLabel.h"

#include <QLabel>

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"
#include "kit/IconLabel.h"

RYV_REGISTER_SKIN(Skin_ExtendedIconLabel)

Skin_ExtendedIconLabel::Skin_ExtendedIconLabel(QWidget* parent)
    : IconLabelSkinBase(Form{QBoxLayout::LeftToRight, true, true, QMargins(10, 6, 10, 6), 8}, parent) {}

void Skin_ExtendedIconLabel::childrenCreated() {
  IconLabelSkinBase::childrenCreated();
  labelDisplay()->setStyleSheet(QStringLiteral("color: #eeeeee;"));
  applyContentPadding(false);
  const IconLabel* label = hostLabel();
  // Without a host there are no styles to read, and the rectangle stays as the base made it.
  if (!label) return;
  const StyleReader s = label->styles();
  if (s.rgb(QStringLiteral("backgroundColor")) == 0) {
    removeBackground();  // black cannot be chosen: 0 counts as unset
    return;
  }
  backgroundRect()->setFillColor(s.color(QStringLiteral("backgroundColor")));
  // 0 stands for unset here too, so a backgroundAlpha of 0 keeps the rectangle's present alpha
  // instead of hiding it.
  const double alpha = s.numberNonZero(QStringLiteral("backgroundAlpha"), 0);
  if (alpha != 0) backgroundRect()->setFillAlpha(alpha);
  const double radius = s.numberNonZero(QStringLiteral("borderRadius"), 0);
  if (radius != 0) backgroundRect()->setRadius(radius);
}
