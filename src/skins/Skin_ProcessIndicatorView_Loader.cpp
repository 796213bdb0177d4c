/*
 * Dresses an icon label as a rounded dark box with light text, icon above label. The constructor
 * hands the arrangement to the base class, createChildren sets the default look, and
 * childrenCreated then applies what the host's styles override.
 */
#include "skins/Skin_ProcessIndicatorView_Loader.h"

#include <QLabel>

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"
#include "kit/IconLabel.h"

namespace pravone {

namespace {
// Registered under the full path, since another skin shares the simple name.
const SkinRegistry::Registrar kRegistrar(
    "skin/pravone/ProcessIndicatorView/Skin_ProcessIndicatorView_Loader",
    []() -> QObject* { return new Skin_ProcessIndicatorView_Loader; });
}  // namespace

Skin_ProcessIndicatorView_Loader::Skin_ProcessIndicatorView_Loader(QWidget* parent)
    : IconLabelSkinBase(Form{QBoxLayout::TopToBottom, true, true, QMargins(20, 18, 20, 16), 10}, parent) {}

void Skin_ProcessIndicatorView_Loader::createChildren() {
  IconLabelSkinBase::createChildren();
  bgColor()->setObjectName(QStringLiteral("bgColor"));
  bgColor()->setFillColor(QColor(0x1e, 0x23, 0x2b));
  bgColor()->setFillAlpha(1.0);
  bgColor()->setRadius(8);
  labelDisplay()->setStyleSheet(QStringLiteral("color: #eeeeee; font-size: 14px;"));
}

void Skin_ProcessIndicatorView_Loader::childrenCreated() {
  IconLabelSkinBase::childrenCreated();
  applyContentPadding(false);
  const IconLabel* label = hostLabel();
  if (!label) return;
  const StyleReader s = label->styles();
  // A colour of 0 counts as unset, so it keeps the default fill.
  if (s.rgb(QStringLiteral("backgroundColor")) != 0) bgColor()->setFillColor(s.color(QStringLiteral("backgroundColor")));
}

}  // namespace pravone
