/*
 * Shows selection by recolouring the base item's background. createChildren() starts with a
 * transparent fill and applies the host's spacing once; commitCurrentState() then switches colour
 * and opacity together.
 */
#include "skins/Skin_FlexibleMenuItem_Tablet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"
#include "shell/FlexibleMenuItem_Tablet.h"

RYV_REGISTER_SKIN(Skin_FlexibleMenuItem_Tablet)

Skin_FlexibleMenuItem_Tablet::Skin_FlexibleMenuItem_Tablet(QWidget* parent) : Skin_MenuItemBase(parent) {
  setMinimumSize(100, 22);
}

const QMetaObject* Skin_FlexibleMenuItem_Tablet::hostType() const {
  return &FlexibleMenuItem_Tablet::staticMetaObject;
}

void Skin_FlexibleMenuItem_Tablet::createChildren() {
  Skin_MenuItemBase::createChildren();
  background()->setFillColor(QColor(QRgb(UP_FILL)));
  background()->setFillAlpha(0);
  setTitleColor(Qt::white);
  const StyleReader s = hostStyles();
  if (s.has(QStringLiteral("itemPadding"))) {
    const Padding p = s.padding(QStringLiteral("itemPadding"));
    // This padding goes on outerLayout, around the content, and not on hozLayout, which gets the
    // icon gap.
    outerLayout()->setContentsMargins(int(p.left), int(p.top), int(p.right), int(p.bottom));
  }
  const int gap = s.integer(QStringLiteral("iconGap"), 0);
  // A gap of 0 counts as unset and leaves the layout's own spacing.
  if (gap != 0) hozLayout()->setSpacing(gap);
}

void Skin_FlexibleMenuItem_Tablet::commitCurrentState() {
  Skin_MenuItemBase::commitCurrentState();
  // With no background there is nothing to recolour, so a state committed without one is harmless.
  if (!background()) return;
  if (isSelectedState()) {
    background()->setFillColor(QColor(QRgb(SELECTED_FILL)));
    background()->setFillAlpha(1);
  } else {
    background()->setFillColor(QColor(QRgb(UP_FILL)));
    // Opacity 0 hides the fill, whatever its colour.
    background()->setFillAlpha(0);
  }
}
