/*
 * Hands three button skin names to the shared bar skin and supplies a vertical group layout.
 */
#include "skins/Skin_ButtonBar_Vertical.h"

#include <QBoxLayout>

#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_ButtonBar_Vertical)

Skin_ButtonBar_Vertical::Skin_ButtonBar_Vertical(QWidget* parent)
    : SkinnedButtonsBarSkin(firstButtonSkin(), middleButtonSkin(), lastButtonSkin(), parent) {}

QBoxLayout* Skin_ButtonBar_Vertical::makeGroupLayout(QWidget* group) {
  auto* box = new QVBoxLayout(group);
  box->setSpacing(hostStyles().integer(QStringLiteral("gap"), 0));
  // Keeps the buttons packed at the top left when the group has spare room.
  box->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  return box;
}
