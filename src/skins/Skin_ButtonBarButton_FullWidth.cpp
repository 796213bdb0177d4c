/*
 * Pins a button to the application's width, read once into m_width; measure then reports that
 * width with the base's height.
 */
#include "skins/Skin_ButtonBarButton_FullWidth.h"

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/DisplayUtils.h"

RYV_REGISTER_SKIN(Skin_ButtonBarButton_FullWidth)

Skin_ButtonBarButton_FullWidth::Skin_ButtonBarButton_FullWidth(QWidget* parent)
    : ButtonBarButtonSkinBase(NoCorners, parent) {}

void Skin_ButtonBarButton_FullWidth::createChildren() {
  ButtonBarButtonSkinBase::createChildren();
  m_width = DisplayUtils::appWidth();
  // With a width of 0 or less, neither the host nor the measured size is forced.
  if (SkinnableComponent* button = hostComponent(); button && m_width > 0) {
    button->setFixedWidth(m_width);
    button->setSizePolicy(QSizePolicy::Fixed, button->sizePolicy().verticalPolicy());
  }
}

void Skin_ButtonBarButton_FullWidth::measure() {
  ButtonBarButtonSkinBase::measure();
  if (m_width > 0) setMeasuredSize(QSize(m_width, measuredSize().height()));
}
