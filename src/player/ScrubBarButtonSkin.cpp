/*
 * Gives the track and thumb skins their size, set as a minimum that ScrubBarButton passes on as
 * its size hint, and a tint looked up in the host's styles at each call.
 */
#include "player/ScrubBarButtonSkin.h"

#include "player/ScrubBarButton.h"

ScrubBarButtonSkin::ScrubBarButtonSkin(const QSize& size, const QColor& chrome, QWidget* parent)
    : Skin(parent), m_chrome(chrome) {
  setMinimumSize(size);
}

const QMetaObject* ScrubBarButtonSkin::hostType() const { return &ScrubBarButton::staticMetaObject; }

QStringList ScrubBarButtonSkin::states() const {
  return {QStringLiteral("up"), QStringLiteral("over"), QStringLiteral("down"), QStringLiteral("disabled")};
}

QColor ScrubBarButtonSkin::chromeColor() const { return hostStyles().color(QStringLiteral("chromeColor"), m_chrome); }
