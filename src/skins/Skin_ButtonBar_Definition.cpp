#include "skins/Skin_ButtonBar_Definition.h"

#include <QBoxLayout>

#include "framework/ButtonBarButton.h"
#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_ButtonBar_Definition)

namespace {
std::function<QObject*()> buttonWearing(const QString& skinClass) {
  return [skinClass]() -> QObject* {
    auto* button = new ButtonBarButton;
    button->setStyle(QStringLiteral("skinClass"), skinClass);
    return button;
  };
}
}  // namespace

Skin_ButtonBar_Definition::Skin_ButtonBar_Definition(QWidget* parent) : ButtonBarSkin(parent) {}

void Skin_ButtonBar_Definition::createChildren() {
  ButtonBarSkin::createChildren();
  addPartFactory(QStringLiteral("firstButton"), buttonWearing(firstButtonSkin()));
  addPartFactory(QStringLiteral("middleButton"), buttonWearing(middleButtonSkin()));
  addPartFactory(QStringLiteral("lastButton"), buttonWearing(lastButtonSkin()));
}
