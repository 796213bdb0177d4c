/*
 * Creates the bar's group widget with its box layout and registers it, along with three factories
 * that make the same kind of button, as skin parts. The skin measures itself by the group's size
 * hint and stretches the group over its whole area.
 */
#include "framework/ButtonBarSkin.h"

#include <QBoxLayout>

#include "framework/ButtonBar.h"
#include "framework/ButtonBarButton.h"
#include "framework/SkinRegistry.h"

ButtonBarSkin::ButtonBarSkin(QWidget* parent) : Skin(parent) {}

const QMetaObject* ButtonBarSkin::hostType() const { return &ButtonBar::staticMetaObject; }

QBoxLayout* ButtonBarSkin::makeGroupLayout(QWidget* group) {
  auto* box = new QHBoxLayout(group);
  box->setSpacing(hostStyles().integer(QStringLiteral("gap"), 0));
  return box;
}

void ButtonBarSkin::createChildren() {
  Skin::createChildren();
  m_dataGroup = new QWidget(this);
  m_dataGroup->setObjectName(QStringLiteral("dataGroup"));
  QBoxLayout* box = makeGroupLayout(m_dataGroup);
  // Set here, not in makeGroupLayout(), so a layout supplied by an override loses its margins too.
  box->setContentsMargins(0, 0, 0, 0);
  addPart(QStringLiteral("dataGroup"), m_dataGroup);
  // The cast makes the lambda return QObject*, not the button type.
  const auto make = [] { return static_cast<QObject*>(new ButtonBarButton); };
  addPartFactory(QStringLiteral("firstButton"), make);
  addPartFactory(QStringLiteral("middleButton"), make);
  addPartFactory(QStringLiteral("lastButton"), make);
}

void ButtonBarSkin::measure() {
  Skin::measure();
  if (m_dataGroup) setMeasuredSize(m_dataGroup->sizeHint());
}

void ButtonBarSkin::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  if (m_dataGroup) m_dataGroup->setGeometry(0, 0, width, height);
}

void ButtonBarSkin::commitCurrentState() {
  Skin::commitCurrentState();
  setAlpha(currentState() == QLatin1String("disabled") ? 0.5 : 1.0);
}

RYV_REGISTER_SKIN(ButtonBarSkin)
