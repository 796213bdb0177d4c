/*
 * Gives the base a fixed left-to-right form with margins of 4, then applies the content padding
 * once the base's childrenCreated has run.
 */
#include "skins/Skin_LoadingIconLabel.h"

#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_LoadingIconLabel)

Skin_LoadingIconLabel::Skin_LoadingIconLabel(QWidget* parent)
    : IconLabelSkinBase(Form{QBoxLayout::LeftToRight, false, false, QMargins(4, 4, 4, 4), 6}, parent) {}

void Skin_LoadingIconLabel::childrenCreated() {
  IconLabelSkinBase::childrenCreated();
  applyContentPadding(false);
}
