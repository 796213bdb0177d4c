/*
 * Sets a minimum size of 80 by 22, then lets IconLabelSkinBase build the children.
 */
#include "kit/Skin_IconLabel.h"

#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_IconLabel)

Skin_IconLabel::Skin_IconLabel(QWidget* parent) : IconLabelSkinBase(Form{}, parent) {}

void Skin_IconLabel::createChildren() {
  setMinimumSize(80, 22);
  IconLabelSkinBase::createChildren();
}
