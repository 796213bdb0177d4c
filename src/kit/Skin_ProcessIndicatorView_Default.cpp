/*
 * Puts a translucent black fill and a loader into one grid cell, publishes both as skin parts, and
 * then lets the overlay's styles change the fill. The loader's styles are set while it is being
 * built in createChildren; the fill's are applied in childrenCreated, once the background exists.
 * applyOverlayFill works only on its arguments and does nothing when either is null.
 */
#include "kit/Skin_ProcessIndicatorView_Default.h"

#include <QGridLayout>

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"
#include "kit/ProcessIndicatorView.h"
#include "kit/SWFLoaderIconLabel.h"

RYV_REGISTER_SKIN(Skin_ProcessIndicatorView_Default)

Skin_ProcessIndicatorView_Default::Skin_ProcessIndicatorView_Default(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_ProcessIndicatorView_Default::hostType() const {
  return &ProcessIndicatorView::staticMetaObject;
}

void Skin_ProcessIndicatorView_Default::createChildren() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  m_background = new FilledRect(Qt::black, kDefaultFillAlpha, this);
  m_background->setObjectName(QStringLiteral("background"));
  m_loader = new SWFLoaderIconLabel(this);
  m_loader->setObjectName(QStringLiteral("loader"));
  m_loader->setStyle(QStringLiteral("skinClass"), QStringLiteral("Skin_ProcessIndicatorView_Loader"));
  // Before the loader is initialised: without a loadingIcon of the overlay's
  // own, the loader plays the built-in animation.
  if (auto* overlay = host<ProcessIndicatorView>(); overlay && !overlay->styles().has(QStringLiteral("loadingIcon")))
    m_loader->setStyle(QStringLiteral("loadingIcon"), imgCls);
  // Both widgets share cell 0, 0: the background has no alignment and fills it, while the loader
  // is centred at its own size. The background is created first, so it is stacked beneath.
  grid->addWidget(m_background, 0, 0);
  grid->addWidget(m_loader, 0, 0, Qt::AlignCenter);
  addPart(QStringLiteral("background"), m_background);
  addPart(QStringLiteral("loader"), m_loader);
}

void Skin_ProcessIndicatorView_Default::childrenCreated() {
  Skin::childrenCreated();
  applyOverlayFill(m_background, host<ProcessIndicatorView>());
}

void Skin_ProcessIndicatorView_Default::applyOverlayFill(FilledRect* fill, const ProcessIndicatorView* overlay) {
  if (!fill || !overlay) return;
  const StyleReader s = overlay->styles();
  if (s.rgb(QStringLiteral("backgroundColor")) != 0) fill->setFillColor(s.color(QStringLiteral("backgroundColor")));
  // An alpha of 1 is skipped, so this skin's fill then stays at 0.5; a value of 0.8 replaces it.
  if (s.has(QStringLiteral("backgroundAlpha")) && s.number(QStringLiteral("backgroundAlpha"), 1) != 1)
    fill->setFillAlpha(s.alpha(QStringLiteral("backgroundAlpha")));
}
