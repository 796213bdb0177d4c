/*
 * Switches a banner picture between full and reduced opacity as the list marks it centred or not.
 * At most one fade is held in m_fade, and each way out of it clears that pointer.
 */
#include "screens/Core_BannerItemRender.h"

#include "framework/SkinRegistry.h"

RYV_REGISTER_CLASS(Core_BannerItemRender)

Core_BannerItemRender::Core_BannerItemRender(QWidget* parent) : Core_ImageItemRenderer(parent) {}

// The fade reports its end while the tile is still whole.
Core_BannerItemRender::~Core_BannerItemRender() { stopFade(); }

void Core_BannerItemRender::createChildren() {
  Core_ImageItemRenderer::createChildren();
  // Presses and releases reach the tile, so the banner list sees the tap.
  if (QWidget* hit = renderHitArea()) hit->setAttribute(Qt::WA_TransparentForMouseEvents);
}

double Core_BannerItemRender::nonCenterAlpha() const {
  return styles().numberNonZero(QStringLiteral("nonCenterAlpha"), DEFAULT_NON_CENTER_ALPHA);
}

void Core_BannerItemRender::setIsVisibleIndex(bool value) {
  m_isVisibleIndex = value;
  if (!value) {
    stopFade();
    setAlpha(nonCenterAlpha());
    return;
  }
  if (m_fade) {
    stopFade();
    setAlpha(1.0);
    return;
  }
  m_fade = new AlphaFade(this, 1.0, AlphaFade::DEFAULT_DURATION_MS, this);
  connect(m_fade, &AlphaFade::finished, this, &Core_BannerItemRender::onAnimateEnd);
  m_fade->play();
}

void Core_BannerItemRender::onAnimateEnd() {
  // This runs inside the fade's own signal, so the object may be deleted only after the signal has
  // returned.
  if (m_fade) m_fade->deleteLater();
  m_fade = nullptr;
}

void Core_BannerItemRender::stopFade() {
  if (!m_fade) return;
  AlphaFade* fade = m_fade;
  // Cleared before stop(), so that onAnimateEnd finds nothing to delete should stopping report an
  // end.
  m_fade = nullptr;
  fade->stop();
  fade->deleteLater();
}
