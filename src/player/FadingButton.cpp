/*
 * Puts the skin's core button inside a fading component: label, icon choice and click forwarding
 * are applied when the part is added, and the forwarding is cut when it is removed.
 */
#include "player/FadingButton.h"

#include <QAbstractButton>

FadingButton::FadingButton(QWidget* parent) : FadingComponent(parent) {
  declareSkinPart(QStringLiteral("coreButton"), true, &QAbstractButton::staticMetaObject);
  setIsVisibleOnMouseMove(true);
}

void FadingButton::partAdded(const QString& name, QObject* instance) {
  FadingComponent::partAdded(name, instance);
  if (name != QLatin1String("coreButton")) return;
  m_button = qobject_cast<QAbstractButton*>(instance);
  if (!m_button) return;
  m_button->setObjectName(QStringLiteral("coreButton"));
  // An empty label leaves the text the skin gave the button.
  if (!m_label.isEmpty()) m_button->setText(m_label);
  if (m_noIcon) m_button->setIcon(QIcon());
  connect(m_button, &QAbstractButton::clicked, this, &FadingButton::clicked);
}

void FadingButton::partRemoved(const QString& name, QObject* instance) {
  FadingComponent::partRemoved(name, instance);
  if (name == QLatin1String("coreButton") && instance) disconnect(instance, nullptr, this, nullptr);
}
