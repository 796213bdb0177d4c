/*
 * Builds the splash view from a solid colour, a background image and a loading icon, stacked in
 * one grid; the image and the icon are registered as parts.
 */
#include "skins/Skin_SplashLoadingView.h"

#include <QGridLayout>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/FilledRect.h"
#include "kit/IconLabel.h"
#include "kit/SplashLoadingView.h"

RYV_REGISTER_SKIN(Skin_SplashLoadingView)

Skin_SplashLoadingView::Skin_SplashLoadingView(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_SplashLoadingView::hostType() const { return &SplashLoadingView::staticMetaObject; }

void Skin_SplashLoadingView::createChildren() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* rect = new FilledRect(QColor(0x07, 0x09, 0x0d), 1.0, this);
  auto* image = new VectorIcon(this);
  image->setObjectName(QStringLiteral("backgroundImage"));
  auto* icon = new IconLabel(this);
  icon->setObjectName(QStringLiteral("loadingIcon"));
  icon->setStyleName(QStringLiteral("splashLoadingIcon"));
  // The colour and the image span both rows, so the row split moves only the icon.
  grid->addWidget(rect, 0, 0, 2, 1);
  grid->addWidget(image, 0, 0, 2, 1);
  // Rows share the height 5 to 1: at 600 high, a small icon starts near 500.
  grid->setRowStretch(0, 5);
  grid->setRowStretch(1, 1);
  grid->addWidget(icon, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
  addPart(QStringLiteral("backgroundImage"), image);
  addPart(QStringLiteral("loadingIcon"), icon);
}
