/*
 * Gives a button bar three part factories, for its first, middle and last buttons, each making
 * ButtonBarButtons that differ only in the skinClass style set on them.
 */
#include "skins/SkinnedButtonsBarSkin.h"

#include "framework/ButtonBarButton.h"

namespace {
std::function<QObject*()> buttonWearing(const QString& skinClass) {
  // The name is captured by value, since the factory can run long after the reference passed in
  // has ended. Each call returns a new button without a parent, so its caller has to take it over.
  return [skinClass]() -> QObject* {
    auto* button = new ButtonBarButton;
    button->setStyle(QStringLiteral("skinClass"), skinClass);
    return button;
  };
}
}  // namespace

SkinnedButtonsBarSkin::SkinnedButtonsBarSkin(const QString& firstSkin, const QString& middleSkin,
                                             const QString& lastSkin, QWidget* parent)
    : ButtonBarSkin(parent), m_firstSkin(firstSkin), m_middleSkin(middleSkin), m_lastSkin(lastSkin) {}

void SkinnedButtonsBarSkin::createChildren() {
  ButtonBarSkin::createChildren();
  addPartFactory(QStringLiteral("firstButton"), buttonWearing(m_firstSkin));
  addPartFactory(QStringLiteral("middleButton"), buttonWearing(m_middleSkin));
  addPartFactory(QStringLiteral("lastButton"), buttonWearing(m_lastSkin));
}
