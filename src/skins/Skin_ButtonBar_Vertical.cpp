#include "skins/Skin_ButtonBar_Vertical.h"

#include <QBoxLayout>

#include "framework/ButtonBarButton.h"
#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_ButtonBar_Vertical)

namespace {
std::function<QObject*()> buttonWearing(const QString& skinClass) {
  return [skinClass]() -> QObject* {
    auto* button = new ButtonBarButton;
    button->setStyle(QStringLiteral("skinClass"), skinClass);
    return button;
  };
}
}  // namespace

Skin_ButtonBar_Vertical::Skin_ButtonBar_Vertical(QWidget* parent) : ButtonBarSkin(parent) {}

void Skin_ButtonBar_Vertical::createChildren() {
  ButtonBarSkin::createChildren();
  addPartFactory(QStringLiteral("firstButton"), buttonWearing(firstButtonSkin()));
  addPartFactory(QStringLiteral("middleButton"), buttonWearing(middleButtonSkin()));
  addPartFactory(QStringLiteral("lastButton"), buttonWearing(lastButtonSkin()));
}

QBoxLayout* Skin_ButtonBar_Vertical::makeGroupLayout(QWidget* group) {
  auto* box = new QVBoxLayout(group);
  box->setSpacing(hostStyles().integer(QStringLiteral("gap"), 0));
  box->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  return box;
}
