/*
 * Declares the parts a splash skin supplies and fills each from the component's styles at the
 * moment it is added. The parts do not depend on each other, so they may arrive in either order.
 * Removal only forgets the pointer.
 */
#include "kit/SplashLoadingView.h"

#include "framework/DeviceProfile.h"
#include "framework/VectorIcon.h"
#include "kit/IconLabel.h"

SplashLoadingView::SplashLoadingView(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("loadingIcon"), true, &IconLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("backgroundImage"), false, &VectorIcon::staticMetaObject);
}

void SplashLoadingView::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  const StyleReader s = styles();
  if (name == QLatin1String("loadingIcon")) {
    // The cast is unchecked and counts on the part type declared in the constructor.
    m_loadingIcon = static_cast<IconLabel*>(instance);
    // The label creates its own children first, so that the spinning icon
    // is there from the first frame.
    m_loadingIcon->initialize();
    m_loadingIcon->show(s.text(QStringLiteral("loadingMessage")), true);
  } else if (name == QLatin1String("backgroundImage")) {
    m_backgroundImage = static_cast<VectorIcon*>(instance);
    // VectorIcon always scales bitmaps smoothly.
    const bool phone = DeviceProfile::instance().isPhone();
    // The picture is chosen once, when the part arrives.
    m_backgroundImage->setSource(
        s.icon(phone ? QStringLiteral("splashImageMobile") : QStringLiteral("splashImageTablet")));
  }
}

void SplashLoadingView::partRemoved(const QString& name, QObject* instance) {
  // The pointer is cleared before the base handles the removal, the reverse of partAdded, so the
  // getter already returns null while the base runs.
  if (name == QLatin1String("loadingIcon")) m_loadingIcon = nullptr;
  else if (name == QLatin1String("backgroundImage")) m_backgroundImage = nullptr;
  SkinnableComponent::partRemoved(name, instance);
}
