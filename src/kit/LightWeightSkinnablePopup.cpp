/*
 * Connects the skin's close button to the handler given at construction. The connection is made
 * when the part arrives and undone when it leaves, so a button from a replaced skin can no longer
 * call the handler.
 */
#include "kit/LightWeightSkinnablePopup.h"

#include <QAbstractButton>

LightWeightSkinnablePopup::LightWeightSkinnablePopup(std::function<void()> closeHandler, QWidget* parent)
    : SkinnableComponent(parent), closeHandler_(std::move(closeHandler)) {
  declareSkinPart(QStringLiteral("closeButton"), true, &QAbstractButton::staticMetaObject);
}

void LightWeightSkinnablePopup::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name != QLatin1String("closeButton")) return;
  closeButton_ = static_cast<QAbstractButton*>(instance);
  connect(closeButton_, &QAbstractButton::clicked, this, &LightWeightSkinnablePopup::onCloseButtonClick);
}

void LightWeightSkinnablePopup::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("closeButton") && closeButton_) {
    disconnect(closeButton_, &QAbstractButton::clicked, this, &LightWeightSkinnablePopup::onCloseButtonClick);
    closeButton_ = nullptr;
  }
  SkinnableComponent::partRemoved(name, instance);
}

void LightWeightSkinnablePopup::onCloseButtonClick() {
  // Calling an empty std::function throws, so without a handler a click does nothing.
  if (closeHandler_) closeHandler_();
}
