/*
 * Builds the button with auto-toggle off and registers its class.
 */
#include "framework/ButtonBarButton.h"

#include "framework/SkinRegistry.h"

ButtonBarButton::ButtonBarButton(QWidget* parent) : ToggleButton(parent) { setAutoToggle(false); }

RYV_REGISTER_CLASS(ButtonBarButton)
